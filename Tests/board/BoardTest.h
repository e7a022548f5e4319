#pragma once

#include "board/ChessnutProtocol.h"
#include "board/Hex.h"
#include "support/ChessHelpers.h"
#include "support/Testing.h"
#include "support/rigs/BoardRig.h"

using testing::ElementsAre;
using testing::IsEmpty;

struct BoardTest : testing::Test
{
    VirtualScheduler scheduler;
    BoardRig rig{scheduler};
    BoardManager &board = rig.manager;
    FakeCentral &central = rig.central;

    /// A standing link, with nothing logged or written yet.
    void connect()
    {
        rig.connect();
        takeLog();
        takeFrames();
    }

    /// The entries since the last call, as copied from the console but without their time.
    QStringList takeLog()
    {
        QStringList lines;
        for (const LogEntry &entry : board.log().entries())
            lines.append(entry.line().section(' ', 1));
        board.log().clear();
        return lines;
    }

    /// What was written since the last call.
    QStringList takeFrames()
    {
        QStringList frames;
        for (const FakeCentral::Write &write : std::exchange(central.writes, {})) {
            EXPECT_EQ(write.characteristic, QUuid("1b7e8272-2877-41c3-b46e-cf057c562023"));
            frames.append(Hex::string(write.value));
        }
        return frames;
    }
};
