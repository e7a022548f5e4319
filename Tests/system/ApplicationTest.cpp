#include "support/RunningApp.h"

using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

TEST(Application, OutlivesItsWindowsAndASecondStartBringsTheMainOneBack)
{
    RunningApp app;
    ASSERT_TRUE(app.click("Taktik"));
    ASSERT_TRUE(app.shows("Kommt in einer der nächsten Versionen."));
    ASSERT_TRUE(app.startSecondProcess());
    EXPECT_THAT(app.windowTitles(), ElementsAre("Taktik – Tavirel"));

    ASSERT_TRUE(app.press("Ctrl+W"));
    ASSERT_TRUE(app.hides("Taktik"));
    ASSERT_TRUE(app.startSecondProcess());
    ASSERT_TRUE(app.shows("Kommt in einer der nächsten Versionen."));
    ASSERT_TRUE(app.quit());
}

TEST(Application, HasOneOfEachWindowWithItsSizesAndTheShortcutsInAll)
{
    RunningApp app;
    for (const char *keys : {"Ctrl+Alt+D", "Ctrl+,", "Ctrl+Alt+D", "Ctrl+,"})
        ASSERT_TRUE(app.press(keys));
    for (int times = 0; times < 2; ++times)
        ASSERT_TRUE(app.menu("Über Tavirel"));
    EXPECT_THAT(app.windowTitles(), UnorderedElementsAre("Freies Training – Tavirel", "Entwicklerkonsole",
                                                         "Einstellungen", "Über Tavirel"));

    const std::tuple<const char *, QSize, QSize> windows[] = {
        {"Freies Training", {1440, 900}, {1100, 720}},
        {"Entwicklerkonsole", {1150, 780}, {820, 560}},
        {"Einstellungen", {560, 460}, {560, 460}},
    };
    for (const auto &[title, initial, minimum] : windows) {
        EXPECT_EQ(app.windowSize(title), initial) << title;
        ASSERT_TRUE(app.resize({100, 100}, title));
        EXPECT_EQ(app.windowSize(title), minimum) << title;
    }
}

} // namespace
