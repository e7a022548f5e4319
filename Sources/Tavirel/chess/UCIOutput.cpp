/*
 * Turns the text that a UCI engine prints into scores, moves, probabilities and limits. A
 * Transcript takes lines one by one in add() and keeps those the readers can use; lines() gives
 * them back as the list that score(), moveProbabilities() and eloRange() read. Both sides rely on
 * the same recognisers, exactScore() and statistics(), so a change to one of these alters what is
 * kept as well as what is read. sampleMaiaMove() works on the parsed probabilities, not on text.
 */
#include "chess/UCIOutput.h"

#include <QHash>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace {

/// Keeps a move drawable although its probability is printed as 0.00%.
constexpr double leastPercent = 0.0001;

/// Lines of move statistics kept: more than any position has moves, so that the last of them cover every move.
constexpr qsizetype statisticsKept = 256;

// The closing space keeps options whose names merely begin with UCI_Elo from matching.
const QString eloOption = "option name UCI_Elo ";

// Engines pad columns with runs of spaces; without skipping empty parts these would shift the word
// positions counted below.
QStringList wordsOf(const QString &line)
{
    return line.split(' ', Qt::SkipEmptyParts);
}

/// The number that stands `distance` words after `keyword`.
std::optional<int> numberAfter(const QStringList &words, const QString &keyword, int distance = 1)
{
    const auto index = words.indexOf(keyword);
    bool ok = false;
    // Past the end, value() yields an empty string, on which toInt() fails, so a cut-off line
    // gives no number. In "score cp 35", distance 2 from "score" reads 35.
    const int number = index < 0 ? 0 : words.value(index + distance).toInt(&ok);
    // The lowest int cannot be turned to the other side's point of view.
    return ok && number != std::numeric_limits<int>::min() ? std::optional(number) : std::nullopt;
}

/// The score that a line sets, if it sets one.
std::optional<EngineScore> exactScore(const QString &line, bool whiteToMove)
{
    // Drops scores marked lowerbound or upperbound, which are only limits and must not replace an
    // exact one.
    if (!line.startsWith("info") || line.contains("bound"))
        return std::nullopt;

    const QStringList words = wordsOf(line);
    const auto value = numberAfter(words, "score", 2);
    if (!value)
        return std::nullopt;
    // Engines score from the side to move: cp 35 with Black to move becomes -35 for White.
    const int forWhite = whiteToMove ? *value : -*value;
    // The index needs no check: a number was found two words after "score", so the word between
    // exists.
    const QString &unit = words[words.indexOf("score") + 1];
    if (unit == "cp")
        return EngineScore{.cp = forWhite};
    if (unit == "mate")
        return EngineScore{.mate = forWhite};
    return std::nullopt;
}

/// The move and its probability in a line of lc0's verbose move statistics.
std::optional<UCIOutput::MoveProbability> statistics(const QString &line)
{
    // The lookahead skips the summary line for "node", which would otherwise pass as a four-letter
    // move.
    static const QRegularExpression pattern(R"(^info string +(?!node )([^ ]{4,5}) .*?\(P: *([0-9.]*))");
    if (!line.startsWith("info string "))
        return std::nullopt;
    const auto match = pattern.match(line);
    bool readable = false;
    // Without a match the captured text is empty and the conversion fails, so this one check also
    // covers lines of another form.
    const double percent = match.captured(2).toDouble(&readable);
    return readable ? std::optional(UCIOutput::MoveProbability{match.captured(1), percent}) : std::nullopt;
}

} // namespace

void UCIOutput::Transcript::add(const QString &line)
{
    if (line.startsWith(eloOption)) {
        m_eloOption = line;
    } else if (statistics(line)) {
        if (m_statistics.size() == statisticsKept)
            m_statistics.removeFirst();
        m_statistics.append(line);
    } else if (exactScore(line, true)) {
        // The raw line is kept, so the side passed to exactScore() here has no effect on the sign
        // read later.
        m_score = line;
    }
}

QStringList UCIOutput::Transcript::lines(const QString &last) const
{
    QStringList lines = m_statistics;
    // `last` comes at the end so that, if it holds a score, it wins over the kept one in score().
    for (const QString &line : {m_eloOption, m_score, last}) {
        if (!line.isEmpty())
            lines.append(line);
    }
    return lines;
}

std::optional<QString> UCIOutput::error(const QString &line)
{
    const QStringList words = wordsOf(line);
    if (words.value(0) != "error")
        return std::nullopt;
    // A bare "error" has no text to report, so the line itself stands in for it.
    return words.size() > 1 ? words.mid(1).join(' ') : line;
}

std::optional<UCIOutput::EloRange> UCIOutput::eloRange(const QStringList &lines)
{
    for (const QString &line : lines) {
        if (!line.startsWith(eloOption))
            continue;
        const auto min = numberAfter(wordsOf(line), "min");
        const auto max = numberAfter(wordsOf(line), "max");
        // A line with a missing or reversed limit is passed over, and a later one may still give
        // the range.
        if (min && max && *min <= *max)
            return EloRange{*min, *max};
    }
    return std::nullopt;
}

EngineScore UCIOutput::score(const QStringList &lines, bool whiteToMove)
{
    EngineScore result;
    for (const QString &line : lines) {
        // lets a score() call end without a new best move when the engine answers "(none)", as it
        // does in a position without legal moves.
        if (line.startsWith("bestmove") && bestMove(line) != "(none)")
            result.best = bestMove(line);
        else if (const auto score = exactScore(line, whiteToMove))
            result = {.cp = score->cp, .mate = score->mate, .best = result.best};
    }
    return result;
}

// The first word is not checked, so the caller must know that this is a "bestmove" line. "bestmove
// e2e4 ponder e7e5" gives e2e4.
std::optional<QString> UCIOutput::bestMove(const QString &line)
{
    const QStringList words = wordsOf(line);
    return words.size() < 2 ? std::nullopt : std::optional(words[1]);
}

QList<UCIOutput::MoveProbability> UCIOutput::moveProbabilities(const QStringList &lines)
{
    QList<MoveProbability> candidates;
    // Maps a move to its place in `candidates`, so that a later line overwrites the earlier one
    // and the order of first appearance stays.
    QHash<QString, qsizetype> indexOf;
    for (const QString &line : lines) {
        const auto candidate = statistics(line);
        if (!candidate)
            continue;
        if (const auto known = indexOf.constFind(candidate->move); known != indexOf.cend()) {
            candidates[*known] = *candidate;
        } else {
            indexOf.insert(candidate->move, candidates.size());
            candidates.append(*candidate);
        }
    }
    return candidates;
}

std::optional<QString> UCIOutput::sampleMaiaMove(const QList<MoveProbability> &candidates, double temperature,
                                                 double chance)
{
    // Raising to 1 / temperature flattens or sharpens the odds: at temperature 2, percentages of
    // 81 and 1 weigh 9 and 1, so the rarer move rises from about 1% to 10%.
    const auto weight = [temperature](const MoveProbability &candidate) {
        return std::pow(std::max(candidate.percent, leastPercent), 1 / temperature);
    };

    double total = 0;
    for (const MoveProbability &candidate : candidates)
        total += weight(candidate);

    // Walks along the weights until the drawn share is used up. With weights 60, 30 and 10 and a
    // chance of 0.7, 70 falls to 10 and then to -20, which picks the second move. An empty list
    // yields no move.
    double remaining = chance * total;
    for (const MoveProbability &candidate : candidates) {
        remaining -= weight(candidate);
        if (remaining < 0)
            return candidate.move;
    }
    return std::nullopt;
}
