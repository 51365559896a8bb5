#pragma once
#include <functional>
#include <string>
#include <vector>

#include "runtime/ad_client.h"
#include "runtime/event_queue.h"

namespace support {

// An ad client for tests. Every call is recorded in order, as a line such as
// "init ca-app-pub-...", "setChildDirected true", "loadInterstitial <unit> false",
// "showBanner Smart Center Top". The test plays the ad network with the
// controls below. Like a real client, a call made while the client reports no
// support has no effect (it is still recorded), and one interstitial at most
// is pending: a request while one loads or waits keeps that one.
class FakeAdClient final : public rt::AdClient {
public:
    // Screen-dismissed events are delivered at once, inside the control that raises them.
    FakeAdClient() = default;
    // Screen-dismissed events are posted to `events` and delivered when it is drained.
    explicit FakeAdClient(rt::EventQueue& events) : events_(&events) {}

    bool isSupported() override;
    void init(const std::string& bannerUnitId) override;
    void setChildDirected(bool childDirected) override;
    void loadInterstitial(const std::string& unitId, bool second) override;
    void showBanner(rt::BannerKind kind, rt::HAlign h, rt::VAlign v) override;
    void addScreenDismissedListener(std::function<void(const rt::AdScreenEvent&)> fn) override;
    void showPendingInterstitial() override;

    // ---- test controls ----
    void setSupported(bool supported) { supported_ = supported; }
    const std::vector<std::string>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }

    // The requested interstitial finishes loading and waits. False when none was loading.
    bool finishLoading();
    // The request yields no interstitial. False when none was loading.
    bool failLoading();
    // The player closes the shown interstitial: raises the screen-dismissed
    // event with interstitial = true. False (and no event) when none is shown.
    bool dismissShown();
    // The player closes a full screen of the client that is not an interstitial.
    void dismissOther();

    bool isLoading() const { return pending_ == Pending::Loading; }
    bool isReady() const { return pending_ == Pending::Ready; }
    bool isShowing() const { return showing_; }
    bool bannerShown() const { return bannerShown_; }
    const std::string& requestedUnit() const { return pendingUnit_; }
    const std::string& shownUnit() const { return shownUnit_; }
    std::size_t listenerCount() const { return listeners_.size(); }

private:
    enum class Pending { None, Loading, Ready };
    void raise(rt::AdScreenEvent e);

    rt::EventQueue* events_ = nullptr;
    bool supported_ = true;
    std::vector<std::string> calls_;
    std::vector<std::function<void(const rt::AdScreenEvent&)>> listeners_;
    Pending pending_ = Pending::None;
    std::string pendingUnit_;
    std::string shownUnit_;
    bool showing_ = false;
    bool bannerShown_ = false;
};

}  // namespace support
