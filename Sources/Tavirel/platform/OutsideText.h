#pragma once

#include <QString>

/// Names, titles and messages that come from outside the program, as they may be shown. Laying out a text takes time
/// in proportion to its length, and a name of a megabyte would hold up the window for minutes. So what reaches a label,
/// a tooltip, a window title or a screen reader is cut to a length that no real name or text comes near; what is
/// stored keeps the text as it came.
namespace OutsideText {

/// For a name or a title: a player, a board, a course, a line.
inline constexpr qsizetype nameLength = 200;

/// For a text of several lines: a course's explanation, a server's answer.
inline constexpr qsizetype paragraphLength = 4000;

/// The text, or as much of it as fits into `limit` characters with an ellipsis at the end.
QString shown(const QString &text, qsizetype limit = nameLength);

} // namespace OutsideText
