/*
 * Walks a display tree, composing position, scale and alpha from parent to child, and draws each
 * piece's art through a texture cached per bitmap. Each draw() advances drawCount_ before the
 * walk, textureFor() stamps the entries it hands out with that count, and evictUnused() runs last
 * to destroy textures whose stamp has grown too old. Captures that go through the same object
 * share its cache and advance the same count.
 */
#include "runtime/sdl/sdl_renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "runtime/sdl/sdl_context.h"
#include "runtime/symbol.h"

namespace rt {

namespace {

// Alpha is the fourth byte of each pixel, so the scan starts at 3 and steps by 4. It reads the
// whole bitmap, which is why the answer is kept in the cache entry.
bool allOpaque(const Bitmap& bitmap) {
    for (std::size_t i = 3; i < bitmap.pixels.size(); i += 4) {
        if (bitmap.pixels[i] != 255) return false;
    }
    return true;
}

}  // namespace

SdlStageRenderer::SdlStageRenderer(SDL_Renderer* renderer) : renderer_(renderer) {}

SdlStageRenderer::~SdlStageRenderer() {
    for (auto& [key, entry] : textures_) SDL_DestroyTexture(entry.texture);
}

void SdlStageRenderer::draw(const DisplayObject& root) {
    ++drawCount_;
    drawPiece(root, Transform{});
    evictUnused();
}

void SdlStageRenderer::drawPiece(const DisplayObject& piece, const Transform& parent) {
    if (!piece.visible) return;
    // A piece at x 10 with scale 0.5, under a parent at x 100 with scale 2, lands at 100 + 2 * 10
    // = 120 with scale 1.
    Transform t;
    t.x = parent.x + parent.scaleX * piece.x;
    t.y = parent.y + parent.scaleY * piece.y;
    t.scaleX = parent.scaleX * piece.scaleX;
    t.scaleY = parent.scaleY * piece.scaleY;
    t.alpha = parent.alpha * std::clamp(piece.alpha, 0.0, 1.0);
    // Nothing inside a fully transparent piece can show.
    if (t.alpha <= 0) return;

    // t.alpha is above 0 and at most 1 here, so the result fits a byte; 0.5 gives 127.5, which
    // rounds to 128.
    const Uint8 alphaMod = static_cast<Uint8>(std::lround(t.alpha * 255));
    piece.forEachArt([&](const ArtItem& art) {
        if (!art.pixels || art.pixels->width == 0 || art.pixels->height == 0) return;
        Entry& entry = textureFor(art.pixels);
        // Plain copying is right only when both the pixels and the piece are fully opaque. Blend
        // mode and alpha are set for every item because pieces showing the same bitmap share one
        // texture.
        const bool blend = !entry.opaque || alphaMod != 255;
        SDL_SetTextureBlendMode(entry.texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_SetTextureAlphaMod(entry.texture, alphaMod);
        const double left = t.x + t.scaleX * art.x;
        const double top = t.y + t.scaleY * art.y;
        const double w = t.scaleX * art.pixels->width;
        const double h = t.scaleY * art.pixels->height;
        // A zero width or height draws nothing in either branch. SDL needs a positive size, so
        // with left 100 and w -40 the second branch draws a flipped copy from 60, 40 wide.
        if (w > 0 && h > 0) {
            const SDL_FRect dst{static_cast<float>(left), static_cast<float>(top),
                                static_cast<float>(w), static_cast<float>(h)};
            SDL_RenderCopyF(renderer_, entry.texture, nullptr, &dst);
        } else if (w != 0 && h != 0) {
            // A negative scale mirrors the art about the piece's origin.
            const SDL_FRect dst{static_cast<float>(std::min(left, left + w)),
                                static_cast<float>(std::min(top, top + h)),
                                static_cast<float>(std::abs(w)), static_cast<float>(std::abs(h))};
            const int flip = (w < 0 ? SDL_FLIP_HORIZONTAL : 0) | (h < 0 ? SDL_FLIP_VERTICAL : 0);
            SDL_RenderCopyExF(renderer_, entry.texture, nullptr, &dst, 0, nullptr,
                              static_cast<SDL_RendererFlip>(flip));
        }
    });
    for (const auto& child : piece.children()) drawPiece(*child, t);
}

SdlStageRenderer::Entry& SdlStageRenderer::textureFor(const std::shared_ptr<const Bitmap>& bitmap) {
    auto found = textures_.find(bitmap.get());
    if (found != textures_.end()) {
        found->second.lastDraw = drawCount_;
        return found->second;
    }
    const Bitmap& b = *bitmap;
    // Converted once to the renderer's own layout so that drawing needs no
    // per-pixel format conversion (the software renderer's fast path).
    std::vector<std::uint8_t> native(b.pixels.size());
    if (SDL_ConvertPixels(b.width, b.height, SDL_PIXELFORMAT_RGBA32, b.pixels.data(), b.width * 4,
                          SDL_PIXELFORMAT_ARGB8888, native.data(), b.width * 4) != 0) {
        throw SdlError(sdlFailure("art pixels could not be converted"));
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STATIC, b.width, b.height);
    if (!texture) throw SdlError(sdlFailure("art texture could not be created"));
    SDL_UpdateTexture(texture, nullptr, native.data(), b.width * 4);
    Entry entry{bitmap, texture, allOpaque(b), drawCount_};
    // References into an unordered_map survive later insertions, so the returned entry stays valid
    // until it is evicted.
    return textures_.emplace(bitmap.get(), std::move(entry)).first->second;
}

void SdlStageRenderer::evictUnused() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A texture last used in draw 10 survives draw 100 (difference 90) and is destroyed at the
        // end of draw 101.
        if (drawCount_ - it->second.lastDraw > kEvictAfterDraws) {
            SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace rt
