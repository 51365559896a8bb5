/*
 * Drives the ad client with made-up time and hand-built SDL events, with no window or renderer.
 * Time moves only through update(), in milliseconds, and a load is ready 1500 after it starts. The
 * result of handleEvent() tells whether the client consumed an event or leaves it to the stage,
 * and many tests check that a press and its release go to the same side. Dismissals travel through
 * the event queue, so listeners hear nothing until it is drained.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runtime/event_queue.h"
#include "runtime/sdl/sdl_ad_client.h"

namespace {

using testing::ElementsAre;

constexpr int kW = 1152, kH = 648;
constexpr const char* kUnit = "ca-app-pub-1/22";

SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event finger(Uint32 type, SDL_FingerID id, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    // SDL reports touches as fractions of the window, so pixels are divided by its size: x = 576
    // becomes 0.5. The client has to scale them back with the size it got from draw().
    e.tfinger.x = float(x) / kW;
    e.tfinger.y = float(y) / kH;
    return e;
}

// The repeat flag stays 0, so a test imitates auto-repeat by sending the key down twice.
SDL_Event key(Uint32 type, SDL_Keycode sym) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    return e;
}

class SdlAdClientTest : public testing::Test {
protected:
    SdlAdClientTest() {
        ads.addScreenDismissedListener(
            [this](const rt::AdScreenEvent& e) { heard.push_back(e.interstitial); });
        ads.draw(nullptr, kW, kH);  // the window size for hit tests
    }

    // Requests an interstitial at `t` and lets it load.
    void loadReady(double t = 1000) {
        ads.update(t);
        ads.loadInterstitial(kUnit, false);
        // The load time in the fixture's settings is 1500, so a request at 1000 is ready at
        // exactly 2500.
        ads.update(t + 1500);
        ASSERT_TRUE(ads.interstitialReady());
    }

    // A left click; returns whether press and release were consumed.
    std::vector<bool> click(int x, int y) {
        // A braced list is evaluated from left to right, which guarantees that the press is
        // handled before the release.
        return {ads.handleEvent(mouse(SDL_MOUSEBUTTONDOWN, x, y)),
                ads.handleEvent(mouse(SDL_MOUSEBUTTONUP, x, y))};
    }

    SDL_Point closeCentre() const {
        const SDL_Rect r = rt::SdlAdClient::closeRect(kW, kH);
        return {r.x + r.w / 2, r.y + r.h / 2};
    }

    // The client is constructed with this queue, so the queue is declared first and destroyed
    // last.
    rt::EventQueue queue;
    rt::SdlAdClient ads{queue, {.fontPath = "/nonexistent.ttf", .loadMs = 1500}};
    // Gets one entry per dismissal heard, so its length counts them and each value tells whether
    // it was an interstitial.
    std::vector<bool> heard;
};

TEST_F(SdlAdClientTest, ReportsSupport) {
    EXPECT_TRUE(ads.isSupported());
}

TEST_F(SdlAdClientTest, LoadBecomesReadyOnlyAfterItsTimeAndWaitsUnseen) {
    ads.update(1000);
    ads.loadInterstitial(kUnit, false);
    // One millisecond before 1000 + 1500 the load is still running. The jump to 60000 further down
    // checks that a ready ad neither expires nor shows itself.
    ads.update(2499);
    EXPECT_TRUE(ads.interstitialLoading());
    EXPECT_FALSE(ads.interstitialReady());
    ads.update(2500);
    EXPECT_TRUE(ads.interstitialReady());
    ads.update(60000);
    EXPECT_TRUE(ads.interstitialReady());
    EXPECT_FALSE(ads.interstitialShowing());
}

TEST_F(SdlAdClientTest, LoadRequestedBeforeAnyUpdateStartsAtTheFirstUpdate) {
    ads.loadInterstitial(kUnit, false);
    // No time was known at the request, so the load counts from this first update. Counted from 0,
    // it would already be long finished at 50000.
    ads.update(50000);
    EXPECT_TRUE(ads.interstitialLoading());
    ads.update(51500);
    EXPECT_TRUE(ads.interstitialReady());
}

TEST_F(SdlAdClientTest, SecondRequestKeepsTheOnePending) {
    ads.update(0);
    ads.loadInterstitial(kUnit, false);
    ads.update(1000);
    ads.loadInterstitial("ca-app-pub-1/other", false);  // does not restart the load
    // The first load ends at 0 + 1500. Had the request at 1000 restarted it, it would not be ready
    // before 2500.
    ads.update(1500);
    EXPECT_TRUE(ads.interstitialReady());
    ads.loadInterstitial("ca-app-pub-1/other", false);  // nor replace the ready one
    EXPECT_TRUE(ads.interstitialReady());
    ads.showPendingInterstitial();
    EXPECT_TRUE(ads.interstitialShowing());
    // Showing uses up the ready ad, so it is neither ready nor loading while it is up.
    EXPECT_FALSE(ads.interstitialReady());
    EXPECT_FALSE(ads.interstitialLoading());
}

TEST_F(SdlAdClientTest, ShowWithNoneReadyShowsNothingAndLeavesInputToTheStage) {
    ads.showPendingInterstitial();  // none requested
    EXPECT_FALSE(ads.interstitialShowing());
    ads.update(0);
    ads.loadInterstitial(kUnit, false);
    ads.update(1000);
    // Asking too early shows nothing and does not cancel the load. Clicks and Escape still go to
    // the stage.
    ads.showPendingInterstitial();  // still loading
    EXPECT_FALSE(ads.interstitialShowing());
    EXPECT_TRUE(ads.interstitialLoading());
    EXPECT_THAT(click(kW / 2, kH / 2), ElementsAre(false, false));
    EXPECT_FALSE(ads.handleEvent(key(SDL_KEYDOWN, SDLK_ESCAPE)));
}

TEST_F(SdlAdClientTest, WhileUpPointerInputIsConsumedAndOnlyTheCloseControlCloses) {
    loadReady();
    ads.showPendingInterstitial();
    ASSERT_TRUE(ads.interstitialShowing());
    const SDL_Point x = closeCentre();

    // A click away from the control is consumed so that it can't reach the stage underneath, but
    // it closes nothing.
    EXPECT_THAT(click(kW / 2, kH / 2), ElementsAre(true, true));
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    EXPECT_TRUE(ads.handleEvent(move));
    // Press on the control, release elsewhere (and the other way round): no close.
    EXPECT_TRUE(ads.handleEvent(mouse(SDL_MOUSEBUTTONDOWN, x.x, x.y)));
    EXPECT_TRUE(ads.handleEvent(mouse(SDL_MOUSEBUTTONUP, kW / 2, kH / 2)));
    EXPECT_TRUE(ads.handleEvent(mouse(SDL_MOUSEBUTTONDOWN, kW / 2, kH / 2)));
    EXPECT_TRUE(ads.handleEvent(mouse(SDL_MOUSEBUTTONUP, x.x, x.y)));
    EXPECT_TRUE(ads.interstitialShowing());
    // The half clicks must not have posted a dismissal either, which the interstitial still being
    // up would not prove.
    EXPECT_TRUE(queue.empty());

    EXPECT_THAT(click(x.x, x.y), ElementsAre(true, true));
    EXPECT_FALSE(ads.interstitialShowing());
    EXPECT_THAT(click(kW / 2, kH / 2), ElementsAre(false, false));
    EXPECT_FALSE(ads.handleEvent(move));
}

TEST_F(SdlAdClientTest, CloseRaisesOneInterstitialDismissalThroughTheQueue) {
    std::vector<bool> second;
    ads.addScreenDismissedListener(
        [&](const rt::AdScreenEvent& e) { second.push_back(e.interstitial); });
    loadReady();
    ads.showPendingInterstitial();
    const SDL_Point x = closeCentre();
    click(x.x, x.y);
    // The click has closed the ad, but its dismissal is only queued. Both listeners hear it in the
    // drain.
    EXPECT_TRUE(heard.empty());  // not inside handleEvent
    EXPECT_FALSE(queue.empty());
    queue.drain();
    EXPECT_THAT(heard, ElementsAre(true));
    EXPECT_THAT(second, ElementsAre(true));
    click(x.x, x.y);  // nothing is up any more
    queue.drain();
    EXPECT_THAT(heard, ElementsAre(true));
}

TEST_F(SdlAdClientTest, ATapOnTheControlClosesOnceAndItsMouseTwinIsSwallowed) {
    loadReady();
    ads.showPendingInterstitial();
    const SDL_Point x = closeCentre();
    // SDL sends a touch both as a finger and as a synthesized mouse press.
    EXPECT_TRUE(ads.handleEvent(mouse(SDL_MOUSEBUTTONDOWN, x.x, x.y)));
    EXPECT_TRUE(ads.handleEvent(finger(SDL_FINGERDOWN, 7, x.x, x.y)));
    EXPECT_TRUE(ads.handleEvent(finger(SDL_FINGERUP, 7, x.x, x.y)));
    EXPECT_FALSE(ads.interstitialShowing());
    // The interstitial is already gone, yet this release is consumed because its press was.
    // Otherwise the stage would get a release without a press. The single entry in heard shows
    // that the pair did not close twice.
    EXPECT_TRUE(ads.handleEvent(mouse(SDL_MOUSEBUTTONUP, x.x, x.y)));
    queue.drain();
    EXPECT_THAT(heard, ElementsAre(true));
}

TEST_F(SdlAdClientTest, AReleaseWhosePressWentToTheStageGoesToTheStage) {
    loadReady();
    EXPECT_FALSE(ads.handleEvent(mouse(SDL_MOUSEBUTTONDOWN, 100, 100)));
    ads.showPendingInterstitial();  // the done button's handler, say
    // The reverse case: the stage got the press before the ad came up, so it must also get the
    // release, or it would believe the button is still held.
    EXPECT_FALSE(ads.handleEvent(mouse(SDL_MOUSEBUTTONUP, 100, 100)));
    EXPECT_TRUE(ads.interstitialShowing());
}

TEST_F(SdlAdClientTest, EscapeClosesAndItsKeysAreSwallowed) {
    loadReady();
    ads.showPendingInterstitial();
    // Other keys pass through to the stage even while the interstitial is up.
    EXPECT_FALSE(ads.handleEvent(key(SDL_KEYDOWN, SDLK_a)));
    EXPECT_TRUE(ads.handleEvent(key(SDL_KEYDOWN, SDLK_ESCAPE)));
    EXPECT_FALSE(ads.interstitialShowing());
    EXPECT_TRUE(ads.handleEvent(key(SDL_KEYDOWN, SDLK_ESCAPE)));  // auto-repeat
    // The first key up ends the swallowing that began with the closing press, so the next one goes
    // to the stage.
    EXPECT_TRUE(ads.handleEvent(key(SDL_KEYUP, SDLK_ESCAPE)));
    EXPECT_FALSE(ads.handleEvent(key(SDL_KEYUP, SDLK_ESCAPE)));
    queue.drain();
    EXPECT_THAT(heard, ElementsAre(true));
}

TEST_F(SdlAdClientTest, TheCycleGoesOnAndTheBannerStays) {
    ads.showBanner(rt::BannerKind::Smart, rt::HAlign::Center, rt::VAlign::Top);
    for (int round = 0; round < 2; ++round) {
        // The rounds start at 10000 and 20000, so time keeps moving forward. The second load works
        // only if closing the first ad made room for a new request.
        loadReady(10000.0 * (round + 1));
        ads.showPendingInterstitial();
        const SDL_Point x = closeCentre();
        click(x.x, x.y);
        queue.drain();
        EXPECT_TRUE(ads.bannerShown());
    }
    EXPECT_THAT(heard, ElementsAre(true, true));
}

TEST(SdlAdClientLayout, SmartBannerSizeFollowsTheWindow) {
    struct Case {
        int w, h;
        SDL_Rect top;
    };
    // The width is 728 or the whole window if that is narrower, centred: (1152 - 728) / 2 = 212
    // and (1920 - 728) / 2 = 596. The height follows the window's height: 32 at 240, 50 at 648 and
    // still at 720, 90 at 1080.
    for (const Case& c : {Case{1152, 648, {212, 0, 728, 50}}, Case{320, 240, {0, 0, 320, 32}},
                          Case{1920, 1080, {596, 0, 728, 90}}, Case{700, 720, {0, 0, 700, 50}}}) {
        const SDL_Rect r =
            rt::SdlAdClient::bannerRect(c.w, c.h, rt::HAlign::Center, rt::VAlign::Top);
        EXPECT_TRUE(SDL_RectEquals(&r, &c.top))
            << c.w << "x" << c.h << " gave " << r.x << "," << r.y << " " << r.w << "x" << r.h;
    }
    const SDL_Rect br =
        rt::SdlAdClient::bannerRect(1152, 648, rt::HAlign::Right, rt::VAlign::Bottom);
    // Right and bottom alignment must touch the window's edges exactly, with no gap.
    EXPECT_EQ(br.x + br.w, 1152);
    EXPECT_EQ(br.y + br.h, 648);
    const SDL_Rect x = rt::SdlAdClient::closeRect(1152, 648);
    // The close control is held only to bounds: in the right half, starting in the top quarter,
    // not past the right edge and at least 32 pixels wide.
    EXPECT_GT(x.x, 1152 / 2);
    EXPECT_LT(x.y, 648 / 4);
    EXPECT_LE(x.x + x.w, 1152);
    EXPECT_GE(x.w, 32);
}

}  // namespace
