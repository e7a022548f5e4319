#pragma once

#include <QMenu>

class BoardManager;
class LichessController;
class QMenuBar;
class Windows;

/// The menus. They belong to the program rather than to a window, so their shortcuts work in every window.
class AppCommands
{
public:
    AppCommands(BoardManager &board, LichessController &session, Windows &windows);

    QMenuBar *createMenuBar();
    /// The commands that have a shortcut, for a window to add to its own.
    QList<QAction *> shortcuts() const;

private:
    void fillApplicationMenu(Windows &windows);
    void fillFileMenu(LichessController &session);
    void fillGameMenu(BoardManager &board, LichessController &session);
    void fillBoardMenu(BoardManager &board, Windows &windows);

    QMenu m_application;
    QMenu m_file;
    QMenu m_game;
    QMenu m_board;
};
