/*
 * Records each client call as a text line and simulates the life of one interstitial. A request
 * moves pending_ from None to Loading, finishLoading() makes it Ready, and showing it frees the
 * pending place and sets showing_. Dismissing raises an event to the listeners, either inline or
 * through the event queue. Calls are recorded before any check, so ignored ones appear in the log
 * too.
 */
#include "support/fake_ad_client.h"

namespace support {
namespace {

const char* boolName(bool b) {
    return b ? "true" : "false";
}

// The value is not looked at: every kind is logged as "Smart".
const char* name(rt::BannerKind) {
    return "Smart";
}

const char* name(rt::HAlign h) {
    switch (h) {
        case rt::HAlign::Left:
            return "Left";
        case rt::HAlign::Center:
            return "Center";
        case rt::HAlign::Right:
            return "Right";
    }
    // Reached only with a value that is none of the enumerators above.
    return "?";
}

const char* name(rt::VAlign v) {
    switch (v) {
        case rt::VAlign::Top:
            return "Top";
        case rt::VAlign::Middle:
            return "Middle";
        case rt::VAlign::Bottom:
            return "Bottom";
    }
    return "?";
}

}  // namespace

bool FakeAdClient::isSupported() {
    calls_.push_back("isSupported");
    return supported_;
}

void FakeAdClient::init(const std::string& bannerUnitId) {
    calls_.push_back("init " + bannerUnitId);
}

void FakeAdClient::setChildDirected(bool childDirected) {
    calls_.push_back(std::string("setChildDirected ") + boolName(childDirected));
}

void FakeAdClient::loadInterstitial(const std::string& unitId, bool second) {
    calls_.push_back("loadInterstitial " + unitId + " " + boolName(second));
    // A request for "b" while "a" loads or waits is dropped, and pendingUnit_ stays "a". An
    // interstitial on screen does not block, so the next one can load behind it.
    if (!supported_ || pending_ != Pending::None) return;
    pending_ = Pending::Loading;
    pendingUnit_ = unitId;
}

void FakeAdClient::showBanner(rt::BannerKind kind, rt::HAlign h, rt::VAlign v) {
    calls_.push_back(std::string("showBanner ") + name(kind) + " " + name(h) + " " + name(v));
    if (supported_) bannerShown_ = true;
}

void FakeAdClient::addScreenDismissedListener(std::function<void(const rt::AdScreenEvent&)> fn) {
    calls_.push_back("addScreenDismissedListener");
    if (supported_) listeners_.push_back(std::move(fn));
}

void FakeAdClient::showPendingInterstitial() {
    calls_.push_back("showPendingInterstitial");
    if (!supported_ || showing_ || pending_ != Pending::Ready) return;
    // The pending place is freed here, but pendingUnit_ keeps its text, so requestedUnit() still
    // reports the unit after it is shown.
    pending_ = Pending::None;
    showing_ = true;
    shownUnit_ = pendingUnit_;
}

bool FakeAdClient::finishLoading() {
    if (pending_ != Pending::Loading) return false;
    pending_ = Pending::Ready;
    return true;
}

bool FakeAdClient::failLoading() {
    if (pending_ != Pending::Loading) return false;
    // Back to None, so that a new request is accepted.
    pending_ = Pending::None;
    return true;
}

bool FakeAdClient::dismissShown() {
    if (!showing_) return false;
    // Cleared before the event goes out, so a listener called inline can already show the next
    // interstitial.
    showing_ = false;
    raise(rt::AdScreenEvent{.interstitial = true});
    return true;
}

void FakeAdClient::dismissOther() {
    raise(rt::AdScreenEvent{.interstitial = false});
}

// Listeners are copied so that one added or removed meanwhile cannot disturb delivery.
void FakeAdClient::raise(rt::AdScreenEvent e) {
    // With a queue the copy is taken at the time of dismissal: a listener added before the queue
    // is drained does not get this event.
    auto deliver = [listeners = listeners_, e] {
        for (const auto& fn : listeners) fn(e);
    };
    if (events_) {
        events_->post(std::move(deliver));
    } else {
        deliver();
    }
}

}  // namespace support
