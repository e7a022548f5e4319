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
    bool written(const QList<GameIndex::Entry> &entries) const
    {
        QList<GameSummary> games;
        for (const GameIndex::Entry &entry : entries)
            games << entry.game;
        return bool(GameIndex::write(file, "/games", games, [&](qsizetype index) { return entries[index].stamp; }));
    }

    /// Nothing if it does not count.
    std::optional<QList<GameIndex::Entry>> read(const QString &folder = "/games") const
    {
        QList<GameIndex::Entry> entries;
        if (!GameIndex::read(file, folder, [&](GameIndex::Entry &&entry) { entries << std::move(entry); }))
            return std::nullopt;
        return entries;
    }

    QTemporaryDir folder;
    QString file = folder.filePath("games.index");
};

TEST_F(Index, KeepsEverythingThatTheSummariesHold)
{
    const GameIndex::Entry named{
        .stamp = {.name = "plain.json"},
        .game = {.id = QUuid::createUuid(), .date = QDateTime::fromSecsSinceEpoch(0, Qt::UTC), .opponent = "Jörg"}};
    const GameIndex::Entry unusual = unusualEntry();
    GameIndex::Entry byItsID = unusual;
    byItsID.stamp.name.clear();
    byItsID.game.accuracy.reset();
    byItsID.game.opponent = "Ada";
    ASSERT_TRUE(written({unusual, byItsID, named}));
    const auto read = this->read();
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 3);
    for (qsizetype index = 0; const GameIndex::Entry &entry : {unusual, byItsID, named}) {
        EXPECT_EQ((*read)[index].stamp, entry.stamp);
        EXPECT_EQ((*read)[index].game, entry.game);
        ++index;
    }

    // The games against one opponent share the text of the name.
    EXPECT_TRUE((*read)[0].game.opponent.isSharedWith((*read)[2].game.opponent));
    EXPECT_FALSE(this->read("/elsewhere"));
}

TEST_F(Index, OneThatIsCutOffOrChangedDoesNotCount)
{
    QList<GameIndex::Entry> many;
    for (int game = 0; game < 20000; ++game)
        many << unusualEntry();
    ASSERT_TRUE(written(many));
    ASSERT_TRUE(read());
    // Larger than a part that is read at a time, so that damage far in is found too.
    const QByteArray whole = *Files::read(file);
    ASSERT_GT(whole.size(), 1 << 20);
    QByteArray changed = whole;
    changed[changed.size() - 100] = char(changed[changed.size() - 100] ^ 1);
    for (const QByteArray &damaged : {whole.left(whole.size() - 1), changed, whole + "x", QByteArray()}) {
        ASSERT_TRUE(Files::write(file, damaged));
        EXPECT_FALSE(read());
    }
}

// When this fails, the index keeps games otherwise than before: raise `GameIndex::formatVersion`, so that an index of
// the earlier kind is not read as one of this, and put the new version and checksum here.
TEST_F(Index, WhatItKeepsChangesOnlyWithItsVersion)
{
    ASSERT_TRUE(written({unusualEntry()}));
    const QByteArray checksum = QCryptographicHash::hash(*Files::read(file), QCryptographicHash::Sha1).toHex();
    EXPECT_EQ(std::pair(GameIndex::formatVersion, checksum.toStdString()),
              std::pair(3u, std::string("7691f8d274f262f1e16d8623da74e0a3bc6f6b16")));
}

} // namespace
