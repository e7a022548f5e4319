/*
 * Translates the strings of a page snapshot into the program's own terms, keeping nothing between
 * calls. gameStateOf() replays the page's moves from the start position and has moveFromSAN() find
 * each among the legal ones, then adds the status, the clocks and the winner.
 */
#include "session/ChessComSnapshot.h"

#include <QRegularExpression>

namespace {

bool isKnown(const QString &value)
{
    return !value.isEmpty() && value != "null";
}

QString withoutMarks(QString san)
{
    static const QRegularExpression marks("[+#!?]");
    // "0-0+" becomes "O-O". No square is harmed by the replacement, since ranks run from 1 to 8.
    return san.remove(marks).replace('0', 'O');
}

} // namespace

std::optional<bool> playsWhite(const ChessComState &page)
{
    return page.playingAs == 1 || page.playingAs == 2 ? std::optional(page.playingAs == 1) : std::nullopt;
}

bool isLive(const ChessComState &page)
{
    return page.board && !page.lobby && page.mode == "playing" && playsWhite(page).has_value();
}

QString playerName(const ChessComState &page, bool white)
{
    const QString &reported = white ? page.white : page.black;
    const QString &rating = white ? page.whiteElo : page.blackElo;
    const QString name = isKnown(reported) ? reported : "?";
    return isKnown(rating) ? QString("%1 (%2)").arg(name, rating) : name;
}

Result<GameState> gameStateOf(const ChessComState &page)
{
    GameState state{.status = page.over ? chessComStatus(page.termination) : "started"};

    ChessPosition position = ChessPosition::start();
    for (const QString &san : page.sans) {
        const auto move = moveFromSAN(san, position);
        if (!move)
            return Error{QString("chess.com: Zug %1 nicht verstanden").arg(san)};
        state.moves << move->uci();
        // The next move can only be read in the position that this one leaves.
        position = position.applying(*move);
    }

    const auto white = ChessComState::millis(page.whiteClock);
    const auto black = ChessComState::millis(page.blackClock);
    // The times are set together or not at all, so one unreadable clock leaves both as they were.
    if (white && black) {
        state.wtime = Scheduler::Duration(*white);
        state.btime = Scheduler::Duration(*black);
    }
    // A draw or an unknown result leaves the winner unset.
    if (page.over && (page.result == "1-0" || page.result == "0-1"))
        state.winner = sideName(page.result == "1-0");
    return state;
}

std::optional<ChessMove> moveFromSAN(const QString &san, const ChessPosition &position)
{
    const QString wanted = withoutMarks(san);
    for (const ChessMove move : position.legalMoves()) {
        // Every snapshot replays the whole game, so only moves that stand a chance are written out.
        const bool candidate = wanted.startsWith('O') || wanted.contains(ChessPosition::name(move.to));
        // Both sides lose their marks, so a check sign that only one of them writes does not
        // prevent a match. "Nf3" is compared only with moves to f3; castling names no square, so
        // there every legal move is compared.
        if (candidate && withoutMarks(englishSAN(position.san(move))) == wanted)
            return move;
    }
    return std::nullopt;
}

QString chessComStatus(const QString &termination)
{
    // The first that occurs counts.
    static constexpr std::pair<const char *, const char *> statuses[] = {
        {"checkmate", "mate"},      {"resign", "resign"},  {"time", "outoftime"},
        {"stalemate", "stalemate"}, {"agreement", "draw"}, {"insufficient", "insufficientMaterialClaim"},
        {"abandon", "timeout"},
    };
    // The sentence begins with the winner's name, which may hold any of these words.
    const QString reason = termination.section(" won ", -1);
    // "Timea won by abandonment" is cut to "by abandonment" and gives "timeout"; uncut, the name
    // would have matched "time" first. A sentence without " won " is searched whole.
    for (const auto &[word, status] : statuses) {
        if (reason.contains(QLatin1String(word), Qt::CaseInsensitive))
            return status;
    }
    return "ended";
}
