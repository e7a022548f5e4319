/*
 * Sets up the program's windows on a test session and lets tests look up and click things by their
 * visible names. Lookups go through find(), which settles the interface first.
 */
#pragma once

#include "app/Windows.h"
#include "app/sections/AppSection.h"
#include "courses/CourseController.h"
#include "support/OnScreen.h"
#include "support/Testing.h"
#include "support/rigs/SessionRig.h"

#include <QApplication>
#include <QTest>

using OnScreen::menuItemNamed;
using OnScreen::settle;
using OnScreen::Target;
using OnScreen::windowsFrontToBack;

/// The program's windows on a session in virtual time, with a connected board.
struct ShellTest : testing::Test, SessionRig
{
    static QList<Target> find(const QString &name)
    {
        settle();
        return OnScreen::targetsNamed(name);
    }

    static bool shows(const QString &name) { return !find(name).isEmpty(); }
    // False for a name that is not on screen as well as for a disabled one; among several matches
    // the first decides.
    static bool isEnabled(const QString &name) { return shows(name) && find(name).first().enabled; }

    static void click(const QString &name, Qt::KeyboardModifiers modifiers = {})
    {
        OnScreen::click(name, nullptr, modifiers);
    }

    // Members are built in this order and destroyed in reverse. `windows` is given all the others,
    // so it has to stay last.
    CourseProgressStore progress{dataFolder.filePath("courses.json")};
    CourseController courses{board.manager, progress, scheduler, board.prefs, speech};
    SelectedSection selected{board.prefs};
    Windows windows{{scheduler, desktop, board.prefs, board.manager, history, progress, session, courses, selected}};
};
