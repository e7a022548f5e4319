#pragma once

#include <QWidget>

class BoardArea;
class Label;
class QLineEdit;
class SimulatedBoard;
class SimulatedClock;

/// The table: the board on the left; the power switches, the set-up and the clock on the right.
class TableWindow : public QWidget
{
public:
    TableWindow(SimulatedBoard &board, SimulatedClock &clock);

private:
    QWidget *positionCard();
    void setUpFEN();

    BoardArea *m_boardArea;
    QLineEdit *m_fen;
    Label *m_fenError;
};
