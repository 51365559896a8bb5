// The silent backend: no device, but plays end on time on the frame clock.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/event_queue.h"
#include "runtime/silent_audio.h"
#include "runtime/timer.h"

namespace {

// Supplies lengths from a table instead of sound files and counts the lookups, so a test can tell
// whether a length was read again. An unknown name throws, as a missing file would.
class TableLengths : public rt::SoundLengths {
public:
    explicit TableLengths(std::map<std::string, double> table) : table_(std::move(table)) {}
    double lengthMs(const std::string& name) override {
        ++reads;
        auto it = table_.find(name);
        if (it == table_.end()) throw rt::SoundError("no file sounds/" + name + ".ogg");
        return it->second;
    }
    int reads = 0;

private:
    std::map<std::string, double> table_;
};

class SilentAudioTest : public testing::Test {
protected:
    SilentAudioTest() {
        auto table = std::make_unique<TableLengths>(
            std::map<std::string, double>{{"click", 100}, {"loop", 1000}, {"empty", 0}});
        // The raw pointer is taken before ownership moves into the backend. It is valid only as
        // long as the backend lives and must not be used after audio.reset().
        lengths = table.get();
        audio = std::make_unique<rt::SilentAudio>(std::move(table), queue, clock);
    }

    // One frame's first two phases: events, then timers.
    void frame(double ms) {
        // Events go before timers, so a completion raised by a timer in this frame is delivered in
        // the next one.
        queue.drain();
        clock.advance(ms);
    }
    void runFor(double ms, double step = 10) {
        // The small tolerance guards against an extra frame from rounding when the steps add up to
        // slightly less than ms. A run of 50 takes five frames of 10.
        for (double t = 0; t < ms - 1e-9; t += step) frame(step);
    }

    // Counts completions of a handle.
    void count(rt::SoundChannel channel) {
        audio->addCompleteHandler(channel, "count",
                                  [this](rt::SoundChannel c) { ended.push_back(c); });
    }

    rt::EventQueue queue;
    rt::TimerClock clock;
    TableLengths* lengths = nullptr;
    // Declared after the queue and the clock it was built with, so it is destroyed before them.
    std::unique_ptr<rt::SilentAudio> audio;
    std::vector<rt::SoundChannel> ended;
};

TEST_F(SilentAudioTest, PlayEndsAfterLengthTimesPlaysThroughTheQueue) {
    const rt::Sound loop = audio->load("loop");
    struct Case {
        double startMs;
        int loops;
        double expectMs;
    };
    // The expected time is the length less the start, times the loops, with 0 loops counting as
    // one. The last case gives (1000 - 250) * 2 = 1500, so the start offset applies to every
    // repetition.
    for (const Case c :
         {Case{0, 0, 1000}, Case{0, 1, 1000}, Case{0, 3, 3000}, Case{250, 2, 1500}}) {
        SCOPED_TRACE("start " + std::to_string(c.startMs) + " loops " + std::to_string(c.loops));
        ended.clear();
        const rt::SoundChannel channel = audio->play(loop, c.startMs, c.loops);
        count(channel);
        // Stops one millisecond short of the end, which pins the duration from below; the single
        // millisecond after it pins it from above.
        clock.advance(c.expectMs - 1);
        queue.drain();
        EXPECT_TRUE(ended.empty());
        EXPECT_TRUE(audio->playing(channel));

        clock.advance(1);
        EXPECT_TRUE(ended.empty()) << "delivered only when the queue is drained";
        queue.drain();
        ASSERT_EQ(ended.size(), 1u);
        EXPECT_EQ(ended[0], channel);
        EXPECT_FALSE(audio->playing(channel));
        // Running on well past the end shows that a completion is not reported twice.
        runFor(5000);
        EXPECT_EQ(ended.size(), 1u);
    }
}

TEST_F(SilentAudioTest, StopEndsAPlayWithoutCompletionAndStaleHandlesReachNothing) {
    const rt::Sound click = audio->load("click");
    const rt::SoundChannel first = audio->play(click, 0, 1);
    count(first);
    // Half of the 100 ms sound has played, so its end is still ahead when it is stopped.
    runFor(50);
    audio->stop(first);
    runFor(500);
    EXPECT_TRUE(ended.empty());

    // The slot is free again: the next play takes it under a new generation.
    const rt::SoundChannel second = audio->play(click, 0, 1);
    EXPECT_EQ(second.slot, first.slot);
    count(second);
    // The old handle names the slot the second play now uses, and only the generation tells them
    // apart. If it were ignored, this would stop the second play and its completion would never
    // arrive.
    audio->stop(first);               // stale
    audio->stop(rt::SoundChannel{});  // idle
    runFor(200);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0], second);
    audio->stop(second);  // finished: nothing
}

TEST_F(SilentAudioTest, StopAfterTheEndButBeforeItsDeliveryCancelsTheCompletion) {
    const rt::SoundChannel channel = audio->play(audio->load("click"), 0, 1);
    count(channel);
    clock.advance(100);  // the end is queued, not yet delivered
    // The stop must also cancel an end that is already in the queue, or the handler would hear of
    // a sound the game has just stopped.
    audio->stop(channel);
    queue.drain();
    EXPECT_TRUE(ended.empty());
}

TEST_F(SilentAudioTest, EmptySoundEndsAtTheNextDeliveryNotInsidePlay) {
    // Five plays of length 0 still last 0 ms. The completion goes through the queue, so a handler
    // added after play() returns does not miss it.
    const rt::SoundChannel channel = audio->play(audio->load("empty"), 0, 5);
    count(channel);
    EXPECT_TRUE(ended.empty());
    queue.drain();
    EXPECT_EQ(ended.size(), 1u);
}

TEST_F(SilentAudioTest, OverlappingPlaysTakeTheirOwnSlots) {
    const rt::Sound click = audio->load("click");
    const rt::SoundChannel a = audio->play(click, 0, 1);
    const rt::SoundChannel b = audio->play(click, 0, 1);
    // Two plays of one sound need separate slots, so that each can be stopped and can complete on
    // its own.
    EXPECT_NE(a.slot, b.slot);
    count(a);
    count(b);
    runFor(200);
    EXPECT_EQ(ended.size(), 2u);
}

TEST_F(SilentAudioTest, LoadsEachAssetOnceAndNamesTheMissingFile) {
    const rt::Sound first = audio->load("loop");
    const rt::Sound again = audio->load("loop");
    EXPECT_EQ(first.id, again.id);
    // The second load returned the stored sound without another lookup.
    EXPECT_EQ(lengths->reads, 1);
    EXPECT_DOUBLE_EQ(audio->lengthMs(first), 1000);
    try {
        audio->load("nothere");
        FAIL() << "no error";
    } catch (const rt::SoundError& e) {
        EXPECT_NE(std::string(e.what()).find("sounds/nothere.ogg"), std::string::npos) << e.what();
    }
    // Playing a sound that was never loaded gives an idle handle instead of an error.
    EXPECT_TRUE(audio->play(rt::Sound{}, 0, 1).idle());
}

TEST_F(SilentAudioTest, StopFromAnotherTimersTickIsSafe) {
    // A game timer may stop a sound whose own end falls in the same advance.
    const rt::SoundChannel channel = audio->play(audio->load("click"), 0, 1);
    count(channel);
    // The timer's 100 ms equal the length of the click, so with steps of 10 both fall due in the
    // tenth frame. The stop comes before the next drain and the completion must not be heard.
    rt::Timer gameTimer(clock, 100, 1);
    gameTimer.setHandler([&] { audio->stop(channel); });
    gameTimer.start();
    runFor(300);
    EXPECT_TRUE(ended.empty());
}

TEST_F(SilentAudioTest, CompletionsQueuedBeforeDestructionAreDropped) {
    audio->play(audio->load("click"), 0, 1);
    clock.advance(200);
    // Makes sure a completion really is waiting; with an empty queue the drain below would prove
    // nothing.
    ASSERT_FALSE(queue.empty());
    audio.reset();
    queue.drain();  // must not reach the destroyed backend
}

TEST_F(SilentAudioTest, KeepsTheTransformClamped) {
    EXPECT_EQ(audio->volume(), 1);
    EXPECT_EQ(audio->pan(), 0);
    audio->setSoundTransform(0, 0);
    EXPECT_EQ(audio->volume(), 0);
    // Both values are out of range: a volume of 2 is cut to 1 and a pan of -3 to -1.
    audio->setSoundTransform(2, -3);
    EXPECT_EQ(audio->volume(), 1);
    EXPECT_EQ(audio->pan(), -1);
}

}  // namespace
