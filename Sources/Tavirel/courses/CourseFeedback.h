#pragma once

#include "courses/CourseUnit.h"

/// The trainer's word on what just happened on the board.
struct CourseFeedback
{
    enum class Kind { good, bad, info };

    Kind kind = Kind::info;
    QString text;

    /// For the unit's next move, before it is counted. Following the lights earns none.
    static std::optional<CourseFeedback> rightMove(const CourseUnit &unit);
    static CourseFeedback wrongMove(const CourseUnit &unit, ChessMove move);
    static CourseFeedback correction(const PlayedMove &right, const QString &explanation);
    static CourseFeedback takenBack();

    static CourseFeedback moveHint(const PlayedMove &right);
    static CourseFeedback pieceHint(const PlayedMove &right);
    static CourseFeedback wrongPiece();
    static CourseFeedback noHints();

    static CourseFeedback keyPositionReached();
    static CourseFeedback lineShown();
    static CourseFeedback lineRecalled(const CourseUnit &unit);
    static CourseFeedback lineReviewed(bool ok);
    static CourseFeedback reviewOver(int flawless, int total);

    bool operator==(const CourseFeedback &) const = default;
};
