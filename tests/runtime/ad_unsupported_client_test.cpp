/*
 * Checks that the client for platforms without ads takes calls in any order, even a load before
 * init or a show repeated, and still reports no support and calls no listener.
 */
#include <gtest/gtest.h>

#include "runtime/unsupported_ad_client.h"

namespace {

TEST(UnsupportedAdClient, AcceptsEveryCallAndNeverRaisesAnEvent) {
    rt::UnsupportedAdClient ads;
    int heard = 0;
    EXPECT_FALSE(ads.isSupported());
    ads.setChildDirected(true);
    ads.loadInterstitial("ca-app-pub-1/2", false);
    ads.addScreenDismissedListener([&](const rt::AdScreenEvent&) { ++heard; });
    ads.init("ca-app-pub-1/1");
    ads.showBanner(rt::BannerKind::Smart, rt::HAlign::Center, rt::VAlign::Top);
    ads.showPendingInterstitial();
    ads.showPendingInterstitial();
    EXPECT_FALSE(ads.isSupported());
    EXPECT_EQ(heard, 0);
}

}  // namespace
