#pragma once

#include <QWidget>

class LichessController;

/// The panel in which a chess.com game is chosen and started.
class ChessComSetup : public QWidget
{
public:
    explicit ChessComSetup(LichessController &session);
};
