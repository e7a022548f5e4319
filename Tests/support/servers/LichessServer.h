#pragma once

#include "chess/Chess.h"
#include "support/TestProfile.h"
#include "support/servers/HttpServer.h"

#include <QJsonObject>
#include <QTimer>
#include <QUrlQuery>

/// The Board API on loopback, for one account: it checks the token, streams events and referees one game at a time.
/// The test plays the opponent. While it lives it is the Lichess server of this process and of those it starts.
class LichessServer
{
public:
    static constexpr auto token = "lip_Zugzwang0123456789ab";
    static constexpr auto username = "Erika";
    static constexpr int noClock = 2147483647;

    struct Game
    {
        QString id;
        bool userIsWhite = true;
        QJsonObject opponent;
        int milliseconds = noClock; ///< on both clocks; they do not run
        QString initialFen = "startpos";
        QString variant = "standard"; ///< its key, such as "chess960"
        QStringList moves;
        QString status = "started";
        QString winner;
        bool userOffersDraw = false;
        bool opponentOffersDraw = false;

        bool isRunning() const { return !id.isEmpty() && status == "started"; }
        ChessPosition position() const;
        QJsonObject state() const;
        QJsonObject full() const;
    };

    LichessServer();
    Q_DISABLE_COPY_MOVE(LichessServer)

    QUrl root() const { return m_http.root(); }

    /// Every request so far, as "POST /api/challenge/ai level=2&color=white".
    QStringList requests;
    int count(const QString &textInRequest) const { return int(requests.filter(textInRequest).size()); }

    /// The next request whose target holds `part` goes to `handler` in place of serve().
    void intercept(const QByteArray &part, std::function<void(HttpExchange &)> handler);
    void refuse(const QByteArray &part, int status, const QByteArray &body);
    /// Refuses the next such request as the server does a client that sends too much.
    void limitRate(const QByteArray &part) { refuse(part, 429, R"({"error":"Too many requests. Try again later."})"); }
    /// Waits for the request and leaves it unanswered, for the test to answer or to serve() later.
    HttpExchange &awaitHeld(const QByteArray &part);
    void serve(HttpExchange &exchange);

    // The streams that the client holds open, or null
    HttpExchange *eventStream() const { return ifOpen(m_eventStream); }
    HttpExchange *gameStream() const { return ifOpen(m_gameStream); }
    HttpExchange *seek() const { return ifOpen(m_seek); }
    HttpExchange *challengeStream() const { return ifOpen(m_challengeStream); }

    /// An unanswered challenge expires after this long, unless the request that made it is kept open.
    std::chrono::milliseconds challengeLifetime = std::chrono::seconds(20);

    const Game &game() const { return m_game; }
    /// The id of the challenge that waits for its answer; empty if there is none.
    QString openChallenge() const { return m_challenge ? m_challenge->id : QString(); }

    // The opponent's side
    QStringList replies; ///< played at once whenever it is the opponent's turn, used up in order
    void start(Game game);
    void acceptChallenge();
    void declineChallenge(const QString &reason);
    void acceptSeek();
    /// Ends the seek without a game, as when nobody has taken it up in time.
    void expireSeek();
    /// Forgets the challenge and closes its request without a word, as a restart of the server would.
    void dropChallenge();
    void play(const QString &uci);
    void offerDraw();
    void finish(const QString &status, const QString &winner = {});

    void sendEvent(const QJsonObject &event) const;

private:
    static HttpExchange *ifOpen(HttpExchange *stream) { return stream && stream->isOpen() ? stream : nullptr; }

    void receive(HttpExchange &exchange);
    void serveGet(HttpExchange &exchange, const QString &path);
    void servePost(HttpExchange &exchange, const QString &path);
    Game gameFor(const QUrlQuery &form, const QJsonObject &opponent);
    void makeChallenge(HttpExchange &exchange, const QUrlQuery &form, const QString &user);
    void endChallenge(const QString &eventType, QJsonObject details = {});
    void expireChallenge();
    bool act(const QString &action);
    void answerDraw(bool yes);
    void playReply();
    void sendGameEvent(const QString &type) const;
    void sendState() const;

    HttpServer m_http;
    ScopedVariable m_root{"TAVIREL_LICHESS_URL", root().toEncoded()};
    QTimer m_keepAlive;
    QList<std::pair<QByteArray, std::function<void(HttpExchange &)>>> m_interceptions;
    HttpExchange *m_eventStream = nullptr;
    HttpExchange *m_gameStream = nullptr;
    HttpExchange *m_seek = nullptr;
    HttpExchange *m_challengeStream = nullptr;
    QTimer m_challengeExpiry;
    Game m_game;
    Game m_sought;
    std::optional<Game> m_challenge;
    int m_lastId = 0;
};
