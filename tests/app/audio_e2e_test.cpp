// The music and its toggle over the real program loop, heard through SDL's
// disk audio driver: the mixed output is read back from the file it writes.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/services.h"
#include "runtime/clip.h"
#include "runtime/sdl/sdl_audio.h"
#include "runtime/stage.h"
#include "tests/app/e2e_input.h"
#include "tests/runtime/sdl/audio_test_files.h"

namespace {

using audiotest::ScopedEnv;
using e2e::pushButton;
using e2e::WindowPoint;
using e2e::windowPointOn;

constexpr std::uintmax_t kFrameBytes = 4;  // the mixer's 16-bit stereo
constexpr double kFramesPerMs = 44.1;
// What may be mixed before the test acts but land in the file after it
// looks: the buffer being mixed and the file's stdio buffer, with room to spare.
constexpr std::uintmax_t kLagBytes = 8 * 1024 * kFrameBytes;
constexpr std::uintmax_t kWindowBytes =
    static_cast<std::uintmax_t>(400 * kFramesPerMs) * kFrameBytes;  // 400 ms heard

struct Level {
    int peak = 0;
    double rms = 0;
};

class DiskOutput {
public:
    explicit DiskOutput(std::filesystem::path path) : path_(std::move(path)) {}

    std::uintmax_t size() const {
        std::error_code error;
        const auto bytes = std::filesystem::file_size(path_, error);
        return error ? 0 : bytes / kFrameBytes * kFrameBytes;
    }

    // Samples of both channels, from byte `from` up to `to`.
    std::vector<std::int16_t> samples(std::uintmax_t from, std::uintmax_t to) const {
        std::ifstream in(path_, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(from));
        std::vector<std::int16_t> out((to - from) / sizeof(std::int16_t));
        in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(to - from));
        out.resize(static_cast<std::size_t>(in.gcount()) / sizeof(std::int16_t));
        return out;
    }

    Level level(std::uintmax_t from, std::uintmax_t to) const {
        const std::vector<std::int16_t> s = samples(from, to);
        Level result;
        double sum = 0;
        for (const std::int16_t v : s) {
            result.peak = std::max(result.peak, std::abs(static_cast<int>(v)));
            sum += static_cast<double>(v) * v;
        }
        result.rms = s.empty() ? 0 : std::sqrt(sum / s.size());
        return result;
    }

    // Byte offset of the first frame at or after `from` that is not silent.
    std::optional<std::uintmax_t> firstSound(std::uintmax_t from, std::uintmax_t to) const {
        const std::vector<std::int16_t> s = samples(from, to);
        for (std::size_t i = 0; i < s.size(); ++i) {
            if (s[i] != 0) return from + i / 2 * kFrameBytes;
        }
        return std::nullopt;
    }

private:
    std::filesystem::path path_;
};

TEST(AudioEndToEndTest, MusicFromStartUpFallsSilentOnThePressOfItsToggleAndStartsOverOnTheNext) {
    audiotest::TempFolder folder;
    ASSERT_FALSE(folder.path().empty());
    const DiskOutput output(folder.path() / "out.raw");
    ScopedEnv video("SDL_VIDEODRIVER", "dummy");
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv file("SDL_DISKAUDIOFILE", (folder.path() / "out.raw").string());
    // Each ~23 ms buffer is written after 2 ms: the sound runs ~10x real time.
    ScopedEnv delay("SDL_DISKAUDIODELAY", "2");

    const rt::DisplayObject* toggle = nullptr;
    const rt::DisplayObject* speaker = nullptr;
    std::optional<WindowPoint> speakerAt;
    std::string failure;
    const auto fail = [&](app::App& app, const std::string& why) {
        failure = why;
        app.requestQuit();
    };
    const auto toggleFrame = [&] { return dynamic_cast<const rt::Clip&>(*toggle).currentFrame(); };

    // Output positions (bytes) at the moments the test looks.
    std::uintmax_t musicFrom = 0, stoppedAt = 0, restartedAt = 0;
    long long framesAtStop = 0, framesWhileSilent = 0;
    int pressFrames = 0;  // frames since the press was pushed
    Level music, silence, musicAgain;
    std::optional<std::uintmax_t> firstMusic, restartMusic;

    // A press on the speaker, waiting for the toggle to reach `frame` before
    // any release is sent: the toggle acts on the press alone.
    const auto pressUntil = [&](app::App& app, int frame) {
        if (pressFrames == 0) {
            pushButton(app, SDL_MOUSEBUTTONDOWN, *speakerAt);
            ++pressFrames;
            return false;
        }
        if (toggleFrame() != frame) {
            if (++pressFrames > 10) fail(app, "the press on snd1_mc did not switch the toggle");
            return false;
        }
        pushButton(app, SDL_MOUSEBUTTONUP, *speakerAt);
        pressFrames = 0;
        return true;
    };

    // Each step waits for its moment (returns false until then) and acts; the
    // next one starts on a later frame.
    const std::vector<std::function<bool(app::App&)>> steps = {
        [&](app::App& app) {
            auto* audio = dynamic_cast<rt::SdlAudio*>(app.services().audio.get());
            if (!audio || audio->driver() != "disk") {
                fail(app, "the program's sound is not SDL_mixer on the disk driver");
                return true;
            }
            toggle = app.stage().root()->child("snd_mc");
            speaker = toggle ? toggle->child("snd1_mc") : nullptr;
            speakerAt = windowPointOn(app, speaker);
            if (!speakerAt) {
                fail(app, "nowhere to press snd_mc.snd1_mc");
                return true;
            }
            EXPECT_EQ(toggleFrame(), 1) << "sound is on at launch";
            // The start-up has played the music already.
            musicFrom = output.size() + kLagBytes;
            return true;
        },
        [&](app::App&) {
            if (output.size() < musicFrom + kWindowBytes) return false;
            music = output.level(musicFrom, musicFrom + kWindowBytes);
            firstMusic = output.firstSound(0, musicFrom + kWindowBytes);
            return true;
        },
        [&](app::App& app) {
            if (!pressUntil(app, 2)) return false;
            // The frame that took the press has stopped the music.
            stoppedAt = output.size();
            framesAtStop = app.framesRun();
            return true;
        },
        [&](app::App& app) {
            if (output.size() < stoppedAt + kLagBytes + kWindowBytes) return false;
            silence = output.level(stoppedAt + kLagBytes, stoppedAt + kLagBytes + kWindowBytes);
            framesWhileSilent = app.framesRun() - framesAtStop;
            return true;
        },
        [&](app::App& app) {
            if (!pressUntil(app, 1)) return false;
            restartedAt = output.size();
            return true;
        },
        [&](app::App& app) {
            if (output.size() < restartedAt + kLagBytes + kWindowBytes) return false;
            musicAgain =
                output.level(restartedAt + kLagBytes, restartedAt + kLagBytes + kWindowBytes);
            restartMusic = output.firstSound(stoppedAt + kLagBytes, output.size());
            app.requestQuit();
            return true;
        },
    };
    std::size_t next = 0;

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    app::AppOptions options;
    options.deterministic = true;
    options.frames = 20000;  // a safety stop; the wall-clock deadline comes first
    options.beforeFrame = [&](app::App& app) {
        if (app.framesRun() == 0) return;  // the first frame has not run yet
        if (std::chrono::steady_clock::now() > deadline) {
            fail(app, "timed out at step " + std::to_string(next + 1) + " with " +
                          std::to_string(output.size()) + " bytes of sound written");
            return;
        }
        SDL_Delay(1);  // frames don't wait on the clock; the sound device does
        if (next < steps.size() && steps[next](app)) ++next;
    };

    app::App app(std::move(options));
    ASSERT_EQ(app.run(), 0);
    ASSERT_EQ(failure, "");
    ASSERT_EQ(next, steps.size()) << "the run ended before step " << next + 1;

    // The music's quietest 200 ms has an RMS of ~1500 and peaks above 8000.
    EXPECT_GT(music.rms, 500) << "no music heard after start-up";
    EXPECT_GT(music.peak, 3000) << "no music heard after start-up";
    EXPECT_LE(silence.peak, 2) << "music still heard after the toggle switched it off";
    EXPECT_GT(framesWhileSilent, 5) << "the program stopped running while silent";
    EXPECT_GT(musicAgain.rms, 500) << "no music heard after the toggle switched it on";
    EXPECT_GT(musicAgain.peak, 3000) << "no music heard after the toggle switched it on";

    // Started again from its beginning: the same sound as at start-up.
    ASSERT_TRUE(firstMusic && restartMusic);
    const std::uintmax_t compared = static_cast<std::uintmax_t>(200 * kFramesPerMs) * kFrameBytes;
    ASSERT_GE(output.size(), *restartMusic + compared);
    const std::vector<std::int16_t> first = output.samples(*firstMusic, *firstMusic + compared);
    const std::vector<std::int16_t> again = output.samples(*restartMusic, *restartMusic + compared);
    ASSERT_EQ(first.size(), again.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < first.size(); ++i) differing += first[i] != again[i];
    EXPECT_EQ(differing, 0u) << "the music did not start again from its beginning";
}

}  // namespace
