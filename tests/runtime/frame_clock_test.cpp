/*
 * Checks what one stage frame consists of and the pieces that feed it: the pacer that turns clock
 * time into a number of frames, the queue that brings in posted work, and the recogniser that
 * turns a press and release into a swipe direction. Times are passed in as plain numbers, so no
 * test waits on a real clock.
 */
#include <gtest/gtest.h>

#include <thread>

#include "runtime/event_queue.h"
#include "runtime/gesture.h"
#include "runtime/stage.h"

namespace rt {
namespace {

using Log = std::vector<std::string>;

TEST(Frame, RunsItsPhasesInOrder) {
    Stage stage(100, 100);
    Log log;
    auto root = std::make_unique<Clip>(3);
    root->addFrameScript(2, [&] { log.push_back("script"); });
    root->play();
    stage.setRoot(std::move(root));
    Timer timer(stage.timers(), 10);
    timer.setHandler([&] {
        log.push_back("timer");
        timer.stop();
    });
    timer.start();
    DisplayObject piece;
    // A duration of 0 makes the tween finish in its first update, so its callback falls in the
    // same frame.
    stage.tweens().to(piece, TweenProperty::X, 1, 0, {0, [&] { log.push_back("tween"); }});
    stage.setWorkStep([&] { log.push_back("work"); });
    stage.queue().post([&] { log.push_back("event"); });
    stage.frame();
    EXPECT_EQ(log, (Log{"event", "timer", "script", "tween", "work"}));
    EXPECT_EQ(stage.frameCount(), 1);
}

TEST(FramePacer, RunsWholeFramesCatchesUpAtMostThreeAndDropsTheRest) {
    FramePacer pacer(10);
    // The first call only starts the schedule: one frame at once, the next due at 1010.
    EXPECT_EQ(pacer.framesDue(1000), 1);
    EXPECT_EQ(pacer.framesDue(1005), 0);
    EXPECT_EQ(pacer.framesDue(1010), 1);
    EXPECT_EQ(pacer.framesDue(1030), 2);
    EXPECT_EQ(pacer.framesDue(1500), FramePacer::kMaxCatchUp);  // 47 due: 3 run
    EXPECT_EQ(pacer.framesDue(1501), 0) << "the backlog was dropped";
    // Dropping the backlog keeps the 10 ms grid: the next frame is due at 1510, not 10 ms after
    // the last call.
    EXPECT_EQ(pacer.framesDue(1510), 1);
    EXPECT_DOUBLE_EQ(pacer.nextDueMs(), 1520);
}

TEST(EventQueue, DrainsInOrderIncludingItemsPostedMeanwhile) {
    EventQueue q;
    Log log;
    q.post([&] {
        log.push_back("a");
        // Posted while the queue is draining, so it lands behind "b" but still runs in the same
        // drain.
        q.post([&] { log.push_back("c"); });
    });
    q.post([&] { log.push_back("b"); });
    q.drain();
    EXPECT_EQ(log, (Log{"a", "b", "c"}));
    EXPECT_TRUE(q.empty());
}

TEST(EventQueue, PostsFromOtherThreadsAllArrive) {
    EventQueue q;
    int count = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            // count needs no lock: the posting threads only queue the increments, and drain() runs
            // them all on this thread after the joins.
            for (int i = 0; i < 1000; ++i) q.post([&] { ++count; });
        });
    }
    for (auto& t : threads) t.join();
    q.drain();
    EXPECT_EQ(count, 4000);
}

// A stroke's travel and duration with the expected result; ox and oy are the unit step of the
// swipe, both 0 when it is none.
struct StrokeCase {
    double dx, dy, ms;
    bool swipe;
    int ox, oy;
};

TEST(SwipeRecognizer, TellsSwipesFromTaps) {
    // The limits show in near pairs: 59 along the main axis is too short but 60 is enough, and 60
    // sideways on 100 is too slanted while 50 passes. 601 ms is too slow.
    const StrokeCase cases[] = {
        {100, 0, 200, true, 1, 0},   {-100, 10, 200, true, -1, 0}, {0, 80, 300, true, 0, 1},
        {5, -60, 100, true, 0, -1},  {59, 0, 100, false, 0, 0},    {100, 0, 601, false, 0, 0},
        {100, 60, 200, false, 0, 0}, {100, 50, 200, true, 1, 0},   {0, 0, 50, false, 0, 0},
    };
    for (const auto& c : cases) {
        SwipeRecognizer r;
        r.down(500, 300, 1000);
        const auto s = r.up(500 + c.dx, 300 + c.dy, 1000 + c.ms);
        EXPECT_EQ(s.recognised, c.swipe) << c.dx << "," << c.dy << " in " << c.ms;
        EXPECT_EQ(s.offsetX, c.ox) << c.dx << "," << c.dy;
        EXPECT_EQ(s.offsetY, c.oy) << c.dx << "," << c.dy;
    }
}

}  // namespace
}  // namespace rt
