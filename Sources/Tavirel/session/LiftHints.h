#pragma once

#include "chess/UCIEngine.h"
#include "session/SessionTypes.h"

class LEDOutput;
class SessionLog;

/// Hints asked for by lifting a piece and putting it back. An own piece lights where it can go, and if it was held,
/// blinks its best move too; an opponent's piece blinks the best move of all.
class LiftHints : public QObject
{
    Q_OBJECT

public:
    LiftHints(LEDOutput &leds, ProcessLauncher &launcher, Scheduler &scheduler, const SessionLog &log);

    /// Reads the board on the user's turn. Gives the banner if this step belongs to a hint gesture, else nothing.
    std::optional<BoardSync> read(const ChessPosition &position, const BoardGrid &previous, const BoardGrid &physical);

    /// Something else happens on the board: forgets the lift and the best move. The LEDs stay as they are.
    void interrupt();

    /// Also forgets the target squares.
    void clear();

    Squares hintSquares() const { return m_targets ? m_targets->squares : Squares(); }
    std::optional<ChessMove> bestMoveHint() const { return m_bestMove; }

    int moveHintCount() const { return m_moveHintCount; }
    int bestMoveHintCount() const { return m_bestMoveHintCount; }

signals:
    void bestMoveFound(const BoardSync &banner);

private:
    struct Lift
    {
        Square square;
        Scheduler::TimePoint since;
    };

    struct Targets
    {
        Square source;
        Squares squares;
    };

    void lift(Square square);
    BoardSync putBack(const ChessPosition &position, Lift lift);
    void showTargets(std::optional<Targets> targets);

    /// Of the piece on `square`, or of the whole position.
    BoardSync showBestMove(const ChessPosition &position, std::optional<Square> square);
    void presentBestMove(const ChessPosition &position, const Result<QString> &answer);
    void stopBestMoveHint();

    LEDOutput &m_leds;
    ProcessLauncher &m_launcher;
    Scheduler &m_scheduler;
    const SessionLog &m_log;

    std::optional<Lift> m_lift;
    std::optional<Targets> m_targets;
    std::optional<ChessMove> m_bestMove;
    int m_moveHintCount = 0;
    int m_bestMoveHintCount = 0;

    std::unique_ptr<UCIEngine> m_engine;
    Task m_search;
};
