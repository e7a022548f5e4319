#pragma once

#include <QStringList>

/// Where things are on this system. None of the folders need exist.
namespace Folders {

/// The user's folder for application data, in which each program keeps a folder of its own.
QString applicationSupport();

QString settingsFile();

/// What ships with the program: Courses, Licenses, Maia, Sounds.
QString resources();

/// The parts of the program that are loaded on first use.
QString modules();

/// The folders searched for engines, in order, beginning with the program's own helpers.
QStringList executables();

} // namespace Folders
