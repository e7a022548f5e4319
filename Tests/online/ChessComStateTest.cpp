/*
 * Feeds raw JSON and clock texts to the static parsers of ChessComState and checks what they make
 * of bad input: a bad field falls back alone, while a text that is no object or no clock gives
 * nullopt.
 */
#include "online/ChessComState.h"

#include "support/Testing.h"

TEST(ChessComState, aKeyOfTheWrongTypeFallsBackAlone)
{
    const auto state = ChessComState::fromJson(R"({"url": "u", "loggedIn": 1, "board": true, "playingAs": "2",
        "sans": ["e4", 5], "result": null, "white": "Erika", "whiteElo": 1200, "blackClock": "5:00"})");

    // Five keys fall back to their defaults here, sans as a whole because of the one number in it.
    EXPECT_EQ(state, (ChessComState{.url = "u", .board = true, .white = "Erika", .blackClock = "5:00"}));
    // An empty object still parses; had it not, the fallback's "none" would show.
    EXPECT_EQ(ChessComState::fromJson("{}").value_or(ChessComState{.result = "none"}).result, "*");
}

TEST(ChessComState, onlyAnObjectIsASnapshot)
{
    for (const char *json : {"[]", "\"text\"", "", "{\"url\": ", "<html>"})
        EXPECT_EQ(ChessComState::fromJson(json), std::nullopt) << json;
}

TEST(ChessComState, readsClocks)
{
    // The parts weigh 3600, 60 and 1 seconds, so 1:02:03 is 3600 + 120 + 3 = 3723 s. 1e16 is a
    // finite number, but its 1e19 ms exceed a qint64, which ends near 9.2e18.
    const std::pair<const char *, std::optional<qint64>> clocks[] = {
        {"5:00", 300'000},
        {"1:02:03", 3'723'000},
        {"0:09.5", 9'500},
        {"12.3", 12'300},
        {"4:58.2", 298'200},
        {"5 :\t07", 307'000},
        {":30", 30'000},
        {"1e1", 10'000},
        {"", {}},
        {"1:2:3:4", {}},
        {"5:xx", {}},
        {"5: ", {}},
        {"inf", {}},
        {"nan", {}},
        {"1e16", {}},
    };
    for (const auto &[text, milliseconds] : clocks)
        EXPECT_EQ(ChessComState::millis(text), milliseconds) << text;
}
