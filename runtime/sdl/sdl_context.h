#pragma once
#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace rt {

// An SDL call that failed; the message names the step and SDL's reason.
class SdlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "what: <SDL_GetError()>".
std::string sdlFailure(const std::string& what);

struct SdlWindowDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct SdlRendererDeleter {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
struct SdlTextureDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
struct SdlSurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SdlWindowPtr = std::unique_ptr<SDL_Window, SdlWindowDeleter>;
using SdlRendererPtr = std::unique_ptr<SDL_Renderer, SdlRendererDeleter>;
using SdlTexturePtr = std::unique_ptr<SDL_Texture, SdlTextureDeleter>;
using SdlSurfacePtr = std::unique_ptr<SDL_Surface, SdlSurfaceDeleter>;

// Holds SDL subsystems initialised for its lifetime (SDL counts them, so
// several holders may overlap). Throws SdlError when they cannot start.
class SdlSubsystems {
public:
    explicit SdlSubsystems(Uint32 flags);
    ~SdlSubsystems();
    SdlSubsystems(const SdlSubsystems&) = delete;
    SdlSubsystems& operator=(const SdlSubsystems&) = delete;

private:
    Uint32 flags_;
};

// Whether SDL runs on a driver without a display (dummy, offscreen), where
// only the software renderer exists.
bool sdlVideoIsHeadless();

// A renderer that can draw into target textures: accelerated with vsync when
// the platform has one (and software is not forced), else software.
SdlRendererPtr createSdlRenderer(SDL_Window* window, bool forceSoftware);

// A texture the renderer can draw into, in the renderer's usual format.
SdlTexturePtr createSdlTarget(SDL_Renderer* renderer, int width, int height);

// Restores the render target that was current at construction.
class SdlTargetScope {
public:
    SdlTargetScope(SDL_Renderer* renderer, SDL_Texture* target);
    ~SdlTargetScope();
    SdlTargetScope(const SdlTargetScope&) = delete;
    SdlTargetScope& operator=(const SdlTargetScope&) = delete;

private:
    SDL_Renderer* renderer_;
    SDL_Texture* previous_;
};

}  // namespace rt
