/*
 * Reads the course files of a folder into Course values and keeps the program's own set in memory.
 * Small reader functions mirror the nesting of the JSON: readCourse hands its lists to
 * readKeyPosition and readLine, and readLine hands its moves to readMove. load() runs them over
 * each file and sorts what decoded, all() does this once for the resources folder, and course()
 * searches that result.
 */
#include "courses/CourseLibrary.h"

#include "platform/Folders.h"
#include "platform/JsonReader.h"
#include "platform/OutsideText.h"
#include "platform/SystemLog.h"

#include <QDir>

namespace {

QStringList readStrings(const JsonReader &json)
{
    return json.list(&JsonReader::string);
}

/// A course file may come from anyone, and nothing but its screens reads its texts.
CourseText readText(const JsonReader &json, qsizetype limit)
{
    return {.de = OutsideText::shown(json["de"].string(), limit), .en = OutsideText::shown(json["en"].string(), limit)};
}

CourseText readTitle(const JsonReader &json)
{
    return readText(json, OutsideText::nameLength);
}

CourseText readParagraph(const JsonReader &json)
{
    return readText(json, OutsideText::paragraphLength);
}

// Arrows are a list of lists, so readStrings runs once per arrow. Neither the number of names nor
// the names themselves are checked here; CourseBoard does that when it draws.
Course::KeyPosition readKeyPosition(const JsonReader &json)
{
    return {
        .title = readTitle(json["title"]),
        .moves = readStrings(json["moves"]),
        .arrows = json["arrows"].list(readStrings),
        .marks = readStrings(json["marks"]),
        .text = readParagraph(json["text"]),
    };
}

Course::Move readMove(const JsonReader &json)
{
    // The UCI text is taken as it stands. Whether the move is legal only shows when a CourseUnit
    // replays the line.
    return {.uci = json["uci"].string(), .text = readParagraph(json["text"])};
}

Course::Line readLine(const JsonReader &json)
{
    using Kind = Course::Line::Kind;
    return {
        .id = json["id"].string(),
        .kind = json["kind"].oneOf<Kind>({{"line", Kind::line}, {"trap", Kind::trap}}),
        .title = readTitle(json["title"]),
        .summary = readParagraph(json["summary"]),
        .moves = json["moves"].list(readMove),
    };
}

Course readCourse(const JsonReader &json)
{
    using Level = Course::Level;
    return {
        .id = json["id"].string(),
        .color = json["color"].string(),
        .level = json["level"].oneOf<Level>({{"beginner", Level::beginner}, {"advanced", Level::advanced}}),
        .title = readTitle(json["title"]),
        .subtitle = readParagraph(json["subtitle"]),
        .intro = json["intro"].list(readKeyPosition),
        .lines = json["lines"].list(readLine),
    };
}

} // namespace

const QList<Course> &CourseLibrary::all()
{
    static const QList<Course> courses = load(Folders::resources() + "/Courses");
    return courses;
}

const Course *CourseLibrary::course(const QString &id)
{
    const auto found = std::ranges::find(all(), id, &Course::id);
    // The pointer leads into the static list, which is const and never reloaded, so callers may
    // keep it.
    return found == all().end() ? nullptr : &*found;
}

QList<Course> CourseLibrary::load(const QString &folder)
{
    QList<Course> courses;
    for (const QFileInfo &file : QDir(folder).entryInfoList({"*.json"}, QDir::Files | QDir::CaseSensitive)) {
        if (const Result<Course> course = JsonReader::decodeFile(file.filePath(), readCourse))
            courses.append(*course);
        else
            systemLog(QString("Kurs %1 fehlerhaft: %2").arg(file.fileName(), course.error().message));
    }
    // Compares by code point, so U+FFFD comes before U+1F600, which QString's own order by UTF-16
    // units would reverse. Courses with equal ids keep the order of the folder listing, and
    // course() finds the first.
    std::ranges::stable_sort(courses, {}, [](const Course &course) { return course.id.toStdU32String(); });
    return courses;
}
