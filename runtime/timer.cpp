#include "runtime/timer.h"

#include <algorithm>

namespace rt {
namespace {
// Frame time is a running sum of 1000/30; allow for its rounding.
constexpr double kSlackMs = 1e-3;
}  // namespace

Timer::Timer(TimerClock& clock, double delayMs, int repeatCount)
    : clock_(clock), delayMs_(delayMs), repeatCount_(repeatCount) {}

Timer::~Timer() {
    clock_.remove(this);
}

void Timer::start() {
    if (running_) return;
    if (repeatCount_ > 0 && ticks_ >= repeatCount_) ticks_ = 0;
    running_ = true;
    startMs_ = clock_.nowMs();
    ticksSinceStart_ = 0;
    nextMs_ = startMs_ + delayMs_;
    clock_.add(this);
}

void Timer::stop() {
    running_ = false;
    clock_.remove(this);
}

void Timer::fireIfDue(double nowMs) {
    std::weak_ptr<void> alive = lifetime_.token();
    while (running_ && nextMs_ <= nowMs + kSlackMs) {
        ++ticks_;
        ++ticksSinceStart_;
        nextMs_ = startMs_ + (ticksSinceStart_ + 1) * delayMs_;
        if (repeatCount_ > 0 && ticks_ >= repeatCount_) stop();
        auto onTick = onTick_;  // the handler may replace itself
        if (onTick) onTick();
        if (alive.expired()) return;
        if (delayMs_ <= 0) break;  // at most one tick per advance
    }
}

void TimerClock::advance(double ms) {
    nowMs_ += ms;
    const std::vector<Timer*> snapshot = timers_;
    for (Timer* t : snapshot) {
        // Skip timers stopped or destroyed by an earlier tick of this advance.
        if (std::find(timers_.begin(), timers_.end(), t) == timers_.end()) continue;
        t->fireIfDue(nowMs_);
    }
}

void TimerClock::add(Timer* t) {
    remove(t);
    timers_.push_back(t);
}

void TimerClock::remove(Timer* t) {
    std::erase(timers_, t);
}

}  // namespace rt
