/*
 * Checks the chess.com setup panel and the login layer on top of a session whose web page the
 * tests control. They post page states, set a failure or change a setting, and then compare the
 * texts the panel offers, not its widgets, so a new layout need not break them. The last test
 * needs an active window, because it follows the keyboard focus.
 */
#include "online/views/ChessComView.h"

#include "online/views/ChessComLayer.h"
#include "support/OnScreen.h"
#include "support/Testing.h"
#include "support/rigs/SessionRig.h"

#include <QCoreApplication>
#include <QLayout>
#include <QLineEdit>
#include <QTest>

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

namespace {

struct ChessComView : testing::Test, SessionRig
{
    /// The texts of the labels on show, and of the buttons that can be pressed.
    QStringList offered()
    {
        // Updates of the panel may still be queued and have to run before its texts are read.
        QCoreApplication::processEvents();
        QStringList texts;
        for (const QWidget *widget : setup.findChildren<QWidget *>()) {
            // isVisibleTo() tells whether a widget would be on show if the panel were, so the
            // panel itself can stay hidden. Widgets without a text property add an empty string,
            // which no test looks for.
            if (widget->isVisibleTo(&setup) && widget->isEnabled())
                texts << widget->property("text").toString();
        }
        return texts;
    }

    // The SessionRig base is built before this member, so the session exists by then.
    ChessComSetup setup{session};
};

} // namespace

TEST_F(ChessComView, followsThePageFromConnectingToLoggedIn)
{
    // Asking for the page starts the connection. No state has been posted yet, so neither a game
    // nor a login is on offer.
    session.chessCom.page();
    EXPECT_THAT(offered(), Contains("Verbinde mit chess.com …"));
    EXPECT_THAT(offered(), Not(Contains("Partie starten")));
    EXPECT_THAT(offered(), Not(Contains("Anmelden")));

    web.page->post({});
    EXPECT_THAT(offered(), IsSupersetOf({"Nicht angemeldet", "Anmelden", "Partie starten"}));

    web.page->post({.loggedIn = true});
    EXPECT_THAT(offered(), Contains("Angemeldet"));
    EXPECT_THAT(offered(), Not(Contains("Anmelden")));
}

TEST_F(ChessComView, saysWhyThereIsNoPage)
{
    // Has to be set before the page is asked for.
    web.failure = "kein Modul";
    session.chessCom.page();

    EXPECT_THAT(offered(), Contains("kein Modul"));
    EXPECT_THAT(offered(), Not(Contains("Partie starten")));
}

TEST_F(ChessComView, offersTheOptionsOfOneKindOfOpponent)
{
    // No mode has been set, so these are the options of the default one.
    EXPECT_THAT(offered(), Contains("Bot"));
    EXPECT_THAT(offered(), Not(Contains("Gewertet")));

    session.settings.chessComMode.set(ChessComMode::online);
    EXPECT_THAT(offered(), IsSupersetOf({"Bedenkzeit", "Gewertet"}));
    EXPECT_THAT(offered(), Not(Contains("Bot")));
}

TEST_F(ChessComView, theLoginLayerKeepsTheKeyboardUntilItCloses)
{
    setup.show();
    // Key events move the focus reliably only in an active window.
    ASSERT_TRUE(waitUntil([this] { return setup.isActiveWindow(); }));
    const ChessComLayer layer(session.chessCom, &setup);
    session.chessCom.offerLogin();
    const QWidget *close = &OnScreen::named(layer, "Schließen");
    // Plays the part of something in the page that takes the focus. Once in the layout it belongs
    // to the host widget.
    auto *page = new QLineEdit;
    web.page->host->layout()->addWidget(page);
    page->show();

    // With two stops in the ring, both directions visit them in the same order: close, page,
    // close. A step out to the panel behind would break the sequence.
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        page->setFocus();
        for (const QWidget *next : std::initializer_list<const QWidget *>{close, page, close}) {
            QTest::keyClick(setup.focusWidget(), key);
            EXPECT_EQ(setup.focusWidget(), next);
        }
    }

    OnScreen::click(layer, "Schließen");
    OnScreen::settle();
    // The focus may be on another widget or on none, as long as it has left the layer.
    EXPECT_FALSE(layer.isAncestorOf(setup.focusWidget()));
}
