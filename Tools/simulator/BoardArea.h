#pragma once

#include "ui/BoardPainting.h"

#include <QWidget>

class SimulatedBoard;

/// The board in its frame, the tray of spare pieces below it, and the hand that moves between them. A click lifts a
/// piece and the next one sets it down; dragging does both.
class BoardArea : public QWidget
{
public:
    explicit BoardArea(SimulatedBoard &board);

    /// Empties the hand too.
    void setUp(const BoardGrid &pieces);

    /// Sits down on the other side of the table.
    void changeSeat();

    QSize sizeHint() const override { return {560, 620}; }
    QSize minimumSizeHint() const override { return {360, 400}; }

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct Hand
    {
        Piece piece = noPiece;
        std::optional<Square> origin; ///< none for the tray
    };

    QRectF frameRect() const;
    QRectF squaresRect() const;
    QRectF rectOf(Square square) const;
    QRectF trayRect() const;
    QRectF slotOf(Piece piece) const;
    std::optional<Square> squareUnder(QPointF point) const;

    void paintFrame(QPainter &painter) const;
    void paintSquare(QPainter &painter, Square square) const;
    void paintTray(QPainter &painter) const;
    int countInTray(Piece piece) const;

    void pickUp(QPointF point);
    void setDown(QPointF point);
    void putBack();
    void setHand(std::optional<Hand> hand);

    SimulatedBoard &m_board;
    bool m_blackSeat = false;
    std::optional<Hand> m_hand;
    QPointF m_pointer;
    std::optional<QPointF> m_dragStart;
};
