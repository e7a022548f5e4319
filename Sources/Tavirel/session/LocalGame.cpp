/*
 * Plays a game against a local engine, with the moves, the clock and the result kept here instead
 * of on a server. Moves of both sides go through play, which charges the clock, passes the longer
 * move list to handleState and then looks for an end. A takeback passes a shorter list the same
 * way. One task, m_reply, holds first the engine's search and then the wait before its move, so
 * cancelling it stops the opponent at either stage.
 */
#include "session/LocalGame.h"

#include "platform/Tr.h"
#include "session/ThinkTime.h"

#include <QRandomGenerator>

using Sync = BoardSync::Kind;

namespace {

// A flag that falls is noticed up to about this much later.
constexpr auto flagWatchInterval = 250ms;

// Empty squares count as bare too. A king and bishop against a king is not caught here, and play
// goes on.
bool hasBareKings(const ChessPosition &position)
{
    return std::ranges::all_of(position.squares, [](Piece piece) { return !piece || kindOf(piece) == 'k'; });
}

} // namespace

LocalGame::LocalGame(const GameContext &context, LocalEngine opponent, bool myWhite, TimeControl time)
    : Game(context, GamePlatform::local, "offline", myWhite)
    , m_opponent(opponent)
    , m_increment(std::chrono::seconds(time.increment))
    , m_engine(std::make_unique<UCIEngine>(opponent, context.launcher, context.scheduler))
{
    m_progress.setOpponentName(opponent.label());
    m_progress.clock.wtime = m_progress.clock.btime = std::chrono::minutes(time.minutes);
}

void LocalGame::begin()
{
    Game::begin();
    m_context.log.info(Tr::tr("Offline-Partie gegen %1, du spielst %2")
                           .arg(m_opponent.label(), SessionLog::colour(m_progress.myWhite)));
    // The state comes first, because the checks below read the clock and the side to move, which
    // the opening moves can change.
    handleState({.moves = m_preMoves, .status = "started"}, LastMove::known);
    if (m_progress.clock.hasTime())
        watchFlag();
    if (!m_progress.isMyTurn())
        engineTurn();
}

void LocalGame::abort()
{
    finishLocal("aborted");
}

void LocalGame::resign()
{
    finishLocal("resign", sideName(!m_progress.myWhite));
}

void LocalGame::offerDraw()
{
    m_context.log.info(Tr::tr("%1 lehnt das Remis ab").arg(m_opponent.label()));
}

void LocalGame::saveRecord()
{
    if (!m_progress.moves.isEmpty())
        store(record());
}

GameRecord LocalGame::record() const
{
    GameRecord record = makeRecord(GameRecord::Kind::game, m_opponent);
    // One entry for the starting position and one after each half-move: 3 moves make 4 entries.
    record.evals.resize(m_progress.ply() + 1);
    record.takebacks = m_takebacks;
    return record;
}

void LocalGame::readBoard(const BoardGrid &physical)
{
    const auto ply = m_progress.takebackPly(physical, int(m_preMoves.size()));
    if (!ply) {
        Game::readBoard(physical);
        // The banner is put back after the base class has read the board, or the silent opponent
        // would seem to be still thinking.
        if (m_silent && m_progress.sync.kind == Sync::opponentTurn)
            showSilence();
        return;
    }
    m_progress.sync = {Sync::hint, Tr::tr("Zurücknehmen erkannt …")};
    // Pieces on the move can pass through an earlier position by chance, so the takeback waits
    // until the board is still.
    whenBoardIsStill([this, ply = *ply] { undo(ply); });
}

void LocalGame::undo(int ply)
{
    // Counted before rewind shortens the game: from ply 10 back to 8 gives 2.
    const int count = m_progress.ply() - ply;
    ++m_takebacks;
    rewind(ply);
    m_context.log.info(Tr::tr("%1 Halbzüge zurückgenommen").arg(count));
    m_context.announcer.play(Sound::pop);
}

void LocalGame::rewind(int ply)
{
    // Charged while the old position still tells whose time has been running. No increment is
    // given, as no move was made.
    m_progress.clock.charge(m_context.scheduler.now());
    handleState({.moves = m_progress.moves.first(ply), .status = "started"}, LastMove::known);
}

void LocalGame::send(ChessMove move)
{
    m_context.leds.clearLEDs();
    play(move);
    afterOwnMove();
}

void LocalGame::afterOwnMove()
{
    if (!m_progress.finished)
        engineTurn();
}

void LocalGame::play(ChessMove move)
{
    // The mover pays and gets the increment before the new move passes the turn to the other side.
    m_progress.clock.charge(m_context.scheduler.now(), m_increment);
    handleState({.moves = m_progress.moves + QStringList(move.uci()), .status = "started"});
    finishIfDecided();
}

void LocalGame::engineTurn()
{
    // The engine is gone with the end of the game, and must not come back.
    if (m_progress.finished)
        return;
    m_silent = false;
    askEngine(m_context.scheduler.now(), true);
}

// An engine that has died since its last move, or dies now, is replaced once, so that the game need not stop for it.
void LocalGame::askEngine(Scheduler::TimePoint askedAt, bool mayRenew)
{
    if (!m_engine)
        m_engine = std::make_unique<UCIEngine>(m_opponent, m_context.launcher, m_context.scheduler);
    m_reply = m_engine->bestMove(std::nullopt, m_progress.moves, {}, [this, askedAt, mayRenew](Result<QString> reply) {
        if (!reply) {
            m_engine.reset();
            if (mayRenew) {
                m_context.log.error(Tr::tr("Engine wird neu gestartet: %1").arg(reply.error().message));
                // The first asking time is kept, so what the failed attempt took counts as
                // thinking time. With false, a second failure goes on to handleEngineReply.
                return askEngine(askedAt, false);
            }
        }
        handleEngineReply(reply, askedAt);
    });
}

void LocalGame::handleEngineReply(const Result<QString> &reply, Scheduler::TimePoint askedAt)
{
    // A failed engine and a move that does not fit the position both end in silence; only the
    // failed engine has been dropped by now.
    const auto move = reply ? m_progress.position.moveFromUCI(*reply) : std::nullopt;
    if (!move) {
        const QString reason = reply ? Tr::tr("Ungültige Antwort: %1").arg(*reply) : reply.error().message;
        m_silent = true;
        if (m_progress.sync.kind == Sync::opponentTurn)
            showSilence();
        // Kept so that the next valid reply can name, in recovered, the failure that is over.
        m_failure = Tr::tr("Engine-Fehler: %1").arg(reason);
        emit failed(*m_failure);
        publish();
        return;
    }
    if (const auto failure = std::exchange(m_failure, std::nullopt))
        emit recovered(*failure);

    const auto now = m_context.scheduler.now();
    const auto thinkTime = engineThinkTime(m_progress, *move, m_increment, now, m_context.random.generateDouble());
    // The search counts towards the thinking time: of 2 s, a search of 0.5 s leaves 1.5 s to wait.
    replyAfter(thinkTime - (now - askedAt), [this, move = *move] { play(move); });
}

// The way on is a takeback: the next move asks a new engine. A Maia that failed twice in a row will fail again,
// whatever the position: lc0 or its network is at fault.
void LocalGame::showSilence()
{
    // With 2 opening moves, ply 2 offers nothing to take back, but ply 3 does.
    const bool canTakeBack = m_progress.ply() > m_preMoves.size();
    QString text = Tr::tr("Gegner antwortet nicht");
    if (m_opponent.isMaia())
        text = Tr::tr("Maia antwortet nicht – prüf lc0 und das Maia-Netz (README, Abschnitt „Engines“)");
    else if (canTakeBack)
        text = Tr::tr("Gegner antwortet nicht – nimm deinen Zug zurück");
    m_progress.sync = {Sync::opponentSilent, text};
}

void LocalGame::replyAfter(Scheduler::Duration delay, std::function<void()> reply)
{
    m_reply = m_context.scheduler.after(delay, std::move(reply));
}

void LocalGame::movesChanged()
{
    // A reply to the old moves must not be played in the new position.
    m_reply.cancel();
    m_silent = false;
}

void LocalGame::finishIfDecided()
{
    const ChessPosition &position = m_progress.position;
    // Without a legal move, check decides between mate and stalemate. The side to move is the one
    // mated, so the other side wins.
    if (!position.legalMoves().isEmpty()) {
        if (hasBareKings(position))
            finishLocal("insufficientMaterialClaim");
    } else if (position.inCheck()) {
        finishLocal("mate", sideName(!position.whiteToMove));
    } else {
        finishLocal("stalemate");
    }
}

void LocalGame::finishLocal(const QString &status, const std::optional<QString> &winner)
{
    // The first result stands: a later resignation or fallen flag cannot replace it or store the
    // game again.
    if (m_progress.finished)
        return;
    m_progress.clock.charge(m_context.scheduler.now());
    handleState({.moves = m_progress.moves, .status = status, .winner = winner});
}

void LocalGame::gameEnded()
{
    m_reply.cancel();
    m_flagWatch.cancel();
    m_engine.reset();
    saveRecord();
}

void LocalGame::watchFlag()
{
    // Each timer runs once and sets the next, also while the clock stands still. When time is up,
    // the side to move loses: if White is to move, Black wins.
    m_flagWatch = m_context.scheduler.after(flagWatchInterval, [this] {
        const GameClock &clock = m_progress.clock;
        if (!clock.running || clock.timeLeft(clock.whiteToMove, m_context.scheduler.now()) > 0ms)
            return watchFlag();
        m_context.log.info(Tr::tr("Zeit abgelaufen"));
        finishLocal("outoftime", sideName(!clock.whiteToMove));
    });
}
