#pragma once

#include "ui/Theme.h"

#include <QPainter>
#include <QPainterPath>

class QThreadPool;

/// A corner radius that rounds the short sides completely.
inline constexpr qreal capsule = 1000;

/// Of buttons, fields and pickers, whether we draw them or Qt does.
inline constexpr int controlHeight = 28;
inline constexpr int controlRadius = 7;

/// The opacity of a control that cannot be used.
inline constexpr qreal disabledOpacity = 0.45;

/// A rectangle whose corners run smoothly into its sides.
QPainterPath roundedShape(const QRectF &rect, qreal radius);

void fillRounded(QPainter &painter, const QRectF &rect, qreal radius, const QColor &colour);

/// The line lies inside `rect`.
void strokeRounded(QPainter &painter, const QRectF &rect, qreal radius, const QColor &colour, qreal width = 1);

/// The soft shadow of a rounded rectangle. It is drawn in layers, so cache it if it is large.
void paintShadow(QPainter &painter, const QRectF &rect, qreal radius, qreal blur, const QColor &colour);

/// The white or black dot that stands for a player's colour.
void paintSideDot(QPainter &painter, const QRectF &rect, bool white);

/// The face of a button or picker, and the shade over it while it is pointed at or held down.
void paintControlFace(QPainter &painter, const QRectF &rect, qreal radius);
void paintPointerFeedback(QPainter &painter, const QRectF &rect, qreal radius, bool hovered, bool pressed);

/// Whether `widget` has the focus and the user is moving it by keyboard.
bool showsFocus(const QWidget *widget);
void paintFocusRing(QPainter &painter, const QRectF &rect, qreal radius);

/// Draws each pixel of `pixmap` on exactly one pixel of the device.
void paintSharp(QPainter &painter, QPointF centre, const QPixmap &pixmap);

/// `from` at a share of 0, `to` at 1.
QColor mixed(const QColor &from, const QColor &to, float share);

QRectF centredSquare(QPointF centre, qreal side);
QPixmap transparentPixmap(QSize size, qreal devicePixelRatio);

/// Threads that draw images ahead of the paint that shows them. They are not Qt's global pool: Qt's painting splits
/// large fills across that pool and waits for every part, so the window's paint would wait behind them.
QThreadPool &aheadPainters();
