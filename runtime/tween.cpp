/*
 * Moves piece properties towards targets over time. to() queues a tween, and step() writes eased
 * values straight into the piece, then runs completions. Ended tweens are only marked while a step
 * runs and are erased after its loop, so indexes stay valid.
 */
#include "runtime/tween.h"

#include <algorithm>

namespace rt {

double easeOutQuint(double t) {
    const double u = 1 - t;
    // Most of the change comes early: at t = 0.5 the result is 1 - 0.03125 = 0.96875.
    return 1 - u * u * u * u * u;
}

double& propertyOf(DisplayObject& piece, TweenProperty property) {
    switch (property) {
        case TweenProperty::X:
            return piece.x;
        case TweenProperty::Y:
            return piece.y;
        case TweenProperty::Alpha:
            break;
    }
    return piece.alpha;
}

void Tweens::to(DisplayObject& piece, TweenProperty property, double target, double seconds,
                Options options) {
    for (Tween& t : tweens_) {
        if (!t.ended && t.property == property && t.piece.get() == &piece) t.ended = true;
    }
    if (!stepping_) std::erase_if(tweens_, [](const Tween& t) { return t.ended; });
    Tween tween;
    tween.piece = piece.weak();
    tween.property = property;
    tween.target = target;
    tween.duration = seconds;
    tween.delay = options.delay;
    tween.onComplete = std::move(options.onComplete);
    // Without a delay the start value is read now; a delayed tween reads it in step(), so changes
    // made during the wait count.
    if (tween.delay <= 0) {
        tween.started = true;
        tween.from = propertyOf(piece, property);
    }
    tweens_.push_back(std::move(tween));
}

void Tweens::fadeIn(DisplayObject& piece, double seconds) {
    // Set before to(), which reads the current alpha as its start value.
    piece.alpha = 0;
    to(piece, TweenProperty::Alpha, 1, seconds);
}

void Tweens::step(double dt) {
    stepping_ = true;
    // Completions may start tweens (appended, stepped from the next step on).
    const std::size_t n = tweens_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Tween& t = tweens_[i];
        if (t.ended) continue;
        DisplayObject* piece = t.piece.get();
        if (!piece) {
            t.ended = true;
            continue;
        }
        t.elapsed += dt;
        if (t.elapsed < t.delay) continue;
        double& value = propertyOf(*piece, t.property);
        if (!t.started) {
            t.started = true;
            t.from = value;
        }
        // elapsed includes the delay: with delay 0.5, duration 1 and elapsed 0.75, progress is
        // 0.25.
        const double progress = t.duration > 0 ? (t.elapsed - t.delay) / t.duration : 1;
        if (progress < 1) {
            value = t.from + (t.target - t.from) * easeOutQuint(progress);
            continue;
        }
        value = t.target;
        // Marked before the completion runs, so runningOn() no longer counts this tween there.
        t.ended = true;
        auto onComplete = std::move(t.onComplete);  // t may move when a tween is added
        if (onComplete) onComplete();
    }
    stepping_ = false;
    std::erase_if(tweens_, [](const Tween& t) { return t.ended; });
}

bool Tweens::runningOn(const DisplayObject& piece, TweenProperty property) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const Tween& t) {
        return !t.ended && t.property == property && t.piece.get() == &piece;
    });
}

}  // namespace rt
