/*
 * Adds set-up, hints, coaching and retries to a local game by overriding its steps. A new board
 * goes to a pending retry first, then to the set-up check, then to the lift hints, and only then
 * to LocalGame as a possible move. After the user's move the coach reviews it, and its answer
 * leads either to a retry or to the opponent's turn. While a retry is pending the opponent's turn
 * is held back, until keepMove() starts it or takeBackMove() rewinds the game.
 */
#include "session/TrainingGame.h"

#include "platform/Tr.h"

using Sync = BoardSync::Kind;

namespace {

constexpr auto bookReplyTime = 900ms;

} // namespace

// Members are initialised in the order of their declaration. m_settingUp has to stay before
// m_book, because it tests setup.book before that is moved from, and m_analyser before m_coach,
// which is given a reference to it.
TrainingGame::TrainingGame(const GameContext &context, AnalysisCache &cache, Setup setup)
    : LocalGame(context, setup.opponent, setup.myWhite, TimeControl())
    , m_isPractice(setup.practiceMoves.has_value())
    , m_settingUp(setup.practiceMoves || setup.book)
    , m_book(std::move(setup.book))
    , m_analyser(context.launcher, context.scheduler, cache, context.log)
    , m_coach(m_progress, m_analyser, context.log)
    , m_hints(context.leds, context.launcher, context.scheduler, context.log)
{
    m_preMoves = setup.practiceMoves.value_or(QStringList());

    connect(&m_coach, &Coach::changed, this, &Game::changed);
    connect(&m_hints, &LiftHints::bestMoveFound, this, [this](const BoardSync &banner) {
        m_progress.sync = banner;
        publish();
    });
}

void TrainingGame::begin()
{
    LocalGame::begin();
    if (m_isPractice) {
        m_context.announcer.announce(
            Tr::tr("Stell die Stellung auf dem Brett auf. Die Lichter zeigen, welche Felder noch nicht stimmen."));
    }
    m_coach.requestEval();
}

void TrainingGame::saveRecord()
{
    if (!m_isPractice)
        LocalGame::saveRecord();
}

GameRecord TrainingGame::record() const
{
    GameRecord record = LocalGame::record();
    record.kind = GameRecord::Kind::training;
    record.evals = notes().evalHistory;
    // One entry for the start and one for each ply: after three plies there are four. Entries
    // beyond the current ply are cut off, and missing ones are filled with default values.
    record.evals.resize(m_progress.ply() + 1);
    record.retries = m_retries;
    record.moveHints = m_hints.moveHintCount();
    record.bestMoveHints = m_hints.bestMoveHintCount();
    return record;
}

BoardOverlay TrainingGame::overlay() const
{
    BoardOverlay overlay = LocalGame::overlay();
    overlay.hints = m_hints.hintSquares();
    overlay.bestArrow = m_hints.bestMoveHint();
    // During set-up the board is to show where the game begins, even if the opponent has already
    // moved. This only replaces a target that LocalGame gave; it does not add one.
    if (m_settingUp && overlay.expected)
        overlay.expected = startPosition().grid();
    return overlay;
}

void TrainingGame::readBoard(const BoardGrid &physical)
{
    // Done before any early return, so that the hints compare with the board read just before,
    // also after a retry or set-up.
    const BoardGrid previous = std::exchange(m_lastEvaluated, physical);
    // A pending retry comes first: taking the move back is an answer to the coach here, and must
    // not be read as a move or a mismatch.
    if (m_retry)
        return evaluateRetry(physical);
    if (!isSetUp(physical))
        return showSetUp(physical);

    // Hints are for the user's own turn. While an opponent's move is still to be made on the
    // board, a lifted piece belongs to that move. A banner from the hints ends the reading, so
    // LocalGame does not see this board.
    if (m_context.settings.showMoveHints() && m_progress.isMyTurn() && !m_progress.pendingOpponent) {
        if (const auto banner = m_hints.read(m_progress.position, previous, physical)) {
            m_progress.sync = *banner;
            return;
        }
    }

    m_hints.interrupt();
    LocalGame::readBoard(physical);
    // The targets stay up in the middle of a capture, when two pieces are off the board.
    if (m_progress.sync.kind != Sync::mismatch)
        m_hints.clear();
}

// The engine may have answered meanwhile: then the board can also show its move made.
bool TrainingGame::isSetUp(const BoardGrid &physical)
{
    // Once cleared, the flag is not set again, so later deviations are treated as moves or
    // mismatches.
    if (m_settingUp && (physical == startPosition().grid() || physical == m_progress.position.grid()))
        m_settingUp = false;
    return !m_settingUp;
}

// The squares alone do not say what to set up: a game from the start, or the position of a game gone before.
void TrainingGame::showSetUp(const BoardGrid &physical)
{
    // Has to come first, as the text set below completes the mismatch that this call reports.
    showMismatch(physical, startPosition().grid());
    const int ply = int(m_preMoves.size());
    m_progress.sync.text =
        ply == 0 ? Tr::tr("Stell die Grundstellung auf")
                 : Tr::tr("Stell die Stellung nach %1 auf").arg(numberedMove(ply, m_progress.sanMoves.value(ply - 1)));
}

ChessPosition TrainingGame::startPosition() const
{
    // Falls back to the current position if there is none for that ply.
    return m_progress.positionAtPly(int(m_preMoves.size())).value_or(m_progress.position);
}

void TrainingGame::movesChanged()
{
    LocalGame::movesChanged();
    endRetry();
    m_hints.clear();
    m_coach.follow();
}

void TrainingGame::gameEnded()
{
    endRetry();
    m_hints.clear();
    LocalGame::gameEnded();
}

void TrainingGame::undo(int ply)
{
    m_coach.dismissFeedback();
    LocalGame::undo(ply);
}

void TrainingGame::afterOwnMove()
{
    // With the coach on, the opponent's turn waits for the review; actOn() then starts it unless a
    // retry is asked for.
    if (m_context.settings.coachEnabled())
        m_coach.review([this](const std::optional<CoachFeedback> &feedback) { actOn(feedback); });
    else
        LocalGame::afterOwnMove();
}

void TrainingGame::actOn(const std::optional<CoachFeedback> &feedback)
{
    // The review answers through a callback, and the game may be over by then. It then gets no
    // retry, remark or reply.
    if (m_progress.finished)
        return;

    const SessionSettings &settings = m_context.settings;
    // A grade equal to the threshold already asks for a retry. The return keeps the opponent from
    // answering a move that may be taken back.
    if (feedback && settings.retryOnMistakes() && feedback->grade >= settings.retryThreshold())
        return requestRetry(feedback->grade);
    if (feedback && feedback->betterSpoken)
        m_context.announcer.remark(Tr::tr("%1. Besser war %2.").arg(label(feedback->grade), *feedback->betterSpoken));
    engineTurn();
}

void TrainingGame::engineTurn()
{
    const auto bookMove = m_book ? m_book->reply(m_progress.played, m_context.random) : std::nullopt;
    if (bookMove) {
        // The move is copied into the callback, which runs after `bookMove` is gone.
        replyAfter(bookReplyTime, [this, move = *bookMove] {
            play(move);
            // Comes after play(), so that the list handed to the book already ends with its reply.
            m_book->noteReply(m_progress.played);
            publish();
        });
    } else {
        LocalGame::engineTurn();
    }
    publish();
}

void TrainingGame::requestRetry(MoveGrade grade)
{
    // A reference into the list of moves, so nothing may change that list while it is used here.
    // Retry keeps its own copy.
    const PlayedMove &move = m_progress.played.last();
    m_retry.emplace(move);
    m_coach.setAwaitingRetry(true);
    m_progress.sync = {Sync::takeBack, move.san()};
    m_context.leds.startBlink({}, move.touchedSquares());
    m_context.announcer.remark(Tr::tr("%1. Nimm den Zug zurück und versuch es nochmal.").arg(label(grade)),
                               Sound::basso);
    publish();
}

void TrainingGame::evaluateRetry(const BoardGrid &physical)
{
    switch (m_retry->read(physical, m_context.scheduler.now())) {
    case Retry::Answer::takenBack:
        return takeBackMove();
    case Retry::Answer::kept:
        return keepMove();
    case Retry::Answer::none:
        return;
    }
}

void TrainingGame::keepMove()
{
    // This is public and may be called with no retry pending. Without the check, the opponent
    // would be given an extra turn.
    if (!m_retry)
        return;
    endRetry();
    m_progress.sync = {Sync::opponentTurn};
    if (const auto &feedback = notes().feedback; feedback && feedback->betterSpoken)
        m_context.announcer.remark(Tr::tr("Besser war %1.").arg(*feedback->betterSpoken));
    engineTurn();
}

void TrainingGame::takeBackMove()
{
    // Read before the rewind, which removes the move from the list.
    const QString san = m_progress.sanMoves.last();
    ++m_retries;
    m_coach.noteRetry();
    rewind(m_progress.ply() - 1);
    m_context.log.info(Tr::tr("Coach: Zug %1 zurückgenommen – neuer Versuch").arg(san));
}

void TrainingGame::endRetry()
{
    // Callers run this on every change of moves and at the end of the game, mostly with no retry
    // pending. Returning early then leaves alone any lights that do not belong to a retry.
    if (!std::exchange(m_retry, std::nullopt))
        return;
    m_coach.setAwaitingRetry(false);
    m_context.leds.switchOff();
}
