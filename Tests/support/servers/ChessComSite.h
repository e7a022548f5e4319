#pragma once

#include "chess/Chess.h"
#include "support/TestProfile.h"
#include "support/servers/HttpServer.h"

#include <QJsonObject>
#include <QUrlQuery>
#include <QUuid>

/// A small site on loopback with the structure that the page script expects of chess.com (its pages are in site/). It
/// takes moves only through clicks on its board, and referees one game at a time; the test plays the opponent.
/// While it lives it is the chess.com of this process and of those it starts.
class ChessComSite
{
public:
    static constexpr auto username = "ErikaMuster";

    struct Game
    {
        QString opponent; ///< empty as long as there is no game
        bool userIsWhite = true;
        QString clock; ///< on both sides; it does not run
        QStringList moves;
        QStringList sans;
        ChessPosition position = ChessPosition::start();
        QString result = "*";
        QString termination;
    };

    ChessComSite();
    Q_DISABLE_COPY_MOVE(ChessComSite)

    QUrl root() const { return m_http.root(); }
    const Game &game() const { return m_game; }

    /// Whether only those count as logged in who have been through the login form.
    bool needsLogin = false;
    bool ignoresMoves = false;

    /// Played at once whenever it is the opponent's turn, used up in order.
    QStringList replies;

    /// What the pages have asked for, such as "search?time=15+10&rated=true" and "move?uci=e2e4".
    QStringList commands;
    QByteArray userAgent;
    int logins = 0;

    /// Pairs a page that is searching.
    void pair(bool userIsWhite);

private:
    void serve(HttpExchange &exchange);
    void obey(const QString &command, const QUrlQuery &query);
    void start(Game game);
    void play(const QString &uci);
    void playReply();
    void finish(bool userWins, const QString &how);
    QJsonObject state(bool hasCookie) const;

    const QByteArray m_cookie = "session=" + QUuid::createUuid().toByteArray(QUuid::Id128);
    Game m_game;
    int m_gamesStarted = 0;
    HttpServer m_http;
    ScopedVariable m_root{"TAVIREL_CHESSCOM_URL", root().toEncoded()};
};
