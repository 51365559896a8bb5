#pragma once
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "runtime/bitmap.h"
#include "runtime/display_object.h"

namespace rt {

// Draws a display tree into the renderer's current target, in stage pixels:
// pre-order, each piece's own art beneath its children, positions and scales
// composed down the tree, alpha multiplied, hidden pieces (and all inside
// them) skipped. Art is alpha-blended, so over an opaque target the result
// stays opaque.
//
// Textures are made on first use from each art item's bitmap and cached by
// that bitmap; a texture not drawn for kEvictAfterDraws draws is destroyed,
// so memory follows what is shown. NOTE: the cache belongs to one renderer;
// destroy this object before the SDL_Renderer.
class SdlStageRenderer {
public:
    static constexpr std::uint64_t kEvictAfterDraws = 90;

    explicit SdlStageRenderer(SDL_Renderer* renderer);
    ~SdlStageRenderer();
    SdlStageRenderer(const SdlStageRenderer&) = delete;
    SdlStageRenderer& operator=(const SdlStageRenderer&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }

    // Draws the tree rooted at root (its own transform included). Does not
    // clear the target. Throws SdlError when a texture cannot be made.
    void draw(const DisplayObject& root);

    std::size_t cachedTextures() const { return textures_.size(); }

private:
    struct Transform {
        double x = 0, y = 0, scaleX = 1, scaleY = 1, alpha = 1;
    };
    struct Entry {
        std::shared_ptr<const Bitmap> bitmap;  // keeps the key's address unique
        SDL_Texture* texture = nullptr;
        bool opaque = false;  // every pixel has alpha 255: copied without blending
        std::uint64_t lastDraw = 0;
    };

    void drawPiece(const DisplayObject& piece, const Transform& parent);
    Entry& textureFor(const std::shared_ptr<const Bitmap>& bitmap);
    void evictUnused();

    SDL_Renderer* renderer_;
    std::unordered_map<const Bitmap*, Entry> textures_;
    std::uint64_t drawCount_ = 0;
};

}  // namespace rt
