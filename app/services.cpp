/*
 * Builds the platform backends and connects them to the loop through lists of hooks. AppServices
 * owns the backends, while the hooks, the stage's work step and the game hold plain pointers to
 * them. Those pointers must therefore not be used once the services are gone.
 */
#include "app/services.h"

#include "refreshgallery/desktop_gallery_extension.h"
#include "runtime/glib_file_storage.h"
#include "runtime/libpng_encoder.h"
#include "runtime/native_extension.h"
#include "runtime/sdl/make_audio.h"
#include "runtime/sdl/sdl_ad_client.h"
#include "runtime/sdl/sdl_app_lifecycle.h"
#include "runtime/sdl/sdl_stage_capture.h"
#include "runtime/sdl/sdl_uri_opener.h"
#include "runtime/stderr_debug_log.h"
#include "runtime/system_clock.h"

namespace app {

AppServices::AppServices() = default;

AppServices::~AppServices() {
    // The hooks may point into the backends: drop them first.
    overlays.clear();
    eventTakers.clear();
    updates.clear();
    quitRequests.clear();
    // Uninstalls only its own host, so one installed later by someone else stays in place. This
    // runs before the members are destroyed, so current() is not left pointing at a dead host.
    if (extensions && rt::ExtensionHost::current() == extensions.get()) {
        rt::ExtensionHost::install(nullptr);
    }
}

bool AppServices::quitRequested() const {
    for (const auto& asked : quitRequests) {
        // Stops at the first yes; an empty list means no.
        if (asked()) return true;
    }
    return false;
}

// Hands over borrowed pointers, valid only while these services and the stage live.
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

// One block per backend, in the order their event hooks are offered events.
std::unique_ptr<AppServices> buildServices(const ServiceContext& context) {
    auto s = std::make_unique<AppServices>();

    // Made first because the audio backend below is given this log.
    s->debug = std::make_unique<rt::StderrDebugLog>();
    s->clock = std::make_unique<rt::SystemClock>();
    s->capture = std::make_unique<rt::SdlStageCapture>(*context.stageRenderer, *context.stage);

    s->audio = rt::makeAudio(context.assetDir + "/sounds", context.stage->queue(),
                             context.stage->timers(), s->debug.get());

    // The desktop ad client serves its own test ads over the window.
    auto ads = std::make_unique<rt::SdlAdClient>(context.stage->queue());
    // The hooks keep the raw pointer, which stays valid when ownership moves into s->ads below.
    // Registering here, ahead of the lifecycle, gives the ads first pick of events.
    s->eventTakers.push_back([a = ads.get()](const SDL_Event& e) { return a->handleEvent(e); });
    s->updates.push_back([a = ads.get()](double nowMs) { a->update(nowMs); });
    s->overlays.push_back([a = ads.get()](SDL_Renderer* r, int w, int h) { a->draw(r, w, h); });
    s->ads = std::move(ads);

    // Sees every event the ads leave (it takes none), and can end the run.
    auto lifecycle = std::make_unique<rt::SdlAppLifecycle>();
    s->eventTakers.push_back([l = lifecycle.get()](const SDL_Event& e) {
        l->handleEvent(e);
        return false;
    });
    s->quitRequests.push_back([l = lifecycle.get()] { return l->quitRequested(); });
    s->app = std::move(lifecycle);

    s->files = std::make_unique<rt::GlibFileStorage>();

    auto encoder = std::make_unique<rt::LibpngEncoder>(context.stage->queue());
    // The stage calls this step, so it must be cleared before the encoder is destroyed; App's
    // destructor does that.
    context.stage->setWorkStep([enc = encoder.get()] { enc->work(); });
    s->encoder = std::move(encoder);

    s->uri = std::make_unique<rt::SdlUriOpener>();

    // The gallery refresh's desktop side.
    s->extensions = std::make_unique<rt::RegistryExtensionHost>();
    refreshgallery::registerDesktopGalleryExtension(*s->extensions);
    // Installed after registration, so the extension is already there when the host becomes
    // current.
    rt::ExtensionHost::install(s->extensions.get());

    return s;
}

}  // namespace app
