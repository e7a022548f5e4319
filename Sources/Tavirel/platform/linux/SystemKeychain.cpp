#include "platform/linux/SystemKeychain.h"

#include <QFutureWatcher>
#include <QPromise>

#include <libsecret/secret.h>

#include <chrono>

using namespace std::chrono_literals;

namespace {

constexpr auto gracePeriod = 500ms;

/// Matches by attributes alone, so that an item is found whichever program stored it.
constexpr SecretSchema schema = {
    .name = "org.freedesktop.Secret.Generic",
    .flags = SECRET_SCHEMA_DONT_MATCH_NAME,
    .attributes = {{"service", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"account", SECRET_SCHEMA_ATTRIBUTE_STRING}},
};

/// libsecret fails without an error when the user dismisses the prompt that unlocks the keyring.
Error failure(const GError *error)
{
    return {error ? QString::fromUtf8(error->message) : "Der Schlüsselbund ist gesperrt"};
}

GHashTable *itemsOf(const QByteArray &service)
{
    return secret_attributes_build(&schema, "service", service.constData(), nullptr);
}

Result<std::optional<QByteArray>> readSecret(const QByteArray &service)
{
    g_autoptr(GHashTable) attributes = itemsOf(service);
    g_autoptr(GError) error = nullptr;
    g_autoptr(SecretValue) value = secret_service_lookup_sync(nullptr, &schema, attributes, nullptr, &error);
    if (error)
        return failure(error);
    if (!value)
        return {std::nullopt};

    gsize length = 0;
    const char *bytes = secret_value_get(value, &length);
    return {QByteArray(bytes, qsizetype(length))};
}

Result<void> addSecret(const QByteArray &service, const QByteArray &account, const QByteArray &secret)
{
    g_autoptr(GHashTable) attributes =
        secret_attributes_build(&schema, "service", service.constData(), "account", account.constData(), nullptr);
    g_autoptr(SecretValue) value = secret_value_new(secret.constData(), secret.size(), "text/plain");
    g_autoptr(GError) error = nullptr;
    const QByteArray label = "Tavirel (" + service + ')';
    if (!secret_service_store_sync(nullptr, &schema, attributes, SECRET_COLLECTION_DEFAULT, label.constData(), value,
                                   nullptr, &error))
        return failure(error);
    return {};
}

// Item by item, because libsecret's own clearing passes over locked items without a word.
Result<void> removeSecrets(const QByteArray &service)
{
    g_autoptr(GHashTable) attributes = itemsOf(service);
    g_autoptr(GError) error = nullptr;
    const auto flags = SecretSearchFlags(SECRET_SEARCH_ALL | SECRET_SEARCH_UNLOCK);
    g_autolist(SecretItem) items = secret_service_search_sync(nullptr, &schema, attributes, flags, nullptr, &error);
    if (error)
        return failure(error);

    for (const GList *item = items; item; item = item->next) {
        if (!secret_item_delete_sync(static_cast<SecretItem *>(item->data), nullptr, &error))
            return failure(error);
    }
    return {};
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
    return enqueue<std::optional<QByteArray>>([=] { return readSecret(service.toUtf8()); }, std::move(done));
}

Task SystemKeychain::add(const QString &service, const QString &account, const QByteArray &secret, Callback<void> done)
{
    return enqueue<void>([=] { return addSecret(service.toUtf8(), account.toUtf8(), secret); }, std::move(done));
}

Task SystemKeychain::remove(const QString &service, Callback<void> done)
{
    return enqueue<void>([=] { return removeSecrets(service.toUtf8()); }, std::move(done));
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
        // Operations are rare, and a kept connection would go stale when the service restarts.
        secret_service_disconnect();
        promise->finish();
    });
    return reply.task();
}
