#pragma once

#include "chess/Evaluation.h"

#include <QStringList>

/// Reading what a UCI engine prints. Lines that do not fit are passed over.
namespace UCIOutput {

struct EloRange
{
    int min;
    int max;
};

struct MoveProbability
{
    QString move;
    double percent;
};

/// What an engine has printed of an answer so far, less all that the readers below do not need. However much it
/// prints, this stays small: it keeps the Elo option, the last exact score, and the last move statistics.
class Transcript
{
public:
    void add(const QString &line);

    /// The lines kept, followed by `last`.
    QStringList lines(const QString &last) const;

private:
    QString m_eloOption;
    QString m_score;
    QStringList m_statistics;
};

/// What went wrong, if the line reports an error, as lc0 does when it cannot read its network.
std::optional<QString> error(const QString &line);

/// The limits of the UCI_Elo option, from the answer to "uci".
std::optional<EloRange> eloRange(const QStringList &lines);

/// The last exact score and the best move of a search, turned to White's point of view.
EngineScore score(const QStringList &lines, bool whiteToMove);

/// The second word of a "bestmove" line.
std::optional<QString> bestMove(const QString &line);

/// The network's probability for each move, from lc0's verbose move statistics; the last line of a move counts.
QList<MoveProbability> moveProbabilities(const QStringList &lines);

/// Draws a move with `chance` from [0, 1). A temperature above 1 gives unlikely moves more weight.
std::optional<QString> sampleMaiaMove(const QList<MoveProbability> &candidates, double temperature, double chance);

} // namespace UCIOutput
