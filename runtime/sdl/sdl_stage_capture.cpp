#include "runtime/sdl/sdl_stage_capture.h"

#include "runtime/sdl/sdl_context.h"

namespace rt {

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

Bitmap SdlStageCapture::capture() {
    SDL_Renderer* r = renderer_.renderer();
    SdlTexturePtr target = createSdlTarget(r, stage_.width(), stage_.height());
    SdlTargetScope scope(r, target.get());
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 255, 255, 255, 255);
    SDL_RenderClear(r);
    if (const Clip* root = stage_.root()) renderer_.draw(*root);
    return readSdlTarget(r, stage_.width(), stage_.height());
}

}  // namespace rt
