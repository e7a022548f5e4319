#pragma once

#include "chess/Grid.h"

#include <QPainterPath>

/// The filled chess symbol of the piece's kind, or a question mark, as a shape at that font size. Its baseline is at
/// y = 0 and it is centred on x = 0. Being a shape, it never turns into a coloured emoji.
QPainterPath pieceShape(Piece piece, qreal fontSize);

/// Takes the pieces' outlines from their font, which is otherwise done by the first piece to be drawn. Any thread may
/// call it, once the application object exists.
void preparePieceOutlines();

/// Draws the piece on its square, from a cache of sharp images.
void paintPiece(QPainter &painter, const QRectF &square, Piece piece);

/// Starts drawing the images of every piece for squares of this size on other threads, so that the next board to be
/// painted finds them ready. Only the latest size is kept.
void preparePieces(qreal squareSide, qreal devicePixelRatio);
