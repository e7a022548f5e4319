/*
 * Saves, reads and deletes the token as a keychain entry under one fixed service name. Changes run
 * as tasks collected in a group, and their failures are only logged.
 */
#include "online/TokenStore.h"

#include "platform/SystemLog.h"

namespace {

constexpr auto service = "local.morvane.lichess";
constexpr auto account = "token";

Callback<void> logFailure(const QString &text)
{
    return [text](Result<void> result) {
        if (!result)
            systemLog(text + ": " + result.error().message);
    };
}

} // namespace

void TokenStore::save(const QString &token)
{
    // load() looks up by service alone, so the old entry is removed first.
    remove();
    m_changes.add(
        m_keychain.add(service, account, token.toUtf8(), logFailure("Lichess-Token konnte nicht gespeichert werden")));
}

Task TokenStore::load(std::function<void(const std::optional<QString> &)> done)
{
    return m_keychain.read(service, [done = std::move(done)](Result<std::optional<QByteArray>> found) {
        // A keychain error, a missing entry and invalid UTF-8 all end as no token.
        const std::optional<QByteArray> secret = found ? *found : std::nullopt;
        done(secret && secret->isValidUtf8() ? std::optional(QString::fromUtf8(*secret)) : std::nullopt);
    });
}

void TokenStore::remove()
{
    m_changes.add(m_keychain.remove(service, logFailure("Lichess-Token konnte nicht gelöscht werden")));
}
