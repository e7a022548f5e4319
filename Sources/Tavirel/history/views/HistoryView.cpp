#include "history/views/HistoryView.h"

#include "history/views/DeleteDialog.h"
#include "history/views/GameList.h"
#include "history/views/GameReplayView.h"
#include "history/views/HistoryStats.h"
#include "history/views/SideColumn.h"
#include "platform/Desktop.h"
#include "platform/Tr.h"
#include "session/LichessController.h"
#include "ui/Button.h"
#include "ui/Choice.h"
#include "ui/Label.h"

namespace {

constexpr int listColumnWidth = 360;

bool admits(HistoryScreen::Filter filter, GameRecord::Kind kind)
{
    switch (filter) {
    case HistoryScreen::Filter::all:
        return true;
    case HistoryScreen::Filter::training:
        return kind == GameRecord::Kind::training;
    case HistoryScreen::Filter::game:
        return kind == GameRecord::Kind::game;
    case HistoryScreen::Filter::lichess:
        return kind == GameRecord::Kind::lichess;
    }
    Q_UNREACHABLE();
}

// All games share the history's list; a kind of them is copied once, without growing the list on the way.
QList<GameSummary> filtered(const QList<GameSummary> &games, HistoryScreen::Filter filter)
{
    if (filter == HistoryScreen::Filter::all)
        return games;
    const auto count =
        std::ranges::count_if(games, [filter](const GameSummary &game) { return admits(filter, game.kind); });
    QList<GameSummary> admitted;
    admitted.reserve(count);
    std::ranges::copy_if(games, std::back_inserter(admitted),
                         [filter](const GameSummary &game) { return admits(filter, game.kind); });
    return admitted;
}

QWidget *noSelectionHint()
{
    auto *hint = new Label(Tr::tr("Wähle links eine Partie aus."), Text::title3, Colour::secondary);
    hint->setAlignment(Qt::AlignCenter);
    return hint;
}

} // namespace

HistoryScreen::HistoryScreen(GameHistory &history, LichessController &session, Desktop &desktop)
    : Page(Tr::tr("Meine Partien"))
    , m_history(history)
    , m_session(session)
    , m_desktop(desktop)
    , m_filterControl(
          new Segmented(Tr::tr("Filter"), {Tr::tr("Alle"), Tr::tr("Training"), Tr::tr("Partien"), Tr::tr("Lichess")}))
    , m_stats(new HistoryStats)
    , m_list(new GameList(history))
    , m_noSelection(noSelectionHint())
    , m_noGames(emptyState(Symbol::history, Tr::tr("Noch keine Partien"),
                           Tr::tr("Spiel eine Partie im freien Training, gegen die lokale Engine oder auf Lichess – "
                                  "sie erscheint danach hier, mit Bewertung jedes Zugs.")))
{
    addTool(symbolButton(Symbol::folder, Tr::tr("Im Dateimanager zeigen"),
                         [this] { m_desktop.open(QUrl::fromLocalFile(m_history.folder())); })
                ->borderless()
                ->withHelp(Tr::tr("Ordner mit den gespeicherten Partien im Dateimanager zeigen")));

    auto *listCard = new Panel(Card::cornerRadius, padded(5, row({m_list})));
    auto *listColumn =
        new SideColumn(listColumnWidth, padded(16, column(12, {m_filterControl, m_stats, grow(listCard)})));
    m_games = box(row(0, {listColumn, m_noSelection}));
    setContent(column(0, {m_games, m_noGames}));

    connect(m_filterControl, &Segmented::activated, this, [this](int index) {
        m_filter = static_cast<Filter>(index);
        refresh();
    });
    connect(m_list, &GameList::chosen, this, &HistoryScreen::select);
    connect(m_list, &GameList::copyRequested, this, &HistoryScreen::copyPGN);
    connect(m_list, &GameList::deleteRequested, this, &HistoryScreen::confirmDelete);

    m_nextGameTurn.setSingleShot(true);
    m_nextGameTurn.setInterval(0);
    m_nextGameTurn.callOnTimeout(this, &HistoryScreen::refreshReplay);

    // At once, not with the refresh, so that no switch of the filter in between finds figures of games gone by.
    connect(&history, &Observable::changed, this, [this] { m_figures = {}; });
    observe(this, {&history}, [this] { refresh(); });
    observe(this, {&session}, [this] { refreshReplay(); });
}

void HistoryScreen::refresh()
{
    // The newest game opens with the page. While the games are still being read, a newer one may come, until the user
    // chooses one.
    const bool isEmpty = m_history.games().isEmpty();
    if (m_followsNewest && !isEmpty)
        m_selected = m_history.games().first().id;
    m_followsNewest = m_followsNewest && m_history.isReading();
    m_games->setVisible(!isEmpty || m_history.isReading());
    m_noGames->setVisible(isEmpty && !m_history.isReading());

    const QList<GameSummary> games = filtered(m_history.games(), m_filter);
    m_filterControl->setCurrentIndex(int(m_filter));
    std::optional<HistoryFigures> &figures = m_figures[int(m_filter)];
    if (!figures)
        figures = HistoryFigures::of(games);
    m_stats->setFigures(*figures, m_history.isReading());
    m_list->showGames(games, m_selected);
    // Another game to open is most of the work of a refresh, and while years of games are read, a newer one may come
    // with any batch: it is opened in a turn of its own, so that the window goes on answering in between. The page
    // opens with its game.
    const bool opensAnother = m_selected && (!m_open || m_open->id != *m_selected);
    if (opensAnother && m_hasRefreshed)
        m_nextGameTurn.start();
    else
        refreshReplay();
    m_hasRefreshed = true;
}

// The open game is looked up among all games, so it stays open when the filter hides its row.
void HistoryScreen::refreshReplay()
{
    const GameSummary *game = m_selected ? m_history.find(*m_selected) : nullptr;
    if (!game) {
        m_open.reset();
    } else if (!m_open || m_open->id != game->id || m_openChange != m_history.changeOf(game->id)) {
        m_open = m_history.record(game->id);
        m_openChange = m_history.changeOf(game->id);
    }
    const GameRecord *record = m_open ? &*m_open : nullptr;
    if (m_replay && (!record || record->id != m_replay->record().id))
        delete std::exchange(m_replay, nullptr);
    m_noSelection->setVisible(!record);
    if (!record)
        return;

    if (!m_replay) {
        m_replay = new GameReplayView(*record, m_desktop);
        connect(m_replay, &GameReplayView::practiceRequested, this, &HistoryScreen::practise);
        m_games->layout()->addWidget(m_replay);
        m_replay->show();
    }
    m_replay->setRecord(*record);
    m_replay->setPracticeEnabled(m_session.canStart());
}

void HistoryScreen::select(const QUuid &id)
{
    m_followsNewest = false;
    m_selected = id;
    refreshReplay();
}

void HistoryScreen::copyPGN(const QUuid &id)
{
    if (const auto record = m_history.record(id))
        m_desktop.copyText(record->pgn(m_desktop.userFullName()));
}

void HistoryScreen::confirmDelete(const QUuid &id)
{
    auto *dialog = new DeleteDialog(this);
    connect(dialog, &QDialog::accepted, this, [this, id] {
        m_followsNewest = false;
        if (m_history.remove(id) && m_selected == id)
            m_selected.reset();
    });
    dialog->open();
}

void HistoryScreen::practise(int ply)
{
    emit trainingSectionRequested();
    m_session.startPractice(m_replay->record(), ply);
}
