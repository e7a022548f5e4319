#pragma once

#include "app/sections/AppSection.h"
#include "session/SessionTypes.h"

#include <QWidget>

class BoardManager;
class LichessController;

/// A game holds the user in its section, from the moment it is asked for until its result is cleared.
bool isLocked(AppSection section, AppSection current, GamePhase phase);

/// The list of sections, above the status cards of clock and board.
class Sidebar : public QWidget
{
public:
    Sidebar(SelectedSection &selected, LichessController &session, BoardManager &board);

protected:
    void paintEvent(QPaintEvent *) override;
};
