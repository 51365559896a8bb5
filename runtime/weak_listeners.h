#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace rt {

// Listeners held weakly through their owner: once the owner is gone the
// listener is skipped and dropped. A listener added while they are being
// called waits for the next call. An owner that is empty from the start
// never hears anything. NOTE: single-threaded.
template <typename... Args>
class WeakListeners {
public:
    void add(std::weak_ptr<void> owner, std::function<void(Args...)> fn) {
        listeners_.push_back({std::move(owner), std::move(fn)});
    }

    // Calls the live listeners in the order they were added, as long as
    // keepGoing() says so (checked before each one).
    template <typename KeepGoing>
    void callWhile(KeepGoing keepGoing, Args... args) {
        std::erase_if(listeners_, [](const Listener& l) { return l.owner.expired(); });
        const std::vector<Listener> snapshot = listeners_;
        for (const Listener& l : snapshot) {
            if (!keepGoing()) return;
            // Checked again: an earlier listener may have let this owner go.
            if (l.owner.expired() || !l.fn) continue;
            l.fn(args...);
        }
    }
    void call(Args... args) {
        callWhile([] { return true; }, args...);
    }

    // Listeners whose owner is still alive.
    std::size_t liveCount() const {
        std::size_t n = 0;
        for (const Listener& l : listeners_) n += l.owner.expired() ? 0 : 1;
        return n;
    }

private:
    struct Listener {
        std::weak_ptr<void> owner;
        std::function<void(Args...)> fn;
    };
    std::vector<Listener> listeners_;
};

}  // namespace rt
