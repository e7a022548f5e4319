#pragma once

#include "history/GameSummary.h"

/// With a full stop in every language, or a dash for a figure that is missing.
QString figureText(std::optional<double> value, int decimals);

/// "84 %"
QString percentText(std::optional<double> value);

/// "14. März 2026, 12:00", in local time.
QString dateText(const QDateTime &date);

/// Kind, date and number of full moves.
QString listCaption(const GameSummary &game);

/// The caption, then shorter forms of it for a narrow list: each keeps the number of moves, and gives up first the
/// time of day, then the kind, then the date.
QStringList listCaptions(const GameSummary &game);

/// The help that was taken, in a line that wraps only between the aids. Empty for any game but a training game.
QString aidsText(const GameRecord &record);
