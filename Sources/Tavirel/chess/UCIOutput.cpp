#include "chess/UCIOutput.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace {

/// Keeps a move drawable although its probability is printed as 0.00%.
constexpr double leastPercent = 0.0001;

QStringList wordsOf(const QString &line)
{
    return line.split(' ', Qt::SkipEmptyParts);
}

/// The number that stands `distance` words after `keyword`.
std::optional<int> numberAfter(const QStringList &words, const QString &keyword, int distance = 1)
{
    const auto index = words.indexOf(keyword);
    bool ok = false;
    const int number = index < 0 ? 0 : words.value(index + distance).toInt(&ok);
    // The lowest int cannot be turned to the other side's point of view.
    return ok && number != std::numeric_limits<int>::min() ? std::optional(number) : std::nullopt;
}

} // namespace

std::optional<UCIOutput::EloRange> UCIOutput::eloRange(const QStringList &lines)
{
    for (const QString &line : lines) {
        if (!line.startsWith("option name UCI_Elo "))
            continue;
        const auto min = numberAfter(wordsOf(line), "min");
        const auto max = numberAfter(wordsOf(line), "max");
        if (min && max && *min <= *max)
            return EloRange{*min, *max};
    }
    return std::nullopt;
}

EngineScore UCIOutput::score(const QStringList &lines, bool whiteToMove)
{
    EngineScore result;
    for (const QString &line : lines) {
        if (line.startsWith("bestmove") && bestMove(line) != "(none)")
            result.best = bestMove(line);
        if (!line.startsWith("info") || line.contains("bound"))
            continue;

        const QStringList words = wordsOf(line);
        const auto value = numberAfter(words, "score", 2);
        if (!value)
            continue;
        const int forWhite = whiteToMove ? *value : -*value;
        const QString &unit = words[words.indexOf("score") + 1];
        if (unit == "cp")
            result = {.cp = forWhite};
        else if (unit == "mate")
            result = {.mate = forWhite};
    }
    return result;
}

std::optional<QString> UCIOutput::bestMove(const QString &line)
{
    const QStringList words = wordsOf(line);
    return words.size() < 2 ? std::nullopt : std::optional(words[1]);
}

QList<UCIOutput::MoveProbability> UCIOutput::moveProbabilities(const QStringList &lines)
{
    static const QRegularExpression statistics(R"(^info string +(?!node )([^ ]{4,5}) .*?\(P: *([0-9.]*))");
    QList<MoveProbability> candidates;
    for (const QString &line : lines) {
        const auto match = statistics.match(line);
        bool readable = false;
        if (const double percent = match.captured(2).toDouble(&readable); readable)
            candidates.append({match.captured(1), percent});
    }
    return candidates;
}

std::optional<QString> UCIOutput::sampleMaiaMove(const QList<MoveProbability> &candidates, double temperature,
                                                 double chance)
{
    const auto weight = [temperature](const MoveProbability &candidate) {
        return std::pow(std::max(candidate.percent, leastPercent), 1 / temperature);
    };

    double total = 0;
    for (const MoveProbability &candidate : candidates)
        total += weight(candidate);

    double remaining = chance * total;
    for (const MoveProbability &candidate : candidates) {
        remaining -= weight(candidate);
        if (remaining < 0)
            return candidate.move;
    }
    return std::nullopt;
}
