#include "chess/PGN.h"

#include "chess/PlayedMove.h"

namespace {

// Names come from outside: nothing in one may end the value or the line.
QString tag(const QString &name, QString value)
{
    value.replace('\\', "\\\\").replace('"', "\\\"");
    std::replace_if(
        value.begin(), value.end(), [](QChar letter) { return letter.category() == QChar::Other_Control; }, u' ');
    return QString("[%1 \"%2\"]\n").arg(name, value);
}

QStringList moveTokens(const QList<PlayedMove> &moves)
{
    QStringList tokens;
    int number = 1;
    for (const PlayedMove &played : moves) {
        if (played.before.whiteToMove)
            tokens << QString("%1.").arg(number);
        else if (tokens.isEmpty())
            tokens << "1...";
        tokens << englishSAN(played.san());
        if (!played.before.whiteToMove)
            ++number;
    }
    return tokens;
}

/// One of the four results a game can have; anything else, such as a hand-edited record, counts as unfinished, for
/// the result also ends the moves and would otherwise begin whatever follows it.
QString knownResult(const QString &result)
{
    static const QStringList results{"1-0", "0-1", "1/2-1/2", "*"};
    return results.contains(result) ? result : "*";
}

} // namespace

QString PGN::text() const
{
    const QString result = knownResult(this->result);
    QString header = tag("Event", event) + tag("Site", site) + tag("Date", date.toString("yyyy.MM.dd"))
                     + tag("White", white) + tag("Black", black) + tag("Result", result);
    if (initial != ChessPosition::start())
        header += tag("SetUp", "1") + tag("FEN", initial.fen());
    return header + '\n' + (moveTokens(replay(moves, initial)) << result).join(' ');
}
