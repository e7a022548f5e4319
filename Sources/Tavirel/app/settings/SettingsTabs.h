#pragma once

#include "app/SharedObjects.h"

class DGTClock;
class QWidget;

QWidget *generalSettings(LichessController &session, Prefs &prefs);
QWidget *boardSettings(BoardManager &board, const DGTClock &clock, Scheduler &scheduler);
QWidget *engineSettings();
QWidget *lichessSettings(LichessController &session, Desktop &desktop);
