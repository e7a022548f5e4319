/*
 * Turns a piece that is lifted and put back on the user's turn into hints on the LEDs and in a
 * banner. Each reading of the board either starts a lift, carries it on or ends it with the return
 * of the full position. Whose piece it was and how long it was up decide what is shown. A best
 * move comes later, by signal, after the banner that announces the search.
 */
#include "session/LiftHints.h"

#include "board/LEDOutput.h"
#include "chess/MoveDetection.h"
#include "platform/Tr.h"
#include "session/SessionLog.h"

using Sync = BoardSync::Kind;

LiftHints::LiftHints(LEDOutput &leds, ProcessLauncher &launcher, Scheduler &scheduler, const SessionLog &log)
    : m_leds(leds)
    , m_launcher(launcher)
    , m_scheduler(scheduler)
    , m_log(log)
{}

std::optional<BoardSync> LiftHints::read(const ChessPosition &position, const BoardGrid &previous,
                                         const BoardGrid &physical)
{
    // A best move belongs to the last reading, so a new one cancels the search and stops the
    // blinking.
    stopBestMoveHint();

    if (m_lift && physical == position.grid())
        return putBack(position, *std::exchange(m_lift, std::nullopt));

    // A piece that is missing from a board being put right is not a question.
    const auto lifted = liftedSquare(position.grid(), physical);
    const bool stillHeld = m_lift && m_lift->square == lifted;
    if (!lifted || !(stillHeld || previous == position.grid()))
        return std::nullopt;
    // While the same piece stays up, its first lift time is kept, so further readings do not
    // restart the hold.
    if (!stillHeld)
        lift(*lifted);
    return BoardSync{Sync::myTurn};
}

void LiftHints::lift(Square square)
{
    m_lift = {square, m_scheduler.now()};
    // Another piece's targets go dark at once. Those of this piece stay, because putBack needs
    // them to tell a second lift from a first.
    showTargets(m_targets && m_targets->source == square ? m_targets : std::nullopt);
}

BoardSync LiftHints::putBack(const ChessPosition &position, Lift lift)
{
    if (isWhite(position.squares[lift.square]) != position.whiteToMove)
        return showBestMove(position, std::nullopt);

    // A second brief lift of the same piece switches its targets off again.
    const bool held = m_scheduler.now() - lift.since >= longLift;
    if (m_targets && !held) {
        showTargets(std::nullopt);
        return {Sync::myTurn};
    }

    ++m_moveHintCount;
    // Set before the search, because presentBestMove words its banner by whether there are
    // targets.
    showTargets(Targets{lift.square, position.targetSquares(lift.square)});
    return held ? showBestMove(position, lift.square) : BoardSync{Sync::myTurn};
}

void LiftHints::showTargets(std::optional<Targets> targets)
{
    m_targets = std::move(targets);
    m_leds.setLEDs(hintSquares());
}

BoardSync LiftHints::showBestMove(const ChessPosition &position, std::optional<Square> square)
{
    QStringList candidates;
    for (const ChessMove move : position.legalMoves()) {
        if (!square || move.from == *square)
            candidates << move.uci();
    }
    if (candidates.isEmpty())
        return {Sync::myTurn};

    ++m_bestMoveHintCount;
    const auto present = [this, position](const Result<QString> &answer) { presentBestMove(position, answer); };
    // A single candidate needs no engine, but still goes through the scheduler, so that
    // bestMoveFound comes after the banner returned here.
    if (candidates.size() == 1) {
        m_search = m_scheduler.after(0ms, std::bind_front(present, candidates.first()));
    } else {
        if (!m_engine)
            m_engine = std::make_unique<UCIEngine>(LocalEngine::analysis(), m_launcher, m_scheduler);
        m_search = m_engine->bestMove(position.fen(), {}, square ? candidates : QStringList(), present);
    }
    return {Sync::hint, Tr::tr("Suche besten Zug …")};
}

void LiftHints::presentBestMove(const ChessPosition &position, const Result<QString> &answer)
{
    if (!answer) {
        m_log.error(Tr::tr("Bester Zug konnte nicht ermittelt werden: %1").arg(answer.error().message));
        m_engine.reset();
        return;
    }

    m_bestMove = position.moveFromUCI(*answer);
    if (!m_bestMove)
        return;
    m_leds.startBlink(hintSquares(), position.touchedSquares(*m_bestMove));
    const QString sentence = m_targets ? Tr::tr("Bester Zug dieser Figur: %1") : Tr::tr("Bester Zug: %1");
    emit bestMoveFound({Sync::hint, sentence.arg(position.san(*m_bestMove))});
}

void LiftHints::stopBestMoveHint()
{
    m_search.cancel();
    m_bestMove.reset();
    m_leds.stopBlink();
}

void LiftHints::interrupt()
{
    stopBestMoveHint();
    m_lift.reset();
}

void LiftHints::clear()
{
    interrupt();
    // Dropped without showTargets, which would also send an empty set to the LEDs.
    m_targets.reset();
}
