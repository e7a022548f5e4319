#pragma once

#include <QKeySequence>

/// The keys of those menu commands that a hover help names too.
namespace GameShortcuts {

inline constexpr QKeyCombination flipView = Qt::CTRL | Qt::Key_R;
inline constexpr QKeyCombination endGame = Qt::CTRL | Qt::Key_Period;
inline constexpr QKeyCombination copyPGN(Qt::CTRL | Qt::SHIFT, Qt::Key_C);

inline QString text(QKeyCombination keys)
{
    return QKeySequence(keys).toString(QKeySequence::NativeText);
}

} // namespace GameShortcuts
