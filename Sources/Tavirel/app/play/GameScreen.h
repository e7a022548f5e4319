#pragma once

#include "app/sections/AppSection.h"
#include "ui/Page.h"

class BoardManager;
class Desktop;
class LichessController;

/// The page of a section that is played on the board: the board on the left, set-up or game on the right.
class GameScreen : public Page
{
public:
    GameScreen(BoardManager &board, LichessController &session, Desktop &desktop, AppSection section);
};
