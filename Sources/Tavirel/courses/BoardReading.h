#pragma once

#include "courses/CourseUnit.h"

#include <variant>

/// What the pieces on the board mean for a unit. Only whole positions are compared; no single piece is followed.
namespace BoardReading {

/// The position that the unit has reached.
struct Expected
{
};

struct NextMove
{
};

/// An earlier position of the unit.
struct Takeback
{
    int ply;
};

/// A legal move, but not the unit's.
struct WrongMove
{
    ChessMove move;
};

/// One piece has been taken from the expected position into the hand.
struct Lifted
{
    Square square;
};

struct Disorder
{
};

using Reading = std::variant<Expected, NextMove, Takeback, WrongMove, Lifted, Disorder>;

/// For a unit that is past its set-up. A wrong move that waits to be taken back leaves nothing else to read, unless
/// it was the rook's half of a castling that the king has now completed. A missing piece counts as lifted only if the
/// board `wasExpected` until now, or if it is the one `alreadyLifted`; otherwise it is just the last one left to put
/// back.
Reading read(const CourseUnit &unit, const BoardGrid &board, bool wasExpected, std::optional<Square> alreadyLifted);

/// The latest ply that the board shows and at which the unit may be joined. Lines played from memory cannot be joined
/// at their end: that is what the board shows after a demonstration, with nothing remembered yet.
std::optional<int> joiningPly(const CourseUnit &unit, const BoardGrid &board);

/// The latest ply that the board shows, or else the first of those that take the fewest changes to set up.
int nearestPly(const CourseUnit &unit, const BoardGrid &board);

} // namespace BoardReading
