#pragma once

#include "chess/Evaluation.h"
#include "ui/Card.h"

#include <QMap>
#include <QPropertyAnimation>

class Label;
class MoveTableModel;
class QTableView;

/// The card with the moves of a game in two columns. Plies count from 1.
class MoveTable : public Card
{
    Q_OBJECT

public:
    enum class Use {
        liveGame, ///< the newest move is bold and kept in view, and there is a text for the time before the first
        replay,   ///< whenever the highlight moves, its row is scrolled to the middle
    };

    explicit MoveTable(Use use);

    void setMoves(const QStringList &sans, const QMap<int, MoveGrade> &grades, std::optional<int> highlightedPly);

signals:
    /// By a click, or by Return or Space on the move that the keyboard is on.
    void plyChosen(int ply);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void choose(const QModelIndex &index);
    void putKeyboardOn(int ply);
    void scrollTo(int position);
    int positionOfEnd() const;
    int positionCentring(int ply) const;

    Use m_use;
    MoveTableModel *m_model;
    QTableView *m_view;
    Label *m_noMoves;
    QPropertyAnimation m_scrolling;
};
