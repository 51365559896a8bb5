/*
 * Tests repeating timers that a shared TimerClock drives. Time moves only when a test calls
 * advance() or lets a stage run a frame, so ticks can be pinned to exact frame numbers. The tests
 * cover the rhythm from start(), the ways a timer ends, and handlers that stop or destroy timers
 * while the clock is advancing.
 */
#include "runtime/timer.h"

#include <gtest/gtest.h>

#include "runtime/stage.h"

namespace rt {
namespace {

// One frame at 30 per second, in milliseconds. A 100 ms delay is thus three frames and a 300 ms
// delay nine.
constexpr double kFrame = 1000.0 / 30;

// Frames (1-based) in which the timer ticked over `frames` frames.
std::vector<int> tickFrames(TimerClock& clock, Timer& t, int frames) {
    std::vector<int> at;
    int frame = 0;
    // The handler refers to the locals at and frame, so callers let no further tick of t happen
    // after this returns.
    t.setHandler([&] { at.push_back(frame); });
    // The frame number is raised before the clock advances, so a tick inside that call records the
    // frame it belongs to.
    for (frame = 1; frame <= frames; ++frame) clock.advance(kFrame);
    return at;
}

TEST(Timer, TicksAtWholeMultiplesOfTheDelayAfterStart) {
    TimerClock clock;
    Timer t(clock, 300);
    // Were the delay counted from construction, these five frames would bring the first tick
    // forward from frame 9 to 4.
    for (int i = 0; i < 5; ++i) clock.advance(kFrame);  // started later: rhythm from start
    t.start();
    EXPECT_EQ(tickFrames(clock, t, 30), (std::vector<int>{9, 18, 27}));
    EXPECT_EQ(t.ticks(), 3);
}

TEST(Timer, StartWhileRunningKeepsTheRhythm) {
    TimerClock clock;
    Timer t(clock, 300);
    t.start();
    std::vector<int> at;
    int frame = 0;
    t.setHandler([&] { at.push_back(frame); });
    for (frame = 1; frame <= 20; ++frame) {
        // If start() reset the rhythm, the second call would push the first tick to frame 20.
        if (frame == 5 || frame == 12) t.start();
        clock.advance(kFrame);
    }
    EXPECT_EQ(at, (std::vector<int>{9, 18}));
}

TEST(Timer, StopsOnStopAtItsRepeatLimitAndWhenDestroyed) {
    TimerClock clock;
    Timer limited(clock, 100, 2);
    limited.start();
    EXPECT_EQ(tickFrames(clock, limited, 30), (std::vector<int>{3, 6}));
    EXPECT_FALSE(limited.running());

    Timer stopped(clock, 100);
    stopped.start();
    // Four frames are about 133 ms, so the timer is past its first due time when it is stopped.
    clock.advance(kFrame * 4);
    stopped.stop();
    EXPECT_TRUE(tickFrames(clock, stopped, 10).empty());

    int ticks = 0;
    auto gone = std::make_unique<Timer>(clock, 100);
    gone->setHandler([&] { ++ticks; });
    gone->start();
    gone.reset();
    clock.advance(1000);
    EXPECT_EQ(ticks, 0);
}

TEST(Timer, HandlerMayStopOrDestroyItsOwnTimerOrAnother) {
    TimerClock clock;
    auto self = std::make_unique<Timer>(clock, 100);
    auto other = std::make_unique<Timer>(clock, 100);
    Timer stopper(clock, 100);
    int selfTicks = 0, otherTicks = 0, stopperTicks = 0;
    self->setHandler([&] {
        ++selfTicks;
        // This destroys the timer and the handler that is running, so nothing may follow it here.
        // The clock has to go on without touching either.
        self.reset();  // destroyed inside its own tick
    });
    other->setHandler([&] { ++otherTicks; });
    stopper.setHandler([&] {
        ++stopperTicks;
        stopper.stop();
    });
    self->start();
    stopper.start();
    other->start();
    // One long advance: each timer would be due several times.
    clock.advance(1000);
    EXPECT_EQ(selfTicks, 1);
    EXPECT_EQ(stopperTicks, 1);
    // 1000 / 100 gives ten ticks, none lost although the two other timers drop out during the same
    // advance.
    EXPECT_EQ(otherTicks, 10);
    other->setHandler([&] { other.reset(); });
    clock.advance(100);
    EXPECT_EQ(other, nullptr);
}

TEST(Timer, StageAdvancesTheClockByOneFramePerFrame) {
    Stage stage(100, 100);
    Timer t(stage.timers(), 100);
    int ticks = 0;
    t.setHandler([&] { ++ticks; });
    t.start();
    for (int i = 0; i < 30; ++i) stage.frame();
    EXPECT_EQ(ticks, 10);
}

}  // namespace
}  // namespace rt
