#pragma once

#include "platform/Keychain.h"

/// Keeps the Lichess token in the keychain, and nowhere else. A write or a removal that fails goes to the system log.
class TokenStore
{
public:
    explicit TokenStore(Keychain &keychain) : m_keychain(keychain) {}

    /// Replaces any stored token.
    void save(const QString &token);

    /// Answers none if no token is stored or the keychain cannot be read.
    Task load(std::function<void(const std::optional<QString> &token)> done);

    void remove();

private:
    Keychain &m_keychain;
    TaskGroup m_changes;
};
