/*
 * Generates legal moves, detects attacks and plays moves on a copy of the position. Squares are
 * numbered rank * 8 + file, from a1 = 0 to h8 = 63. The generator lists what each piece can reach
 * and plays out only those moves that might leave its own king attacked. Castling and en passant
 * are recognised from the board before the move, so these tests must be asked of the old position,
 * not of the one applying() returns.
 */
#include "chess/Chess.h"

#include <cstdlib>
#include <span>

namespace {

struct Step
{
    int file;
    int rank;
};

// Moves are generated in the order of these tables.
constexpr Step knightSteps[] = {{1, 2}, {2, 1}, {2, -1}, {1, -2}, {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}};
constexpr Step kingSteps[] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
constexpr Step rookDirs[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
constexpr Step bishopDirs[] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
constexpr Piece promotionKinds[] = {'q', 'r', 'b', 'n'};

/// Few positions have more legal moves.
constexpr int usualMoveCount = 64;

using Steps = std::span<const Step>;

// File and rank are checked apart because the sum alone would wrap: one file right of h1 (7) would
// be 8, which is a2.
constexpr std::optional<Square> offset(Square square, Step step)
{
    const int file = fileOf(square) + step.file;
    const int rank = rankOf(square) + step.rank;
    if (file < 0 || file > 7 || rank < 0 || rank > 7)
        return std::nullopt;
    return rank * 8 + file;
}

constexpr int forward(bool white)
{
    return white ? 1 : -1;
}

// The search begins next to `from` and yields nothing if it runs off the board.
std::optional<Square> firstOccupied(const BoardGrid &board, Square from, Step direction)
{
    auto square = offset(from, direction);
    while (square && !board[*square])
        square = offset(*square, direction);
    return square;
}

std::optional<Square> findKing(const BoardGrid &board, bool white)
{
    const auto king = std::ranges::find(board, coloured('k', white));
    // A board without this king is allowed: it then counts as not attacked, and no piece as
    // pinned.
    return king == board.end() ? std::nullopt : std::optional<Square>(king - board.begin());
}

bool isKingAttacked(const ChessPosition &position, bool white)
{
    const auto king = findKing(position.squares, white);
    return king && position.isAttacked(*king, !white);
}

ChessMove rookMoveOf(ChessMove castling)
{
    const Square king = castling.from;
    // White's king going from 4 to 6 brings the rook from 7 to 5; going to 2 brings it from 0 to
    // 3. Black's squares are 56 higher.
    return castling.to > king ? ChessMove{king + 3, king + 1} : ChessMove{king - 4, king - 1};
}

/// The pawn taken en passant stands beside the capturing one.
Square enPassantVictim(ChessMove capture)
{
    // A white pawn on e5 (36) capturing onto d6 (43) takes the pawn on 4 * 8 + 3 = 35, which is
    // d5.
    return rankOf(capture.from) * 8 + fileOf(capture.to);
}

constexpr quint8 castlingRightAtCorner(Square square)
{
    switch (square) {
    case 0:
        return ChessPosition::whiteQueenSide;
    case 7:
        return ChessPosition::whiteKingSide;
    case 56:
        return ChessPosition::blackQueenSide;
    case 63:
        return ChessPosition::blackKingSide;
    default:
        // No right for other squares, so that applying() can clear the result for any move without
        // asking.
        return 0;
    }
}

// Does all its work in the constructor and leaves the result in `moves`. It refers to the position
// without copying it, so it must not outlive it. Check and pins have to be known before the first
// move is added, as add() relies on them.
class MoveGenerator
{
public:
    explicit MoveGenerator(const ChessPosition &position)
        : m_position(position)
        , m_board(position.squares)
        , m_white(position.whiteToMove)
        , m_inCheck(position.inCheck())
    {
        moves.reserve(usualMoveCount);
        markPinnedPieces();
        for (Square from = 0; from < squareCount; ++from) {
            if (isOwn(from))
                addMovesFrom(from);
        }
        addCastling();
    }

    MoveList moves;

private:
    bool isOwn(Square square) const { return m_board[square] && isWhite(m_board[square]) == m_white; }
    bool isEnemy(Square square) const { return m_board[square] && isWhite(m_board[square]) != m_white; }

    void markPinnedPieces()
    {
        const auto king = findKing(m_board, m_white);
        if (!king)
            return;
        // A piece is pinned if it is the first one seen from the king and an enemy that moves
        // along this line is the next.
        for (const Step direction : kingSteps) {
            const auto shield = firstOccupied(m_board, *king, direction);
            const auto behind = shield && isOwn(*shield) ? firstOccupied(m_board, *shield, direction) : std::nullopt;
            if (!behind || !isEnemy(*behind))
                continue;
            const Piece kind = kindOf(m_board[*behind]);
            // Both parts of a diagonal direction are nonzero, which calls for a bishop, otherwise
            // a rook; a queen fits either. The mark forbids nothing, it only makes add() test the
            // piece's moves.
            m_pinned[*shield] = kind == 'q' || kind == (direction.file && direction.rank ? 'b' : 'r');
        }
    }

    // Only a few kinds of move can leave the king attacked; the others are not played out.
    void add(ChessMove move)
    {
        // En passant empties two squares at once, which the search for pins misses. With a white
        // king on a5, a white pawn on b5, and a black pawn on c5 and rook on h5, b5 is not marked,
        // yet capturing onto c6 opens the whole rank.
        const bool risky =
            m_inCheck || m_pinned[move.from] || kindOf(m_board[move.from]) == 'k' || move.to == m_position.epSquare;
        if (!risky || !isKingAttacked(m_position.applying(move), m_white))
            moves.append(move);
    }

    void addMovesFrom(Square from)
    {
        switch (kindOf(m_board[from])) {
        case 'p':
            return addPawnMoves(from);
        case 'n':
            return addSteps(from, knightSteps);
        case 'k':
            return addSteps(from, kingSteps);
        case 'r':
            return addRays(from, rookDirs);
        case 'b':
            return addRays(from, bishopDirs);
        // The queen, as `from` holds an own piece and the other kinds are handled above.
        default:
            addRays(from, rookDirs);
            addRays(from, bishopDirs);
        }
    }

    void addSteps(Square from, Steps steps)
    {
        for (const Step step : steps) {
            if (const auto to = offset(from, step); to && !isOwn(*to))
                add({from, *to});
        }
    }

    void addRays(Square from, Steps directions)
    {
        for (const Step direction : directions) {
            for (auto to = offset(from, direction); to && !isOwn(*to); to = offset(*to, direction)) {
                add({from, *to});
                // An enemy piece can be taken but not passed; an own one has already ended the
                // loop before add().
                if (m_board[*to])
                    break;
            }
        }
    }

    void addPawnMoves(Square from)
    {
        const int ahead = forward(m_white);
        if (const auto to = offset(from, {0, ahead}); to && !m_board[*to]) {
            addPawnMove(from, *to);
            // Nested in the single step, as both squares must be empty. From its starting rank a
            // pawn has room for two steps, so no check of the edge is needed: e2 (12) goes to 20
            // and 28.
            if (rankOf(from) == (m_white ? 1 : 6) && !m_board[*to + 8 * ahead])
                add({from, *to + 8 * ahead});
        }
        for (const int side : {-1, 1}) {
            if (const auto to = offset(from, {side, ahead}); to && (isEnemy(*to) || to == m_position.epSquare))
                addPawnMove(from, *to);
        }
    }

    void addPawnMove(Square from, Square to)
    {
        // Reaching the last rank yields four moves that differ only in the promotion, and none
        // without one.
        if (rankOf(to) != (m_white ? 7 : 0))
            return add({from, to});
        for (const Piece kind : promotionKinds)
            add({from, to, kind});
    }

    void addCastling()
    {
        const Square king = m_white ? 4 : 60;
        if (m_inCheck || m_board[king] != coloured('k', m_white))
            return;
        for (const int side : {1, -1}) {
            const ChessMove move{king, king + 2 * side};
            const ChessMove rook = rookMoveOf(move);
            // If the rook is the first piece seen from the king, all squares between them are
            // empty. The king may neither cross nor reach an attacked square: on White's queen
            // side 3 and 2 are tested, but not 1, which only the rook passes.
            if ((m_position.castling & castlingRightAtCorner(rook.from)) && m_board[rook.from] == coloured('r', m_white)
                && firstOccupied(m_board, king, {side, 0}) == rook.from && !m_position.isAttacked(rook.to, !m_white)
                && !m_position.isAttacked(move.to, !m_white)) {
                add(move);
            }
        }
    }

    const ChessPosition &m_position;
    const BoardGrid &m_board;
    const bool m_white;
    const bool m_inCheck;
    Grid<bool> m_pinned;
};

} // namespace

const ChessPosition &ChessPosition::start()
{
    static const ChessPosition position = *fromFEN("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    return position;
}

MoveList ChessPosition::legalMoves() const
{
    return MoveGenerator(*this).moves;
}

bool ChessPosition::inCheck() const
{
    return isKingAttacked(*this, whiteToMove);
}

// Looks outwards from the square: a knight's step away from it finds just the knights that attack
// it, and likewise for the other kinds. Pinned pieces count as attackers too.
bool ChessPosition::isAttacked(Square square, bool byWhite) const
{
    const auto has = [&](std::optional<Square> at, Piece kind) {
        return at && squares[*at] == coloured(kind, byWhite);
    };
    const auto byStep = [&](Steps steps, Piece kind) {
        return std::ranges::any_of(steps, [&](Step step) { return has(offset(square, step), kind); });
    };
    const auto byRay = [&](Steps directions, Piece kind) {
        return std::ranges::any_of(directions, [&](Step direction) {
            const auto first = firstOccupied(squares, square, direction);
            return has(first, kind) || has(first, 'q');
        });
    };

    // Pawns capture forwards, so they are looked for one rank back: e4 (28) is attacked by white
    // pawns on 19 and 21.
    const Step pawnSteps[] = {{-1, -forward(byWhite)}, {1, -forward(byWhite)}};
    return byStep(pawnSteps, 'p') || byStep(knightSteps, 'n') || byStep(kingSteps, 'k') || byRay(rookDirs, 'r')
           || byRay(bishopDirs, 'b');
}

ChessPosition ChessPosition::applying(ChessMove move) const
{
    const Piece piece = squares[move.from];
    // A move from an empty square changes nothing, not even whose turn it is.
    if (!piece)
        return *this;

    ChessPosition next = *this;
    next.squares[move.from] = noPiece;
    if (isEnPassant(move))
        next.squares[enPassantVictim(move)] = noPiece;
    if (isCastling(move)) {
        const ChessMove rook = rookMoveOf(move);
        next.squares[rook.to] = std::exchange(next.squares[rook.from], noPiece);
    }
    // The promotion is kept in lower case and takes the pawn's colour here.
    next.squares[move.to] = move.promotion ? coloured(move.promotion, isWhite(piece)) : piece;

    // Any king's move leaves only the other side's rights.
    if (kindOf(piece) == 'k')
        next.castling &= isWhite(piece) ? blackKingSide | blackQueenSide : whiteKingSide | whiteQueenSide;
    // Both ends matter, as a rook may leave its corner or be taken there. A rook going from h1 to
    // h8 ends the king-side rights of both colours.
    next.castling &= ~(castlingRightAtCorner(move.from) | castlingRightAtCorner(move.to));

    next.whiteToMove = !whiteToMove;
    const bool doubleStep = kindOf(piece) == 'p' && std::abs(move.to - move.from) == 16;
    // The square passed over lies halfway: e2 to e4 gives (12 + 28) / 2 = 20, which is e3.
    next.epSquare = doubleStep ? std::optional((move.from + move.to) / 2) : std::nullopt;
    return next;
}

Squares ChessPosition::touchedSquares(ChessMove move) const
{
    Squares touched{move.from, move.to};
    if (isCastling(move)) {
        const ChessMove rook = rookMoveOf(move);
        touched << rook.from << rook.to;
    }
    if (isEnPassant(move))
        touched << enPassantVictim(move);
    return touched;
}

Squares ChessPosition::targetSquares(Square from) const
{
    Squares targets;
    for (const ChessMove move : legalMoves()) {
        // Four promotions share one target, which is listed once.
        if (move.from == from && !targets.contains(move.to))
            targets.append(move.to);
    }
    std::sort(targets.begin(), targets.end());
    return targets;
}

bool ChessPosition::isCastling(ChessMove move) const
{
    // An ordinary king's step changes the number by 1, 7, 8 or 9, so a difference of 2 can only be
    // castling.
    return kindOf(squares[move.from]) == 'k' && fileOf(move.from) == 4 && std::abs(move.to - move.from) == 2;
}

bool ChessPosition::isEnPassant(ChessMove move) const
{
    // The change of file tells a capture from a push onto the same square.
    return kindOf(squares[move.from]) == 'p' && move.to == epSquare && fileOf(move.from) != fileOf(move.to);
}

bool ChessPosition::isCapture(ChessMove move) const
{
    return squares[move.to] || isEnPassant(move);
}
