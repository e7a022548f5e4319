#pragma once

#include <QDialog>

class CourseProgressStore;
class GameHistory;
class Label;

/// Says before the program ends what is not saved yet, so that the user can make room and keep it: accepted() means
/// end all the same, or that everything is saved now. It deletes itself when it closes.
class QuitDialog : public QDialog
{
public:
    QuitDialog(GameHistory &history, CourseProgressStore &progress, QWidget *parent);

private:
    void tryAgain();

    GameHistory &m_history;
    CourseProgressStore &m_progress;
    Label *m_message;
};

/// Whether there is anything to tell before the end, after one more try to write it.
bool hasUnsaved(GameHistory &history, CourseProgressStore &progress);
