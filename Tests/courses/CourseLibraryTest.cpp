/*
 * Loads course files from a temporary folder and checks what becomes of their contents. Almost
 * every test starts from one sample course and writes it out with a single piece of text
 * exchanged, so a difference in the result has one cause. Good files come back as a list sorted by
 * id. A flawed one is left out and named in the system log, which a spy collects.
 */
#include "courses/CourseLibrary.h"

#include "platform/Files.h"
#include "platform/OutsideText.h"
#include "support/Testing.h"

#include <QTemporaryDir>

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

namespace {

// The sample is valid in form but odd in content: an unknown key, an arrow with one square, the
// mark z9, the move "?" and two lines with the id a. All of it has to load, because moves and
// squares are not checked here.
const QByteArray soundFile = R"({
    "id": "sound", "color": "white", "level": "advanced", "author": 7,
    "title": {"de": "Titel", "en": "Title"}, "subtitle": {"de": "Kurz", "en": "Brief"},
    "intro": [{"title": {"de": "Mitte", "en": "Centre"}, "moves": ["e2e4"], "arrows": [["g1", "f3"], ["e4"]],
               "marks": ["z9"], "text": {"de": "Darum", "en": "Because"}}],
    "lines": [
        {"id": "a", "kind": "line", "title": {"de": "A", "en": "A"}, "summary": {"de": "erste", "en": "first"},
         "moves": [{"uci": "e2e4", "text": {"de": "Raum", "en": "Space"}}, {"uci": "?", "text": {"de": "", "en": ""}}]},
        {"id": "b", "kind": "trap", "title": {"de": "B", "en": "B"}, "summary": {"de": "", "en": ""},
         "moves": [{"uci": "f2f3", "text": {"de": "", "en": ""}}]},
        {"id": "a", "kind": "line", "title": {"de": "C", "en": "C"}, "summary": {"de": "", "en": ""}, "moves": []}]
})";

struct CourseFiles : testing::Test
{
    /// Writes the sound file with one piece of its text replaced.
    void write(const QString &name, const char *before = "", const char *after = "")
    {
        // Stops a test whose search text no longer occurs in the sample and which would otherwise
        // write it unchanged.
        ASSERT_TRUE(soundFile.contains(before));
        ASSERT_TRUE(Files::write(folder.filePath(name), QByteArray(soundFile).replace(before, after)));
    }

    QList<Course> load() const { return CourseLibrary::load(folder.path()); }

    QTemporaryDir folder;
    SystemLogSpy log;
};

} // namespace

TEST_F(CourseFiles, AreReadAsTheyStand)
{
    write("sound.json");
    const QList<Course> courses = load();
    ASSERT_EQ(courses.size(), 1);
    const Course &course = courses.first();

    EXPECT_TRUE(course.isForWhite());
    EXPECT_EQ(course.level, Course::Level::advanced);
    const Course::KeyPosition key{{"Mitte", "Centre"}, {"e2e4"}, {{"g1", "f3"}, {"e4"}}, {"z9"}, {"Darum", "Because"}};
    EXPECT_THAT(course.intro, ElementsAre(key));
    // The trap line b is left out of the book, while the line without moves stays in as an empty
    // list.
    EXPECT_THAT(course.book(), ElementsAre(ElementsAre("e2e4", "?"), IsEmpty()));
    // Of two lines with the same id the first is found, and upper and lower case are distinct.
    EXPECT_EQ(course.line("a")->summary.text(), "erste");
    EXPECT_EQ(course.line("A"), nullptr);

    const InEnglish english;
    // The language is chosen when text() is called, so the course already loaded now answers in
    // English.
    EXPECT_EQ(course.title.text(), "Title");
    EXPECT_EQ(course.subtitle.text(), "Brief");
    EXPECT_EQ(course.line("a")->moves.first().text.text(), "Space");
}

TEST_F(CourseFiles, TextsBeyondAnyRealLengthAreCutAsTheyAreRead)
{
    const QByteArray huge = "Lang" + QByteArray(1 << 20, 'W');
    const QByteArray id = QByteArray(1000, 'i');
    write("titles.json", R"("title": {"de": "Titel")", "\"title\": {\"de\": \"" + huge + '"');
    write("texts.json", R"("text": {"de": "Darum")", "\"text\": {\"de\": \"" + huge + '"');
    write("ids.json", R"("id": "sound")", "\"id\": \"" + id + '"');
    // The id made of i sorts before "sound". The other two share an id and come in the order of
    // their file names, texts.json before titles.json.
    const QList<Course> courses = load();
    ASSERT_EQ(courses.size(), 3);

    EXPECT_EQ(courses[0].id, id) << "an id is a key, not a text";
    EXPECT_EQ(courses[1].intro.first().text.de, OutsideText::shown(huge, OutsideText::paragraphLength));
    EXPECT_EQ(courses[2].title.de, OutsideText::shown(huge));
    EXPECT_EQ(courses[2].title.en, "Title");
}

TEST_F(CourseFiles, AreSortedByIdAndOnlyJsonCounts)
{
    write("1.json", R"("sound")", R"("b")");
    write("2.json", R"("sound")", R"("a")");
    write("3.json", R"("sound")", R"("Z")");
    write("4.JSON");
    write("notes.txt");

    // The ids run against the order of the file names, and Z sorts before a because character
    // codes are compared. The capital extension .JSON is not accepted.
    EXPECT_THAT(load(), ElementsAre(Field(&Course::id, "Z"), Field(&Course::id, "a"), Field(&Course::id, "b")));
    EXPECT_THAT(CourseLibrary::load(folder.filePath("missing")), IsEmpty());
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(CourseFiles, ABrokenOneIsSkippedAndLoggedWhileTheOthersLoad)
{
    const struct
    {
        const char *before;
        const char *after;
        // A renamed key is reported as missing, a null as an invalid value. Positions in the path
        // count from 0, so lines[1] is the trap.
        QString reason;
    } flaws[] = {
        {R"("lines": [)", R"("lines": )", "kein JSON"},
        {R"("color")", R"("Color")", "$.color fehlt"},
        {R"("white")", "null", "$.color hat einen ungültigen Wert"},
        {R"("advanced")", R"("expert")", "$.level hat"},
        {R"("trap")", R"("Trap")", "$.lines[1].kind hat"},
        {R"(["e4"])", R"("e4")", "$.intro[0].arrows[1] hat"},
        {R"("en": "Space")", R"("en": 1)", "$.lines[0].moves[0].text.en hat"},
    };
    write("sound.json");
    for (const auto &[before, after, reason] : flaws) {
        // The %2 in the name would be replaced if the message were filled in by chained arg()
        // calls that put the name in first. Each round overwrites the same file, so one good
        // course always remains.
        write("100%2.json", before, after);
        EXPECT_EQ(load().size(), 1) << after;
        EXPECT_THAT(log.lines.join('\n').toStdString(),
                    testing::StartsWith("Tavirel: Kurs 100%2.json fehlerhaft: " + reason.toStdString()));
        log.lines.clear();
    }
}
