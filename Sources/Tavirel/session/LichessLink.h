#pragma once

#include "online/LichessAnswers.h"
#include "online/LichessClient.h"
#include "online/TokenStore.h"
#include "session/Table.h"

#include <QJsonObject>

/// The Lichess account: logs in, asks the server for games, and puts on the table those that it starts.
class LichessLink : public Observable
{
public:
    /// Logs in with the stored token, if there is one.
    LichessLink(Table &table, const GameContext &context, QNetworkAccessManager &network, ServerPause &serverPause,
                Keychain &keychain);

    std::optional<QString> username() const { return m_account ? std::optional(m_account->name) : std::nullopt; }
    std::optional<QString> challengeTarget() const;

    void logIn(const QString &token, bool save);
    /// While a typed or stored token is being tried.
    bool isLoggingIn() const { return m_loggingIn; }
    void cancelLogin();
    void logOut();

    /// Whether the event stream has been away for more than a few seconds, and is being sought again.
    bool eventsLost() const { return m_eventsLost; }

    /// How long the request that the user asked for last still waits for the server's pause to end; none once it has
    /// gone out, or when it never waited.
    std::optional<Scheduler::Duration> heldFor() const;

    /// Asks for a game as the settings describe it. The game itself begins with the server's event.
    void startGame();
    void cancelChallenge();

private:
    struct Account
    {
        LichessClient client;
        QString name;
    };

    struct Challenge
    {
        LichessClient client;
        QString target;
        std::optional<QString> id;      ///< none while it is being sent
        QList<QJsonObject> earlyEvents; ///< that came before the id did, and may be about this challenge
        /// The server's answer, which keeps the challenge alive while it is open. Then the wait for what the event
        /// stream may still bring: the game, or why the challenge was declined.
        Task answer;
    };

    void holdWhilePaused();
    void tickHold();
    void startEventStream();
    void noteEventOutage();
    void showPause();
    void handleEvent(const QJsonObject &event);
    void handleChallengeEnd(const QJsonObject &event);
    void handleGameStart(const QJsonObject &game, const QString &id);

    void challengeAI();
    void challenge();
    void challengeSent(Challenge &challenge, const QString &id);
    void challengeAnswered(Challenge &challenge, const Result<QString> &answer);
    void withdraw(const Challenge &challenge);
    void seek();
    void setChallenge(std::unique_ptr<Challenge> challenge);
    bool isWithdrawn(const Challenge &challenge) const;
    void forget(const Challenge &withdrawn);

    Table &m_table;
    const GameContext m_context;
    QNetworkAccessManager &m_network;
    ServerPause &m_serverPause;
    TokenStore m_tokenStore;

    std::optional<Account> m_account;
    std::unique_ptr<Challenge> m_challenge;
    /// Withdrawn while being sent; each is cancelled as soon as it has an id, also after a logout.
    std::vector<std::unique_ptr<Challenge>> m_withdrawn;
    Task m_login;
    Task m_eventStream;
    Task m_aiRequest;
    Task m_pauseNotice;
    bool m_loggingIn = false;
    bool m_eventsLost = false;
    Task m_eventOutage;
    Scheduler::TimePoint m_heldUntil{};
    Task m_holdTick;           ///< tells the views of each second that the hold lasts
    TaskGroup m_cancellations; ///< outlast a logout, so that a withdrawal still reaches the server
};
