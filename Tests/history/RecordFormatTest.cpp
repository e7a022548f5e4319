/*
 * Holds one game both as stored JSON and as a record, and checks that encoding and decoding lead
 * from one to the other. The tests for bad or unusual input change one spot of the stored text and
 * decode the result, which gives either a whole record or nothing.
 */
#include "history/RecordFormat.h"

#include "support/Records.h"
#include "support/Testing.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Also the expected output of the encoder apart from white space, so the order of the members, the
// upper-case ID and the escaped slashes matter.
const QByteArray storedGame = R"({
    "bestMoveHints": 4, "date": "2026-03-14T11:00:05Z", "engineKey": "maia:1500",
    "evals": [ null, { "label": "½", "share": 0.5 }, { "best": "g1f3", "label": "+0.3", "share": 0.5275878 } ],
    "id": "0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D", "kind": "lichess", "lichessID": "q7ZvsdUF", "moveHints": 3,
    "moves": [ "e2e4", "e7e5" ], "myWhite": false, "opponent": "Jörg", "result": "1\/2-1\/2", "retries": 2,
    "status": "draw", "takebacks": 1
})";

GameRecord theGame()
{
    // The date is given an hour ahead of UTC on purpose: 12:00:05 at +01:00 is the same moment as
    // the stored 11:00:05Z, and dates compare by moment.
    return {
        .id = QUuid("0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d"),
        .date = QDateTime(QDate(2026, 3, 14), QTime(12, 0, 5), Qt::OffsetFromUTC, 3600),
        .kind = GameRecord::Kind::lichess,
        .engineKey = "maia:1500",
        .opponent = "Jörg",
        .lichessID = "q7ZvsdUF",
        .myWhite = false,
        .result = "1/2-1/2",
        .status = "draw",
        .moves = {"e2e4", "e7e5"},
        .evals = {std::nullopt, PositionEval{0.5, "½"}, PositionEval{0.5275878, "+0.3", "g1f3"}},
        .takebacks = 1,
        .retries = 2,
        .moveHints = 3,
        .bestMoveHints = 4,
    };
}

std::optional<GameRecord> decodedWith(const QByteArray &original, const QByteArray &replacement)
{
    // Without this check, a pattern that no longer occurs in the text would leave it whole, and
    // the test would try nothing.
    EXPECT_TRUE(storedGame.contains(original));
    return RecordDecoder().decode(QByteArray(storedGame).replace(original, replacement));
}

TEST(RecordFormat, WritesAndReadsEveryField)
{
    GameRecord record = theGame();
    EXPECT_EQ(RecordDecoder().decode(storedGame), record);

    // Fractions of a second are cut off, not rounded: 5.9 seconds are still written as 05.
    record.date = record.date.addMSecs(900);
    EXPECT_EQ(encodeRecord(record).simplified(), storedGame.simplified());

    // A missing ID leaves the member out instead of writing null, though null is read as missing
    // too.
    record.lichessID.reset();
    EXPECT_FALSE(encodeRecord(record).contains("lichessID"));
}

TEST(RecordFormat, ReadsWhatOtherWritersMayLeave)
{
    EXPECT_EQ(decodedWith("\\/", "/"), theGame());
    EXPECT_EQ(decodedWith("0A1B2C3D", "0a1b2c3d"), theGame());
    EXPECT_EQ(decodedWith(R"("label": "½")", R"("label": "½", "best": null, "depth": 20)"), theGame());

    GameRecord local = theGame();
    local.lichessID.reset();
    EXPECT_EQ(decodedWith(R"("q7ZvsdUF")", "null"), local);
}

TEST(RecordFormat, EveryMemberButTheLichessIDIsRequired)
{
    // One decoder serves the whole loop, so a file that fails must not affect the next one.
    RecordDecoder decoder;
    const QJsonObject whole = QJsonDocument::fromJson(storedGame).object();
    for (const QString &key : whole.keys()) {
        QJsonObject object = whole;
        object.remove(key);
        EXPECT_EQ(decoder.decode(QJsonDocument(object).toJson()).has_value(), key == "lichessID") << qPrintable(key);
        // Puts the member back with a type that fits none of them. Here even the optional ID
        // fails: it may be absent, but not wrong.
        object[key] = QJsonObject();
        EXPECT_FALSE(decoder.decode(QJsonDocument(object).toJson())) << qPrintable(key);
    }
}

TEST(RecordFormat, OneBadValueSpoilsTheFile)
{
    // Among these are a fraction and a number too large for a count, a date without time or zone,
    // and a day that does not exist. The last pair cuts off the closing brace. The space after 0.5
    // in one pattern keeps it from matching 0.5275878.
    const std::pair<QByteArray, QByteArray> damages[] = {
        {R"("retries": 2)", R"("retries": 2.5)"},
        {R"("retries": 2)", R"("retries": 1e30)"},
        {R"("lichess",)", R"("chesscom",)"},
        {"9E0F1A2B3C4D", "9E0F1A2B3C4"},
        {"T11:00:05Z", ""},
        {"05Z", "05"},
        {"2026-03-14", "2026-02-30"},
        {R"("e7e5")", "5"},
        {"[ null", "[ 0.5"},
        {R"("label": "½", )", ""},
        {R"("share": 0.5 )", R"("share": "0.5" )"},
        {R"("g1f3")", "true"},
        {"1\n}", "1"},
    };
    for (const auto &[original, replacement] : damages)
        EXPECT_EQ(decodedWith(original, replacement), std::nullopt) << original.toStdString();
}

} // namespace
