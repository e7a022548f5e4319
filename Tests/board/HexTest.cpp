/*
 * Checks that loosely written hex text becomes bytes, and that one unreadable piece rejects the
 * whole text.
 */
#include "board/Hex.h"

#include "support/Testing.h"

TEST(Hex, ReadsWhatPeoplePaste)
{
    const std::pair<QString, QString> cases[] = {
        {"21 01 00", "21 01 00"},       {"[21; 01; 00]", "21 01 00"},
        {"210100", "21 01 00"},         {"0X0a", "0A"},
        {"0x29,0x01,0x00", "29 01 00"}, {"7", "07"},
        {"(1\t2\nfF)", "01 02 FF"},     {"0xabcdef 1", "AB CD EF 01"},
    };
    // A failed parse becomes empty text, which matches none of the expected values.
    for (const auto &[text, bytes] : cases)
        EXPECT_EQ(Hex::string(Hex::parse(text).value_or("")), bytes) << qPrintable(text);
}

TEST(Hex, OneBadPieceSpoilsTheWholeText)
{
    // Three digits are ambiguous, while a single one is a byte.
    for (const QString text : {"", " ,;", "abc", "0x", "xyz", "21-01", "21 0g", "0x0x21", "+1", "２１", "21\r"})
        EXPECT_EQ(Hex::parse(text), std::nullopt) << qPrintable(text);
}
