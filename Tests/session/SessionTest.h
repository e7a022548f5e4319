#pragma once

#include "support/Records.h"
#include "support/Testing.h"
#include "support/rigs/SessionRig.h"

using Kind = BoardSync::Kind;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

struct SessionTest : testing::Test, SessionRig
{
    /// The LEDs over one whole blink: those that stay on, and those that go on and off.
    std::pair<Squares, Squares> watchLEDs()
    {
        const Squares first = board.lit();
        wait(450ms);
        const Squares second = board.lit();
        Squares steady;
        Squares blinking;
        std::ranges::set_intersection(first, second, std::back_inserter(steady));
        std::ranges::set_symmetric_difference(first, second, std::back_inserter(blinking));
        return {steady, blinking};
    }

    static std::pair<Squares, Squares> leds(const QString &steady, const QString &blinking = {})
    {
        return {squares(steady), squares(blinking)};
    }
};
