#pragma once

#include "ui/Card.h"

#include <QTimer>

class CapturedPieces;
class Label;
class LichessController;
class SideDot;

/// One player of the running game: name, captured material, and clock.
class PlayerBar : public Panel
{
public:
    explicit PlayerBar(LichessController &session);

    void setWhite(bool white);

private:
    void refresh();
    void refreshClock();

    LichessController &m_session;
    bool m_white = true;

    SideDot *m_dot;
    Label *m_name;
    CapturedPieces *m_captured;
    Label *m_toMove;
    Label *m_clock;
    QTimer m_tick;
};
