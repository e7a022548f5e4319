#pragma once

#include <QWidget>

class BoardManager;
class Button;
class Desktop;
class SelectableText;

/// The content of the developer console's window: the live board, commands to it, and the log.
class DevConsoleView : public QWidget
{
public:
    DevConsoleView(BoardManager &board, Desktop &desktop);

private:
    QWidget *boardPane();
    void refresh();

    BoardManager &m_board;
    SelectableText *m_fen;
    Button *m_copyFEN;
};
