/*
 * Imitates the Board API with one current game, at most one open challenge and one seek. receive()
 * logs a request and gives it to a waiting interception or else to serve(), which checks token and
 * form before it acts. Changes to the game go through start(), play() and finish(), which report
 * them on the event stream and the game stream. Requests that stay open are remembered as pointers
 * and read through accessors that give null once the client has gone, so events without a listener
 * are lost.
 */
#include "support/servers/LichessServer.h"

#include "support/Testing.h"

#include <QJsonDocument>
#include <QRegularExpression>

using namespace std::chrono_literals;

namespace {

QByteArray text(const QJsonObject &object)
{
    // Compact output has no line breaks, which a stream of one object per line depends on.
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

void sendLine(HttpExchange *stream, const QJsonObject &object)
{
    if (stream)
        stream->send(text(object) + '\n');
}

void answer(HttpExchange &exchange, bool accepted)
{
    exchange.respond(accepted ? 200 : 400, accepted ? R"({"ok":true})" : R"({"error":"Not possible now"})");
}

QString colour(bool white)
{
    return white ? "white" : "black";
}

QJsonObject variantOf(const QString &key)
{
    static const QHash<QString, QString> names = {
        {"standard", "Standard"}, {"fromPosition", "From Position"}, {"chess960", "Chess960"}};
    return {{"key", key}, {"name", names.value(key, key)}};
}

} // namespace

ChessPosition LichessServer::Game::position() const
{
    // An initialFen that cannot be read as a FEN falls back to the normal starting position. Moves
    // that do not fit the position are skipped.
    ChessPosition position = ChessPosition::fromFEN(initialFen).value_or(ChessPosition::start());
    for (const QString &uci : moves) {
        if (const auto move = position.moveFromUCI(uci))
            position = position.applying(*move);
    }
    return position;
}

QJsonObject LichessServer::Game::state() const
{
    QJsonObject state{{"type", "gameState"},
                      {"moves", moves.join(' ')},
                      {"wtime", milliseconds},
                      {"btime", milliseconds},
                      {"status", status}};
    if (!winner.isEmpty())
        state["winner"] = winner;
    // The flags are named by colour, not by player: an offer by a user with Black appears as
    // "bdraw".
    if (userOffersDraw)
        state[userIsWhite ? "wdraw" : "bdraw"] = true;
    if (opponentOffersDraw)
        state[userIsWhite ? "bdraw" : "wdraw"] = true;
    return state;
}

QJsonObject LichessServer::Game::full() const
{
    return {
        {"type", "gameFull"},
        {"id", id},
        {colour(userIsWhite), QJsonObject{{"name", username}, {"rating", 1480}}},
        {colour(!userIsWhite), opponent},
        {"variant", variantOf(variant)},
        {"initialFen", initialFen},
        {"state", state()},
    };
}

LichessServer::LichessServer() : m_http([this](HttpExchange &exchange) { receive(exchange); })
{
    // An empty line every six seconds keeps the open streams from falling silent when nothing
    // happens in the game.
    m_keepAlive.callOnTimeout([this] {
        for (HttpExchange *stream : {eventStream(), gameStream(), seek(), challengeStream()}) {
            if (stream)
                stream->send("\n");
        }
    });
    m_keepAlive.start(6s);

    m_challengeExpiry.setSingleShot(true);
    m_challengeExpiry.callOnTimeout([this] { expireChallenge(); });
}

void LichessServer::intercept(const QByteArray &part, std::function<void(HttpExchange &)> handler)
{
    m_interceptions.append({part, std::move(handler)});
}

void LichessServer::refuse(const QByteArray &part, int status, const QByteArray &body)
{
    // Captured by value, because the handler runs long after the arguments are gone.
    intercept(part, [=](HttpExchange &exchange) { exchange.respond(status, body); });
}

HttpExchange &LichessServer::awaitHeld(const QByteArray &part)
{
    HttpExchange *held = nullptr;
    intercept(part, [&](HttpExchange &exchange) { held = &exchange; });
    // The handler only notes the exchange, so the client goes on waiting for its answer. Without a
    // request there is nothing to return a reference to, hence the exception.
    if (!waitUntil([&] { return held; }))
        throw std::runtime_error("No request for " + part.toStdString());
    return *held;
}

void LichessServer::receive(HttpExchange &exchange)
{
    // Logged before any interception, so refused and held requests count as well. Trimming removes
    // the space left over when there is no body.
    requests << QString::fromUtf8(exchange.method + ' ' + exchange.target + ' ' + exchange.body).trimmed();
    for (qsizetype i = 0; i < m_interceptions.size(); ++i) {
        // Of several matches the one registered first wins. It is removed before it runs, so it
        // works once, and the same request sent again reaches serve() unless another interception
        // matches.
        if (exchange.target.contains(m_interceptions[i].first))
            return m_interceptions.takeAt(i).second(exchange);
    }
    serve(exchange);
}

void LichessServer::serve(HttpExchange &exchange)
{
    if (exchange.headers.value("authorization") != QByteArray("Bearer ") + token)
        exchange.respond(401, R"({"error":"No such token"})");
    else if (!exchange.body.isEmpty() && exchange.headers.value("content-type") != "application/x-www-form-urlencoded")
        exchange.respond(400, R"({"error":"Not a form"})");
    else if (exchange.method == "GET")
        serveGet(exchange, exchange.target);
    else
        servePost(exchange, exchange.target);
}

void LichessServer::serveGet(HttpExchange &exchange, const QString &path)
{
    if (path == "/api/account") {
        exchange.respond(200, text({{"username", username}}));
    } else if (path == "/api/stream/event") {
        m_eventStream = &exchange;
        exchange.beginStream();
        // A client that connects during a game, perhaps for a second time, is told of it at once.
        if (m_game.isRunning())
            sendGameEvent("gameStart");
    } else if (path == "/api/board/game/stream/" + m_game.id) {
        m_gameStream = &exchange;
        exchange.beginStream();
        // The full game comes first and carries the moves so far; later lines hold only the state.
        // For a finished game the stream ends right after it.
        sendLine(&exchange, m_game.full());
        if (!m_game.isRunning())
            exchange.endStream();
    } else {
        exchange.respond(404, R"({"error":"Not found"})");
    }
}

void LichessServer::servePost(HttpExchange &exchange, const QString &path)
{
    const QUrlQuery form(QString::fromUtf8(exchange.body));
    const QString gamePath = "/api/board/game/" + m_game.id + '/';

    if (path.startsWith(gamePath)) {
        // act() runs before the answer is sent, so the new state, and a reply from `replies`, go
        // out on the game stream ahead of the answer to the move.
        answer(exchange, m_game.isRunning() && act(path.sliced(gamePath.size())));
    } else if (path == "/api/board/seek") {
        m_seek = &exchange;
        m_sought = gameFor(form, {{"name", "Jürgen"}, {"rating", 1512}});
        // A seek gives its time in minutes, unlike the challenges read by gameFor(): 15 becomes
        // 900,000 ms.
        m_sought.milliseconds = form.queryItemValue("time").toInt() * 60'000;
        exchange.beginStream();
    } else if (path == "/api/challenge/ai") {
        // The game has to start first, as the id in the answer is read from m_game.
        start(gameFor(form, {{"aiLevel", form.queryItemValue("level").toInt()}}));
        exchange.respond(201, text({{"id", m_game.id}}));
    } else if (path == "/api/challenge/" + openChallenge() + "/cancel") {
        endChallenge("challengeCanceled");
        answer(exchange, true);
    } else if (const auto user = QRegularExpression(R"(^/api/challenge/([\w-]+)$)").match(path); user.hasMatch()) {
        makeChallenge(exchange, form, user.captured(1));
    } else {
        exchange.respond(404, R"({"error":"Not found"})");
    }
}

// A challenge kept alive hears its answer on the open request, and also on the event stream.
void LichessServer::makeChallenge(HttpExchange &exchange, const QUrlQuery &form, const QString &user)
{
    m_challenge = gameFor(form, {{"name", user}, {"rating", 1650}});
    const QJsonObject challenge{{"id", openChallenge()}, {"status", "created"}, {"variant", variantOf("standard")}};
    m_challengeExpiry.start(challengeLifetime);
    if (form.queryItemValue("keepAliveStream") != "true") {
        // Forgets the request of an earlier challenge, which would otherwise keep this one from
        // expiring.
        m_challengeStream = nullptr;
        return exchange.respond(200, text(challenge));
    }
    m_challengeStream = &exchange;
    exchange.beginStream();
    sendLine(&exchange, challenge);
}

void LichessServer::expireChallenge()
{
    // While the request is open, another full lifetime begins. When the client hangs up, the
    // challenge therefore lasts for the rest of the current round: 5 s into a round of 20 s, it
    // has 15 s left. It then lapses without an event.
    if (challengeStream())
        m_challengeExpiry.start(challengeLifetime);
    else
        m_challenge.reset();
}

void LichessServer::dropChallenge()
{
    m_challenge.reset();
    if (HttpExchange *request = std::exchange(m_challengeStream, nullptr))
        request->endStream();
}

LichessServer::Game LichessServer::gameFor(const QUrlQuery &form, const QJsonObject &opponent)
{
    // Ids count up as "game1", "game2" and so on, for challenges and seeks that come to nothing
    // too. Any colour but "black", such as "random", gives the user White, which keeps tests
    // predictable. The limit is in seconds: 300 becomes 300,000 ms.
    return {
        .id = "game" + QString::number(++m_lastId),
        .userIsWhite = form.queryItemValue("color") != "black",
        .opponent = opponent,
        .milliseconds = form.hasQueryItem("clock.limit") ? form.queryItemValue("clock.limit").toInt() * 1000 : noClock,
        .variant = form.hasQueryItem("variant") ? form.queryItemValue("variant") : "standard",
    };
}

void LichessServer::start(Game game)
{
    m_game = std::move(game);
    // The old stream belongs to the previous game and must not receive the states of this one. If
    // the opponent opens, the reply is played before the client can have a new stream; it finds
    // that move in the full game instead.
    m_gameStream = nullptr;
    sendGameEvent("gameStart");
    playReply();
}

void LichessServer::acceptChallenge()
{
    // Taken out before the game starts, so the challenge is no longer open when the client hears
    // of the game. The event goes out ahead of the "done" line on the request.
    if (const auto challenge = std::exchange(m_challenge, std::nullopt))
        start(*challenge);
    if (HttpExchange *request = std::exchange(m_challengeStream, nullptr)) {
        sendLine(request, {{"done", "accepted"}});
        request->endStream();
    }
}

void LichessServer::declineChallenge(const QString &reason)
{
    endChallenge("challengeDeclined", {{"declineReason", reason}});
}

void LichessServer::endChallenge(const QString &eventType, QJsonObject details)
{
    // Has to be read before the reset, after which openChallenge() is empty.
    details["id"] = openChallenge();
    m_challenge.reset();
    sendEvent({{"type", eventType}, {"challenge", details}});
    if (HttpExchange *request = std::exchange(m_challengeStream, nullptr)) {
        sendLine(request, {{"done", eventType == "challengeDeclined" ? "declined" : "canceled"}});
        request->endStream();
    }
}

void LichessServer::acceptSeek()
{
    // Does nothing if the client has closed its request, which is how it withdraws a seek.
    // Otherwise the game is announced before the request ends.
    if (HttpExchange *request = seek()) {
        start(m_sought);
        request->endStream();
    }
}

void LichessServer::expireSeek()
{
    if (HttpExchange *request = seek())
        request->endStream();
}

bool LichessServer::act(const QString &action)
{
    if (action.startsWith("move/")) {
        const QString uci = action.section('/', 1);
        const ChessPosition position = m_game.position();
        // Refuses a move out of turn or one that the position does not allow. play() makes no such
        // check, so a test that calls it directly must pass a legal move.
        if (position.whiteToMove != m_game.userIsWhite || !position.moveFromUCI(uci))
            return false;
        play(uci);
        playReply();
    } else if (action == "resign") {
        finish("resign", colour(!m_game.userIsWhite));
    } else if (action == "abort" && m_game.moves.size() < 2) {
        finish("aborted");
    } else if (action == "draw/yes" || action == "draw/no") {
        answerDraw(action == "draw/yes");
    } else {
        return false;
    }
    return true;
}

void LichessServer::answerDraw(bool yes)
{
    // The opponent's offer is cleared by either answer. If there was none, "yes" makes an offer of
    // the user's own, and "no" takes it back.
    if (std::exchange(m_game.opponentOffersDraw, false) && yes)
        return finish("draw");
    m_game.userOffersDraw = yes;
    sendState();
}

void LichessServer::play(const QString &uci)
{
    m_game.moves << uci;
    const ChessPosition position = m_game.position();
    if (!position.legalMoves().isEmpty())
        sendState();
    else if (position.inCheck())
        finish("mate", colour(!position.whiteToMove));
    else
        finish("stalemate");
}

void LichessServer::playReply()
{
    // Plays one reply at most. With no reply queued the opponent keeps thinking, until the test
    // calls play().
    if (m_game.isRunning() && !replies.isEmpty() && m_game.position().whiteToMove != m_game.userIsWhite)
        play(replies.takeFirst());
}

void LichessServer::offerDraw()
{
    // If the user has already offered a draw, an offer from the opponent counts as accepting it.
    if (std::exchange(m_game.userOffersDraw, false))
        return finish("draw");
    m_game.opponentOffersDraw = true;
    sendState();
}

void LichessServer::finish(const QString &status, const QString &winner)
{
    m_game.status = status;
    m_game.winner = winner;
    // The final state must be sent while the stream is open and after status and winner are set.
    // Only then does the stream close, and the event stream reports the end last.
    sendState();
    if (HttpExchange *stream = gameStream())
        stream->endStream();
    sendGameEvent("gameFinish");
}

void LichessServer::sendEvent(const QJsonObject &event) const
{
    sendLine(eventStream(), event);
}

void LichessServer::sendGameEvent(const QString &type) const
{
    const QJsonObject game{
        {"gameId", m_game.id}, {"color", colour(m_game.userIsWhite)}, {"variant", variantOf(m_game.variant)}};
    sendEvent({{"type", type}, {"game", game}});
}

void LichessServer::sendState() const
{
    sendLine(gameStream(), m_game.state());
}
