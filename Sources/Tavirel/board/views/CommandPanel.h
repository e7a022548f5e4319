#pragma once

#include <QWidget>

class BoardManager;
class Button;
class Label;
class QLineEdit;

/// Sends the board its known commands, LED patterns or any bytes at all.
class CommandPanel : public QWidget
{
public:
    explicit CommandPanel(BoardManager &board);

private:
    QWidget *commandsCard();
    QWidget *ledCard();
    QWidget *rawCard();
    void refresh();
    void sendRaw();

    BoardManager &m_board;
    Button *m_greet;
    Label *m_ledPreview;
    QLineEdit *m_rawHex;
    Label *m_hexError;
};
