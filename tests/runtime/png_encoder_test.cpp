// LibpngEncoder's timing: slices per frame, completion on a later frame, one
// job at a time in order.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <vector>

#include "runtime/event_queue.h"
#include "runtime/libpng_encoder.h"

namespace {

using Clock = std::chrono::steady_clock;

// A clock that moves `tick` each time it is read; tick 0 freezes it.
struct SteppingClock {
    Clock::duration tick{};
    Clock::time_point now{};
    rt::LibpngEncoder::Now reader() {
        return [this] {
            now += tick;
            return now;
        };
    }
};

rt::Bitmap gradient(int w, int h) {
    rt::Bitmap b(w, h);
    for (std::size_t i = 0; i < b.pixels.size(); ++i)
        b.pixels[i] = static_cast<std::uint8_t>(i * 7);
    return b;
}

// The stage's order: events (completions among them) first, the encoder later.
struct Frames {
    rt::EventQueue queue;
    SteppingClock clock;
    rt::LibpngEncoder encoder{queue, rt::PngEncodeSettings{}, clock.reader()};
    void frame() {
        queue.drain();
        encoder.work();
    }
};

TEST(PngEncoder, completionIsRaisedOnALaterFrameThanStartAndOnlyOnce) {
    Frames f;
    f.frame();
    auto job = f.encoder.start(gradient(4, 3));  // in this frame's event phase
    int raised = 0;
    std::size_t bytesSeen = 0;
    job->onComplete([&] {
        ++raised;
        bytesSeen = job->output().size();
        job.reset();  // the listener may drop the last outside reference
    });
    f.encoder.work();  // same frame: the whole tiny file gets written...
    EXPECT_EQ(0, raised) << "...but the completion waits for the next event phase";
    f.frame();
    EXPECT_EQ(1, raised);
    EXPECT_GT(bytesSeen, 33u);  // more than signature and IHDR
    for (int k = 0; k < 3; ++k) f.frame();
    EXPECT_EQ(1, raised);
}

TEST(PngEncoder, jobsRunOneAtATimeFirstInFirstOut) {
    Frames f;
    auto first = f.encoder.start(gradient(8, 8));
    auto second = f.encoder.start(gradient(8, 8));
    std::vector<int> order;
    first->onComplete([&] { order.push_back(1); });
    second->onComplete([&] { order.push_back(2); });
    const std::size_t headerOnly = second->output().size();

    f.encoder.work();  // finishes the first, posts its completion
    f.encoder.work();  // not delivered yet: the second must not begin
    f.encoder.work();
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(headerOnly, second->output().size());
    EXPECT_EQ(2u, f.encoder.pendingJobs());

    f.queue.drain();
    EXPECT_EQ(std::vector<int>{1}, order);
    EXPECT_EQ(headerOnly, second->output().size());

    f.encoder.work();
    EXPECT_GT(second->output().size(), headerOnly);
    f.queue.drain();
    EXPECT_EQ((std::vector<int>{1, 2}), order);
    EXPECT_EQ(0u, f.encoder.pendingJobs());
    EXPECT_EQ(first->output(), second->output());
}

TEST(PngEncoder, aStartFromACompletionListenerWaitsItsTurn) {
    Frames f;
    auto first = f.encoder.start(gradient(2, 2));
    std::shared_ptr<rt::PngEncodeJob> second;
    bool secondDone = false;
    first->onComplete([&] {
        second = f.encoder.start(gradient(2, 2));
        second->onComplete([&] { secondDone = true; });
    });
    f.frame();
    f.frame();
    ASSERT_TRUE(second);
    EXPECT_FALSE(secondDone);
    f.frame();
    EXPECT_TRUE(secondDone);
}

TEST(PngEncoder, eachSliceStopsOnceItsBudgetIsSpentAndAlwaysWritesARow) {
    struct Case {
        const char* name;
        int fps;
        Clock::duration tick;
        int expectedSlices;  // for 20 rows
    };
    using std::chrono::milliseconds;
    const Case cases[] = {
        // 3 rows: a 4th, as costly as the others, would end past the budget.
        {"4 ms budget, 1 ms per row", 250, milliseconds(1), 7},
        {"budget smaller than a row", 1'000'000, milliseconds(1), 20},
        {"no time passes", 48, Clock::duration::zero(), 1},
        {"budget of 1/48 s, 7 ms per row", 48, milliseconds(7), 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Frames f;
        f.clock.tick = c.tick;
        auto job = f.encoder.start(gradient(16, 20));
        job->setTargetFps(c.fps);
        bool done = false;
        job->onComplete([&] { done = true; });
        int slices = 0;
        while (!done && slices < 100) {
            f.encoder.work();
            ++slices;
            f.queue.drain();
        }
        EXPECT_TRUE(done);
        EXPECT_EQ(c.expectedSlices, slices);
    }
}

TEST(PngEncoder, refusesATargetFrameRateThatIsNotPositive) {
    Frames f;
    auto job = f.encoder.start(gradient(2, 2));
    EXPECT_THROW(job->setTargetFps(0), std::invalid_argument);
    EXPECT_THROW(job->setTargetFps(-48), std::invalid_argument);
    EXPECT_NO_THROW(job->setTargetFps(48));
}

TEST(PngEncoder, aCompletionPostedBeforeTheEncoderIsGoneIsStillRaised) {
    rt::EventQueue queue;
    std::shared_ptr<rt::PngEncodeJob> job;
    bool raised = false;
    {
        rt::LibpngEncoder encoder(queue);
        job = encoder.start(gradient(3, 3));
        job->onComplete([&] { raised = true; });
        encoder.work();
    }
    queue.drain();
    EXPECT_TRUE(raised);
    EXPECT_GT(job->output().size(), 33u);
}

}  // namespace
