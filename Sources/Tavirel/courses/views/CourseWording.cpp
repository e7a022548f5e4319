#include "courses/views/CourseWording.h"

#include "platform/Tr.h"

namespace {

QString relativeDay(const QDateTime &date, const QDateTime &now)
{
    switch (const qint64 days = now.toLocalTime().daysTo(date.toLocalTime())) {
    case 0:
        return Tr::tr("heute");
    case 1:
        return Tr::tr("morgen");
    case 2:
        return Tr::tr("übermorgen");
    default:
        return Tr::tr("in %n Tagen", nullptr, int(days));
    }
}

} // namespace

QString boardCaption(const CourseUnit &unit, bool boardConnected)
{
    if (!unit.mode() && boardConnected)
        return Tr::tr("Live-Ansicht deines Bretts");
    if (unit.setupNeeded) {
        return Tr::tr("Stell die gezeigte Stellung oder die Grundstellung auf – "
                      "die Lichter zeigen, welche Felder noch nicht stimmen.");
    }
    return unit.ply > 0 ? Tr::tr("Stellung nach %1").arg(unit.moveText(unit.ply - 1)) : Tr::tr("Grundstellung");
}

QStringList moveChips(const CourseUnit &unit)
{
    const int count = unit.isFromMemory() ? std::min(unit.ply + 1, unit.moveCount()) : unit.moveCount();
    QStringList chips;
    for (int index = 0; index < count; ++index)
        chips.append(unit.moveText(index));
    if (unit.asksForMove())
        chips.last() = unit.course().isForWhite() ? QString("%1. ?").arg(unit.ply / 2 + 1) : "?";
    return chips;
}

QString reviewStatus(const CourseProgress::LineState &line, const QDateTime &now)
{
    if (!line.learned || !line.due)
        return Tr::tr("noch nicht gelernt");
    return line.isDue(now) ? Tr::tr("fällig") : Tr::tr("wieder %1").arg(relativeDay(*line.due, now));
}
