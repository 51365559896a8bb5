/*
 * Classifies a stroke by comparing its release with the press that down() stored, so down() must
 * come first.
 */
#include "runtime/gesture.h"

#include <cmath>

namespace rt {

void SwipeRecognizer::down(double x, double y, double timeMs) {
    x0_ = x;
    y0_ = y;
    t0_ = timeMs;
}

SwipeRecognizer::Swipe SwipeRecognizer::up(double x, double y, double timeMs) const {
    const double dx = x - x0_, dy = y - y0_;
    const double ax = std::abs(dx), ay = std::abs(dy);
    Swipe swipe;
    if (timeMs - t0_ > kMaxDurationMs || timeMs < t0_) return swipe;
    // With dx = 80, dy = 30 passes (80 >= 2 * 30), but dy = 50 fits neither axis and stays
    // unrecognised.
    if (ax >= kMinDistance && ax >= kAxisDominance * ay) {
        swipe.recognised = true;
        swipe.offsetX = dx > 0 ? 1 : -1;
    } else if (ay >= kMinDistance && ay >= kAxisDominance * ax) {
        swipe.recognised = true;
        swipe.offsetY = dy > 0 ? 1 : -1;
    }
    return swipe;
}

}  // namespace rt
