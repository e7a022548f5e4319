#pragma once

#include "chess/Grid.h"
#include "platform/Result.h"

#include <QString>

#include <optional>

/// Castling is the king's move by two files; an en-passant capture is the pawn's move onto the empty square.
struct ChessMove
{
    Square from = 0;
    Square to = 0;
    Piece promotion = noPiece; ///< lower case

    QString uci() const;
    Squares fromAndTo() const { return {from, to}; }

    bool operator==(const ChessMove &) const = default;
};

using MoveList = QList<ChessMove>;

/// A position as a flat value. It keeps no history and no move counters, so it knows no draw rule.
struct ChessPosition
{
    enum CastlingRight : quint8 { whiteKingSide = 1, whiteQueenSide = 2, blackKingSide = 4, blackQueenSide = 8 };

    BoardGrid squares;
    bool whiteToMove = true;
    quint8 castling = 0;
    std::optional<Square> epSquare; ///< set after every double step, even if no pawn can capture

    static const ChessPosition &start();

    const BoardGrid &grid() const { return squares; }

    // The rules

    MoveList legalMoves() const;
    bool inCheck() const;
    bool isAttacked(Square square, bool byWhite) const;

    /// The position after `move`, which is not tested for legality.
    ChessPosition applying(ChessMove move) const;

    /// From, to, and then the castling rook's two squares or the pawn taken en passant.
    Squares touchedSquares(ChessMove move) const;

    /// Where the piece on `from` may go, ascending.
    Squares targetSquares(Square from) const;

    // Text

    static std::optional<Square> square(QStringView name);
    static QString name(Square square);

    /// Lenient, for the program's own texts: a missing field takes its usual value.
    static std::optional<ChessPosition> fromFEN(const QString &fen);

    /// For a position from outside, such as a server's or one typed in: only eight ranks of eight squares, a king of
    /// each colour and w or b to move. Castling rights that the pieces rule out are dropped. Fails with what is wrong.
    static Result<ChessPosition> fromOutsideFEN(const QString &fen);

    /// Always ends in " 0 1".
    QString fen() const;

    /// The legal move that `uci` names. Castling may be written as the king taking its own rook.
    std::optional<ChessMove> moveFromUCI(QStringView uci) const;

    /// In the piece letters of the app language.
    QString san(ChessMove move) const;

    /// A sentence for the speech synthesizer, in the app language.
    QString spoken(ChessMove move) const;

    bool operator==(const ChessPosition &) const = default;

private:
    bool isCastling(ChessMove move) const;
    bool isEnPassant(ChessMove move) const;
    bool isCapture(ChessMove move) const;
    QString disambiguation(ChessMove move) const;
};

/// The first field of a FEN text.
QString fenPlacement(const BoardGrid &grid);

/// SAN in either app language as English SAN, which PGN and chess.com use.
QString englishSAN(const QString &san);
