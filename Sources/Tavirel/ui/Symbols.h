#pragma once

#include "ui/Theme.h"

#include <QIcon>
#include <QWidget>

enum class Symbol {
    arrowDownRight,
    arrowRight,
    arrowRightCircle,
    arrowRightCircleFilled,
    arrowUpRight,
    bolt,
    book,
    bookFilled,
    bulb,
    bulbFilled,
    check,
    checkCircleFilled,
    chequeredFlag,
    chessboard,
    chevronDown,
    chevronLeft,
    chevronRight,
    chevronUp,
    circle,
    circleHalf,
    clockAlert,
    compass,
    computer,
    copy,
    cross,
    crossCircle,
    crossCircleFilled,
    crossOctagonFilled,
    equalCircle,
    exclamationCircleFilled,
    exclamationOctagonFilled,
    flag,
    flip,
    folder,
    gear,
    globe,
    graduationCap,
    graduationCapFilled,
    grid,
    handPointingFilled,
    handRaised,
    handTap,
    handTapFilled,
    history,
    hourglass,
    infoCircleFilled,
    minus,
    more,
    person,
    personAlert,
    play,
    playCircle,
    playFilled,
    plus,
    processor,
    questionCircle,
    radio,
    radioOff,
    sendFilled,
    shield,
    shuffle,
    sliders,
    starFilled,
    stopCircle,
    timer,
    toEnd,
    toStart,
    trash,
    trend,
    undo,
    undoCircleFilled,
    warning,
    warningFilled,
};

/// Draws the symbol as large as fits, centred in `rect` and on whole device pixels.
void paintSymbol(QPainter &painter, const QRectF &rect, Symbol symbol, const QColor &colour);

/// Reads every symbol's drawing, which is otherwise done by its first paint. Any thread may call it, once the
/// application object exists.
void prepareSymbols();

/// For actions and tabs. The icon follows the appearance.
QIcon symbolIcon(Symbol symbol, Tint tint = Colour::primary);

/// A symbol on its own, in a square of fixed size. For a symbol with a text, see Label::setSymbol().
class SymbolView : public QWidget
{
public:
    explicit SymbolView(Symbol symbol, Tint tint = Colour::primary, int size = 16);

    void setSymbol(Symbol symbol, Tint tint);

    /// Shows a number in a circle, until the next setSymbol().
    void setNumber(int number, Tint tint);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    Symbol m_symbol;
    Tint m_tint;
    int m_size;
    QString m_number;
};
