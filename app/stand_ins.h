#pragma once
// STAND-IN: do-nothing services the program uses until each real backend
// lands. Each is replaced by one line in services.cpp; delete it then.
#include <map>
#include <string>

#include "runtime/ad_client.h"
#include "runtime/app_lifecycle.h"
#include "runtime/audio.h"

namespace app {

// Loads every name, plays nothing (every play is an idle handle).
class StandInAudio : public rt::Audio {
public:
    rt::Sound load(const std::string& assetName) override;
    rt::SoundChannel play(rt::Sound, double, int) override { return {}; }
    void stop(rt::SoundChannel) override {}
    void addCompleteHandler(rt::SoundChannel, const std::string&,
                            std::function<void(rt::SoundChannel)>) override {}
    void removeCompleteHandler(rt::SoundChannel, const std::string&) override {}
    void setSoundTransform(double, double) override {}

private:
    std::map<std::string, int> ids_;
};

// Advertising is not supported: every call is accepted and does nothing.
class StandInAdClient : public rt::AdClient {
public:
    bool isSupported() override { return false; }
    void init(const std::string&) override {}
    void setChildDirected(bool) override {}
    void loadInterstitial(const std::string&, bool) override {}
    void showBanner(rt::BannerKind, rt::HAlign, rt::VAlign) override {}
    void addScreenDismissedListener(std::function<void(const rt::AdScreenEvent&)>) override {}
    void showPendingInterstitial() override {}
};

// A desktop that reports no ARM CPU, so the game registers no listeners.
class StandInAppLifecycle : public rt::AppLifecycle {
public:
    std::string cpuArchitecture() override { return "x86"; }
    void addActivateListener(std::weak_ptr<void>, std::function<void()>) override {}
    void addDeactivateListener(std::weak_ptr<void>, std::function<void()>) override {}
    void addKeyDownListener(std::weak_ptr<void>, std::function<void(rt::KeyCode)>) override {}
    void exit() override {}
    void keepAwake() override {}
};

}  // namespace app
