#pragma once

#include "platform/Task.h"

#include <QByteArray>

/// The user's store of secrets. No call blocks, although the answer may wait for the user to unlock the store.
/// Operations are carried out in the order of the calls; dropping a task only silences its callback.
class Keychain
{
public:
    virtual ~Keychain() = default;

    /// The secret of an item of `service`, whatever its account; none if there is no such item.
    virtual Task read(const QString &service, Callback<std::optional<QByteArray>> done) = 0;

    virtual Task add(const QString &service, const QString &account, const QByteArray &secret, Callback<void> done) = 0;

    /// Removes every item of `service`. It is no failure if there is none.
    virtual Task remove(const QString &service, Callback<void> done) = 0;
};
