#include "courses/CourseLibrary.h"

#include "platform/Folders.h"
#include "platform/JsonReader.h"
#include "platform/SystemLog.h"

#include <QDir>

namespace {

QStringList readStrings(const JsonReader &json)
{
    return json.list(&JsonReader::string);
}

CourseText readText(const JsonReader &json)
{
    return {.de = json["de"].string(), .en = json["en"].string()};
}

Course::KeyPosition readKeyPosition(const JsonReader &json)
{
    return {
        .title = readText(json["title"]),
        .moves = readStrings(json["moves"]),
        .arrows = json["arrows"].list(readStrings),
        .marks = readStrings(json["marks"]),
        .text = readText(json["text"]),
    };
}

Course::Move readMove(const JsonReader &json)
{
    return {.uci = json["uci"].string(), .text = readText(json["text"])};
}

Course::Line readLine(const JsonReader &json)
{
    using Kind = Course::Line::Kind;
    return {
        .id = json["id"].string(),
        .kind = json["kind"].oneOf<Kind>({{"line", Kind::line}, {"trap", Kind::trap}}),
        .title = readText(json["title"]),
        .summary = readText(json["summary"]),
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
        .title = readText(json["title"]),
        .subtitle = readText(json["subtitle"]),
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
    std::ranges::stable_sort(courses, {}, [](const Course &course) { return course.id.toStdU32String(); });
    return courses;
}
