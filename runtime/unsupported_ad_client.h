#pragma once
#include "runtime/ad_client.h"

namespace rt {

// The ad client of a platform without ads: it reports no support, accepts
// every call without effect and never raises an event.
class UnsupportedAdClient final : public AdClient {
public:
    bool isSupported() override;
    void init(const std::string& bannerUnitId) override;
    void setChildDirected(bool childDirected) override;
    void loadInterstitial(const std::string& unitId, bool second) override;
    void showBanner(BannerKind kind, HAlign h, VAlign v) override;
    void addScreenDismissedListener(std::function<void(const AdScreenEvent&)> fn) override;
    void showPendingInterstitial() override;
};

}  // namespace rt
