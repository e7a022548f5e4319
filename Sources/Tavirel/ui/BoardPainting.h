#pragma once

#include "chess/Chess.h"

#include <QColor>
#include <QRectF>

#include <optional>

class QPainter;

/// Where the squares of a board lie on screen, measured from its top left corner.
struct BoardGeometry
{
    qreal side = 0;
    bool flipped = false; ///< Black at the bottom

    qreal squareSide() const { return side / 8; }
    int screenRow(Square square) const { return flipped ? 7 - rowOf(square) : rowOf(square); }
    int screenColumn(Square square) const { return flipped ? 7 - fileOf(square) : fileOf(square); }

    QRectF rectOf(Square square) const;
    QPointF centreOf(Square square) const { return rectOf(square).center(); }
    std::optional<Square> squareUnder(QPointF point) const;
};

/// All that a board can show.
struct BoardPicture
{
    BoardGrid grid;
    bool flipped = false;
    Squares lastMove;
    std::optional<ChessMove> greenArrow;
    std::optional<ChessMove> blueArrow;
    Squares pending;
    Squares hints;
    LEDGrid leds;
    std::optional<BoardGrid> expected; ///< squares on which `grid` differs from it are marked
    bool coordinates = false;

    bool operator==(const BoardPicture &) const = default;
};

inline constexpr int boardCornerRadius = 6;

void paintBoard(QPainter &painter, const BoardPicture &picture, qreal side);

void paintMoveArrow(QPainter &painter, QPointF from, QPointF to, qreal width, QColor colour);
