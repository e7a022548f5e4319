#include "session/LichessGame.h"

#include "platform/Servers.h"
#include "platform/Tr.h"

#include <QJsonObject>

namespace {

constexpr auto reopenDelay = 2s;

/// A stream that is back after one reopening is no news for the player; one that stays away for longer is.
constexpr auto outageNoticeDelay = 5s;

/// Keeps the wait near 11 s, because the player's clock runs meanwhile.
constexpr int mostDoublings = 4;

std::optional<int> integerOf(const QJsonValue &value)
{
    const int integer = value.toInt();
    return value.isDouble() && value.toDouble() == integer ? std::optional(integer) : std::nullopt;
}

QString playerName(const QJsonValue &player)
{
    if (const auto level = integerOf(player["aiLevel"]))
        return LocalEngine::stockfishLevel(*level).label();
    const QString name = player["name"].toString("?");
    const auto rating = integerOf(player["rating"]);
    return rating ? QString("%1 (%2)").arg(name, QString::number(*rating)) : name;
}

} // namespace

LocalEngine practiceEngine(std::optional<int> rating, std::optional<int> aiLevel)
{
    if (aiLevel) {
        constexpr int firstEloLevel = 5;
        constexpr std::array elos{1500, 1800, 2200, 2800};
        if (*aiLevel < firstEloLevel)
            return LocalEngine::stockfishLevel(*aiLevel);
        const int index = *aiLevel - firstEloLevel;
        return LocalEngine::stockfish(index < std::ssize(elos) ? elos[index] : 2000);
    }
    const int strength = rating.value_or(1500);
    if (strength < 1300)
        return LocalEngine::maia(1100);
    return LocalEngine::maia(strength < 1700 ? 1500 : 1900);
}

LichessGame::LichessGame(const GameContext &context, LichessClient client, const QString &id, bool myWhite)
    : Game(context, GamePlatform::lichess, id, myWhite)
    , m_client(std::move(client))
    , m_id(id)
    , m_practiceEngine(practiceEngine({}, {}))
{}

void LichessGame::begin()
{
    Game::begin();
    openStream();
}

// Every connection begins with the whole game, so nothing is lost while there is none.
void LichessGame::openStream()
{
    m_stream = m_client.streamGame(m_id, std::bind_front(&LichessGame::handleGame, this), [this](Result<void> ended) {
        if (!ended)
            m_context.log.error(Tr::tr("Partie-Stream unterbrochen: %1").arg(ended.error().message));
        // Until the pause is over, no move of the opponent can arrive.
        if (!ended && m_client.pauseLeft() > 0ms)
            emit failed(LichessClient::pauseNotice());
        if (m_progress.finished)
            return;
        noteOutage();
        m_stream = m_context.scheduler.after(reopenDelay, [this] { openStream(); });
    });
}

// While the stream is away, neither the opponent's move nor the clocks nor the end of the game can arrive.
void LichessGame::noteOutage()
{
    if (m_progress.linkLost || m_outageNotice.isPending())
        return;
    m_outageNotice = m_context.scheduler.after(outageNoticeDelay, [this] {
        m_context.log.error(Tr::tr("Verbindung zu Lichess unterbrochen"));
        m_progress.linkLost = true;
        publish();
    });
}

void LichessGame::handleGame(const QJsonObject &object)
{
    const QString type = object["type"].toString();
    if (type == "gameFull")
        handleGameFull(object);
    else if (type == "gameState")
        handleState(GameState::fromLichess(object));
    else if (type == "opponentGone" && object["gone"].toBool())
        m_context.log.info(Tr::tr("Gegner hat die Partie verlassen"));
}

void LichessGame::handleGameFull(const QJsonObject &object)
{
    m_refusals = 0;
    m_outageNotice.cancel();
    if (std::exchange(m_progress.linkLost, false))
        m_context.log.info(Tr::tr("Verbindung zu Lichess wiederhergestellt"));
    m_progress.whiteName = playerName(object["white"]);
    m_progress.blackName = playerName(object["black"]);
    if (const QJsonValue opponent = object[sideName(!m_progress.myWhite)]; opponent.isObject())
        m_practiceEngine = practiceEngine(integerOf(opponent["rating"]), integerOf(opponent["aiLevel"]));

    // "startpos" is no FEN either.
    const QString initialFen = object["initialFen"].toString("startpos");
    const Result<ChessPosition> initial =
        initialFen == "startpos" ? ChessPosition::start() : ChessPosition::fromOutsideFEN(initialFen);
    m_progress.initial = initial ? *initial : ChessPosition::start();
    if (!initial)
        emit failed(
            Tr::tr("Lichess nennt eine Ausgangsstellung, die es nicht geben kann: %1").arg(initial.error().message));
    if (object["state"].isObject())
        handleState(GameState::fromLichess(object["state"].toObject()));
    publish();
}

void LichessGame::send(ChessMove move)
{
    const QString uci = move.uci();
    awaitConfirmation(uci);
    const auto leaving = [this, uci] { m_context.log.info(Tr::tr("Sende Zug %1").arg(uci)); };
    m_requests.add(m_client.move(m_id, uci, leaving, [this, uci, sentAtPly = m_progress.ply()](Result<void> taken) {
        if (taken)
            return;
        // The stream has brought the move back, so only the answer was lost, and the next move may be under way.
        if (m_progress.moves.value(sentAtPly) == uci)
            return m_context.log.error(Tr::tr("Antwort auf Zug %1 verloren: %2").arg(uci, taken.error().message));
        emit failed(Tr::tr("Zug %1 abgelehnt: %2").arg(uci, taken.error().message));
        ++m_refusals;
        moveWasRefused();
    }));
}

void LichessGame::readBoard(const BoardGrid &physical)
{
    if (std::exchange(m_lastBoard, physical) != physical)
        m_refusals = 0;
    Game::readBoard(physical);
}

// A refused move is still on the board and is sent again, so a passing failure cannot lose it. The wait grows, so that
// a server which keeps refusing is not flooded.
Scheduler::Duration LichessGame::settleTime() const
{
    return Game::settleTime() * (1 << std::clamp(m_refusals - 1, 0, mostDoublings));
}

void LichessGame::gameEnded()
{
    // A record always starts from the standard position.
    if (m_progress.moves.isEmpty() || m_progress.status == "aborted" || m_progress.status == "noStart"
        || m_progress.initial != ChessPosition::start()) {
        return;
    }
    GameRecord record = makeRecord(GameRecord::Kind::lichess, m_practiceEngine);
    record.lichessID = m_id;
    store(record);
}

void LichessGame::abort()
{
    action(Tr::tr("Abbrechen", "abort a game"), &LichessClient::abort);
}

void LichessGame::resign()
{
    action(Tr::tr("Aufgeben"), &LichessClient::resign);
}

void LichessGame::offerDraw()
{
    action(Tr::tr("Remis anbieten"), &LichessClient::offerDraw);
}

void LichessGame::declineDraw()
{
    action(Tr::tr("Remis ablehnen"), &LichessClient::declineDraw);
}

void LichessGame::action(const QString &label, Request request)
{
    m_requests.add((m_client.*request)(m_id, [this, label](Result<void> done) {
        if (done)
            m_context.log.info(label);
        else
            emit failed(Tr::tr("%1 fehlgeschlagen: %2").arg(label, done.error().message));
    }));
}

std::optional<QUrl> LichessGame::webAddress() const
{
    return Servers::lichessGame(m_id);
}
