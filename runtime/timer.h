#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "runtime/weak_ref.h"

namespace rt {

class TimerClock;

// A repeating timer on the frame clock. Ticks come in the frame's timer
// phase, each at a whole multiple of the delay after start(); a start while
// running changes nothing. Destroying the timer stops it; a handler may stop
// or destroy its own timer or any other. A timer that reached its repeat
// count stops; starting it again counts from zero.
// NOTE: the clock must outlive its timers.
class Timer {
public:
    Timer(TimerClock& clock, double delayMs, int repeatCount = 0);  // 0: no limit
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void setHandler(std::function<void()> onTick) { onTick_ = std::move(onTick); }
    void start();
    void stop();
    bool running() const { return running_; }
    int ticks() const { return ticks_; }

private:
    friend class TimerClock;
    void fireIfDue(double nowMs);
    TimerClock& clock_;
    double delayMs_;
    int repeatCount_;
    int ticks_ = 0;
    bool running_ = false;
    double nextMs_ = 0;
    double startMs_ = 0;
    int ticksSinceStart_ = 0;
    std::function<void()> onTick_;
    Lifetime lifetime_;
};

// Time as the frame clock sees it: advances by whole frames only.
class TimerClock {
public:
    double nowMs() const { return nowMs_; }
    // Advance the time and fire the timers that are due, in start order.
    void advance(double ms);

private:
    friend class Timer;
    void add(Timer* t);
    void remove(Timer* t);
    double nowMs_ = 0;
    std::vector<Timer*> timers_;
};

}  // namespace rt
