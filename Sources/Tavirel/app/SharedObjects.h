#pragma once

class BoardManager;
class CourseController;
class CourseProgressStore;
class Desktop;
class GameHistory;
class LichessController;
class Prefs;
class Scheduler;
class SelectedSection;

/// What the windows show and work with. Each of these exists once, and outlives every window.
struct SharedObjects
{
    Scheduler &scheduler;
    Desktop &desktop;
    Prefs &prefs;
    BoardManager &board;
    GameHistory &history;
    CourseProgressStore &progress;
    LichessController &session;
    CourseController &courses;
    SelectedSection &selected;
};
