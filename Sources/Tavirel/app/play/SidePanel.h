#pragma once

#include "app/sections/AppSection.h"

#include <QWidget>

class BoardManager;
class Desktop;
class LichessController;

/// The set-up of the section until a game runs, and the game's panel from then on; above it a warning while there is
/// no board, below it the last error.
class SidePanel : public QWidget
{
public:
    SidePanel(BoardManager &board, LichessController &session, Desktop &desktop, AppSection section);
};
