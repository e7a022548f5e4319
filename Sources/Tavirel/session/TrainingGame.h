#pragma once

#include "session/Coach.h"
#include "session/CourseBook.h"
#include "session/LiftHints.h"
#include "session/LocalGame.h"
#include "session/Retry.h"

/// A local game without a clock, with evaluation, coach, retries and hints.
class TrainingGame final : public LocalGame
{
public:
    struct Setup
    {
        LocalEngine opponent;
        bool myWhite = true;

        /// Makes it a practice game: it begins after these moves, and is not stored.
        std::optional<QStringList> practiceMoves;

        /// Makes it a course game: the opponent keeps to the book for as long as it can.
        std::optional<CourseBook> book;
    };

    TrainingGame(const GameContext &context, AnalysisCache &cache, Setup setup);

    void begin() override;
    void saveRecord() override;

    const CoachNotes &notes() const { return m_coach.notes(); }
    const std::optional<CourseBook> &book() const { return m_book; }
    bool isPractice() const { return m_isPractice; }
    bool isRetryPending() const { return m_retry.has_value(); }

    void requestEval() { m_coach.requestEval(); }

    /// Ends a pending retry by letting the move stand.
    void keepMove();

private:
    void readBoard(const BoardGrid &physical) override;
    void movesChanged() override;
    void gameEnded() override;
    void afterOwnMove() override;
    void engineTurn() override;
    void undo(int ply) override;
    GameRecord record() const override;
    BoardOverlay overlay() const override;
    bool usesDGTClock() const override { return false; }
    bool lightsMismatches() const override { return m_isPractice || LocalGame::lightsMismatches(); }

    bool isSetUp(const BoardGrid &physical);
    void showSetUp(const BoardGrid &physical);
    /// After the moves the game was given.
    ChessPosition startPosition() const;
    void actOn(const std::optional<CoachFeedback> &feedback);
    void requestRetry(MoveGrade grade);
    void evaluateRetry(const BoardGrid &physical);
    void takeBackMove();
    void endRetry();

    const bool m_isPractice;
    /// A practice or course game begins on a board that may show anything. Until it has shown the position the game
    /// begins with, nothing on it is read as a move.
    bool m_settingUp;
    std::optional<CourseBook> m_book;
    PositionAnalyser m_analyser;
    Coach m_coach;
    LiftHints m_hints;
    std::optional<Retry> m_retry;
    int m_retries = 0;
    BoardGrid m_lastEvaluated;
};
