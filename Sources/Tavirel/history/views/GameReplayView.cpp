/*
 * Shows one replay in several parts and keeps them on the same ply. Choosing a ply in the board
 * column, the mistakes or the move table leads to goTo(), which stores it in m_ply and hands it to
 * the parts that depend on it. refresh() passes on a new record and then repeats goTo() with the
 * stored ply.
 */
#include "history/views/GameReplayView.h"

#include "history/views/ReplayBoardColumn.h"
#include "history/views/ReplayCards.h"
#include "history/views/SideColumn.h"
#include "ui/Layout.h"
#include "ui/MoveTable.h"

namespace {

constexpr int sideColumnWidth = 340;
constexpr int shortestMoveList = 150;

} // namespace

GameReplayView::GameReplayView(const GameRecord &record, Desktop &desktop)
    : m_replay(record)
    , m_boardColumn(new ReplayBoardColumn)
    , m_summary(new ReplaySummary(desktop))
    , m_moveCard(new ReplayMoveCard)
    , m_mistakes(new ReplayMistakes)
    , m_moveList(new MoveTable(MoveTable::Use::replay))
{
    m_moveList->setMinimumHeight(shortestMoveList);
    QLayout *cards = padded({0, 16, 16, 16}, column(12, {m_summary, m_moveCard, m_mistakes, grow(m_moveList)}));
    setLayout(row(0, {grow(m_boardColumn), new SideColumn(sideColumnWidth, cards)}));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    connect(m_boardColumn, &ReplayBoardColumn::plyChosen, this, &GameReplayView::goTo);
    connect(m_moveList, &MoveTable::plyChosen, this, &GameReplayView::goTo);
    connect(m_mistakes, &ReplayMistakes::jumpRequested, this, &GameReplayView::goTo);
    connect(m_mistakes, &ReplayMistakes::practiceRequested, this, &GameReplayView::practiceRequested);
    // Fills the parts for the first time, at ply 0.
    refresh();
}

void GameReplayView::setRecord(const GameRecord &record)
{
    if (record == m_replay.record())
        return;
    // Must come before refresh(), which takes the record and the moves from m_replay.
    m_replay = GameReplay(record);
    refresh();
}

void GameReplayView::setPracticeEnabled(bool enabled)
{
    m_mistakes->setPracticeEnabled(enabled);
}

void GameReplayView::refresh()
{
    m_summary->setRecord(record());
    m_mistakes->setReplay(m_replay);
    goTo(m_ply);
    keepTabOrder(m_mistakes, m_moveList);
}

void GameReplayView::goTo(int ply)
{
    m_ply = ply;
    m_boardColumn->setPosition(m_replay, ply);
    // Only the card gets a limited ply: with 30 legal moves and ply 35 it shows move 30, while the
    // board column and the move table receive 35.
    m_moveCard->setMove(m_replay, std::min(ply, m_replay.lastPly()));
    m_moveList->setMoves(m_replay.sans(), record().grades(), ply);
}
