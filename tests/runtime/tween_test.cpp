/*
 * Tests property tweens on display objects, stepped by hand in seconds or by a stage once per
 * frame. A tween started with to() eases a property from its current value to a target, after an
 * optional delay, and then calls its completion. The tests fix the rules callers build on: exact
 * end values, one tween per object and property, and no completion for a tween that is replaced or
 * whose object is destroyed.
 */
#include "runtime/tween.h"

#include <gtest/gtest.h>

#include "runtime/stage.h"

namespace rt {
namespace {

// One frame at 30 per second, here in seconds.
constexpr double kDt = 1.0 / 30;

TEST(Tween, EaseIsQuinticOut) {
    EXPECT_EQ(easeOutQuint(0), 0);
    EXPECT_EQ(easeOutQuint(1), 1);
    // The curve is 1 - (1 - t)^5, so halfway through the time about 97% of the distance is done.
    EXPECT_DOUBLE_EQ(easeOutQuint(0.5), 1 - 1.0 / 32);
}

TEST(Tween, RunsOnTimeEasesAndLandsExactlyOnTheTarget) {
    Tweens tweens;
    DisplayObject strip;
    strip.x = -1500;
    int completed = 0;
    tweens.to(strip, TweenProperty::X, 7, 1.5, {0, [&] { ++completed; }});
    double last = strip.x;
    // 1.5 s is 45 steps. The loop runs 44 of them, so the value must still be short of 7 and the
    // completion not yet called.
    for (int i = 1; i < 45; ++i) {
        tweens.step(kDt);
        EXPECT_GT(strip.x, last);
        EXPECT_LT(strip.x, 7);
        last = strip.x;
        if (i == 15) {
            // Step 15 is 0.5 s, a third of the duration. The distance from -1500 to 7 is 1507,
            // which puts x near -191.45.
            EXPECT_NEAR(strip.x, -1500 + 1507 * easeOutQuint(1.0 / 3), 1e-9);
        }
    }
    EXPECT_EQ(completed, 0);
    tweens.step(kDt);
    EXPECT_EQ(strip.x, 7);  // exactly, for chains that start from the end value
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(tweens.count(), 0u);
    tweens.step(kDt);
    EXPECT_EQ(completed, 1);
}

TEST(Tween, DelayWaitsAndStartsFromTheValueThen) {
    Tweens tweens;
    DisplayObject p;
    tweens.to(p, TweenProperty::Y, 100, 1, {0.5, nullptr});
    // Ten steps are 0.33 s, still inside the 0.5 s delay. The six further steps below reach 0.53
    // s, when the tween has just begun.
    for (int i = 0; i < 10; ++i) tweens.step(kDt);
    EXPECT_EQ(p.y, 0);
    p.y = 50;  // moved during the delay: the tween starts from here
    for (int i = 0; i < 6; ++i) tweens.step(kDt);
    EXPECT_GT(p.y, 50);
    EXPECT_LT(p.y, 100);
    for (int i = 0; i < 30; ++i) tweens.step(kDt);
    EXPECT_EQ(p.y, 100);
}

TEST(Tween, NewTweenOfAPropertyReplacesTheRunningOneOthersRunOn) {
    Tweens tweens;
    DisplayObject p;
    bool firstDone = false, yDone = false;
    tweens.to(p, TweenProperty::X, 207, 3, {0, [&] { firstDone = true; }});
    tweens.to(p, TweenProperty::Y, 10, 1, {0, [&] { yDone = true; }});
    for (int i = 0; i < 9; ++i) tweens.step(kDt);
    const double mid = p.x;
    // The target 7 lies behind the current x, so the new tween runs backwards from where the old
    // one had got to.
    tweens.to(p, TweenProperty::X, 7, 1);  // a corrective move
    EXPECT_EQ(tweens.count(), 2u);
    EXPECT_TRUE(tweens.runningOn(p, TweenProperty::X));
    // 100 steps last longer than the 3 s of the first tween, so its completion would show up if it
    // were still running.
    for (int i = 0; i < 100; ++i) tweens.step(kDt);
    EXPECT_EQ(p.x, 7);
    EXPECT_GT(mid, 7);
    EXPECT_FALSE(firstDone);
    EXPECT_TRUE(yDone);
    EXPECT_EQ(p.y, 10);
}

TEST(Tween, DestroyedPieceEndsItsTweenSilently) {
    Tweens tweens;
    auto p = std::make_unique<DisplayObject>();
    bool done = false;
    tweens.to(*p, TweenProperty::Alpha, 0, 1, {0, [&] { done = true; }});
    tweens.step(kDt);
    p.reset();
    for (int i = 0; i < 40; ++i) tweens.step(kDt);
    EXPECT_FALSE(done);
    EXPECT_EQ(tweens.count(), 0u);
}

TEST(Tween, CompletionCanChainFromTheExactEndValue) {
    Tweens tweens;
    DisplayObject strip;
    strip.y = 800;
    std::vector<double> starts;
    tweens.to(
        strip, TweenProperty::Y, 513, 0.5,
        {0, [&] {
             starts.push_back(strip.y);
             // The next tween of the same property is added from inside step(), while the finished
             // one is being completed. It starts from exactly 513.
             tweens.to(strip, TweenProperty::Y, 226, 0.5, {0, [&] { starts.push_back(strip.y); }});
         }});
    // Each leg takes 15 steps, so 40 are enough for both.
    for (int i = 0; i < 40; ++i) tweens.step(kDt);
    EXPECT_EQ(starts, (std::vector<double>{513, 226}));
}

TEST(Tween, FadeInGoesFromZeroToOneAndStageStepsTweensEachFrame) {
    Stage stage(100, 100);
    DisplayObject p;
    // A value other than 0 shows that fadeIn() resets alpha itself, before any frame has run.
    p.alpha = 0.7;
    stage.tweens().fadeIn(p, 0.5);
    EXPECT_EQ(p.alpha, 0);
    stage.frame();
    EXPECT_GT(p.alpha, 0);
    // With the frame above this makes 15, the full 0.5 s.
    for (int i = 0; i < 14; ++i) stage.frame();
    EXPECT_EQ(p.alpha, 1);
}

}  // namespace
}  // namespace rt
