// Advertising: banner from start-up, one interstitial waiting at a time.
#include "game/game_root.h"
#include "runtime/ad_client.h"

namespace game {

// Initialisation through AdMOBSTX comes before the load and the banner. The interstitial loaded
// here starts a chain: onScreenDismissed loads the next one each time an interstitial closes.
void GameRoot::adStartUp() {
    rt::AdClient& ads = *services_.ads;
    AdMOBSTX();
    ads.setChildDirected(true);
    ads.loadInterstitial(kInterstitialUnit, false);
    if (ads.isSupported())
        ads.showBanner(rt::BannerKind::Smart, rt::HAlign::Center, rt::VAlign::Top);
    ads.addScreenDismissedListener([this](const rt::AdScreenEvent& e) { onScreenDismissed(e); });
}

void GameRoot::AdMOBSTX() {
    if (services_.ads->isSupported()) services_.ads->init(kBannerUnit);
}

// Dismissals of other ad screens arrive here too and load nothing.
void GameRoot::onScreenDismissed(const rt::AdScreenEvent& event) {
    if (event.interstitial) services_.ads->loadInterstitial(kInterstitialUnit, false);
}

void GameRoot::showInterstitialFN() {
    if (services_.ads->isSupported()) services_.ads->showPendingInterstitial();
}

}  // namespace game
