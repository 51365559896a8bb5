#pragma once

namespace rt {

// Tells a swipe from a tap. A stroke is a swipe when it is quick, long enough
// and mostly along one axis; its direction value is +1 or -1 on that axis and
// 0 on the other. Positions in stage pixels, time in milliseconds.
// +1 on x is a stroke to the right, +1 on y a stroke downward.
class SwipeRecognizer {
public:
    struct Swipe { bool recognised = false; int offsetX = 0; int offsetY = 0; };
    void down(double x, double y, double timeMs);
    Swipe up(double x, double y, double timeMs) const;

    static constexpr double kMinDistance = 60;      // stage px
    static constexpr double kMaxDurationMs = 600;
    static constexpr double kAxisDominance = 2.0;   // main axis vs the other

private:
    double x0_ = 0, y0_ = 0, t0_ = 0;
};

}  // namespace rt
