#include "runtime/event_queue.h"

namespace rt {

void EventQueue::post(std::function<void()> fn) {
    std::lock_guard lock(mutex_);
    items_.push_back(std::move(fn));
}

void EventQueue::drain() {
    for (;;) {
        std::function<void()> item;
        {
            std::lock_guard lock(mutex_);
            if (items_.empty()) return;
            item = std::move(items_.front());
            items_.pop_front();
        }
        // Run without the lock: the item may post more work.
        if (item) item();
    }
}

bool EventQueue::empty() const {
    std::lock_guard lock(mutex_);
    return items_.empty();
}

}  // namespace rt
