#pragma once

#include "app/Windows.h"
#include "app/sections/AppSection.h"
#include "courses/CourseController.h"
#include "driver/Targets.h"
#include "support/SessionRig.h"
#include "support/Testing.h"

#include <QApplication>
#include <QTest>

/// The program's windows on a session in virtual time, with a connected board.
struct ShellTest : testing::Test, SessionRig
{
    static void settle()
    {
        // One turn for the views to refresh, one for the layouts that follow from it.
        QApplication::processEvents();
        QApplication::processEvents();
    }

    static QList<Target> find(const QString &name)
    {
        settle();
        return targetsNamed(name);
    }

    static bool shows(const QString &name) { return !find(name).isEmpty(); }
    static bool isEnabled(const QString &name) { return shows(name) && find(name).first().enabled; }

    static void click(const QString &name, Qt::KeyboardModifiers modifiers = {})
    {
        const Target target = find(name).value(0);
        ASSERT_TRUE(target.widget) << qPrintable(name);
        QTest::mouseClick(target.widget, Qt::LeftButton, modifiers, target.reveal().center());
    }

    CourseProgressStore progress{dataFolder.filePath("courses.json")};
    CourseController courses{board.manager, progress, scheduler, board.prefs, speech};
    SelectedSection selected{board.prefs};
    Windows windows{{scheduler, desktop, board.prefs, board.manager, history, progress, session, courses, selected}};
};
