#include "history/GameIndex.h"

#include "platform/Files.h"

#include <QCryptographicHash>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

/// Every field far from its default, so that one that is not kept shows.
GameIndex::Entry unusualEntry()
{
    return {
        .stamp = {.name = "copy.json",
                  .type = FileStamp::Type::link,
                  .size = 4321,
                  .modified = 1'700'000'000'123'456'789,
                  .changed = 1'700'000'001'000'000'007,
                  .inode = 987'654'321},
        .game = {.id = QUuid("{6f1c2d3e-4b5a-4978-8c9d-0e1f2a3b4c5d}"),
                 .date = QDateTime(QDate(2025, 11, 30), QTime(23, 59, 58, 7), Qt::UTC),
                 .opponent = "Jörg",
                 .accuracy = 87.25,
                 .plies = 1234,
                 .inaccuracies = 5,
                 .mistakes = 6,
                 .blunders = 7,
                 .kind = GameRecord::Kind::lichess,
                 .outcome = GameRecord::Outcome::draw,
                 .myWhite = false,
                 .hasCompleteEvals = true},
    };
}

struct Index : testing::Test
{
    QList<GameIndex::Entry> writtenAndRead(const QList<GameIndex::Entry> &entries) const
    {
        EXPECT_TRUE(GameIndex::write(file, "/games", entries));
        return GameIndex::read(file, "/games");
    }

    QTemporaryDir folder;
    QString file = folder.filePath("games.index");
};

TEST_F(Index, KeepsEverythingThatTheSummariesHold)
{
    const GameIndex::Entry plain{
        .stamp = {.name = "plain.json"},
        .game = {.id = QUuid::createUuid(), .date = QDateTime::fromSecsSinceEpoch(0, Qt::UTC), .opponent = "Jörg"}};
    const GameIndex::Entry unusual = unusualEntry();
    // In the order of their names, whatever order they were written in.
    const auto read = writtenAndRead({plain, unusual});
    ASSERT_EQ(read.size(), 2);
    EXPECT_EQ(read[0].stamp, unusual.stamp);
    EXPECT_EQ(read[0].game, unusual.game);
    EXPECT_EQ(read[1].stamp, plain.stamp);
    EXPECT_EQ(read[1].game, plain.game);

    // The games against one opponent share the text of the name.
    EXPECT_TRUE(read[0].game.opponent.isSharedWith(read[1].game.opponent));
    EXPECT_TRUE(GameIndex::read(file, "/elsewhere").isEmpty());
}

// When this fails, the index keeps games otherwise than before: raise `GameIndex::formatVersion`, so that an index of
// the earlier kind is not read as one of this, and put the new version and checksum here.
TEST_F(Index, WhatItKeepsChangesOnlyWithItsVersion)
{
    ASSERT_TRUE(GameIndex::write(file, "/games", {unusualEntry()}));
    const QByteArray checksum = QCryptographicHash::hash(*Files::read(file), QCryptographicHash::Sha1).toHex();
    EXPECT_EQ(std::pair(GameIndex::formatVersion, checksum.toStdString()),
              std::pair(2u, std::string("57b6d5ffa323d0fb5eb35da2176b6f4daac7f176")));
}

} // namespace
