#pragma once

#include "history/views/GameReplay.h"

#include <QWidget>

class Desktop;
class MoveTable;
class ReplayBoardColumn;
class ReplayMistakes;
class ReplayMoveCard;
class ReplaySummary;

/// One stored game, position by position, beginning with the first.
class GameReplayView : public QWidget
{
    Q_OBJECT

public:
    GameReplayView(const GameRecord &record, Desktop &desktop);

    const GameRecord &record() const { return m_replay.record(); }

    /// Another version of the same game; the position stays.
    void setRecord(const GameRecord &record);

    void setPracticeEnabled(bool enabled);

signals:
    void practiceRequested(int ply);

private:
    void refresh();
    void goTo(int ply);

    GameReplay m_replay;
    int m_ply = 0; ///< beyond the last position after a click on the curve of a game with an illegal move

    ReplayBoardColumn *m_boardColumn;
    ReplaySummary *m_summary;
    ReplayMoveCard *m_moveCard;
    ReplayMistakes *m_mistakes;
    MoveTable *m_moveList;
};
