// The ad start-up and the interstitial cycle.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/game_harness.h"

namespace {

using support::GameHarness;
const std::string kInterstitialRequest =
    std::string("loadInterstitial ") + game::GameRoot::kInterstitialUnit + " false";

// The harness constructor runs the start-up, so the calls are complete as soon as it returns.
// Without support just init and showBanner drop out; the interstitial request and the listener are
// still made.
TEST(Ads, StartUpCallsInOrderWithAndWithoutSupport) {
    struct Case {
        bool supported;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {true,
         {"isSupported", std::string("init ") + game::GameRoot::kBannerUnit,
          "setChildDirected true", kInterstitialRequest, "isSupported",
          "showBanner Smart Center Top", "addScreenDismissedListener"}},
        {false,
         {"isSupported", "setChildDirected true", kInterstitialRequest, "isSupported",
          "addScreenDismissedListener"}},
    };
    for (const Case& c : cases) {
        GameHarness h(GameHarness::Options{.adsSupported = c.supported});
        EXPECT_EQ(h.ads.calls(), c.calls) << "supported: " << c.supported;
        EXPECT_EQ(h.ads.bannerShown(), c.supported);
    }
}

TEST(Ads, EachDismissedInterstitialLeadsToExactlyOneNewRequest) {
    GameHarness h;
    // Forgets the start-up's calls but not its request, which is still loading and is what
    // finishLoading completes below.
    h.ads.clearCalls();
    h.root().showInterstitialFN();  // none loaded yet: nothing shows
    EXPECT_FALSE(h.ads.isShowing());
    ASSERT_TRUE(h.ads.finishLoading());
    h.root().showInterstitialFN();
    EXPECT_TRUE(h.ads.isShowing());
    h.ads.clearCalls();

    ASSERT_TRUE(h.ads.dismissShown());
    h.frames(1);  // the event arrives on the game thread
    // A dismissal other than the interstitial's must not ask for a new one. The comparison below
    // covers both dismissals, so a second request would make the list two long.
    h.ads.dismissOther();
    h.frames(1);
    EXPECT_EQ(h.ads.calls(), std::vector<std::string>{kInterstitialRequest});
    EXPECT_TRUE(h.ads.isLoading());
}

TEST(Ads, WithoutSupportNothingEverShows) {
    GameHarness h(GameHarness::Options{.adsSupported = false});
    h.ads.finishLoading();
    h.root().showInterstitialFN();
    EXPECT_FALSE(h.ads.isShowing());
    const auto& calls = h.ads.calls();
    // Counts the call itself, since isShowing alone would not reveal an attempt to show that came
    // to nothing.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "showPendingInterstitial"), 0);
}

}  // namespace
