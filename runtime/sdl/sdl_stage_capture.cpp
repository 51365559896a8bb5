/*
 * Renders a display tree into a temporary target texture and reads the pixels back into a bitmap.
 * captureSdlTree() makes the target current, clears it, draws and reads, in that order, since
 * readSdlTarget() reads whatever target is current.
 */
#include "runtime/sdl/sdl_stage_capture.h"

#include "runtime/sdl/sdl_context.h"

namespace rt {

// Rows are packed at width * 4 bytes, the pitch passed to SDL, so the buffer is filled without
// padding.
Bitmap readSdlTarget(SDL_Renderer* renderer, int width, int height) {
    Bitmap bitmap;
    bitmap.width = width;
    bitmap.height = height;
    bitmap.pixels.resize(static_cast<std::size_t>(width) * height * 4);
    const SDL_Rect all{0, 0, width, height};
    if (SDL_RenderReadPixels(renderer, &all, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                             width * 4) != 0) {
        throw SdlError(sdlFailure("stage pixels could not be read"));
    }
    return bitmap;
}

Bitmap captureSdlTree(SdlStageRenderer& renderer, const DisplayObject* root, int width,
                      int height) {
    SDL_Renderer* r = renderer.renderer();
    SdlTexturePtr target = createSdlTarget(r, width, height);
    // Declared after target so that it is destroyed first: the previous target is current again
    // before the texture goes, also when drawing throws.
    SdlTargetScope scope(r, target.get());
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 255, 255, 255, 255);
    SDL_RenderClear(r);
    if (root) renderer.draw(*root);
    Bitmap bitmap = readSdlTarget(r, width, height);
    // Blending over an opaque target is opaque, but SDL's software blitter
    // rounds the destination alpha down by a step or two: restore it exactly.
    for (std::size_t i = 3; i < bitmap.pixels.size(); i += 4) bitmap.pixels[i] = 255;
    return bitmap;
}

Bitmap SdlStageCapture::capture() {
    return captureSdlTree(renderer_, stage_.root(), stage_.width(), stage_.height());
}

}  // namespace rt
