#include "platform/linux/SystemKeychain.h"

#include "platform/Folders.h"
#include "platform/linux/SecretStore.h"

#include <QFutureWatcher>
#include <QPluginLoader>
#include <QPromise>

#include <chrono>

using namespace std::chrono_literals;

namespace {

constexpr auto gracePeriod = 500ms;

/// Loaded on the worker by the first operation, and kept for the rest of the run.
Result<SecretStore *> secretStore()
{
    static QPluginLoader loader(Folders::modules() + "/libtavirel-keychain.so");
    static auto *const store = qobject_cast<SecretStore *>(loader.instance());
    if (!store)
        return Error{"Der Schlüsselbund ist nicht erreichbar: " + loader.errorString()};
    return store;
}

/// Runs `operation` on the Secret Service, and lets go of the service afterwards.
template <typename T>
Result<T> withStore(const std::function<Result<T>(SecretStore &)> &operation)
{
    const Result<SecretStore *> store = secretStore();
    if (!store)
        return store.error();
    Result<T> result = operation(**store);
    (*store)->disconnect();
    return result;
}

} // namespace

SystemKeychain::SystemKeychain()
{
    // One thread keeps the operations in order.
    m_worker->setMaxThreadCount(1);
}

SystemKeychain::~SystemKeychain()
{
    // ~QThreadPool would wait for ever on a prompt that nobody answers, so a busy worker is left to end with the
    // process.
    if (!m_worker->waitForDone(gracePeriod.count()))
        std::ignore = m_worker.release();
}

Task SystemKeychain::read(const QString &service, Callback<std::optional<QByteArray>> done)
{
    using Found = std::optional<QByteArray>;
    const auto operation = [=] {
        return withStore<Found>([&](SecretStore &store) { return store.read(service.toUtf8()); });
    };
    return enqueue<Found>(operation, std::move(done));
}

Task SystemKeychain::add(const QString &service, const QString &account, const QByteArray &secret, Callback<void> done)
{
    const auto operation = [=] {
        return withStore<void>(
            [&](SecretStore &store) { return store.add(service.toUtf8(), account.toUtf8(), secret); });
    };
    return enqueue<void>(operation, std::move(done));
}

Task SystemKeychain::remove(const QString &service, Callback<void> done)
{
    const auto operation = [=] {
        return withStore<void>([&](SecretStore &store) { return store.remove(service.toUtf8()); });
    };
    return enqueue<void>(operation, std::move(done));
}

template <typename T>
Task SystemKeychain::enqueue(std::function<Result<T>()> operation, Callback<T> done)
{
    const Reply<T> reply(std::move(done));
    auto *watcher = new QFutureWatcher<Result<T>>(&m_watchers);
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, [watcher, reply] {
        watcher->deleteLater();
        reply(watcher->result());
    });

    // The promise is all that the two threads share, so the worker may outlive this object.
    const auto promise = std::make_shared<QPromise<Result<T>>>();
    promise->start();
    watcher->setFuture(promise->future());
    m_worker->start([promise, operation = std::move(operation)] {
        promise->addResult(operation());
        promise->finish();
    });
    return reply.task();
}
