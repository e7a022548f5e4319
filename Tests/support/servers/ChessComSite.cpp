/*
 * Answers the pages' HTTP requests and referees the one game they show. serve() hands out the
 * static files, the game as JSON under /state and the login redirect; what remains is logged in
 * `commands` and passed to obey(). A command is answered with an empty object whatever came of it,
 * so a page learns the outcome from /state. After a start and after a user's move, playReply()
 * lets the opponent use up one of `replies`.
 */
#include "support/servers/ChessComSite.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

void serveFile(HttpExchange &exchange, const QString &name, const QByteArray &type)
{
    // A file that cannot be opened gives an empty body, still with status 200. The policy 'self'
    // rules out inline scripts and styles, which is why these come as files of their own.
    QFile file(":/site/" + name);
    exchange.respond(200, file.open(QFile::ReadOnly) ? file.readAll() : QByteArray(),
                     "Content-Security-Policy: default-src 'self'\r\nContent-Type: " + type + "; charset=utf-8");
}

} // namespace

ChessComSite::ChessComSite() : m_http([this](HttpExchange &exchange) { serve(exchange); }) {}

void ChessComSite::pair(bool userIsWhite)
{
    start({.opponent = "Stranger", .userIsWhite = userIsWhite, .clock = "15:00"});
}

void ChessComSite::serve(HttpExchange &exchange)
{
    userAgent = exchange.headers.value("user-agent");
    const QUrl url = QUrl::fromEncoded(exchange.target);
    const QString path = url.path();

    if (path == "/site.js")
        return serveFile(exchange, "site.js", "text/javascript");
    if (path == "/site.css")
        return serveFile(exchange, "site.css", "text/css");
    if (path == "/state") {
        const bool hasCookie = exchange.headers.value("cookie").contains(m_cookie);
        return exchange.respond(200, QJsonDocument(state(hasCookie)).toJson());
    }
    // Any other GET gets the page itself, whatever its path, so the fixed paths have to be tested
    // before this.
    if (exchange.method == "GET")
        return serveFile(exchange, "site.html", "text/html");
    if (path == "/login_and_go") {
        ++logins;
        // Status 303 makes the browser fetch the return address with GET, now carrying the cookie
        // that /state looks for.
        const QByteArray back = QUrlQuery(url).queryItemValue("returnUrl").toUtf8();
        return exchange.respond(303, {}, "Set-Cookie: " + m_cookie + "; Path=/\r\nLocation: " + back);
    }

    commands << exchange.target.sliced(1);
    obey(path.sliced(1), QUrlQuery(url));
    exchange.respond(200, "{}");
}

void ChessComSite::obey(const QString &command, const QUrlQuery &query)
{
    if (command == "start")
        start({.opponent = query.queryItemValue("bot"), .userIsWhite = query.queryItemValue("side") != "black"});
    if (command == "resign")
        finish(false, "resignation");
    if (command == "move" && !ignoresMoves && m_game.position.whiteToMove == m_game.userIsWhite) {
        play(query.queryItemValue("uci"));
        // After an illegal move it is still the user's turn, so no reply is used up.
        playReply();
    }
}

void ChessComSite::start(Game game)
{
    m_game = std::move(game);
    ++m_gamesStarted;
    playReply();
}

void ChessComSite::play(const QString &uci)
{
    const auto move = m_game.position.moveFromUCI(uci);
    if (!move)
        return;
    m_game.moves << uci;
    m_game.sans << englishSAN(m_game.position.san(*move));
    m_game.position = m_game.position.applying(*move);
    // The side to move is the one that has been mated. After a mate by White whiteToMove is false,
    // which differs from userIsWhite if the user has White: the user has won.
    if (m_game.sans.last().endsWith('#'))
        finish(m_game.position.whiteToMove != m_game.userIsWhite, "checkmate");
}

void ChessComSite::playReply()
{
    if (!replies.isEmpty() && m_game.position.whiteToMove != m_game.userIsWhite)
        play(replies.takeFirst());
}

void ChessComSite::finish(bool userWins, const QString &how)
{
    // White has won if both values are true or both false: a user with Black who loses gives
    // "1-0".
    m_game.result = userWins == m_game.userIsWhite ? "1-0" : "0-1";
    m_game.termination = (userWins ? username : m_game.opponent) + " won by " + how;
}

QJsonObject ChessComSite::state(bool hasCookie) const
{
    const QString userSide = m_game.userIsWhite ? "White" : "Black";
    const QString opponentSide = m_game.userIsWhite ? "Black" : "White";
    return {
        {"user", hasCookie || !needsLogin ? username : ""},
        {"gameNumber", m_gamesStarted},
        {"playingAs", m_game.userIsWhite ? 1 : 2},
        {"sans", QJsonArray::fromStringList(m_game.sans)},
        {"placement", fenPlacement(m_game.position.grid())},
        {"clock", m_game.clock},
        {"headers", QJsonObject{{userSide, username},
                                {opponentSide, m_game.opponent},
                                {opponentSide + "Elo", "1100"},
                                {"Result", m_game.result},
                                {"Termination", m_game.termination}}},
    };
}
