#include "runtime/unsupported_ad_client.h"

namespace rt {

bool UnsupportedAdClient::isSupported() {
    return false;
}

void UnsupportedAdClient::init(const std::string&) {}

void UnsupportedAdClient::setChildDirected(bool) {}

void UnsupportedAdClient::loadInterstitial(const std::string&, bool) {}

void UnsupportedAdClient::showBanner(BannerKind, HAlign, VAlign) {}

// The listener is dropped: nothing here ever raises the event.
void UnsupportedAdClient::addScreenDismissedListener(std::function<void(const AdScreenEvent&)>) {}

void UnsupportedAdClient::showPendingInterstitial() {}

}  // namespace rt
