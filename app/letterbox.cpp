/*
 * Fits the stage into a window and converts points both ways using the resulting offset and scale.
 */
#include "app/letterbox.h"

#include <algorithm>

namespace app {

Letterbox Letterbox::fit(int windowW, int windowH, int stageW, int stageH) {
    Letterbox box;
    // The default box has scale 0, which callers test before dividing or drawing.
    if (windowW <= 0 || windowH <= 0 || stageW <= 0 || stageH <= 0) return box;
    // The tighter side decides: a 1152x648 stage in a 1152x800 window gets scale 1, x 0 and y 76.
    box.scale =
        std::min(static_cast<double>(windowW) / stageW, static_cast<double>(windowH) / stageH);
    box.width = stageW * box.scale;
    box.height = stageH * box.scale;
    box.x = (windowW - box.width) / 2;
    box.y = (windowH - box.height) / 2;
    return box;
}

void Letterbox::toStage(double wx, double wy, double& sx, double& sy) const {
    if (scale <= 0) {
        sx = sy = -1;  // nothing of the stage shows: the point is off it
        return;
    }
    sx = (wx - x) / scale;
    sy = (wy - y) / scale;
}

void Letterbox::toWindow(double sx, double sy, double& wx, double& wy) const {
    wx = x + sx * scale;
    wy = y + sy * scale;
}

}  // namespace app
