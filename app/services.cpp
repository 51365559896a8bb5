#include "app/services.h"

#include "app/stand_ins.h"
#include "runtime/sdl/sdl_stage_capture.h"
#include "runtime/stderr_debug_log.h"
#include "runtime/system_clock.h"

namespace app {

AppServices::AppServices() = default;

AppServices::~AppServices() {
    // Overlays and takers may point into the backends: drop them first.
    overlays.clear();
    eventTakers.clear();
}

game::GameServices AppServices::forGame(rt::Stage& stage) const {
    game::GameServices s;
    s.stage = &stage;
    s.audio = audio.get();
    s.ads = ads.get();
    s.app = app.get();
    s.debug = debug.get();
    s.files = files.get();
    s.encoder = encoder.get();
    s.capture = capture.get();
    s.uri = uri.get();
    s.clock = clock.get();
    return s;
}

// One block per backend. Replace a STAND-IN by the real backend when it lands.
std::unique_ptr<AppServices> buildServices(const ServiceContext& context) {
    auto s = std::make_unique<AppServices>();

    s->debug = std::make_unique<rt::StderrDebugLog>();
    s->clock = std::make_unique<rt::SystemClock>();
    s->capture = std::make_unique<rt::SdlStageCapture>(*context.stageRenderer, *context.stage);

    // STAND-IN: SDL_mixer audio backend (sounds under context.assetDir + "/sounds").
    s->audio = std::make_unique<StandInAudio>();

    // STAND-IN: desktop ad client. When it lands, also add here:
    //   s->overlays.push_back([ads](SDL_Renderer* r, int w, int h) { ads->draw(r, w, h); });
    //   s->eventTakers.push_back([ads](const SDL_Event& e) { return ads->handleEvent(e); });
    s->ads = std::make_unique<StandInAdClient>();

    // STAND-IN: SDL app lifecycle (focus, keys, exit); it will want an event taker too.
    s->app = std::make_unique<StandInAppLifecycle>();

    // STAND-IN: file storage (documents folder through GLib).
    s->files = std::make_unique<StandInFileStorage>();

    // STAND-IN: PNG encoder; its work step goes on the stage:
    //   context.stage->setWorkStep([enc] { enc->work(); });
    s->encoder = std::make_unique<StandInPngEncoder>();

    // STAND-IN: URI opener (SDL_OpenURL).
    s->uri = std::make_unique<StandInUriOpener>();

    // SEAM: native extensions (the gallery refresh's desktop side): make the
    // host, keep it in s->keepAlive and rt::ExtensionHost::install() it.

    return s;
}

}  // namespace app
