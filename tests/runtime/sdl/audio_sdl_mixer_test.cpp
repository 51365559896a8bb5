// SdlAudio on SDL's disk driver, which writes the mixed output to a file:
// what a play sounds like is read back from there.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <thread>

#include "runtime/event_queue.h"
#include "runtime/sdl/sdl_audio.h"
#include "tests/runtime/sdl/audio_test_files.h"

namespace {

using audiotest::ScopedEnv;

constexpr int kLoud = 8000;
constexpr int kFrameBytes = 4;  // 16-bit stereo
// What may be mixed but not yet in the file when the test acts: the buffer
// being mixed and what the file's stdio buffer holds, with room to spare.
constexpr std::uintmax_t kLagBytes = 6 * 1024 * kFrameBytes;
constexpr double kFramesPerMs = 44.1;

struct Level {
    int left = 0;
    int right = 0;
    long loudFrames = 0;  // frames with a sample above a quarter of kLoud
    long quietestLoud = 1 << 20;
};

class DiskAudioTest : public testing::Test {
protected:
    DiskAudioTest()
        : output_(folder_.path() / "out.raw"),
          driver_("SDL_AUDIODRIVER", "disk"),
          file_("SDL_DISKAUDIOFILE", output_.string()),
          // Each 23 ms buffer is written after 4 ms: the test runs ~6x real time.
          delay_("SDL_DISKAUDIODELAY", "4") {
        audiotest::writeWav(folder_.path() / "short.wav", {{300, kLoud}});
        audiotest::writeWav(folder_.path() / "steps.wav", {{150, kLoud / 2}, {150, kLoud * 3 / 2}});
        audio_ = std::make_unique<rt::SdlAudio>(folder_.path().string(), queue_);
    }

    std::uintmax_t outputSize() const {
        std::error_code error;
        const auto size = std::filesystem::file_size(output_, error);
        return error ? 0 : size;
    }

    // Waits, without delivering anything, until pred() holds; false on time-out.
    bool waitUntil(const std::function<bool()>& pred, double seconds = 20) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!pred()) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Waits until the output has grown by that many ms of sound.
    bool waitForOutput(double ms) {
        const std::uintmax_t target =
            outputSize() + static_cast<std::uintmax_t>(ms * kFramesPerMs) * kFrameBytes;
        return waitUntil([&] { return outputSize() >= target; });
    }

    // Peaks and loud frames of the output from byte `from` to its current end.
    Level level(std::uintmax_t from = 0) const {
        std::ifstream in(output_, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(from / kFrameBytes * kFrameBytes));
        Level result;
        std::int16_t frame[2];
        while (in.read(reinterpret_cast<char*>(frame), sizeof frame)) {
            const int l = std::abs(frame[0]), r = std::abs(frame[1]);
            result.left = std::max(result.left, l);
            result.right = std::max(result.right, r);
            const int loudest = std::max(l, r);
            if (loudest > kLoud / 4) {
                ++result.loudFrames;
                result.quietestLoud = std::min<long>(result.quietestLoud, loudest);
            }
        }
        return result;
    }

    void count(rt::SoundChannel channel) {
        audio_->addCompleteHandler(channel, "count",
                                   [this](rt::SoundChannel c) { ended_.push_back(c); });
    }

    audiotest::TempFolder folder_;
    std::filesystem::path output_;
    ScopedEnv driver_, file_, delay_;
    rt::EventQueue queue_;
    std::unique_ptr<rt::SdlAudio> audio_;
    std::vector<rt::SoundChannel> ended_;
};

TEST_F(DiskAudioTest, OpensOnTheDiskDriver) {
    EXPECT_EQ(audio_->driver(), "disk");
}

TEST_F(DiskAudioTest, PlayIsHeardForEachOfItsPlaysThenCompletesThroughTheQueue) {
    const rt::Sound sound = audio_->load("short");
    EXPECT_NEAR(audio_->lengthMs(sound), 300, 1);
    const rt::SoundChannel channel = audio_->play(sound, 0, 2);
    count(channel);
    ASSERT_TRUE(waitUntil([&] { return !queue_.empty(); })) << "no completion posted";
    ASSERT_TRUE(waitForOutput(200));
    EXPECT_TRUE(ended_.empty()) << "completions come only through the queue";

    const Level heard = level();
    EXPECT_NEAR(heard.left, kLoud, 2);
    EXPECT_NEAR(heard.right, kLoud, 2);
    // Two plays of 300 ms, nothing more.
    EXPECT_NEAR(heard.loudFrames, 600 * kFramesPerMs, 2);

    queue_.drain();
    ASSERT_EQ(ended_.size(), 1u);
    EXPECT_EQ(ended_[0], channel);
    audio_->stop(channel);  // finished: nothing
    queue_.drain();
    EXPECT_EQ(ended_.size(), 1u);
}

TEST_F(DiskAudioTest, StoppedPlayFallsSilentAndNeverCompletes) {
    const rt::SoundChannel channel = audio_->play(audio_->load("short"), 0, 1000);
    count(channel);
    ASSERT_TRUE(waitUntil([&] { return level().loudFrames > 0; }));
    audio_->stop(channel);
    const std::uintmax_t stoppedAt = outputSize();
    ASSERT_TRUE(waitForOutput(500));
    EXPECT_EQ(level(stoppedAt + kLagBytes).loudFrames, 0);
    queue_.drain();  // the halt's own finished report is posted, and ignored
    EXPECT_TRUE(ended_.empty());
    audio_->stop(channel);  // already stopped: nothing
}

TEST_F(DiskAudioTest, StaleHandleLeavesTheNewerPlayOnItsChannelAlone) {
    const rt::Sound sound = audio_->load("short");
    const rt::SoundChannel old = audio_->play(sound, 0, 1);
    count(old);
    // The old play has ended on the mixer, and its end is not delivered yet.
    ASSERT_TRUE(waitUntil([&] { return !queue_.empty(); }));
    // The mixer marks the channel free just after reporting its end.
    ASSERT_TRUE(waitUntil([&] { return Mix_Playing(old.slot) == 0; }));

    const rt::SoundChannel newer = audio_->play(sound, 0, 3);
    ASSERT_EQ(newer.slot, old.slot) << "the mixer reuses the freed channel";
    count(newer);
    audio_->stop(old);
    const std::uintmax_t staleStopAt = outputSize();
    ASSERT_TRUE(waitForOutput(600));
    EXPECT_GT(level(staleStopAt + kLagBytes).loudFrames, 300 * kFramesPerMs)
        << "the newer play was cut off";
    ASSERT_TRUE(waitUntil([&] {
        queue_.drain();
        return !ended_.empty();
    }));
    // Stopped before its end was delivered, the old play never completes.
    EXPECT_EQ(ended_, std::vector<rt::SoundChannel>{newer});
}

TEST_F(DiskAudioTest, StartOffsetSkipsIntoTheSoundOnEveryPlay) {
    const rt::SoundChannel channel = audio_->play(audio_->load("steps"), 150, 2);
    count(channel);
    ASSERT_TRUE(waitUntil([&] { return !queue_.empty(); }));
    ASSERT_TRUE(waitForOutput(200));
    const Level heard = level();
    // Only the loud second half, twice.
    EXPECT_NEAR(heard.loudFrames, 300 * kFramesPerMs, 2);
    EXPECT_GE(heard.quietestLoud, kLoud * 3 / 2 - 2);
    queue_.drain();
    EXPECT_EQ(ended_.size(), 1u);
}

TEST_F(DiskAudioTest, StartPastTheEndCompletesAtTheNextDelivery) {
    const rt::SoundChannel channel = audio_->play(audio_->load("short"), 5000, 1);
    count(channel);
    EXPECT_TRUE(ended_.empty());
    queue_.drain();
    EXPECT_EQ(ended_.size(), 1u);
}

TEST_F(DiskAudioTest, ChannelsAreAddedWhenAllAreBusy) {
    const rt::Sound sound = audio_->load("short");
    std::vector<rt::SoundChannel> channels;
    for (int i = 0; i < 40; ++i) channels.push_back(audio_->play(sound, 0, 1000));
    std::vector<int> slots;
    for (const rt::SoundChannel& c : channels) slots.push_back(c.slot);
    std::sort(slots.begin(), slots.end());
    EXPECT_EQ(std::unique(slots.begin(), slots.end()), slots.end()) << "a slot was shared";
    EXPECT_GE(audio_->mixerChannels(), 40);
    for (const rt::SoundChannel& c : channels) audio_->stop(c);
}

TEST_F(DiskAudioTest, TransformScalesAndPansEverySound) {
    const rt::Sound sound = audio_->load("short");
    audio_->setSoundTransform(0.5, -1);
    // Started after the transform was set: it covers new plays and channels too.
    const rt::SoundChannel channel = audio_->play(sound, 0, 1000);
    ASSERT_TRUE(waitUntil([&] { return level().loudFrames > 0; }));
    std::uintmax_t from = outputSize() + kLagBytes;
    ASSERT_TRUE(waitForOutput(400));
    Level heard = level(from);
    EXPECT_NEAR(heard.left, kLoud / 2, kLoud / 50);
    EXPECT_EQ(heard.right, 0);

    audio_->setSoundTransform(0, 0);
    from = outputSize() + kLagBytes;
    ASSERT_TRUE(waitForOutput(400));
    heard = level(from);
    EXPECT_EQ(heard.left, 0);
    EXPECT_EQ(heard.right, 0);

    audio_->setSoundTransform(1, 0);
    from = outputSize() + kLagBytes;
    ASSERT_TRUE(waitForOutput(400));
    heard = level(from);
    EXPECT_NEAR(heard.left, kLoud, 2);
    EXPECT_NEAR(heard.right, kLoud, 2);
    audio_->stop(channel);
}

TEST_F(DiskAudioTest, LoadsOnceAndNamesTheFileThatFails) {
    EXPECT_EQ(audio_->load("short").id, audio_->load("short").id);
    std::ofstream(folder_.path() / "broken.wav") << "not a sound at all";
    const std::string folder = folder_.path().string();
    struct Case {
        const char* name;
        std::string mentions;
    };
    for (const Case& c :
         {Case{"missing", folder + "/missing.ogg"}, Case{"missing", folder + "/missing.wav"},
          Case{"broken", folder + "/broken.wav"}}) {
        try {
            audio_->load(c.name);
            ADD_FAILURE() << c.name << " loaded";
        } catch (const rt::SoundError& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
    }
}

TEST_F(DiskAudioTest, CompletionsQueuedBeforeDestructionAreDropped) {
    audio_->play(audio_->load("short"), 0, 1);
    ASSERT_TRUE(waitUntil([&] { return !queue_.empty(); }));
    audio_.reset();
    queue_.drain();
}

}  // namespace
