#pragma once

#include <QWidget>

class BoardManager;
class ChessBoardView;
class EvalBar;
class EvalCurve;
class Label;
class LichessController;
class PlayerBar;
class PreviewBar;
class StaticBoardView;

/// Where the parts of the board column lie when the board is as large as `room` allows.
struct BoardColumnLayout
{
    BoardColumnLayout(const QRect &room, bool withEvalBar, bool withCurve);

    QRect upperBar;
    QRect evalBar;
    QRect board;
    QRect lowerBar;
    QRect curve;
};

/// The board between the two players, with evaluation bar and curve in a training game. Its margins are its own, so
/// that the board's shadow has room.
class BoardColumn : public QWidget
{
public:
    BoardColumn(BoardManager &board, LichessController &session);

protected:
    void resizeEvent(QResizeEvent *) override;

private:
    void refresh();
    void refreshBars();
    void refreshBoard();
    void refreshEvaluation();
    void arrange();

    BoardManager &m_board;
    LichessController &m_session;

    PlayerBar *m_upperPlayer;
    EvalBar *m_evalBar;
    ChessBoardView *m_liveBoard;
    StaticBoardView *m_previewBoard;
    PreviewBar *m_previewBar;
    PlayerBar *m_lowerPlayer;
    Label *m_linkLine;
    EvalCurve *m_curve;
};
