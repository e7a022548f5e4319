#pragma once

#include "online/LichessClient.h"
#include "online/TokenStore.h"
#include "session/Table.h"

#include <QJsonObject>

/// The Lichess account: logs in, asks the server for games, and puts on the table those that it starts.
class LichessLink : public Observable
{
public:
    /// Logs in with the stored token, if there is one.
    LichessLink(Table &table, const GameContext &context, QNetworkAccessManager &network, Keychain &keychain);

    std::optional<QString> username() const { return m_account ? std::optional(m_account->name) : std::nullopt; }
    std::optional<QString> challengeTarget() const;

    void logIn(const QString &token, bool save);
    void logOut();

    /// Asks for a game as the settings describe it. The game itself begins with the server's event.
    void startGame();
    void cancelChallenge();

private:
    struct Account
    {
        LichessClient client;
        QString name;
    };

    /// Shared with the request that sends it, which may be answered after the user has moved on.
    struct Challenge
    {
        LichessClient client;
        QString target;
        std::optional<QString> id; ///< none while it is being sent
        bool withdrawn = false;
        QList<QJsonObject> earlyEvents; ///< that came before the id did, and may be about this challenge
    };

    void startEventStream();
    void handleEvent(const QJsonObject &event);
    void handleChallengeEnd(const QJsonObject &event);
    void handleGameStart(const QString &id, bool myWhite);

    void challengeAI();
    void challenge();
    void challengeSent(const std::shared_ptr<Challenge> &challenge, const Result<QString> &id);
    void withdraw(Challenge &challenge);
    void seek();
    void setChallenge(std::shared_ptr<Challenge> challenge);

    Table &m_table;
    const GameContext m_context;
    QNetworkAccessManager &m_network;
    TokenStore m_tokenStore;

    std::optional<Account> m_account;
    std::shared_ptr<Challenge> m_challenge;
    Task m_login;
    Task m_eventStream;
    Task m_aiRequest;
    TaskGroup m_challengeRequests; ///< outlast a logout, so that a withdrawal still reaches the server
};
