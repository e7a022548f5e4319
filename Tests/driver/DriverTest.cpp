/*
 * Drives the sample window from outside with clicks, typing and keys, then reads the window's own
 * report to see that each of them arrived in order.
 */
#include "support/programs/RunningApp.h"

#include <QCoreApplication>

TEST(Driver, ReachesWhatIsScrolledAwayInPopupsAndInModalDialogs)
{
    RunningApp app({.program = QCoreApplication::applicationDirPath() + "/sample-window"});

    ASSERT_TRUE(app.click("Ask"));
    ASSERT_TRUE(app.shows("Really?"));
    ASSERT_TRUE(app.click("Yes"));
    ASSERT_TRUE(app.hides("Really?"));
    ASSERT_TRUE(app.click("row 150"));
    ASSERT_TRUE(app.click("one"));
    ASSERT_TRUE(app.click("two"));
    ASSERT_TRUE(app.type("Field", "Größe_1"));
    ASSERT_TRUE(app.press("Return"));
    ASSERT_TRUE(app.press("Ctrl+G"));
    ASSERT_TRUE(app.click("File"));
    ASSERT_TRUE(app.click("Greet"));
    ASSERT_TRUE(app.menu("Greet"));

    // Clicking "one" only opens the combo box, so it leaves no entry. "greeted" stands three
    // times: for the shortcut, for the two clicks through the File menu, and for menu().
    EXPECT_THAT(app.texts(), testing::Contains("[yes][row 150 of many][two][Größe_1][greeted][greeted][greeted]"));
    // The program must also end on a signal while a dialog is open.
    ASSERT_TRUE(app.click("Ask"));
}
