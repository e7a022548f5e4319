#pragma once

#include "chess/Evaluation.h"

#include <QMap>
#include <QWidget>

#include <functional>

/// White's winning chance over a game, with a dot on each inaccuracy, mistake and blunder.
class EvalChart : public QWidget
{
    Q_OBJECT

public:
    struct Data
    {
        QList<std::optional<double>> whiteShares; ///< by ply; gaps are bridged
        QMap<int, MoveGrade> grades;              ///< by ply
        int plies = 0;                            ///< how many were played
        int shortestScale = 1;                    ///< a game of fewer plies fills only part of the width
        std::optional<int> markedPly;             ///< gets a vertical rule

        int scale() const { return std::max(plies, shortestScale); }

        /// The played ply nearest to `x` in a chart of that width.
        int plyAt(qreal x, qreal width) const;

        bool operator==(const Data &) const = default;
    };

    static QList<std::optional<double>> whiteSharesOf(const QList<std::optional<PositionEval>> &evaluations);

    EvalChart();

    void setData(const Data &data);

    /// Shown while there is no point at all.
    void setPlaceholder(const QString &text);

    /// With it the rule follows the pointer, and a corner of the chart tells about the ply under it.
    void setHoverText(std::function<QString(int ply)> describe);

signals:
    void plyClicked(int ply);

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *) override;
    void hideEvent(QHideEvent *) override;

private:
    std::optional<int> hoverPly() const;
    void paintPlot(QPainter &painter) const;
    void paintHoverText(QPainter &painter, const QString &text) const;

    Data m_data;
    QString m_placeholder;
    std::function<QString(int)> m_describe;
    std::optional<qreal> m_pointerX;
};
