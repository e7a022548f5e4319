#pragma once

#include "ui/Card.h"

class BoardManager;
class DGTClock;
class Label;
class QMenu;
class SymbolView;

/// The DGT clock's link. Hidden while there is no clock.
class ClockStatusView : public Panel
{
public:
    explicit ClockStatusView(const DGTClock &clock);

private:
    void refresh();

    const DGTClock &m_clock;
    SymbolView *m_symbol;
    Label *m_status;
};

/// The board's name and the state of its link, with a menu of what can be done in that state.
class BoardStatusView : public Panel
{
public:
    explicit BoardStatusView(BoardManager &board);

private:
    void refresh();
    void fillMenu(QMenu &menu);
    void openPicker();

    BoardManager &m_board;
    SymbolView *m_symbol;
    Panel *m_disc;
    Label *m_title;
    Label *m_subtitle;
};
