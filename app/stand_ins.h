#pragma once
// STAND-IN: do-nothing services the program uses until each real backend
// lands. Each is replaced by one line in services.cpp; delete it then.
#include <map>
#include <string>

#include "runtime/ad_client.h"
#include "runtime/app_lifecycle.h"
#include "runtime/audio.h"
#include "runtime/file_storage.h"
#include "runtime/png_encoder.h"
#include "runtime/uri_opener.h"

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

// Refuses every write with a message saying why.
class StandInFileStorage : public rt::FileStorage {
public:
    std::string documentsDirectory() override { return "/nonexistent"; }
    std::string resolveInDocuments(const std::string& relative) override {
        return documentsDirectory() + "/" + relative;
    }
    void writeFile(const std::string& path, const std::vector<std::uint8_t>&) override {
        throw rt::StorageError("no file storage in this build; " + path + " not written");
    }
};

// Refuses every encoding with a message saying why.
class StandInPngEncoder : public rt::PngEncoder {
public:
    std::shared_ptr<rt::PngEncodeJob> start(rt::Bitmap) override;
    void work() override {}
};

class StandInUriOpener : public rt::UriOpener {
public:
    void open(const std::string&, const std::string&) override {}
};

}  // namespace app
