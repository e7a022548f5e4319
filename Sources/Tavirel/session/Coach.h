#pragma once

#include "platform/Observable.h"
#include "session/GameProgress.h"
#include "session/PositionAnalyser.h"

#include <QMap>

/// The coach's verdict on one of the user's moves.
struct CoachFeedback
{
    int ply = 0;
    QString moveText; ///< "12. Sf3" or "12. … Sf3"
    MoveGrade grade = MoveGrade::good;
    QString evalText;

    /// The engine's move in place of an inaccuracy or worse, as SAN and as a sentence.
    std::optional<QString> better;
    std::optional<QString> betterSpoken;

    bool awaitingRetry = false;
    bool tookBack = false;

    bool operator==(const CoachFeedback &) const = default;
};

/// What the coach has found out about a game. The default value is that of a game without a coach.
struct CoachNotes
{
    std::optional<CoachFeedback> feedback; ///< on the last graded move
    bool busy = false;                     ///< the last move is being graded
    bool setAside = false;                 ///< its engine has failed, and the game goes on without it
    QMap<int, MoveGrade> grades;           ///< by ply

    /// By ply, 0 for the start position. It may be shorter than the game, and have gaps.
    QList<std::optional<PositionEval>> evalHistory;

    /// For the evaluation bar, which keeps its value until the next one is known.
    double evalWhiteShare = 0.5;
    QString evalLabel = "0.0";
};

/// Evaluates every position of a training game and grades the user's moves. What follows from a grade is not its
/// business.
class Coach : public Observable
{
public:
    Coach(const GameProgress &game, PositionAnalyser &analyser, const SessionLog &log);

    const CoachNotes &notes() const { return m_notes; }

    /// Evaluates the current position for the bar and the curve.
    void requestEval();

    /// Grades the last move; `done` gets nothing if the engine could not. It is not called if the move is taken back.
    /// A coach that has been set aside answers at once.
    void review(std::function<void(const std::optional<CoachFeedback> &)> done);

    /// The moves have changed: forgets what is known about plies that are gone, and looks at the new position.
    void follow();

    void setAwaitingRetry(bool awaiting);
    void noteRetry();
    void dismissFeedback();

private:
    CoachFeedback grade(const PositionEval &before, const PositionEval &after);
    void setAside(const Error &failure);

    const GameProgress &m_game;
    PositionAnalyser &m_analyser;
    const SessionLog &m_log;

    CoachNotes m_notes;
    TaskGroup m_evaluations;
    Task m_review;
};
