#include "runtime/sdl/sdl_rasterizer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstring>

#include "runtime/sdl/sdl_context.h"

namespace rt {

namespace {

// Copies any surface into a bitmap whose bytes are R, G, B, A.
Bitmap toBitmap(SDL_Surface* surface, const std::string& what) {
    SdlSurfacePtr rgba(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) throw AssetError(sdlFailure(what + " could not be converted to RGBA"));
    Bitmap bitmap;
    bitmap.width = rgba->w;
    bitmap.height = rgba->h;
    bitmap.pixels.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba.get());
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(bitmap.row(y), src + static_cast<std::size_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba.get());
    return bitmap;
}

}  // namespace

SdlRasterizer::SdlRasterizer(std::string fontPath) : fontPath_(std::move(fontPath)) {
    if (TTF_Init() != 0) throw AssetError(std::string("SDL_ttf could not start: ") + TTF_GetError());
}

SdlRasterizer::~SdlRasterizer() {
    for (auto& [size, f] : fonts_) TTF_CloseFont(f);
    TTF_Quit();
}

Bitmap SdlRasterizer::rasterizeSvg(const std::string& path) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) throw AssetError("art file " + path + " cannot be read: " + SDL_GetError());
    SdlSurfacePtr surface(IMG_LoadSVG_RW(file));
    SDL_RWclose(file);
    if (!surface) {
        throw AssetError("art file " + path + " is not a readable SVG: " + IMG_GetError());
    }
    return toBitmap(surface.get(), "art file " + path);
}

TTF_Font* SdlRasterizer::font(int size) {
    auto found = fonts_.find(size);
    if (found != fonts_.end()) return found->second;
    TTF_Font* f = TTF_OpenFont(fontPath_.c_str(), size);
    if (!f) {
        throw AssetError("font " + fontPath_ + " cannot be opened (install fonts-dejavu-core): " +
                         TTF_GetError());
    }
    fonts_.emplace(size, f);
    return f;
}

Bitmap SdlRasterizer::rasterizeText(const std::string& text, int size, std::uint32_t rgba) {
    if (size <= 0) throw AssetError("text \"" + text + "\" has no positive size");
    SDL_Color colour{static_cast<Uint8>(rgba >> 24), static_cast<Uint8>(rgba >> 16),
                     static_cast<Uint8>(rgba >> 8), static_cast<Uint8>(rgba)};
    // An empty line still has the font's height, so layout stays stable.
    SdlSurfacePtr surface(
        TTF_RenderUTF8_Blended(font(size), text.empty() ? " " : text.c_str(), colour));
    if (!surface) {
        throw AssetError("text \"" + text + "\" could not be drawn with font " + fontPath_ + ": " +
                         TTF_GetError());
    }
    return toBitmap(surface.get(), "text \"" + text + "\"");
}

}  // namespace rt
