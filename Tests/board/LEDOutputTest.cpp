/*
 * Checks how the LED output shares the board's lights with manual changes. It skips frames that
 * change nothing, clears only a pattern it still owns, and blinks on virtual time.
 */
#include "board/LEDOutput.h"

#include "board/BoardTest.h"

namespace {

struct LEDOutputTest : BoardTest
{
    LEDOutputTest() { connect(); }

    LEDOutput output{board, scheduler};
};

} // namespace

TEST_F(LEDOutputTest, SendsOnlyWhatChanges)
{
    output.setLEDs(squares("e2 e4"));
    output.setLEDs(squares("e4 e2"));
    EXPECT_EQ(rig.lit(), squares("e2 e4"));
    EXPECT_EQ(rig.ledFrameCount(), 1);

    // A change from elsewhere makes the same squares worth sending again: frame two is this one,
    // three restores them, four clears.
    board.setAllLEDs(true);
    output.setLEDs(squares("e2 e4"));
    EXPECT_EQ(rig.lit(), squares("e2 e4"));

    output.setLEDs({});
    output.clearLEDs();
    EXPECT_THAT(rig.lit(), IsEmpty());
    EXPECT_EQ(rig.ledFrameCount(), 4);
}

TEST_F(LEDOutputTest, SwitchesOffOnlyWhatItHasLit)
{
    board.toggleLED(7, 0);
    output.clearLEDs();
    EXPECT_EQ(rig.lit(), squares("a1"));

    // Setting what is already lit still takes ownership.
    output.setLEDs(squares("a1"));
    output.clearLEDs();
    EXPECT_THAT(rig.lit(), IsEmpty());

    output.setLEDs(squares("e2 e4"));
    board.toggleLED(0, 7);
    EXPECT_FALSE(output.ownsLEDs());
    output.clearLEDs();
    EXPECT_EQ(rig.lit(), squares("e2 e4 h8")) << "they are no longer its own";
}

TEST_F(LEDOutputTest, BlinksBesideSteadySquaresUntilStopped)
{
    output.startBlink(squares("h8"), squares("h7"));
    scheduler.advance(100ms);
    // Replaces the first blink and its timing: phases last 450 ms from here, not from 100 ms
    // earlier.
    output.startBlink(squares("g1 f3 h3"), squares("f3"));
    for (const char *phase : {"g1 f3 h3", "g1 h3", "g1 f3 h3"}) {
        EXPECT_EQ(rig.lit(), squares(phase));
        scheduler.advance(449ms);
        EXPECT_EQ(rig.lit(), squares(phase));
        scheduler.advance(1ms);
    }
    EXPECT_TRUE(output.isBlinking());

    // Stopping leaves the steady squares lit.
    output.stopBlink();
    scheduler.advance(450ms);
    EXPECT_FALSE(output.isBlinking());
    EXPECT_EQ(rig.lit(), squares("g1 h3"));
}
