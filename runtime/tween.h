#pragma once
#include <functional>
#include <vector>

#include "runtime/display_object.h"

namespace rt {

enum class TweenProperty { X, Y, Alpha };

// Strong ease-out, 1 - (1 - t)^5.
double easeOutQuint(double t);

// Tweens of one numeric property each. A tween holds its piece weakly and
// ends silently (no completion) when the piece is destroyed, so nothing a
// screen started can outlive its pieces. A tween that runs to its end leaves
// the property exactly at its target, then calls its completion.
// A new tween of a property replaces one still running on the same piece and
// property; the replaced one never completes.
class Tweens {
public:
    struct Options {
        double delay = 0;                  // seconds before it starts moving
        std::function<void()> onComplete;  // optional
    };
    // Starts from the property's value when the delay has passed (at once
    // without a delay). seconds <= 0 lands on the target at the next step.
    void to(DisplayObject& piece, TweenProperty property, double target, double seconds,
            Options options);
    void to(DisplayObject& piece, TweenProperty property, double target, double seconds) {
        to(piece, property, target, seconds, Options{});
    }
    // Alpha from 0 to 1 with the same ease.
    void fadeIn(DisplayObject& piece, double seconds);

    // Frame step: advance every tween by dt seconds.
    void step(double dt);
    bool runningOn(const DisplayObject& piece, TweenProperty property) const;
    std::size_t count() const { return tweens_.size(); }

private:
    struct Tween {
        WeakRef<DisplayObject> piece;
        TweenProperty property;
        double from = 0, target = 0, duration = 0, delay = 0, elapsed = 0;
        bool started = false;
        bool ended = false;  // finished, replaced or its piece gone
        std::function<void()> onComplete;
    };
    std::vector<Tween> tweens_;
    bool stepping_ = false;
};

double& propertyOf(DisplayObject& piece, TweenProperty property);

}  // namespace rt
