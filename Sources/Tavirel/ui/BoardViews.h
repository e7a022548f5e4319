#pragma once

#include "ui/BoardPainting.h"

#include <QWidget>

#include <functional>

class BoardManager;

/// A board with its shadow. The widget is exactly the board; the shadow falls into its parent's margins.
class BoardView : public QWidget
{
public:
    /// Draws over the board, in its coordinates: marks of your own, or arrows with paintMoveArrow().
    using Decoration = std::function<void(QPainter &, const BoardGeometry &)>;

    /// The least that a page leaves its board.
    static constexpr int smallestSide = 200;

    /// Fixes the size. Call it from the resizeEvent() of the widget that measures the room.
    void setSide(int side);

    /// Call update() when what it draws has changed.
    void setDecoration(Decoration decoration);

    const BoardPicture &picture() const { return m_picture; }
    BoardGeometry squares() const;

protected:
    BoardView();

    void setPicture(const BoardPicture &picture);
    void resizeEvent(QResizeEvent *) override;
    void paintEvent(QPaintEvent *) override;

private:
    BoardPicture m_picture;
    Decoration m_decoration;
};

/// A given position, with the last move tinted and at most one green arrow.
class StaticBoardView : public BoardView
{
public:
    void setPosition(const BoardGrid &grid, bool flipped, const Squares &lastMove = {},
                     std::optional<ChessMove> arrow = {});
};

/// The physical board as it stands, with its LEDs and the overlay, turned as `board.viewFlipped` says. Until the board
/// has reported its pieces it shows the position that the overlay expects, if any, and marks nothing.
class ChessBoardView : public BoardView
{
public:
    enum class Clicks { ignored, toggleLEDs };

    explicit ChessBoardView(BoardManager &board, Clicks clicks = Clicks::ignored);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void refresh();
    void toggleLED(Square square);

    BoardManager &m_board;
    Clicks m_clicks;
    Square m_cursor = 0; ///< the square that the keyboard is on
};
