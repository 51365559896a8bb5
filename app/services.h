#pragma once
#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/game_services.h"

namespace rt {
class RegistryExtensionHost;
class SdlStageRenderer;
}  // namespace rt

namespace app {

// What the backends may need from the program when they are made.
struct ServiceContext {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    rt::SdlStageRenderer* stageRenderer = nullptr;
    rt::Stage* stage = nullptr;
    std::string assetDir;
};

// The platform backends of one run, owned here and handed to the game as
// plain pointers. Built in one place (buildServices, services.cpp), so each
// backend is one block there. Destroyed after the stage and before SDL.
struct AppServices {
    std::unique_ptr<rt::Audio> audio;
    std::unique_ptr<rt::AdClient> ads;
    std::unique_ptr<rt::AppLifecycle> app;
    std::unique_ptr<rt::DebugLog> debug;
    std::unique_ptr<rt::FileStorage> files;
    std::unique_ptr<rt::PngEncoder> encoder;
    std::unique_ptr<rt::StageCapture> capture;
    std::unique_ptr<rt::UriOpener> uri;
    std::unique_ptr<rt::WallClock> clock;
    // Installed as rt::ExtensionHost::current() for the life of these services.
    std::unique_ptr<rt::RegistryExtensionHost> extensions;

    // SDL events are offered to these first, in order; one returning true has
    // taken the event and the stage never sees it (an interstitial on screen).
    std::vector<std::function<bool(const SDL_Event&)>> eventTakers;
    // Drawn over the letterboxed stage each displayed frame, in window output
    // pixels (width, height): the banner, the interstitial.
    std::vector<std::function<void(SDL_Renderer*, int, int)>> overlays;
    // Called once per loop iteration before the stage's frames, with a
    // monotonic time in ms (the frame clock in deterministic runs).
    std::vector<std::function<void(double)>> updates;
    // The run ends once any of these is true; asked after every SDL event.
    std::vector<std::function<bool()>> quitRequests;

    bool quitRequested() const;

    AppServices();
    ~AppServices();
    AppServices(const AppServices&) = delete;
    AppServices& operator=(const AppServices&) = delete;

    game::GameServices forGame(rt::Stage& stage) const;
};

// Makes every backend. Throws std::exception naming what could not start.
std::unique_ptr<AppServices> buildServices(const ServiceContext& context);

}  // namespace app
