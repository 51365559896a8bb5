// Which backend the program gets, and the game's own sound assets.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "runtime/event_queue.h"
#include "runtime/sdl/make_audio.h"
#include "runtime/sdl/mixer_sound_lengths.h"
#include "runtime/sdl/sdl_audio.h"
#include "runtime/silent_audio.h"
#include "runtime/timer.h"
#include "support/fake_basics.h"
#include "tests/runtime/sdl/audio_test_files.h"

namespace {

using audiotest::ScopedEnv;

const std::string kSounds = std::string(BRIVANEL_ASSET_DIR) + "/sounds";
const char* const kAssets[] = {"bg",     "photoS",  "btnS",   "moneyS",
                               "apareS", "prosopS", "shower", "dryer"};

// Builds the audio backend under a chosen SDL driver and reads the choice back in two ways: from
// the dynamic type of the result and from the line written to the log.
class BackendChoiceTest : public testing::Test {
protected:
    BackendChoiceTest() { audiotest::writeWav(folder.path() / "tone.wav", {{250, 1000}}); }

    // The driver variable is set for the length of this call, which is when the backend starts SDL
    // audio, and is put back on return. Tests keep the result in a local, so it is gone before the
    // queue and clock below.
    std::unique_ptr<rt::Audio> make(const std::string& driver) {
        ScopedEnv env("SDL_AUDIODRIVER", driver);
        return rt::makeAudio(folder.path().string(), queue, clock, &log);
    }

    // Must stay ahead of diskFile, whose value is built from this folder's path. The disk driver
    // then writes its output here and the file goes away with the folder.
    audiotest::TempFolder folder;
    ScopedEnv diskFile{"SDL_DISKAUDIOFILE", (folder.path() / "out.raw").string()};
    rt::EventQueue queue;
    rt::TimerClock clock;
    support::FakeDebugLog log;
};

TEST_F(BackendChoiceTest, DummyDriverGetsTheSilentBackendWithTrueLengths) {
    auto audio = make("dummy");
    auto* silent = dynamic_cast<rt::SilentAudio*>(audio.get());
    ASSERT_NE(silent, nullptr);
    // The tone is 250 ms, or 11025 samples at 44100 Hz; the tolerance leaves room for rounding in
    // the decoded length.
    EXPECT_NEAR(silent->lengthMs(silent->load("tone")), 250, 1);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0], "sound: silent (SDL audio driver dummy)");

    // The game behaves as with sound: the play ends on the frame clock.
    int ended = 0;
    // Two plays of 250 ms end at 500 ms. The clock stops at 499 first, and the queue is drained
    // there too, so a completion posted too early would be caught.
    const rt::SoundChannel channel = silent->play(silent->load("tone"), 0, 2);
    silent->addCompleteHandler(channel, "n", [&](rt::SoundChannel) { ++ended; });
    clock.advance(499);
    queue.drain();
    EXPECT_EQ(ended, 0);
    clock.advance(1);
    queue.drain();
    EXPECT_EQ(ended, 1);
}

TEST_F(BackendChoiceTest, DeviceThatCannotOpenGetsTheSilentBackend) {
    auto audio = make("no-such-driver");
    EXPECT_NE(dynamic_cast<rt::SilentAudio*>(audio.get()), nullptr);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("sound: silent (cannot start SDL audio"), std::string::npos)
        << log.lines[0];
    EXPECT_EQ(log.lines[0].find("unknown"), std::string::npos) << "lengths still decoded";
}

TEST_F(BackendChoiceTest, WorkingDeviceGetsTheMixer) {
    auto audio = make("disk");
    // The disk driver opens without sound hardware, so this branch can be tested on a machine that
    // has none.
    auto* mixer = dynamic_cast<rt::SdlAudio*>(audio.get());
    ASSERT_NE(mixer, nullptr);
    EXPECT_EQ(mixer->driver(), "disk");
    EXPECT_EQ(log.lines, std::vector<std::string>{"sound: SDL_mixer on audio driver disk"});
}

TEST_F(BackendChoiceTest, SilentLengthsStillNameAMissingFile) {
    rt::MixerSoundLengths lengths(folder.path().string());
    EXPECT_TRUE(lengths.decodes());
    // Having no sound output does not hide a missing asset: asking for its length throws instead
    // of giving a made-up one.
    EXPECT_THROW(lengths.lengthMs("absent"), rt::SoundError);
}

TEST(SoundAssets, AllEightDecodeSmallWithSensibleLengths) {
    rt::MixerSoundLengths lengths(kSounds);
    std::uintmax_t totalBytes = 0;
    for (const char* name : kAssets) {
        SCOPED_TRACE(name);
        const double ms = lengths.lengthMs(name);
        // "bg" is held to 16 to 30 seconds, the other sounds to between 50 ms and 3 seconds.
        if (std::string(name) == "bg") {
            EXPECT_GE(ms, 16000);
            EXPECT_LE(ms, 30000);
        } else {
            EXPECT_GE(ms, 50);
            EXPECT_LE(ms, 3000);
        }
        for (const char* ext : {".ogg", ".wav"}) {
            std::error_code missing;
            const auto size = std::filesystem::file_size(kSounds + "/" + name + ext, missing);
            // An asset may exist under either extension. For a missing file file_size returns the
            // largest uintmax_t value, which would wreck the sum, so the error code is checked
            // before adding.
            if (!missing) totalBytes += size;
        }
    }
    EXPECT_LT(totalBytes, 1024u * 1024u);
}

}  // namespace
