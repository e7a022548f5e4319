/*
 * Fixed tables from which the set-up panels and the settings take their choices.
 * SessionSettings.cpp starts the online times at 10+5, which each of the four time lists contains,
 * and accepts a stored local time only if aiTimeControls has it. An edit here can therefore change
 * which saved choices survive.
 */
#pragma once

#include "session/SessionTypes.h"

#include <array>

/// What the set-up panels offer, in the order of their pickers.
namespace Presets {

struct LichessBot
{
    const char *name;
    const char *info;
};

struct ChessComBot
{
    const char *name;
    int rating;
};

inline constexpr std::array lichessModes{GameMode::ai, GameMode::bot, GameMode::seek};

/// For the Lichess engine and for local games.
inline constexpr auto aiTimeControls =
    std::to_array<TimeControl>({{0, 0}, {5, 3}, {10, 0}, {10, 5}, {15, 10}, {30, 0}});
// Only aiTimeControls has {0, 0}; the other three lists offer no game without a clock.
inline constexpr auto seekTimeControls = std::to_array<TimeControl>({{10, 0}, {10, 5}, {15, 10}, {30, 0}, {30, 20}});
inline constexpr auto botTimeControls = std::to_array<TimeControl>({{3, 2}, {5, 3}, {10, 0}, {10, 5}, {15, 10}});
inline constexpr auto chessComTimeControls = std::to_array<TimeControl>({{3, 2}, {5, 0}, {10, 0}, {10, 5}, {15, 10}});

inline constexpr auto botPresets =
    std::to_array<LichessBot>({{"maia1", "Maia ~1100"}, {"maia5", "Maia ~1500"}, {"maia9", "Maia ~1900"}});

// The default setting names "Laura", as it names "maia9" from the list above, so a rename has to
// be made there too.
inline constexpr auto chessComBots = std::to_array<ChessComBot>({
    {"Martin", 200},   {"Juan", 400},   {"Oliver", 550}, {"Aron", 700},     {"Santiago", 850},
    {"Maria", 1000},   {"Laura", 1100}, {"Emir", 1200},  {"Nelson", 1300},  {"David", 1400},
    {"Antonio", 1500}, {"Pablo", 1600}, {"Jonas", 1700}, {"Lorenzo", 1800}, {"Xavier", 1900},
    {"Li", 2000},      {"Oscar", 2100}, {"Noam", 2200},  {"Francis", 2300}, {"Alexander", 2450},
});

} // namespace Presets
