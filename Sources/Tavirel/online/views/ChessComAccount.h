#pragma once

#include "ui/Card.h"

class ChessComBridge;
class Label;

/// Whether the hidden page is there, and who is logged in on it.
class ChessComAccount : public Card
{
public:
    explicit ChessComAccount(ChessComBridge &bridge);

private:
    void refresh();

    const ChessComBridge &m_bridge;
    QWidget *m_spinner;
    Label *m_status;
    QWidget *m_login;
};
