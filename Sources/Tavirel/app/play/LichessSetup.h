#pragma once

#include <QWidget>

class LichessController;

/// Sets up a game on Lichess, for a user who is logged in.
class LichessSetup : public QWidget
{
public:
    explicit LichessSetup(LichessController &session);
};
