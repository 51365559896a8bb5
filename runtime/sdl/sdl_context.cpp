/*
 * Wraps the SDL calls that start subsystems and create renderers and target textures, turning a
 * failure into an SdlError with SDL's own reason and handing a success back in an owning pointer.
 * The two scope classes undo in their destructors what their constructors did. The renderer choice
 * depends on the current video driver, so the video subsystem has to be running first.
 */
#include "runtime/sdl/sdl_context.h"

#include <cstring>

namespace rt {

// Call this before any other SDL call on the same thread, which could replace the error text.
std::string sdlFailure(const std::string& what) {
    return what + ": " + SDL_GetError();
}

SdlSubsystems::SdlSubsystems(Uint32 flags) : flags_(flags) {
    if (SDL_InitSubSystem(flags) != 0) throw SdlError(sdlFailure("SDL could not start"));
}

SdlSubsystems::~SdlSubsystems() {
    SDL_QuitSubSystem(flags_);
}

bool sdlVideoIsHeadless() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0);
}

SdlRendererPtr createSdlRenderer(SDL_Window* window, bool forceSoftware) {
    if (!forceSoftware && !sdlVideoIsHeadless()) {
        const Uint32 tries[] = {SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC,
                                SDL_RENDERER_ACCELERATED};
        // Tries vsync first, then plain acceleration; if both return null, control falls through
        // to the software renderer.
        for (Uint32 flags : tries) {
            SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags | SDL_RENDERER_TARGETTEXTURE);
            if (r) return SdlRendererPtr(r);
        }
    }
    // Otherwise SDL may show the software renderer's frames through a GL
    // texture, which on a software GL costs more than the drawing itself.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* r =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!r) throw SdlError(sdlFailure("no renderer could be created"));
    return SdlRendererPtr(r);
}

SdlTexturePtr createSdlTarget(SDL_Renderer* renderer, int width, int height) {
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                       width, height);
    if (!t) throw SdlError(sdlFailure("render target could not be created"));
    return SdlTexturePtr(t);
}

// The old target is read before the switch. It may be null, which stands for the default target
// and is restored the same way.
SdlTargetScope::SdlTargetScope(SDL_Renderer* renderer, SDL_Texture* target)
    : renderer_(renderer), previous_(SDL_GetRenderTarget(renderer)) {
    if (SDL_SetRenderTarget(renderer, target) != 0) {
        throw SdlError(sdlFailure("render target could not be set"));
    }
}

SdlTargetScope::~SdlTargetScope() {
    SDL_SetRenderTarget(renderer_, previous_);
}

}  // namespace rt
