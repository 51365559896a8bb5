#pragma once
#include "runtime/sdl/sdl_renderer.h"
#include "runtime/stage.h"
#include "runtime/stage_capture.h"

namespace rt {

// Draws the stage's tree, unscaled from (0, 0), into a fresh target of the
// stage's size cleared to opaque white and reads it back as R, G, B, A. Only
// the stage is drawn: window scaling, banner and interstitial never are.
// The renderer's current target is restored. Throws SdlError when the target
// cannot be made or read.
class SdlStageCapture : public StageCapture {
public:
    SdlStageCapture(SdlStageRenderer& renderer, const Stage& stage)
        : renderer_(renderer), stage_(stage) {}

    Bitmap capture() override;

private:
    SdlStageRenderer& renderer_;
    const Stage& stage_;
};

// The capture itself: the tree under root (may be null) drawn into a fresh
// width x height target cleared to opaque white, read back.
Bitmap captureSdlTree(SdlStageRenderer& renderer, const DisplayObject* root, int width, int height);

// Reads the renderer's current target (of that size) as R, G, B, A.
Bitmap readSdlTarget(SDL_Renderer* renderer, int width, int height);

}  // namespace rt
