// The final screen: the save button's photo, its failures, replay and rate.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/rate_button.h"
#include "refreshgallery/refresh_gallery.h"
#include "support/fake_extension_host.h"
#include "support/game_harness.h"

namespace {

using support::GameHarness;
// The clock part is 1'700'000'000'000 modulo 2^32: 395 whole turns take away 1'696'512'081'920 and
// leave 3'487'918'080. The expectations on this path therefore hold only while the harness clock
// reads that time at the save.
const std::string kPhoto = "/home/player/Documents/Pictures/Brivanel/Image_3487918080.png";

struct Photo : ::testing::Test {
    // The bridge is process-wide, so it is reset before the fake host goes in, or one opened by an
    // earlier test could be used instead. The two taps then lead to the final screen, and the
    // fatal asserts stop a test whose starting point was not reached.
    void SetUp() override {
        refreshgallery::RefreshGallery::resetForTests();
        rt::ExtensionHost::install(&host);
        ASSERT_TRUE(h.tap("btnPlay"));
        ASSERT_TRUE(h.tap("doneI"));
        ASSERT_EQ(h.screen(), 6);
    }
    // The host is a member and dies with the fixture, so the global pointer to it must be cleared
    // here.
    void TearDown() override {
        refreshgallery::RefreshGallery::resetForTests();
        rt::ExtensionHost::install(nullptr);
    }
    // Keeps only the arguments of "refresh", so the bridge's own "init" call does not disturb the
    // counts.
    std::vector<std::vector<std::string>> refreshCalls() {
        std::vector<std::vector<std::string>> out;
        for (const auto& call : host.calls()) {
            if (call.function == "refresh") out.push_back(call.args);
        }
        return out;
    }
    // A path that is not found counts as not visible; the check comes first so that a null result
    // is never dereferenced.
    bool visible(const char* path) { return h.find(path) && h.find(path)->visible; }

    support::FakeExtensionHost host;
    GameHarness h;
};

TEST(PhotoName, IsTheClockModulo2To32InDecimal) {
    struct Case {
        std::uint64_t ms;
        const char* path;
    };
    // The rows cover a present-day time, an exact multiple of 2^32 that gives 0, the largest
    // remainder 4294967295, and a small value that stays 7 without padding.
    const Case cases[] = {
        {1'700'000'000'000ull, "Pictures/Brivanel/Image_3487918080.png"},
        {4294967296ull * 400, "Pictures/Brivanel/Image_0.png"},
        {4294967295ull, "Pictures/Brivanel/Image_4294967295.png"},
        {7, "Pictures/Brivanel/Image_7.png"},
    };
    for (const Case& c : cases) EXPECT_EQ(game::GameRoot::photoPath(c.ms), c.path) << c.ms;
}

TEST_F(Photo, ASaveHidesTheButtonsForTheCaptureOnlyThenWritesAndRefreshes) {
    std::vector<bool> seen;
    // The visibility has to be sampled inside the capture, because the replay and rate buttons are
    // back by the time the tap returns. The sound button is expected to stay in the picture.
    h.capture.onCapture = [&] {
        seen = {visible("saveBut"), visible("replayBut"), visible("rateBtn"), visible("snd_mc")};
    };
    ASSERT_TRUE(h.tap("saveBut"));
    EXPECT_EQ(seen, (std::vector<bool>{false, false, false, true}));
    EXPECT_FALSE(visible("saveBut")) << "hidden until the photo is written";
    EXPECT_TRUE(visible("replayBut"));
    EXPECT_TRUE(visible("rateBtn"));
    EXPECT_EQ(h.audio.playsOf("photoS"), 1);
    ASSERT_EQ(h.encoder->jobs().size(), 1u);
    EXPECT_EQ(h.encoder->jobs()[0]->targetFps, 48);
    EXPECT_TRUE(h.files.files.empty()) << "nothing is written before the encoding completes";

    // Encoding advances with the frames; three are enough here for the fake encoder to finish and
    // for the write and the refresh to follow.
    h.frames(3);
    ASSERT_EQ(h.files.files.count(kPhoto), 1u);
    // The fake's bytes for a blank bitmap of this size stand in for a PNG, so the comparison ties
    // the file to a 1152 by 648 capture.
    EXPECT_EQ(h.files.files[kPhoto], support::FakePngEncoder::fakeBytes(rt::Bitmap(1152, 648)));
    EXPECT_EQ(refreshCalls(), (std::vector<std::vector<std::string>>{{kPhoto}}));
    EXPECT_TRUE(visible("saveBut"));
    EXPECT_TRUE(h.debug.lines.empty());
}

TEST_F(Photo, WithSoundOffThePhotoIsTakenSilently) {
    ASSERT_TRUE(h.press("snd_mc.snd1_mc"));
    ASSERT_TRUE(h.tap("saveBut"));
    h.frames(3);
    EXPECT_EQ(h.audio.playsOf("photoS"), 0);
    EXPECT_EQ(h.files.files.count(kPhoto), 1u);
}

TEST_F(Photo, FailuresWriteGFailedAndBringTheButtonBack) {
    // Encoding cannot start.
    h.encoder->failNextStart("no memory for the encoder");
    ASSERT_TRUE(h.tap("saveBut"));
    // No frames have run yet, so a refused start is reported, and the button restored, within the
    // tap itself.
    EXPECT_EQ(h.debug.lines, std::vector<std::string>{"GFailed: no memory for the encoder"});
    EXPECT_TRUE(visible("saveBut"));

    // The write fails: the earlier file stays, no gallery refresh.
    h.files.files[kPhoto] = {1, 2, 3};
    h.files.writeError = "disk full";
    ASSERT_TRUE(h.tap("saveBut"));
    h.frames(3);
    // The lines are not cleared between the stages, so the second one belongs to the failed write.
    ASSERT_EQ(h.debug.lines.size(), 2u);
    EXPECT_EQ(h.debug.lines[1].rfind("GFailed: ", 0), 0u);
    EXPECT_NE(h.debug.lines[1].find("disk full"), std::string::npos);
    EXPECT_EQ(h.files.files[kPhoto], (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_TRUE(refreshCalls().empty());
    EXPECT_TRUE(visible("saveBut"));

    // The capture fails: nothing is encoded, the buttons come back.
    h.files.writeError.reset();
    h.capture.fail = true;
    ASSERT_TRUE(h.tap("saveBut"));
    // The capture fails within the tap as well, so no frames are needed before the buttons are
    // checked.
    EXPECT_EQ(h.debug.lines.back(), "GFailed: capture failed");
    EXPECT_TRUE(visible("saveBut"));
    EXPECT_TRUE(visible("replayBut"));
}

TEST_F(Photo, WithoutTheGalleryExtensionTheFileStaysAndALaterSaveTriesAgain) {
    host.setPresent(false);
    ASSERT_TRUE(h.tap("saveBut"));
    h.frames(3);
    // The refresh comes after the write, so its failure costs only the gallery entry and not the
    // photo.
    EXPECT_EQ(h.files.files.count(kPhoto), 1u);
    EXPECT_EQ(h.debug.lines, std::vector<std::string>{
                                 "GFailed: Refresh Gallery native extension is not supported on "
                                 "this platform."});
    EXPECT_TRUE(visible("saveBut"));

    host.setPresent(true);
    // One millisecond later gives the second photo a name of its own.
    h.clock.now += 1;
    ASSERT_TRUE(h.tap("saveBut"));
    h.frames(3);
    // The failed opening was not kept, so the second save opens the extension again. Only that
    // save gets as far as a refresh.
    EXPECT_EQ(host.openings().size(), 2u);
    EXPECT_EQ(refreshCalls().size(), 1u);
}

TEST_F(Photo, ReplayDuringTheEncodingStillWritesThePhotoAndSavesCompleteInOrder) {
    h.encoder->workCallsPerJob = 0;  // the test decides when encodings end
    ASSERT_TRUE(h.tap("saveBut"));
    ASSERT_TRUE(h.tap("replayBut"));
    ASSERT_EQ(h.screen(), 2);
    ASSERT_TRUE(h.tap("doneI"));
    EXPECT_TRUE(visible("saveBut")) << "the new visit has a save button of its own";
    h.clock.now += 5;
    // The second job is started while the first is still unfinished, which leaves two encodings
    // outstanding across two visits.
    ASSERT_TRUE(h.tap("saveBut"));
    ASSERT_EQ(h.encoder->jobs().size(), 2u);

    // Each finish is followed by frames so that its result can be written before the next encoding
    // is ended.
    ASSERT_TRUE(h.encoder->finishRunning());
    h.frames(2);
    ASSERT_TRUE(h.encoder->finishRunning());
    h.frames(2);
    // The first photo keeps the name from its own tap, though the clock has moved on by 5 since;
    // the second ends in 085 instead of 080.
    EXPECT_EQ(h.files.writes, (std::vector<std::string>{kPhoto,
                                                        "/home/player/Documents/Pictures/Brivanel/"
                                                        "Image_3487918085.png"}));
    EXPECT_EQ(refreshCalls().size(), 2u);
    EXPECT_TRUE(visible("saveBut"));
}

TEST_F(Photo, SeveralEntriesBindTheSaveButtonOnce) {
    // With the entry made in SetUp this makes four visits to the final screen. A handler added on
    // every entry would show up below as several captures for one tap.
    for (int visit = 0; visit < 3; ++visit) {
        ASSERT_TRUE(h.tap("replayBut"));
        ASSERT_TRUE(h.tap("doneI"));
    }
    ASSERT_TRUE(h.tap("saveBut"));
    EXPECT_EQ(h.capture.captures, 1);
    EXPECT_EQ(h.encoder->jobs().size(), 1u);
}

TEST_F(Photo, TheRateButtonOpensTheStoreOncePerTapHoweverOftenItShowedFrameOne) {
    auto* rate = h.clip("rateBtn");
    // The clip must be an instance of the game's own class, not a plain clip that happens to have
    // the right name.
    ASSERT_NE(dynamic_cast<game::RateButton*>(rate), nullptr);
    ASSERT_GT(rate->frames(), 1);
    // Three full loops would pile up handlers if frame 1 added one each time, and the single tap
    // would then open the store repeatedly.
    h.frames(rate->frames() * 3);  // its art loops through frame 1 again and again
    ASSERT_TRUE(h.tap("rateBtn"));
    ASSERT_EQ(h.uri.calls.size(), 1u);
    EXPECT_EQ(h.uri.calls[0].uri, "market://details?id=air.com.brivanel.game");
    EXPECT_EQ(h.uri.calls[0].target, "_blank");
    EXPECT_EQ(h.audio.playsOf("btnS"), 0);
}

}  // namespace
