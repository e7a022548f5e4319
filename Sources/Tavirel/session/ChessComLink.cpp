/*
 * Keeps the table in step with the chess.com page. Starting a game only asks the page for one and
 * sets a waiting phase; the game object is made later, when handleChessCom() gets a state that
 * shows a live game. The same method feeds later states to that game and clears it once the page
 * shows something else. States that come while m_launch is pending are dropped.
 */
#include "session/ChessComLink.h"

#include "platform/Tr.h"
#include "session/ChessComGame.h"
#include "session/ChessComSnapshot.h"

namespace {

constexpr auto botGamePatience = 10s;

ChessComBridge::Side sideFor(const QString &colorChoice)
{
    if (colorChoice == "white")
        return ChessComBridge::Side::white;
    return colorChoice == "black" ? ChessComBridge::Side::black : ChessComBridge::Side::random;
}

/// Not after a takeback on the page, nor when another game has begun there.
bool stillShows(const ChessComState &page, const GameState &state, const GameProgress &game)
{
    // With 4 plies followed, a page with 6 still matches if its first 4 are the same; a page with
    // 3 does not, since mid() then yields only 3. A side the page does not tell counts as
    // unchanged.
    return playsWhite(page).value_or(game.myWhite) == game.myWhite && state.moves.mid(0, game.ply()) == game.moves
           && (!game.finished || page.over);
}

} // namespace

ChessComLink::ChessComLink(Table &table, const GameContext &context, ChessComBridge &bridge)
    : m_table(table)
    , m_context(context)
    , m_bridge(bridge)
{
    // The bridge now holds a bare pointer to this object, which a copy or a move would leave
    // pointing at the old one.
    bridge.onState = std::bind_front(&ChessComLink::handleChessCom, this);
}

void ChessComLink::startChessComGame()
{
    if (m_context.settings.chessComMode() == ChessComMode::computer)
        startComputer();
    else if (m_bridge.state().loggedIn)
        startOnline();
    else
        m_bridge.offerLogin();
}

// The search runs on the page; its game is taken over like any other that shows up there.
void ChessComLink::startOnline()
{
    const TimeControl time = m_context.settings.chessComTime();
    const bool rated = m_context.settings.rated();
    m_context.log.info(
        (rated ? Tr::tr("chess.com: suche Gegner für %1, gewertet") : Tr::tr("chess.com: suche Gegner für %1"))
            .arg(time.label()));
    m_table.waitFor(GamePhase::seeking,
                    m_bridge.startOnline(time.minutes, time.increment, rated, [this](Result<void> searching) {
                        if (!searching)
                            m_table.fail(searching.error().message);
                    }));
}

void ChessComLink::startComputer()
{
    const QString bot = m_context.settings.chessComBot();
    // No task goes to the table here: the launch stays in m_launch, where handleChessCom() can ask
    // whether it is still pending.
    m_table.waitFor(GamePhase::starting);
    m_context.log.info(Tr::tr("chess.com: starte Partie gegen %1").arg(bot));
    const ChessComBridge::Side side = sideFor(m_context.settings.colorChoice());
    m_launch = m_bridge.startComputer(bot, side, [this, bot](Result<void> started) {
        if (started)
            awaitBotGame(bot);
        else
            m_table.fail(started.error().message);
    });
}

// A start cannot be called off, so it must not wait for ever for a game that the page claims but does not show.
void ChessComLink::awaitBotGame(const QString &bot)
{
    // States that came during the launch were ignored, so the current one is looked at now. Only
    // if the table is still waiting after that does the 10 s limit begin.
    handleChessCom(m_bridge.state());
    if (m_table.phase() != GamePhase::starting)
        return;
    const auto giveUp = [this, bot] { m_table.fail(ChessComBridge::startFailure(bot, "nostart")); };
    m_table.waitFor(GamePhase::starting, m_context.scheduler.after(botGamePatience, giveUp));
}

void ChessComLink::handleChessCom(const ChessComState &page)
{
    if (m_context.settings.platform() != GamePlatform::chesscom || m_launch.isPending())
        return;

    const auto *followed = m_table.game<ChessComGame>();
    const bool playing = followed && !followed->progress().finished;
    if (playing && !page.board) {
        m_context.log.info(Tr::tr("chess.com: Partie nicht mehr sichtbar"));
        return m_table.clear();
    }
    if (!playing && !isLive(page))
        return;

    // Games from a set-up position are not followed.
    if (!page.startFen.isEmpty()) {
        if (playing)
            m_table.clear();
        return;
    }

    const Result<GameState> state = gameStateOf(page);
    if (!state)
        return m_context.log.error(state.error().message);

    // The game behind `followed` may be gone after this, so it is looked up afresh below.
    if (followed && !stillShows(page, *state, followed->progress()))
        m_table.clear();
    // A game that is already over is not begun, or a result left standing on the page would come
    // back as a new game.
    if (!m_table.game() && isLive(page) && !page.over) {
        const bool myWhite = playsWhite(page).value_or(true);
        m_table.lastError.set({});
        m_table.begin(std::make_unique<ChessComGame>(m_context, m_bridge, myWhite, playerName(page, !myWhite)));
    }
    // A game begun just above gets this state at once, so one found in mid-play starts with its
    // moves and clocks. A finished game takes no more states.
    if (auto *game = m_table.game<ChessComGame>(); game && !game->progress().finished)
        game->follow(*state);
}
