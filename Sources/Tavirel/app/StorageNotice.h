#pragma once

#include "platform/Result.h"
#include "platform/Task.h"

#include <QWidget>

class CourseProgressStore;
class GameHistory;
class Label;
class Prefs;
class Scheduler;

/// What the program could not save, said where the player looks for as long as it is so: games and the learning
/// progress that are not on the disk yet, and for a moment a setting that could not be written. Hidden otherwise.
class StorageNotice : public QWidget
{
public:
    StorageNotice(GameHistory &history, CourseProgressStore &progress, Prefs &prefs, Scheduler &scheduler);
    ~StorageNotice() override;
    Q_DISABLE_COPY_MOVE(StorageNotice)

private:
    void refresh();

    GameHistory &m_history;
    CourseProgressStore &m_progress;
    Prefs &m_prefs;
    Scheduler &m_scheduler;
    Label *m_text;
    QWidget *m_saveAgain;
    std::optional<Error> m_settingsFailure;
    Task m_settingsShown;
};

/// The lines that say what is not saved yet; empty when everything is.
QStringList unsavedTexts(const GameHistory &history, const CourseProgressStore &progress);
