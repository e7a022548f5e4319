/*
 * Builds a window of fixed size with a tab bar above a stack of scrollable pages. Bar and stack
 * are tied together by index alone, so a tab and its page have to be added in the same step and in
 * the same order.
 */
#include "app/settings/SettingsView.h"

#include "app/settings/SettingsTabs.h"
#include "platform/Tr.h"
#include "session/LichessController.h"
#include "ui/Indicators.h"
#include "ui/Page.h"

#include <QStackedLayout>
#include <QTabBar>

SettingsView::SettingsView(const SharedObjects &shared)
{
    setWindowTitle(Tr::tr("Einstellungen"));
    setFixedSize(560, 460);

    auto *tabs = new QTabBar;
    tabs->setAccessibleName(windowTitle());
    tabs->setExpanding(false);
    auto *pages = new QStackedLayout;
    setLayout(column(0, {padded(8, row({stretch(), tabs, stretch()})), new Divider, grow(pages)}));

    const auto addTab = [&](Symbol symbol, const QString &title, QWidget *content) {
        tabs->addTab(symbolIcon(symbol), title);
        pages->addWidget(new ScrollColumn(column(0, {content})));
    };
    addTab(Symbol::gear, Tr::tr("Allgemein"), generalSettings(shared.session, shared.prefs));
    addTab(Symbol::chessboard, Tr::tr("Brett"), boardSettings(shared.board, shared.session.clock, shared.scheduler));
    addTab(Symbol::processor, Tr::tr("Engines"), engineSettings());
    addTab(Symbol::globe, Tr::tr("Lichess"), lichessSettings(shared.session, shared.desktop));
    // The first tab and the first page become current as they are added, so both stand at index 0
    // before this connection exists.
    connect(tabs, &QTabBar::currentChanged, pages, &QStackedLayout::setCurrentIndex);
}
