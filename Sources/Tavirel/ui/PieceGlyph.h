#pragma once

#include "chess/Grid.h"

#include <QPainterPath>

/// The filled chess symbol of the piece's kind, or a question mark, as a shape at that font size. Its baseline is at
/// y = 0 and it is centred on x = 0. Being a shape, it never turns into a coloured emoji.
QPainterPath pieceShape(Piece piece, qreal fontSize);

/// Draws the piece on its square, from a cache of sharp images.
void paintPiece(QPainter &painter, const QRectF &square, Piece piece);
