#pragma once

#include "history/views/GameReplay.h"
#include "ui/Symbols.h"

#include <QWidget>

class Button;
class EvalChart;
class Label;
class ReplayPlayerBar;
class StaticBoardView;

/// The board of a replay between its players, above the curve and the navigation, as large as the room allows.
class ReplayBoardColumn : public QWidget
{
    Q_OBJECT

public:
    ReplayBoardColumn();

    /// A ply beyond the last one shows the last position, and is marked on the curve all the same.
    void setPosition(const GameReplay &replay, int ply);

    QSize sizeHint() const override { return minimumSize(); }
    QSize minimumSizeHint() const override { return minimumSize(); }

signals:
    void plyChosen(int ply);

protected:
    void resizeEvent(QResizeEvent *) override;

private:
    QLayout *navigation();
    Button *navButton(Symbol symbol, const QString &help, Qt::Key key, const std::function<int()> &target);

    ReplayPlayerBar *m_opponent;
    StaticBoardView *m_board;
    ReplayPlayerBar *m_user;
    EvalChart *m_curve;
    Label *m_counter;
    QWidget *m_navigation;

    int m_ply = 0;
    int m_lastPly = 0;
};
