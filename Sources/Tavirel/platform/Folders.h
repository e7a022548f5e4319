#pragma once

#include <QStringList>

/// Where things are on this system. None of the folders need exist.
namespace Folders {

/// The user's folder for application data, in which each program keeps a folder of its own.
QString applicationSupport();

/// The program's own folder inside one of the user's folders that all programs share.
QString ownFolderIn(const QString &sharedFolder);

/// The program's own folder of data: its games, its progress, its web profile.
QString ownData();

QString settingsFile();

/// Where the program keeps what it can always work out again, to be quicker about it.
QString cache();

/// What ships with the program: Courses, Licenses, Maia, Sounds.
QString resources();

/// The README that is installed with the program, where it says how to set up what the program cannot ship.
QString readme();

/// The parts of the program that are loaded on first use.
QString modules();

/// The folders searched for engines, in order, beginning with the program's own helpers.
QStringList executables();

} // namespace Folders
