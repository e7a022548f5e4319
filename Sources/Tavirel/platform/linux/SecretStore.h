#pragma once

#include "platform/Result.h"

#include <QByteArray>
#include <QtPlugin>

/// What the keychain module offers: the Secret Service, asked and answered on the caller's thread.
class SecretStore
{
public:
    virtual ~SecretStore() = default;

    virtual Result<std::optional<QByteArray>> read(const QByteArray &service) = 0;
    virtual Result<void> add(const QByteArray &service, const QByteArray &account, const QByteArray &secret) = 0;
    virtual Result<void> remove(const QByteArray &service) = 0;
    /// Operations are rare, and a kept connection would go stale when the service restarts.
    virtual void disconnect() = 0;
};

#define SecretStore_iid "Tavirel.SecretStore/1"
Q_DECLARE_INTERFACE(SecretStore, SecretStore_iid)
