#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/bitmap.h"

namespace rt {

// One asynchronous encoding, spread over frames.
class PngEncodeJob {
public:
    virtual ~PngEncodeJob() = default;
    // Frames per second the game wants to keep while this job works.
    virtual void setTargetFps(int fps) = 0;
    // Raised once, on a later frame than start(), never during start().
    virtual void onComplete(std::function<void()> fn) = 0;
    // The whole PNG file; valid once complete.
    virtual const std::vector<std::uint8_t>& output() const = 0;
};

// Starts encodings; one runs at a time, later ones wait first in first out.
class PngEncoder {
public:
    virtual ~PngEncoder() = default;
    // Returns at once; throws std::exception when the encoding cannot start.
    virtual std::shared_ptr<PngEncodeJob> start(Bitmap bitmap) = 0;
    // Frame step: work on the running job within its frame budget.
    virtual void work() = 0;
};

}  // namespace rt
