#pragma once

class BoardManager;
class CourseController;
class CourseProgressStore;
class LichessController;
class Prefs;
class Scheduler;

/// The long-lived objects that the course screens work with.
struct CourseContext
{
    CourseController &trainer;
    CourseProgressStore &store;
    BoardManager &board;
    LichessController &session;
    Prefs &prefs;
    Scheduler &scheduler;
};
