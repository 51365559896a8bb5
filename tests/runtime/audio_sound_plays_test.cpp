// Handle rules shared by every sound backend.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/sound_plays.h"

namespace {

TEST(SoundPlays, HandlesOnOneSlotNeverMatchEachOther) {
    rt::SoundPlays plays;
    const rt::SoundChannel first = plays.begin(0);
    ASSERT_TRUE(plays.forget(first));
    const rt::SoundChannel second = plays.begin(0);
    EXPECT_EQ(second.slot, first.slot);
    EXPECT_NE(second.generation, first.generation);

    // The old handle reaches nothing: not the newer play, not a second time.
    EXPECT_FALSE(plays.forget(first));
    EXPECT_TRUE(plays.live(second));
    // A handle is its slot and generation together.
    EXPECT_FALSE(plays.live(rt::SoundChannel{1, second.generation}));
    EXPECT_FALSE(plays.forget(rt::SoundChannel{}));
}

TEST(SoundPlays, CompletionCallsEachNamedHandlerOnceInOrder) {
    rt::SoundPlays plays;
    const rt::SoundChannel channel = plays.begin(3);
    std::vector<std::string> calls;
    plays.addHandler(channel, "a", [&](rt::SoundChannel c) {
        EXPECT_EQ(c, channel);
        calls.push_back("a");
    });
    plays.addHandler(channel, "b", [&](rt::SoundChannel) { calls.push_back("b"); });
    plays.addHandler(channel, "a", [&](rt::SoundChannel) { calls.push_back("a again"); });
    plays.addHandler(channel, "c", [&](rt::SoundChannel) { calls.push_back("c"); });
    plays.removeHandler(channel, "c");
    plays.removeHandler(channel, "not attached");
    EXPECT_EQ(plays.handlerCount(channel), 2u);

    plays.complete(channel);
    plays.complete(channel);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(plays.live(channel));
    EXPECT_FALSE(plays.forget(channel));  // a finished play cannot be stopped
}

TEST(SoundPlays, StoppedPlayNeverCompletes) {
    rt::SoundPlays plays;
    const rt::SoundChannel channel = plays.begin(0);
    int calls = 0;
    plays.addHandler(channel, "h", [&](rt::SoundChannel) { ++calls; });
    ASSERT_TRUE(plays.forget(channel));
    plays.complete(channel);
    // Handlers attached after the end go nowhere.
    plays.addHandler(channel, "late", [&](rt::SoundChannel) { ++calls; });
    plays.complete(channel);
    EXPECT_EQ(calls, 0);
}

TEST(SoundPlays, HandlerMayReplayOnTheSameSlotAndDetachItself) {
    // The treatment loops do this: detach from the ended handle, play again.
    rt::SoundPlays plays;
    rt::SoundChannel current = plays.begin(0);
    int ends = 0;
    std::function<void(rt::SoundChannel)> loop = [&](rt::SoundChannel ended) {
        ++ends;
        plays.removeHandler(ended, "loop");
        current = plays.begin(0);
        plays.addHandler(current, "loop", loop);
    };
    plays.addHandler(current, "loop", loop);
    const rt::SoundChannel first = current;
    plays.complete(first);
    plays.complete(first);  // a late duplicate of the same end
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(plays.live(current));
    EXPECT_NE(current, first);
    EXPECT_EQ(plays.handlerCount(current), 1u);
    EXPECT_EQ(plays.size(), 1u);
}

}  // namespace
