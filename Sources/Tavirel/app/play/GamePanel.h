#pragma once

#include <QWidget>

class LichessController;

/// What stands beside the board during and after a game: status, coach, moves, and the ways to end it.
class GamePanel : public QWidget
{
public:
    explicit GamePanel(LichessController &session);
};
