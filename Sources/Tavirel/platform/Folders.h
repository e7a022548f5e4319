#pragma once

#include <QStringList>

/// Where things are on this system. None of the folders need exist.
namespace Folders {

/// The user's folder for application data, in which each program keeps a folder of its own.
QString applicationSupport();

QString settingsFile();

/// Where the program keeps what it can always work out again, to be quicker about it.
QString cache();

/// What ships with the program: Courses, Licenses, Maia, Sounds.
QString resources();

/// The parts of the program that are loaded on first use.
QString modules();

/// The folders searched for engines, in order, beginning with the program's own helpers.
QStringList executables();

} // namespace Folders
