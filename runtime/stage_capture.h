#pragma once
#include "runtime/bitmap.h"

namespace rt {

// Draws the stage, unscaled, from its top-left corner, into a new bitmap of
// the stage's size that starts opaque white.
class StageCapture {
public:
    virtual ~StageCapture() = default;
    virtual Bitmap capture() = 0;
};

}  // namespace rt
