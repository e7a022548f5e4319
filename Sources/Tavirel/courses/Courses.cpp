/*
 * Lookups over a loaded course: its text in the app language, and its ids and moves in the order
 * of the file.
 */
#include "courses/Courses.h"

#include "platform/AppLanguage.h"

const QString &CourseText::text() const
{
    return AppLanguage::isEnglish() ? en : de;
}

QStringList Course::Line::uci() const
{
    QStringList texts;
    for (const Move &move : moves)
        texts.append(move.uci);
    return texts;
}

QStringList Course::lineIDs() const
{
    QStringList ids;
    for (const Line &line : lines)
        ids.append(line.id);
    return ids;
}

const Course::Line *Course::line(const QString &lineID) const
{
    const auto found = std::ranges::find(lines, lineID, &Line::id);
    return found == lines.end() ? nullptr : &*found;
}

QList<QStringList> Course::book() const
{
    QList<QStringList> book;
    for (const Line &line : lines) {
        // Trap lines stay out, so the opponent is never led into one by the book.
        if (line.kind == Line::Kind::line)
            book.append(line.uci());
    }
    return book;
}
