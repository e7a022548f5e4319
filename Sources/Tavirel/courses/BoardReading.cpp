/*
 * Works out what a whole board grid means for a course unit, without changing the unit. read()
 * tests the meanings in a fixed order and the first that fits wins. joiningPly() and nearestPly()
 * serve the set-up, and share with read() the backward search in plyShown().
 */
#include "courses/BoardReading.h"

#include "chess/MoveDetection.h"

namespace {

/// The latest ply up to `last` whose position the board shows.
std::optional<int> plyShown(const CourseUnit &unit, const BoardGrid &board, int last)
{
    // Counting down makes the latest ply win when a position repeats. A `last` of -1, as at the
    // start of a unit, finds nothing.
    for (int ply = std::min(last, unit.legalCount()); ply >= 0; --ply) {
        if (unit.position(ply).grid() == board)
            return ply;
    }
    return std::nullopt;
}

/// Whether the wrong move that waits to be taken back was a rook, which its king has now followed.
bool completesCastling(const CourseUnit &unit, const BoardGrid &board)
{
    // Reads awaitingTakeback unchecked, so it must be set.
    const auto castling = castlingBegunBy(unit.expected(), *unit.awaitingTakeback);
    return castling && unit.expected().applying(*castling).grid() == board;
}

} // namespace

BoardReading::Reading BoardReading::read(const CourseUnit &unit, const BoardGrid &board, bool wasExpected,
                                         std::optional<Square> alreadyLifted)
{
    if (board == unit.expected().grid())
        return Expected{};
    if (unit.awaitingTakeback && !completesCastling(unit, board))
        return Disorder{};
    if (board == unit.position(unit.ply + 1).grid())
        return NextMove{};
    // Comes before the search for a wrong move, since a legal move can also restore an earlier
    // position: after Nf3 Nf6 Ng1, a knight back on g8 reads as Takeback to ply 0, unless the unit
    // itself plays it.
    if (const auto ply = plyShown(unit, board, unit.ply - 1))
        return Takeback{*ply};
    if (unit.finished)
        return Disorder{};
    if (const auto move = moveLeadingTo(unit.expected(), board))
        return WrongMove{*move};
    if (const auto square = liftedSquare(unit.expected().grid(), board);
        square && (wasExpected || square == alreadyLifted))
        return Lifted{*square};
    return Disorder{};
}

std::optional<int> BoardReading::joiningPly(const CourseUnit &unit, const BoardGrid &board)
{
    // Six moves from memory can be joined at plies 0 to 5; a unit without moves can still be
    // joined at 0.
    return plyShown(unit, board, unit.isFromMemory() ? std::max(unit.moveCount() - 1, 0) : unit.moveCount());
}

int BoardReading::nearestPly(const CourseUnit &unit, const BoardGrid &board)
{
    if (const auto ply = plyShown(unit, board, unit.moveCount()))
        return *ply;

    const auto distance = [&](int ply) { return differingSquares(unit.position(ply).grid(), board).size(); };
    int nearest = 0;
    for (int ply = 1; ply <= unit.legalCount(); ++ply) {
        // The strict comparison keeps the earliest ply on a tie.
        if (distance(ply) < distance(nearest))
            nearest = ply;
    }
    return nearest;
}
