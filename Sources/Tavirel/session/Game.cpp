#include "session/Game.h"

#include "chess/MoveDetection.h"
#include "platform/Tr.h"

using Sync = BoardSync::Kind;

namespace {

/// A move counts only once the board has been still: a sliding piece crosses other squares.
constexpr auto moveSettleTime = 700ms;

/// A board in the middle of a move is wrong too, but not for this long.
constexpr auto mismatchSettleTime = 2500ms;

/// Nobody is charged before both sides have moved.
constexpr int firstTimedPly = 2;

/// Endings that the last move brought about on the board, rather than a clock or a player.
bool isDecidedOnTheBoard(const QString &status)
{
    return status == "mate" || status == "stalemate" || status == "insufficientMaterialClaim";
}

/// Whether the board shows `played` made, whatever else may be wrong on it.
bool standsOn(const PlayedMove &played, const BoardGrid &board)
{
    const BoardGrid after = played.after().grid();
    return std::ranges::all_of(played.touchedSquares(), [&](Square square) { return board[square] == after[square]; });
}

QString pendingText(const PlayedMove &played)
{
    return QString("%1  (%2 → %3)")
        .arg(played.san(), ChessPosition::name(played.move.from), ChessPosition::name(played.move.to));
}

} // namespace

Game::Game(const GameContext &context, GamePlatform platform, const QString &id, bool myWhite)
    : m_context(context)
    , m_progress{.platform = platform, .id = id, .myWhite = myWhite, .status = "created"}
{}

void Game::begin()
{
    m_recordDate = m_context.scheduler.date();
    m_context.board.viewFlipped.set(!m_progress.myWhite);
}

void Game::leave()
{
    if (usesDGTClock())
        m_context.clockMirror.stop();
    m_context.leds.switchOff();
    m_context.board.overlay.set({});
}

void Game::handleState(const GameState &state, LastMove lastMove)
{
    GameProgress &game = m_progress;
    const int oldPly = game.ply();

    game.setMoves(state.moves);
    if (game.played.size() < game.moves.size())
        m_context.log.error(Tr::tr("Unbekannter Zug von Lichess: %1").arg(game.moves[game.played.size()]));
    game.status = state.status.value_or(game.status);
    game.winner = state.winner;
    game.opponentOffersDraw = game.myWhite ? state.bdraw : state.wdraw;

    if (game.ply() != oldPly) {
        game.previewPly.reset();
        m_moveUnderWay = false;
        m_standIns.follow(game.played, std::min(oldPly, game.ply()));
        noteLastMove(lastMove);
        movesChanged();
    }

    takeClocks(state);

    if (game.status != "started" && game.status != "created")
        finish();
    syncClock(false);
    evaluate(m_context.board.board());
    publish();
}

void Game::takeClocks(const GameState &state)
{
    GameProgress &game = m_progress;
    game.clock.wtime = state.wtime.value_or(game.clock.wtime);
    game.clock.btime = state.btime.value_or(game.clock.btime);
    game.clock.stamp = m_context.scheduler.now();
    // An engine can wait while the user makes its move on the board; a server does not.
    game.clock.running =
        game.status == "started" && game.ply() >= firstTimedPly && !(game.isLocal() && game.pendingOpponent);
}

void Game::noteLastMove(LastMove lastMove)
{
    m_progress.pendingOpponent.reset();
    if (lastMove == LastMove::known || m_progress.played.isEmpty() || !m_progress.isMyTurn())
        return;

    const PlayedMove &played = m_progress.played.last();
    m_progress.pendingOpponent = played;
    m_context.log.info(Tr::tr("Gegner zieht %1 (%2)").arg(played.san(), played.move.uci()));
    m_context.announcer.announce(played.spoken(), Sound::glass);
}

void Game::finish()
{
    const bool firstTime = !std::exchange(m_progress.finished, true);
    m_progress.sync = {};
    m_debounce.cancel();
    m_context.leds.stopBlink();

    // A reply that ends the game still has to be made on the board, like any other. A repeated end must not take the
    // LEDs back from whoever has them now.
    if (!m_progress.pendingOpponent || !isDecidedOnTheBoard(m_progress.status)) {
        m_progress.pendingOpponent.reset();
        m_context.leds.clearLEDs();
    } else if (firstTime) {
        m_context.leds.setLEDs(m_progress.pendingOpponent->touchedSquares());
    }

    m_context.log.info(Tr::tr("Ergebnis: %1").arg(m_progress.resultText()));
    if (m_progress.pendingOpponent)
        m_context.announcer.follow(m_progress.resultText(), Sound::hero);
    else
        m_context.announcer.announce(m_progress.resultText(), Sound::hero);
    gameEnded();
}

void Game::evaluate(const BoardGrid &physical)
{
    if (m_progress.finished)
        return watchFinalReply(physical);
    m_debounce.cancel();
    // A board that has never reported its pieces is not wrong: there is nothing to read yet.
    if (!m_context.board.hasReported()) {
        showTurn();
    } else {
        m_standIns.follow(physical);
        readBoard(asRead(physical));
    }
    publish();
}

// After the end, the board matters only until the last reply stands on it.
void Game::watchFinalReply(const BoardGrid &physical)
{
    if (!m_progress.pendingOpponent)
        return;
    m_standIns.follow(physical);
    if (!m_context.leds.ownsLEDs()) {
        // Another screen has taken the board, and its overlay is not ours to draw.
        m_progress.pendingOpponent.reset();
        emit changed();
    } else if (standsOn(*m_progress.pendingOpponent, asRead(physical))) {
        m_progress.pendingOpponent.reset();
        m_context.leds.clearLEDs();
        publish();
    }
}

void Game::readBoard(const BoardGrid &physical)
{
    if (physical == m_progress.position.grid()) {
        acceptAgreement();
    } else if (const auto &pending = m_progress.pendingOpponent; pending && !standsOn(*pending, physical)) {
        showPendingMove(*pending);
    } else if (pending) {
        showWhatIsStillWrong(physical);
    } else if (const auto move = ownMoveOn(physical)) {
        offerOwnMove(*move);
    } else if (!m_moveUnderWay || m_progress.sync.kind != Sync::sending) {
        showMismatch(physical, m_progress.position.grid());
    }
}

void Game::showTurn()
{
    if (const auto &pending = m_progress.pendingOpponent)
        showPendingMove(*pending);
    else
        m_progress.sync = {m_progress.isMyTurn() ? Sync::myTurn : Sync::opponentTurn};
}

void Game::showPendingMove(const PlayedMove &pending)
{
    m_progress.sync = {Sync::opponentMovePending, pendingText(pending)};
    m_context.leds.setLEDs(pending.touchedSquares());
}

// The opponent's move has been made, and its lights would point at squares that are right by now.
void Game::showWhatIsStillWrong(const BoardGrid &physical)
{
    if (m_progress.sync.kind == Sync::opponentMovePending)
        m_context.leds.clearLEDs();
    showMismatch(physical, m_progress.position.grid());
}

void Game::acceptAgreement()
{
    if (std::exchange(m_progress.pendingOpponent, std::nullopt) && m_progress.isLocal()) {
        m_progress.clock.stamp = m_context.scheduler.now();
        m_progress.clock.running = m_progress.ply() >= firstTimedPly;
        syncClock(false);
    }
    m_context.leds.clearLEDs();
    m_progress.sync = {m_progress.isMyTurn() ? Sync::myTurn : Sync::opponentTurn};
}

std::optional<ChessMove> Game::ownMoveOn(const BoardGrid &physical) const
{
    if (!m_progress.isMyTurn() || m_moveUnderWay || m_progress.pendingOpponent)
        return std::nullopt;
    return detectMove(m_progress.position, physical);
}

void Game::offerOwnMove(ChessMove move)
{
    const bool leverNeeded = isClockGame() && m_context.clockMirror.leverNeeded();
    m_progress.sync = {leverNeeded ? Sync::confirm : Sync::detected, m_progress.position.san(move)};
    if (!leverNeeded)
        whenBoardIsStill([this, move] { send(move); },
                         castlingBegunBy(m_progress.position, move) ? kingFollowsRook : 0ms);
}

void Game::showMismatch(const BoardGrid &physical, const BoardGrid &target)
{
    const Squares wrong = differingSquares(physical, target);
    m_progress.sync = {Sync::mismatch};
    std::ranges::transform(wrong, std::back_inserter(m_progress.sync.squares), ChessPosition::name);
    if (lightsMismatches())
        m_debounce = m_context.scheduler.after(mismatchSettleTime, [this, wrong] { m_context.leds.setLEDs(wrong); });
}

Scheduler::Duration Game::settleTime() const
{
    return moveSettleTime;
}

void Game::whenBoardIsStill(std::function<void()> action, Scheduler::Duration atLeast)
{
    m_debounce = m_context.scheduler.after(std::max(settleTime(), atLeast), std::move(action));
}

void Game::awaitConfirmation(const QString &moveText)
{
    m_moveUnderWay = true;
    m_progress.sync = {Sync::sending, moveText};
    m_context.leds.clearLEDs();
    publish();
}

void Game::moveWasRefused()
{
    m_moveUnderWay = false;
    evaluate(m_context.board.board());
}

// A player presses their own side after their move, and the other side after making the opponent's.
void Game::handleLever(DGTClock::Side pressed)
{
    if (!isClockGame() || m_progress.finished)
        return;

    ClockMirror &mirror = m_context.clockMirror;
    const BoardGrid physical = asRead(m_context.board.board());
    if (const auto move = ownMoveOn(physical)) {
        mirror.learnSide(pressed, m_progress);
        m_debounce.cancel();
        send(*move);
    } else if (m_moveUnderWay) {
        mirror.learnSide(pressed, m_progress);
    } else if (m_progress.ply() > 0 && physical == m_progress.position.grid()) {
        mirror.learnSide(m_progress.isMyTurn() ? ClockMirror::opposite(pressed) : pressed, m_progress);
    }
}

// A move must not go on waiting for the lever of a clock that is gone.
void Game::handleClockLinkChange()
{
    if (m_progress.sync.kind == Sync::confirm)
        evaluate(m_context.board.board());
}

void Game::syncClock(bool force)
{
    if (isClockGame())
        m_context.clockMirror.syncClock(m_progress, force);
}

void Game::setPreviewPly(std::optional<int> ply)
{
    const int live = m_progress.ply();
    const int shown = std::clamp(ply.value_or(live), 0, live);
    m_progress.previewPly = shown == live ? std::nullopt : std::optional(shown);
    emit changed();
}

GameRecord Game::makeRecord(GameRecord::Kind kind, LocalEngine engine) const
{
    return {
        .id = m_recordID,
        .date = m_recordDate,
        .kind = kind,
        .engineKey = engine.key(),
        .opponent = m_progress.opponentName(),
        .myWhite = m_progress.myWhite,
        .result = m_progress.result(),
        .status = m_progress.status,
        .moves = m_progress.moves,
    };
}

void Game::store(const GameRecord &record)
{
    // The user may have deleted the game from the history while it was still on the table.
    if (std::exchange(m_wasStored, true) && !m_context.history.contains(record.id))
        return;
    // The log outlasts the game, which may be gone by the time the disk has answered.
    m_context.history.save(record, [&log = m_context.log](const Result<void> &saved) {
        if (saved)
            log.info(Tr::tr("Partie im Verlauf gespeichert"));
        else
            log.error(Tr::tr("Partie konnte nicht gespeichert werden: %1").arg(saved.error().message));
    });
}

BoardOverlay Game::overlay() const
{
    BoardOverlay overlay{.lastMove = m_progress.moveSquaresAtPly(int(m_progress.played.size()))};
    // Once the move stands on the board, only what is still wrong is marked.
    if (const auto &pending = m_progress.pendingOpponent;
        pending && !standsOn(*pending, asRead(m_context.board.board()))) {
        overlay.pending = pending->touchedSquares();
        overlay.arrow = pending->move;
    }
    if (!m_progress.finished)
        overlay.expected = m_standIns.expected(m_progress.position.grid());
    return overlay;
}

void Game::publish()
{
    m_context.board.overlay.set(overlay());
    emit changed();
}
