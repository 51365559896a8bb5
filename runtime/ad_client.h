#pragma once
#include <functional>
#include <string>

namespace rt {

enum class BannerKind { Smart };
enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct AdScreenEvent {
    bool interstitial = false;  // the dismissed screen was an interstitial
};

// Advertising client. Where isSupported() is false every call is accepted
// and has no effect. Events arrive on the game thread.
class AdClient {
public:
    virtual ~AdClient() = default;
    virtual bool isSupported() = 0;
    virtual void init(const std::string& bannerUnitId) = 0;
    virtual void setChildDirected(bool childDirected) = 0;
    // The interstitial waits, unseen, until showPendingInterstitial().
    virtual void loadInterstitial(const std::string& unitId, bool second) = 0;
    // Once shown the banner stays over every screen for the run.
    virtual void showBanner(BannerKind kind, HAlign h, VAlign v) = 0;
    virtual void addScreenDismissedListener(std::function<void(const AdScreenEvent&)> fn) = 0;
    // Returns at once; nothing shows when none is waiting.
    virtual void showPendingInterstitial() = 0;
};

}  // namespace rt
