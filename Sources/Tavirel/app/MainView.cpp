#include "app/MainView.h"

#include "app/Sidebar.h"
#include "app/StorageNotice.h"
#include "app/play/ComingSoonView.h"
#include "app/play/GameScreen.h"
#include "courses/views/OpeningsView.h"
#include "history/views/HistoryView.h"
#include "online/views/ChessComLayer.h"
#include "session/LichessController.h"

#include <QSplitter>

namespace {

constexpr int narrowestSidebar = 210;
constexpr int idealSidebar = 230;
constexpr int widestSidebar = 300;

} // namespace

PageKind pageFor(AppSection section, GamePhase phase)
{
    // A server can begin a game whatever section is selected, and the sidebar is locked from then on.
    if (phase == GamePhase::playing || phase == GamePhase::finished)
        return PageKind::game;
    if (section == AppSection::history)
        return PageKind::history;
    if (section == AppSection::openings)
        return PageKind::openings;
    return isAvailable(section) ? PageKind::game : PageKind::comingSoon;
}

void applySection(AppSection section, LichessController &session)
{
    if (session.phase() != GamePhase::idle)
        return;
    session.clearError();

    const auto playOn = [&session](GamePlatform platform, bool training) {
        session.settings.platform.set(platform);
        session.settings.trainingMode.set(training);
    };
    if (section == AppSection::training || section == AppSection::openings)
        playOn(GamePlatform::local, true);
    else if (section == AppSection::playLocal)
        playOn(GamePlatform::local, false);
    else if (section == AppSection::lichess)
        playOn(GamePlatform::lichess, false);
    else if (section == AppSection::chesscom)
        playOn(GamePlatform::chesscom, false);
}

MainView::MainView(const SharedObjects &shared) : m_shared(shared), m_detail(column(0, {}))
{
    auto *sidebar = new Sidebar(shared.selected, shared.session, shared.board);
    sidebar->setMinimumWidth(narrowestSidebar);
    sidebar->setMaximumWidth(widestSidebar);

    // Below every page, for what could not be saved matters wherever the player is.
    auto *notice = new StorageNotice(shared.history, shared.progress, shared.prefs, shared.scheduler);
    QWidget *detail = box(column(0, {grow(box(m_detail)), padded({16, 0, 16, 12}, row({notice}))}));
    QSplitter *panes = split(Qt::Horizontal, sidebar, idealSidebar, detail);
    panes->setHandleWidth(1);
    setLayout(column(0, {panes}));

    // At once rather than with the next refresh: whoever changes the section may start a game right after.
    const auto apply = [this] { applySection(m_shared.selected.section(), m_shared.session); };
    connect(&shared.selected, &Observable::changed, this, apply);
    apply();
    observe(this, {&shared.selected, &shared.session}, [this] { refresh(); });
}

void MainView::refresh()
{
    const AppSection section = m_shared.selected.section();
    const std::pair wanted(section, pageFor(section, m_shared.session.phase()));
    if (std::exchange(m_shown, wanted) == wanted)
        return;

    delete m_chessComLayer;
    if (section == AppSection::chesscom)
        m_chessComLayer = new ChessComLayer(m_shared.session.chessCom, this);

    clearLayout(m_detail);
    QWidget *page = createPage(section, wanted.second);
    m_detail->addWidget(page);

    const auto follow = [this](const QString &title) { setWindowTitle(title + " – Tavirel"); };
    connect(page, &QWidget::windowTitleChanged, this, follow);
    follow(page->windowTitle());
}

QWidget *MainView::createPage(AppSection section, PageKind kind)
{
    switch (kind) {
    case PageKind::game:
        return new GameScreen(m_shared.board, m_shared.session, m_shared.desktop, section);
    case PageKind::comingSoon:
        return new ComingSoonView(section);
    case PageKind::openings:
        return new OpeningsScreen({m_shared.courses, m_shared.progress, m_shared.board, m_shared.session,
                                   m_shared.prefs, m_shared.scheduler});
    case PageKind::history: {
        auto *screen = new HistoryScreen(m_shared.history, m_shared.session, m_shared.desktop);
        connect(screen, &HistoryScreen::trainingSectionRequested, this,
                [this] { m_shared.selected.section.set(AppSection::training); });
        return screen;
    }
    }
    Q_UNREACHABLE();
}
