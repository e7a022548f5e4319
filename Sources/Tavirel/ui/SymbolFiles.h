/*
 * Maps each symbol to the bare name of its SVG file, with no folder in front, because drawingOf()
 * in Symbols.cpp puts the resource prefix ":/symbols/" before it. Being constexpr, the function is
 * also implicitly inline, so several sources can include this header. The switch has no default,
 * which lets a compiler that checks switches over enums warn when a new symbol has no case; such a
 * symbol would fall through to the return at the end.
 */
#pragma once

#include "ui/Symbols.h"

/// The drawing of each symbol: one of ours in symbols/, or else one of Bootstrap Icons.
/// The build reads the names from this table and compiles in those files only.
constexpr const char *symbolFile(Symbol symbol)
{
    // clang-format off
    switch (symbol) {
    case Symbol::arrowDownRight: return "arrow-down-right.svg";
    case Symbol::arrowRight: return "arrow-right.svg";
    case Symbol::arrowRightCircle: return "arrow-right-circle.svg";
    case Symbol::arrowRightCircleFilled: return "arrow-right-circle-fill.svg";
    case Symbol::arrowUpRight: return "arrow-up-right.svg";
    // Symbol names and file names are independent: bolt is drawn by lightning-charge.svg, and
    // computer further down by display.svg. A symbol gets another drawing by changing its file
    // name here, without touching the code that paints it.
    case Symbol::bolt: return "lightning-charge.svg";
    case Symbol::book: return "book.svg";
    case Symbol::bookFilled: return "book-fill.svg";
    case Symbol::bulb: return "lightbulb.svg";
    case Symbol::bulbFilled: return "lightbulb-fill.svg";
    // check, cross, minus and plus all take the "-lg" drawings, so they should be changed together
    // to keep matching.
    case Symbol::check: return "check-lg.svg";
    case Symbol::checkCircleFilled: return "check-circle-fill.svg";
    case Symbol::chequeredFlag: return "chequered-flag.svg";
    case Symbol::chessboard: return "chessboard.svg";
    case Symbol::chevronDown: return "chevron-down.svg";
    case Symbol::chevronLeft: return "chevron-left.svg";
    case Symbol::chevronRight: return "chevron-right.svg";
    case Symbol::chevronUp: return "chevron-up.svg";
    // Also the ring around a number: SymbolView::setNumber() shows this symbol and paints the
    // digits over its middle, so the drawing has to stay empty there.
    case Symbol::circle: return "circle.svg";
    case Symbol::circleHalf: return "circle-half.svg";
    case Symbol::clockAlert: return "clock-alert.svg";
    case Symbol::compass: return "compass.svg";
    case Symbol::computer: return "display.svg";
    case Symbol::copy: return "files.svg";
    case Symbol::cross: return "x-lg.svg";
    case Symbol::crossCircle: return "x-circle.svg";
    case Symbol::crossCircleFilled: return "x-circle-fill.svg";
    case Symbol::crossOctagonFilled: return "x-octagon-fill.svg";
    case Symbol::equalCircle: return "equal-circle.svg";
    case Symbol::exclamationCircleFilled: return "exclamation-circle-fill.svg";
    case Symbol::exclamationOctagonFilled: return "exclamation-octagon-fill.svg";
    case Symbol::flag: return "flag.svg";
    case Symbol::flip: return "arrow-down-up.svg";
    case Symbol::folder: return "folder2.svg";
    case Symbol::gear: return "gear.svg";
    case Symbol::globe: return "globe2.svg";
    case Symbol::graduationCap: return "mortarboard.svg";
    case Symbol::graduationCapFilled: return "mortarboard-fill.svg";
    case Symbol::grid: return "grid-3x3.svg";
    // Not the filled form of handTap: this one is the hand with the thumb, while handTapFilled
    // uses hand-index-fill.svg.
    case Symbol::handPointingFilled: return "hand-index-thumb-fill.svg";
    case Symbol::handRaised: return "hand-raised.svg";
    case Symbol::handTap: return "hand-index.svg";
    case Symbol::handTapFilled: return "hand-index-fill.svg";
    case Symbol::history: return "clock-history.svg";
    case Symbol::hourglass: return "hourglass-split.svg";
    case Symbol::infoCircleFilled: return "info-circle-fill.svg";
    case Symbol::minus: return "dash-lg.svg";
    case Symbol::more: return "more-circle.svg";
    case Symbol::person: return "person-circle.svg";
    case Symbol::personAlert: return "person-exclamation.svg";
    case Symbol::play: return "play.svg";
    case Symbol::playCircle: return "play-circle.svg";
    case Symbol::playFilled: return "play-fill.svg";
    case Symbol::plus: return "plus-lg.svg";
    case Symbol::processor: return "cpu.svg";
    case Symbol::questionCircle: return "question-circle.svg";
    case Symbol::radio: return "broadcast.svg";
    case Symbol::radioOff: return "broadcast-off.svg";
    case Symbol::sendFilled: return "send-fill.svg";
    case Symbol::shield: return "shield.svg";
    case Symbol::shuffle: return "shuffle.svg";
    case Symbol::sliders: return "sliders.svg";
    case Symbol::starFilled: return "star-fill.svg";
    case Symbol::stopCircle: return "stop-circle.svg";
    case Symbol::timer: return "stopwatch.svg";
    // toEnd and toStart use filled drawings although their names do not say so, unlike play, which
    // has playFilled beside it.
    case Symbol::toEnd: return "skip-end-fill.svg";
    case Symbol::toStart: return "skip-start-fill.svg";
    case Symbol::trash: return "trash3.svg";
    case Symbol::trend: return "graph-up-arrow.svg";
    case Symbol::undo: return "undo.svg";
    case Symbol::undoCircleFilled: return "undo-circle-fill.svg";
    case Symbol::warning: return "exclamation-triangle.svg";
    // The last symbol of the enum, where prepareSymbols() stops. One added after it would still
    // paint, but would be read only when first painted.
    case Symbol::warningFilled: return "exclamation-triangle-fill.svg";
    }
    // clang-format on
    return "";
}
