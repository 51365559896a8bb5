#pragma once

namespace rt {
class Audio;
class AdClient;
class AppLifecycle;
class DebugLog;
class FileStorage;
class PngEncoder;
class Stage;
class StageCapture;
class UriOpener;
class WallClock;
}  // namespace rt

namespace game {

// The platform services the game reaches. The program wires the real ones,
// tests wire fakes. All are used on the game thread only.
struct GameServices {
    rt::Stage* stage = nullptr;
    rt::Audio* audio = nullptr;
    rt::AdClient* ads = nullptr;
    rt::AppLifecycle* app = nullptr;
    rt::DebugLog* debug = nullptr;
    rt::FileStorage* files = nullptr;
    rt::PngEncoder* encoder = nullptr;
    rt::StageCapture* capture = nullptr;
    rt::UriOpener* uri = nullptr;
    rt::WallClock* clock = nullptr;
};

}  // namespace game
