#include "board/DeveloperLog.h"

#include "support/Testing.h"

TEST(DeveloperLog, KeepsTheLatestThreeThousandEntries)
{
    DeveloperLog log;
    for (int number = 1; number <= 3500; ++number)
        log.append({.text = QString::number(number)});

    EXPECT_EQ(log.rowCount(), 3000);
    EXPECT_EQ(log.entries().front().text, "501");
    EXPECT_EQ(log.entries().back().text, "3500");
}

TEST(DeveloperLog, KeepsNoEntryLongerThanAScreenLaysOutAtOnce)
{
    DeveloperLog log;
    for (int number = 0; number < 10; ++number)
        log.append({.text = "Gefunden: " + QString(1 << 20, u'W')});
    EXPECT_LT(log.asText().size(), 100'000);
    EXPECT_TRUE(log.entries().back().text.startsWith("Gefunden: WWW"));
}

TEST(DeveloperLog, IsCopiedAsLinesInLocalTime)
{
    DeveloperLog log;
    EXPECT_EQ(log.asText(), "");

    const QDateTime local(QDate(2026, 3, 14), QTime(14, 3, 7, 250));
    log.append({local.toOffsetFromUtc(5 * 3600 + 60), LogEntry::Kind::info, "BLE", "Suche gestartet"});
    log.append({local.addMSecs(755), LogEntry::Kind::rx, "%4", "01\n    FEN: %1"});
    EXPECT_EQ(log.asText(), "14:03:07.250 • [BLE] Suche gestartet\n14:03:08.005 ← [%4] 01\n    FEN: %1");
}
