#pragma once
#include <deque>
#include <functional>
#include <mutex>

namespace rt {

// Work handed to the game thread. post() may be called from any thread (the
// audio callback posts here); drain() runs on the game thread in the first
// phase of a frame, one item at a time, including items posted meanwhile.
class EventQueue {
public:
    void post(std::function<void()> fn);
    void drain();
    bool empty() const;

private:
    mutable std::mutex mutex_;
    std::deque<std::function<void()>> items_;
};

}  // namespace rt
