#pragma once

#include "history/GameSummary.h"
#include "ui/Text.h"
#include "ui/Theme.h"

#include <QRect>

/// One game in the list: outcome, opponent and caption, and at the end how well it was played, or a spinner while that
/// is being found out.
class HistoryRow
{
public:
    static constexpr int height = 46;

    /// A `problem` with the game's file takes the place of the caption.
    HistoryRow(const GameSummary &game, bool analyzing, QString problem = {});

    void paint(QPainter &painter, const QRect &rect) const;
    QString helpAt(QPoint point, const QRect &rect) const;

    /// All that the row shows, for screen readers.
    QString description() const;

private:
    struct Figure
    {
        QString text;
        TextStyle style;
        Colour ink;
        QString help;
        QRect rect;

        int width() const { return style.width(text); }
    };

    /// The accuracy above the counts of bad moves, set flush against the end of the row.
    QList<Figure> figures(const QRect &rect) const;
    QList<Figure> gradeCounts() const;
    QString shownProblem() const;

    /// What the figures or the spinner leave of the upper (0) or lower (1) line.
    QRect roomOn(int line, const QRect &rect, const QList<Figure> &placed) const;

    const GameSummary &m_game;
    bool m_analyzing;
    QString m_problem;
};
