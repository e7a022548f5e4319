// The text forms of squares, positions and moves.

#include "chess/Chess.h"
#include "platform/AppLanguage.h"
#include "platform/Tr.h"

namespace {

/// In the order of the bits of ChessPosition::CastlingRight.
constexpr QStringView castlingLetters = u"KQkq";

// Both lists name the pieces in the same order, since an index found in one is used in the other.
constexpr QStringView englishLetters = u"KQRBN";
constexpr QStringView germanLetters = u"KDTLS";

QChar pieceLetter(Piece piece)
{
    const QChar english = QChar(piece).toUpper();
    // A pawn is in neither list, so its index is negative and it keeps its own letter.
    const auto index = englishLetters.indexOf(english);
    return AppLanguage::isEnglish() || index < 0 ? english : germanLetters[index];
}

QString pieceName(Piece piece)
{
    switch (kindOf(piece)) {
    case 'k':
        return Tr::tr("König");
    case 'q':
        return Tr::tr("Dame");
    case 'r':
        return Tr::tr("Turm");
    case 'b':
        return Tr::tr("Läufer");
    case 'n':
        return Tr::tr("Springer");
    default:
        return Tr::tr("Bauer");
    }
}

/// "e 4", which a voice reads letter by letter.
QString spokenName(Square square)
{
    return ChessPosition::name(square).insert(1, ' ');
}

QString checkSuffix(const ChessPosition &after, const QString &check, const QString &mate)
{
    // `after` has the opponent to move. Without check there is no suffix, even if no legal move is
    // left, and the moves need not be generated.
    if (!after.inCheck())
        return {};
    return after.legalMoves().isEmpty() ? mate : check;
}

std::optional<BoardGrid> readPlacement(const QString &placement)
{
    const QStringList rows = placement.split('/', Qt::SkipEmptyParts);
    if (rows.size() != 8)
        return std::nullopt;

    BoardGrid grid;
    for (int row = 0; row < 8; ++row) {
        int file = 0;
        for (const QChar letter : rows[row]) {
            // Digits skip squares and letters fill them: "3p4" puts a pawn on file 3 and ends at 4
            // + 4 = 8. A letter needs a file below 8, so nothing is written beyond the row, and a
            // sum other than 8 is rejected at the end.
            if (letter.isDigit())
                file += letter.digitValue();
            else if (file < 8 && QStringView(u"pnbrqkPNBRQK").contains(letter))
                grid.at(row, file++) = letter.toLatin1();
            else
                return std::nullopt;
        }
        if (file != 8)
            return std::nullopt;
    }
    return grid;
}

} // namespace

QString ChessMove::uci() const
{
    const QString squares = ChessPosition::name(from) + ChessPosition::name(to);
    return promotion ? squares + promotion : squares;
}

std::optional<Square> ChessPosition::square(QStringView name)
{
    // This also refuses the "-" of a FEN, which thereby becomes an empty en-passant square.
    if (name.size() != 2 || name[0] < u'a' || name[0] > u'h' || name[1] < u'1' || name[1] > u'8')
        return std::nullopt;
    // "e4" gives 3 * 8 + 4 = 28.
    return (name[1].unicode() - '1') * 8 + (name[0].unicode() - 'a');
}

QString ChessPosition::name(Square square)
{
    // The square must lie between 0 and 63, which is not tested.
    const QChar letters[] = {QChar('a' + fileOf(square)), QChar('1' + rankOf(square))};
    return QString(letters, 2);
}

std::optional<ChessPosition> ChessPosition::fromFEN(const QString &fen)
{
    // Asking for a missing field by value() yields a default instead of failing, which makes the
    // reading lenient. Only the placement can make it fail.
    const QStringList fields = fen.split(' ', Qt::SkipEmptyParts);
    const auto grid = readPlacement(fields.value(0));
    if (!grid)
        return std::nullopt;

    ChessPosition position{
        .squares = *grid, .whiteToMove = fields.value(1, "w") == "w", .epSquare = square(fields.value(3))};
    // The letter's place is the number of its bit: 'k' at 2 sets 4, which is blackKingSide.
    for (int right = 0; right < castlingLetters.size(); ++right) {
        if (fields.value(2).contains(castlingLetters[right]))
            position.castling |= 1 << right;
    }
    return position;
}

Result<ChessPosition> ChessPosition::fromOutsideFEN(const QString &fen)
{
    const QStringList fields = fen.split(' ', Qt::SkipEmptyParts);
    const QString placement = fields.value(0);
    // Split keeping empty ranks, which the lenient reading passes over.
    if (placement.split('/').size() != 8 || !readPlacement(placement))
        return Error{Tr::tr("Die Stellung hat nicht acht Reihen zu je acht Feldern.")};
    if (placement.count('K') != 1 || placement.count('k') != 1)
        return Error{Tr::tr("Die Stellung hat nicht genau einen weißen und einen schwarzen König.")};
    if (fields.size() > 1 && fields[1] != "w" && fields[1] != "b")
        return Error{Tr::tr("In der Stellung ist weder Weiß (w) noch Schwarz (b) am Zug.")};

    // fromFEN() fails only on the placement, which has just been read, so there is a value to
    // take.
    ChessPosition position = *fromFEN(fen);
    // A right needs its king and its rook where they began.
    const auto stands = [&position](const char *squareName, Piece piece) {
        return position.squares[*square(QString::fromLatin1(squareName))] == piece;
    };
    const struct
    {
        quint8 right;
        const char *king;
        const char *rook;
        bool white;
    } rights[] = {
        {whiteKingSide, "e1", "h1", true},
        {whiteQueenSide, "e1", "a1", true},
        {blackKingSide, "e8", "h8", false},
        {blackQueenSide, "e8", "a8", false},
    };
    // Only rights are taken away here, none is added. White's king-side right, for example, goes
    // if h1 holds no white rook, while the queen-side one stays if e1 and a1 are as they began.
    for (const auto &[right, king, rook, white] : rights) {
        if (!stands(king, coloured('k', white)) || !stands(rook, coloured('r', white)))
            position.castling &= quint8(~right);
    }
    return position;
}

QString ChessPosition::fen() const
{
    QString rights;
    // Reads the bits in the same order in which fromFEN() sets them, so the letters come out as
    // KQkq.
    for (int right = 0; right < castlingLetters.size(); ++right) {
        if (castling & (1 << right))
            rights += castlingLetters[right];
    }
    return QString("%1 %2 %3 %4 0 1")
        .arg(fenPlacement(squares), whiteToMove ? "w" : "b", rights.isEmpty() ? "-" : rights,
             epSquare ? name(*epSquare) : "-");
}

std::optional<ChessMove> ChessPosition::moveFromUCI(QStringView uci) const
{
    if (uci.size() < 4)
        return std::nullopt;
    const auto from = square(uci.first(2));
    const auto to = square(uci.sliced(2, 2));
    if (!from || !to)
        return std::nullopt;

    ChessMove move{*from, *to};
    // An unknown letter becomes '?', which no legal move carries, so the text is refused instead
    // of being read as a move without promotion. A promotion without its letter finds no match
    // either.
    if (uci.size() > 4)
        move.promotion = QStringView(u"qrbn").contains(uci.last().toLower()) ? uci.last().toLower().toLatin1() : '?';

    const Piece piece = squares[*from];
    // "e1h1" with a white rook on h1 is turned into the king's move from 4 to 6, the form in which
    // castling is generated.
    if (kindOf(piece) == 'k' && squares[*to] == coloured('r', isWhite(piece)))
        move = {*from, *to > *from ? *from + 2 : *from - 2};

    // Equality includes the promotion, so the move must match a generated one in all three parts.
    return legalMoves().contains(move) ? std::optional(move) : std::nullopt;
}

QString ChessPosition::san(ChessMove move) const
{
    const Piece piece = squares[move.from];
    if (!piece)
        return move.uci();

    QString text;
    if (isCastling(move)) {
        text = move.to > move.from ? "O-O" : "O-O-O";
        // German writes castling with zeros, which englishSAN() turns back into letters.
        if (!AppLanguage::isEnglish())
            text.replace('O', '0');
    } else {
        // A pawn has no letter, but when it captures, the file it came from is named, as in
        // "exd5".
        if (kindOf(piece) != 'p')
            text = pieceLetter(piece) + disambiguation(move);
        else if (isCapture(move))
            text = name(move.from).first(1);
        if (isCapture(move))
            text += 'x';
        text += name(move.to);
        if (move.promotion)
            text += QString("=") + pieceLetter(move.promotion);
    }
    // Check and mate are judged in the position after the move, everything else in the one before
    // it.
    return text + checkSuffix(applying(move), "+", "#");
}

// Tells apart equal pieces that can reach the same square. Only legal moves count, so a pinned
// piece that may not go there is no rival.
QString ChessPosition::disambiguation(ChessMove move) const
{
    bool hasRival = false;
    bool sharesFile = false;
    bool sharesRank = false;
    for (const ChessMove rival : legalMoves()) {
        if (rival.to != move.to || rival.from == move.from || squares[rival.from] != squares[move.from])
            continue;
        hasRival = true;
        sharesFile |= fileOf(rival.from) == fileOf(move.from);
        sharesRank |= rankOf(rival.from) == rankOf(move.from);
    }

    if (!hasRival)
        return {};
    const QString origin = name(move.from);
    // The file is preferred: rooks on a1 and h1 that both reach d1 give "a". For rooks on d1 and
    // d5 going to d3 the file is no help, and the rank gives "1". If rivals share the file and
    // others the rank, the whole square is named.
    if (!sharesFile)
        return origin.first(1);
    return sharesRank ? origin : origin.last(1);
}

QString ChessPosition::spoken(ChessMove move) const
{
    const Piece piece = squares[move.from];
    if (!piece)
        return move.uci();

    QString text;
    if (isCastling(move)) {
        text = move.to > move.from ? Tr::tr("Kurze Rochade") : Tr::tr("Lange Rochade");
    } else {
        const QString sentence = isCapture(move) ? Tr::tr("%1 %2 schlägt auf %3") : Tr::tr("%1 %2 nach %3");
        // The starting square is always spoken, so no disambiguation is needed.
        text = sentence.arg(pieceName(piece), spokenName(move.from), spokenName(move.to));
        if (move.promotion)
            text += Tr::tr(", Umwandlung in %1").arg(pieceName(move.promotion));
    }
    return text + checkSuffix(applying(move), Tr::tr(". Schach."), Tr::tr(". Schachmatt."));
}

QString fenPlacement(const BoardGrid &grid)
{
    QString text;
    for (int row = 0; row < 8; ++row) {
        if (row > 0)
            text += '/';
        for (int file = 0; file < 8; ++file) {
            // The last character is a digit whenever the square before in the same row is empty,
            // so three empty squares turn '1' into '2' and then '3'. Testing file > 0 starts a new
            // run in each row, and no run exceeds 8, so one digit is enough.
            if (const Piece piece = grid.at(row, file))
                text += piece;
            else if (file > 0 && !grid.at(row, file - 1))
                text.back() = QChar(text.back().unicode() + 1); // the run of empty squares grows by one
            else
                text += '1';
        }
    }
    return text;
}

QString englishSAN(const QString &san)
{
    QString english = san;
    for (QChar &letter : english) {
        // English text passes unchanged: K maps to itself, and Q, R, B and N are not German piece
        // letters. Files are lower case and so are never mistaken for pieces.
        if (const auto index = germanLetters.indexOf(letter); index >= 0)
            letter = englishLetters[index];
    }
    // No rank is numbered 0, so a zero always belongs to castling.
    return english.replace('0', 'O');
}
