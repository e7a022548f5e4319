/*
 * Declares the functions that build the pages of the settings window, each taking just the objects
 * its page needs.
 */
#pragma once

class BoardManager;
class Desktop;
class DGTClock;
class LichessController;
class Prefs;
class QWidget;
class Scheduler;

QWidget *generalSettings(LichessController &session, Prefs &prefs);
QWidget *boardSettings(BoardManager &board, const DGTClock &clock, Scheduler &scheduler);
QWidget *engineSettings();
QWidget *lichessSettings(LichessController &session, Desktop &desktop);
