/*
 * Checks the fake ad client that stands in for a real one in tests. Calls are logged as text in
 * order, while an interstitial moves from loading to ready to shown only when the test says so. A
 * dismissal is then reported to the listeners, at once or, if the client was given an event queue,
 * when that queue is drained. Without support the calls are still logged but change no state.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runtime/event_queue.h"
#include "support/fake_ad_client.h"

namespace {

using testing::ElementsAre;
using support::FakeAdClient;

constexpr const char* kBanner = "ca-app-pub-1/11";
constexpr const char* kUnit = "ca-app-pub-1/22";

TEST(FakeAdClient, RecordsEveryCallInOrderWithItsArguments) {
    FakeAdClient ads;
    ads.isSupported();
    ads.init(kBanner);
    ads.setChildDirected(true);
    ads.loadInterstitial(kUnit, false);
    ads.showBanner(rt::BannerKind::Smart, rt::HAlign::Center, rt::VAlign::Top);
    ads.addScreenDismissedListener([](const rt::AdScreenEvent&) {});
    ads.showPendingInterstitial();
    ads.loadInterstitial(kUnit, true);
    // Names, flags and enum values all become part of the text, so one comparison covers both the
    // order and the arguments. The listener appears by its call alone.
    EXPECT_THAT(ads.calls(),
                ElementsAre("isSupported", "init ca-app-pub-1/11", "setChildDirected true",
                            "loadInterstitial ca-app-pub-1/22 false", "showBanner Smart Center Top",
                            "addScreenDismissedListener", "showPendingInterstitial",
                            "loadInterstitial ca-app-pub-1/22 true"));
    ads.clearCalls();
    EXPECT_TRUE(ads.calls().empty());
}

TEST(FakeAdClient, InterstitialWaitsUntilLoadedAndShownThenDismissalIsHeard) {
    FakeAdClient ads;
    std::vector<bool> heard;
    ads.addScreenDismissedListener(
        [&](const rt::AdScreenEvent& e) { heard.push_back(e.interstitial); });

    ads.showPendingInterstitial();  // nothing requested
    EXPECT_FALSE(ads.isShowing());
    EXPECT_FALSE(ads.finishLoading());

    ads.loadInterstitial(kUnit, false);
    // The second request is dropped, not queued: the unit shown further down is still the first
    // one.
    ads.loadInterstitial("ca-app-pub-1/other", false);  // one pending at most
    EXPECT_TRUE(ads.isLoading());
    ads.showPendingInterstitial();  // still loading
    EXPECT_FALSE(ads.isShowing());

    EXPECT_TRUE(ads.finishLoading());
    // Loading can finish only once per request, so a second attempt reports false.
    EXPECT_FALSE(ads.finishLoading());
    EXPECT_TRUE(ads.isReady());
    EXPECT_FALSE(ads.isShowing());  // waits unseen

    ads.showPendingInterstitial();
    EXPECT_TRUE(ads.isShowing());
    // Showing uses up the loaded ad; another one would need a new request.
    EXPECT_FALSE(ads.isReady());
    EXPECT_EQ(ads.shownUnit(), kUnit);
    EXPECT_TRUE(heard.empty());

    EXPECT_TRUE(ads.dismissShown());
    EXPECT_FALSE(ads.isShowing());
    EXPECT_FALSE(ads.dismissShown());
    // Closes some other ad screen, which listeners hear as an event with interstitial false, hence
    // the second value below.
    ads.dismissOther();
    EXPECT_THAT(heard, ElementsAre(true, false));
}

TEST(FakeAdClient, FailedRequestLeavesNothingToShow) {
    FakeAdClient ads;
    ads.loadInterstitial(kUnit, false);
    EXPECT_TRUE(ads.failLoading());
    // The failed request is gone, so there is neither a loaded ad to show nor a pending one to
    // block the next request.
    ads.showPendingInterstitial();
    EXPECT_FALSE(ads.isShowing());
    ads.loadInterstitial(kUnit, false);  // a new request may follow
    EXPECT_TRUE(ads.isLoading());
}

TEST(FakeAdClient, WithoutSupportCallsAreRecordedButHaveNoEffect) {
    FakeAdClient ads;
    ads.setSupported(false);
    int heard = 0;
    EXPECT_FALSE(ads.isSupported());
    ads.addScreenDismissedListener([&](const rt::AdScreenEvent&) { ++heard; });
    ads.loadInterstitial(kUnit, false);
    ads.showBanner(rt::BannerKind::Smart, rt::HAlign::Center, rt::VAlign::Top);
    ads.showPendingInterstitial();
    EXPECT_FALSE(ads.isLoading());
    EXPECT_FALSE(ads.finishLoading());
    EXPECT_FALSE(ads.bannerShown());
    EXPECT_FALSE(ads.isShowing());
    // The listener was not kept, so the dismissal that follows has nobody to reach.
    EXPECT_EQ(ads.listenerCount(), 0u);
    ads.dismissOther();
    EXPECT_EQ(heard, 0);
    // The five are isSupported, the listener, the load, the banner and the show. Switching support
    // off, the state queries and the simulated dismissal are not logged.
    EXPECT_EQ(ads.calls().size(), 5u);
}

TEST(FakeAdClient, WithAQueueTheEventWaitsForTheEventPhase) {
    rt::EventQueue queue;
    FakeAdClient ads(queue);
    int heard = 0;
    // Adding the flag counts interstitial dismissals only, as false adds 0.
    ads.addScreenDismissedListener([&](const rt::AdScreenEvent& e) { heard += e.interstitial; });
    ads.loadInterstitial(kUnit, false);
    ads.finishLoading();
    ads.showPendingInterstitial();
    // The dismissal itself succeeds at once; only the listener's call is held back until the
    // drain.
    ASSERT_TRUE(ads.dismissShown());
    EXPECT_EQ(heard, 0);
    queue.drain();
    EXPECT_EQ(heard, 1);
}

}  // namespace
