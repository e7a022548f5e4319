#pragma once

#include "courses/Courses.h"

/// The courses that ship with the program, one JSON file each.
namespace CourseLibrary {

/// Sorted by id. Read on first use, and then kept for the life of the process.
const QList<Course> &all();

/// The first of all() with that id, or null.
const Course *course(const QString &id);

/// The courses in `folder`, sorted by id. A broken file is skipped, with a line in the system log.
QList<Course> load(const QString &folder);

} // namespace CourseLibrary
