#pragma once

#include "platform/Keychain.h"

#include <QThreadPool>

/// The desktop's Secret Service, asked through libsecret, which a module of its own brings, on a thread of its own.
/// Items carry the attributes "service" and "account". Without a Secret Service every operation fails.
class SystemKeychain final : public Keychain
{
public:
    SystemKeychain();
    /// Gives operations under way a moment to finish, so that a logout just before quitting holds.
    ~SystemKeychain() override;

    Task read(const QString &service, Callback<std::optional<QByteArray>> done) override;
    Task add(const QString &service, const QString &account, const QByteArray &secret, Callback<void> done) override;
    Task remove(const QString &service, Callback<void> done) override;

private:
    template <typename T>
    Task enqueue(std::function<Result<T>()> operation, Callback<T> done);

    std::unique_ptr<QThreadPool> m_worker = std::make_unique<QThreadPool>();
    QObject m_watchers;
};
