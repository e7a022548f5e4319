#include "courses/CourseLibrary.h"
#include "platform/Folders.h"
#include "support/ChessHelpers.h"
#include "support/Records.h"
#include "support/programs/AtTable.h"

#include <QDir>
#include <QRegularExpression>

using testing::IsEmpty;

namespace {

/// The texts that had to be shortened where they are drawn. An ellipsis after a blank, or in a text as it is shown
/// whole, such as a placeholder, belongs to the text itself.
QStringList cutTexts(const QStringList &drawn, const QStringList &whole)
{
    static const QRegularExpression cut("\\S…$");
    QStringList shortened = drawn.filter(cut);
    shortened.removeIf([&whole](const QString &text) { return whole.contains(text); });
    return shortened;
}

/// Every screen of the program, worked as a person would, in the light and in the dark look, in the window's usual
/// and in its smallest size. The pictures stay in the folder that TAVIREL_TEST_SCREENSHOTS names, if any.
struct Screens : testing::Test
{
    /// No text on the front window or its open popup stands out too little from what lies behind it, and none has
    /// lost its end.
    void expectLegible(const QString &screen)
    {
        const QString folder = qEnvironmentVariable("TAVIREL_TEST_SCREENSHOTS");
        const QString name = QString("%1-%2-%3.png").arg(look, QString::number(width), screen);
        const QString picture = folder.isEmpty() ? QString() : QDir(folder).filePath(name);
        const std::string where = QString("%1, %2, %3").arg(screen, look).arg(width).toStdString();
        EXPECT_THAT(app.faintTexts(picture), IsEmpty()) << where;
        EXPECT_THAT(cutTexts(app.drawnTexts(), app.texts()), IsEmpty()) << where;
    }

    void sections()
    {
        for (const char *section : {"Freies Training", "Lokal", "Lichess", "Taktik"}) {
            ASSERT_TRUE(app.click(section));
            ASSERT_TRUE(app.shows(section));
            expectLegible(section);
        }
        const Course course = CourseLibrary::all().first();
        ASSERT_TRUE(app.click("Eröffnungen"));
        ASSERT_TRUE(app.shows(course.title.de));
        expectLegible("Eröffnungen");
        ASSERT_TRUE(app.click(course.title.de));
        ASSERT_TRUE(app.shows("Alle Kurse"));
        expectLegible("Kurs");
        ASSERT_TRUE(app.click("Alle Kurse"));

        ASSERT_TRUE(app.click("Meine Partien"));
        ASSERT_TRUE(app.shows("20 Züge"));
        expectLegible("Meine Partien");
        ASSERT_TRUE(app.click("20 Züge"));
        ASSERT_TRUE(app.shows("Nachspielen"));
        expectLegible("Partie");
        ASSERT_TRUE(app.rightClick("20 Züge"));
        ASSERT_TRUE(app.click("Löschen …"));
        ASSERT_TRUE(app.shows("Abbrechen"));
        expectLegible("Partie löschen");
        ASSERT_TRUE(app.click("Abbrechen"));
        ASSERT_TRUE(app.press("Escape"));
    }

    void boardMenuAndPicker()
    {
        ASSERT_TRUE(app.click("Brett-Menü"));
        ASSERT_TRUE(app.shows("Trennen"));
        expectLegible("Brett-Menü");
        // Forgotten first, so that the scan does not connect the board before it is chosen.
        ASSERT_TRUE(app.click("Gespeichertes Brett vergessen"));
        ASSERT_TRUE(app.click("Brett-Menü"));
        ASSERT_TRUE(app.click("Trennen"));
        ASSERT_TRUE(app.click("Brett-Menü"));
        ASSERT_TRUE(app.click("Brett suchen …"));
        ASSERT_TRUE(app.shows(SimulatedTable::boardName()));
        expectLegible("Bretter in der Nähe");
        ASSERT_TRUE(app.click("Verbinden"));
        ASSERT_TRUE(waitUntil([&] { return table.boardReporting(); }));
    }

    void game()
    {
        ASSERT_TRUE(app.click("Freies Training"));
        ASSERT_TRUE(app.hover("Training starten"));
        expectLegible("Freies Training, unter dem Zeiger");
        ASSERT_TRUE(app.click("Training starten"));
        ASSERT_TRUE(app.shows("Du bist am Zug"));
        expectLegible("Training, leer");
        table.play(ChessPosition::start(), "e2e4");
        ASSERT_TRUE(app.shows("bitte nachziehen"));
        expectLegible("Training");
        ASSERT_TRUE(app.click("Optionen"));
        ASSERT_TRUE(app.shows("Gegnerzüge ansagen"));
        expectLegible("Optionen");
        ASSERT_TRUE(app.press("Escape"));
        ASSERT_TRUE(app.click("Aufgeben"));
        ASSERT_TRUE(app.shows("Neue Partie"));
        expectLegible("Training, beendet");
        ASSERT_TRUE(app.hover("Neue Partie"));
        expectLegible("Training, beendet, unter dem Zeiger");
        ASSERT_TRUE(app.click("Neue Partie"));
        table.setUp(ChessPosition::start().grid());
    }

    void windows()
    {
        ASSERT_TRUE(app.press("Ctrl+,"));
        for (const char *tab : {"Allgemein", "Brett", "Engines", "Lichess"}) {
            ASSERT_TRUE(app.click(tab));
            expectLegible(QString("Einstellungen ") + tab);
        }
        ASSERT_TRUE(app.closeWindow("Einstellungen"));
        ASSERT_TRUE(app.press("Ctrl+Alt+D"));
        ASSERT_TRUE(app.shows("Log leeren"));
        expectLegible("Entwicklerkonsole");
        ASSERT_TRUE(app.closeWindow("Entwicklerkonsole"));
        ASSERT_TRUE(app.menu("Über Tavirel"));
        ASSERT_TRUE(app.shows("Lizenztexte"));
        expectLegible("Über Tavirel");
        ASSERT_TRUE(app.closeWindow("Über Tavirel"));
    }

    void tour(QSize size)
    {
        width = size.width();
        ASSERT_TRUE(app.resize(size));
        ASSERT_TRUE(waitUntil([&] { return table.boardReporting(); }));
        ASSERT_NO_FATAL_FAILURE(sections());
        ASSERT_NO_FATAL_FAILURE(boardMenuAndPicker());
        ASSERT_NO_FATAL_FAILURE(game());
        ASSERT_NO_FATAL_FAILURE(windows());
    }

    const bool stored = (storeAnalysedGames(Folders::applicationSupport(), 3, 40), true);
    SimulatedTable table;
    RunningApp app{atTable(table, {.settings = {{"localEngine", "stockfish:1500"}}})};
    QString look = "hell";
    int width = 0;
};

/// What the Tab key stops at, from the control that has the focus on, until it comes back to it or a number of stops
/// that no screen has is reached. Controls may share a name.
QStringList tabStops(RunningApp &app)
{
    constexpr int mostStops = 40;
    QStringList stops;
    if (const QString start = app.focused(); !start.isEmpty())
        stops << start;
    for (int step = 0; step < mostStops; ++step) {
        if (!app.press("Tab"))
            break;
        const QString stop = app.focused();
        if (!stops.isEmpty() && stop == stops.first())
            break;
        stops << stop;
    }
    return stops;
}

/// Where the first stop that begins with `name` is in `stops`, or -1.
qsizetype stopOf(const QStringList &stops, const QString &name)
{
    const auto found = std::ranges::find_if(stops, [&name](const QString &stop) { return stop.startsWith(name); });
    return found == stops.end() ? -1 : found - stops.begin();
}

constexpr QSize usualSize{1440, 900};
/// The window cannot be made smaller than its least size, which this asks for.
constexpr QSize smallestSize{1100, 720};

} // namespace

TEST_F(Screens, EveryTextStandsOutFromItsBackgroundAndKeepsItsEndInBothLooksAndSizes)
{
    ASSERT_NO_FATAL_FAILURE(tour(usualSize));
    ASSERT_NO_FATAL_FAILURE(tour(smallestSize));
    ASSERT_TRUE(app.useDarkPalette());
    look = "dunkel";
    ASSERT_NO_FATAL_FAILURE(tour(smallestSize));
    ASSERT_NO_FATAL_FAILURE(tour(usualSize));
}

TEST_F(Screens, AnAssistiveToolWalksEveryOpenMenuAndThePicker)
{
    // One line for the open menu or popup, with its name and what it holds.
    const auto expectOpen = [this](const QString &name, const QString &item) {
        const QStringList windows = app.accessibleWindows();
        const bool found = std::ranges::any_of(windows, [&](const QString &window) {
            const qsizetype colon = window.indexOf(": ");
            return window.left(colon).contains(name) && window.mid(colon).contains(item);
        });
        EXPECT_TRUE(found) << name.toStdString() << " in " << windows.join("\n").toStdString();
    };
    ASSERT_TRUE(waitUntil([&] { return table.boardReporting(); }));
    ASSERT_TRUE(app.click("Brett-Menü"));
    ASSERT_TRUE(app.shows("Herz zeigen"));
    expectOpen("Brett-Menü", "Herz zeigen");
    ASSERT_TRUE(app.press("Escape"));

    ASSERT_TRUE(app.click("Meine Partien"));
    ASSERT_TRUE(app.rightClick("20 Züge"));
    ASSERT_TRUE(app.shows("PGN kopieren"));
    expectOpen("20 Züge", "PGN kopieren");
    ASSERT_TRUE(app.press("Escape"));

    ASSERT_TRUE(app.click("Freies Training"));
    ASSERT_TRUE(app.click("Training starten"));
    ASSERT_TRUE(app.click("Optionen"));
    ASSERT_TRUE(app.shows("Gegnerzüge ansagen"));
    expectOpen("Optionen", "Gegnerzüge ansagen");
    ASSERT_TRUE(app.press("Escape"));
    ASSERT_TRUE(app.click("Aufgeben"));
    ASSERT_TRUE(app.click("Neue Partie"));

    ASSERT_TRUE(app.click("Brett-Menü"));
    ASSERT_TRUE(app.click("Trennen"));
    ASSERT_TRUE(app.click("Brett-Menü"));
    ASSERT_TRUE(app.click("Brett suchen …"));
    ASSERT_TRUE(app.shows("Alle Bluetooth-Geräte zeigen"));
    expectOpen("Bretter in der Nähe", "Alle Bluetooth-Geräte zeigen");
}

TEST_F(Screens, TabFollowsTheScreenFromTopToBottom)
{
    ASSERT_TRUE(waitUntil([&] { return table.boardReporting(); }));
    ASSERT_TRUE(app.click("Freies Training"));
    ASSERT_TRUE(app.click("Training starten"));
    ASSERT_TRUE(app.shows("Du bist am Zug"));
    EXPECT_EQ(stopOf(tabStops(app), "Zugliste"), -1) << "a list without moves";
    table.play(ChessPosition::start(), "e2e4");
    ASSERT_TRUE(app.shows("bitte nachziehen"));
    EXPECT_NE(stopOf(tabStops(app), "Zugliste"), -1);
    ASSERT_TRUE(app.click("Aufgeben"));
    ASSERT_TRUE(app.click("Neue Partie"));
    table.setUp(ChessPosition::start().grid());

    ASSERT_TRUE(app.click("Meine Partien"));
    ASSERT_TRUE(app.click("20 Züge"));
    ASSERT_TRUE(app.shows("Nachspielen"));
    const QStringList replay = tabStops(app);
    EXPECT_LT(stopOf(replay, "Nachspielen"), stopOf(replay, "Zugliste")) << replay.join(", ").toStdString();
    EXPECT_NE(stopOf(replay, "Nachspielen"), -1) << replay.join(", ").toStdString();

    ASSERT_TRUE(app.click("Brett-Menü"));
    ASSERT_TRUE(app.click("Gespeichertes Brett vergessen"));
    ASSERT_TRUE(app.click("Brett-Menü"));
    ASSERT_TRUE(app.click("Trennen"));
    ASSERT_TRUE(app.click("Brett-Menü"));
    ASSERT_TRUE(app.click("Brett suchen …"));
    ASSERT_TRUE(app.shows(SimulatedTable::boardName()));
    const QStringList picker = tabStops(app);
    EXPECT_LT(stopOf(picker, "Verbinden"), stopOf(picker, "Alle Bluetooth-Geräte zeigen"))
        << picker.join(", ").toStdString();
    EXPECT_NE(stopOf(picker, "Verbinden"), -1) << picker.join(", ").toStdString();
}
