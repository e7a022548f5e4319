#include "session/ChessComGame.h"

#include "platform/Tr.h"

namespace {

/// The page never says no to a move; it just does not make it.
constexpr auto moveCheckDelay = 4s;

} // namespace

ChessComGame::ChessComGame(const GameContext &context, ChessComBridge &bridge, bool myWhite, const QString &opponent)
    : Game(context, GamePlatform::chesscom, "chess.com", myWhite)
    , m_bridge(bridge)
{
    m_progress.setOpponentName(opponent);
}

void ChessComGame::begin()
{
    Game::begin();
    m_context.log.info(Tr::tr("chess.com: Partie erkannt, du spielst %1 gegen %2")
                           .arg(SessionLog::colour(m_progress.myWhite), m_progress.opponentName()));
    connect(&m_bridge, &ChessComBridge::changed, this, &ChessComGame::watchPage);
    watchPage();
}

// While the page is silent, neither the opponent's move nor the clocks nor the end of the game can arrive. The bridge
// tells when the silence ends; when it begins, this looks itself.
void ChessComGame::watchPage()
{
    if (m_progress.linkLost != m_bridge.isSilent()) {
        m_progress.linkLost = m_bridge.isSilent();
        if (m_progress.linkLost)
            m_context.log.error(Tr::tr("chess.com: Seite antwortet nicht"));
        else
            m_context.log.info(Tr::tr("chess.com: Seite antwortet wieder"));
        publish();
    }
    if (m_progress.linkLost || m_progress.finished)
        return m_pageWatch.cancel();
    m_pageWatch =
        m_context.scheduler.after(ChessComBridge::longestSilence - m_bridge.silence(), [this] { watchPage(); });
}

void ChessComGame::follow(const GameState &state)
{
    if (state.moves != m_progress.moves || state.status != m_progress.status)
        return handleState(state);

    // In time trouble the page's clock ticks faster than a move settles, so a tick must not read the board afresh.
    takeClocks(state);
    syncClock(false);
    publish();
}

void ChessComGame::send(ChessMove move)
{
    const QString san = m_progress.position.san(move);
    m_context.log.info(Tr::tr("chess.com: Zug %1").arg(move.uci()));
    awaitConfirmation(san);
    m_bridge.move(move.uci());

    m_moveCheck = m_context.scheduler.after(moveCheckDelay, [this, san, board = asRead(m_context.board.board())] {
        m_rejected = board;
        m_context.log.error(Tr::tr("chess.com hat %1 nicht übernommen").arg(san));
        moveWasRefused();
    });
}

void ChessComGame::readBoard(const BoardGrid &physical)
{
    // The page may also have taken the move late.
    if (physical != m_rejected || physical == m_progress.position.grid() || m_progress.pendingOpponent) {
        m_rejected.reset();
        return Game::readBoard(physical);
    }
    m_progress.sync = {BoardSync::Kind::hint,
                       Tr::tr("chess.com hat den Zug nicht übernommen – stell ihn zurück und zieh noch einmal")};
}

void ChessComGame::abort()
{
    chessComAction(ChessComBridge::Action::abort, Tr::tr("Abbrechen", "abort a game"));
}

void ChessComGame::resign()
{
    chessComAction(ChessComBridge::Action::resign, Tr::tr("Aufgeben"));
}

void ChessComGame::offerDraw()
{
    chessComAction(ChessComBridge::Action::draw, Tr::tr("Remis anbieten"));
}

void ChessComGame::chessComAction(ChessComBridge::Action kind, const QString &label)
{
    m_actions.add(m_bridge.action(kind, [this, label](Result<void> pressed) {
        if (pressed)
            m_context.log.info(Tr::tr("chess.com: %1").arg(label));
        else
            emit failed(Tr::tr("%1 auf chess.com nicht möglich – Knopf auf der Seite nicht gefunden.").arg(label));
    }));
}
