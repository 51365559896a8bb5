/*
 * Checks a listener list in which each callback is tied to an owner it does not keep alive. A call
 * runs the callbacks in the order they were added and passes over those whose owner is gone. The
 * list may change while it is being called, and callWhile ends the round once its condition turns
 * false.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/weak_listeners.h"

namespace {

TEST(WeakListeners, CallsLiveOwnersInOrderAndDropsExpiredOnes) {
    rt::WeakListeners<int> listeners;
    std::vector<std::string> calls;
    auto a = std::make_shared<int>(0);
    auto b = std::make_shared<int>(0);
    listeners.add(a, [&](int v) { calls.push_back("a" + std::to_string(v)); });
    listeners.add(b, [&](int v) { calls.push_back("b" + std::to_string(v)); });
    // An empty weak pointer counts as an expired owner from the start, so this listener is neither
    // counted nor called.
    listeners.add(std::weak_ptr<void>{}, [&](int) { calls.push_back("never"); });
    EXPECT_EQ(listeners.liveCount(), 2u);

    listeners.call(1);
    a.reset();
    listeners.call(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "b2"}));
    EXPECT_EQ(listeners.liveCount(), 1u);
}

TEST(WeakListeners, ChangesDuringACallTakeEffectAtOnceOrNextTime) {
    rt::WeakListeners<> listeners;
    std::vector<std::string> calls;
    auto first = std::make_shared<int>(0);
    auto second = std::make_shared<int>(0);
    listeners.add(first, [&] {
        calls.push_back("first");
        second.reset();  // the owner of a later listener goes away
        listeners.add(first, [&] { calls.push_back("added"); });
    });
    listeners.add(second, [&] { calls.push_back("second"); });
    listeners.call();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    listeners.call();
    // The callback adds to the list on each round, but an addition waits for the next one: the
    // listener added in round one runs in round two, and the one added in round two has not run
    // yet.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first", "added"}));
}

TEST(WeakListeners, StopsWhenToldTo) {
    rt::WeakListeners<> listeners;
    auto owner = std::make_shared<int>(0);
    bool ended = false;
    int after = 0;
    listeners.add(owner, [&] { ended = true; });
    listeners.add(owner, [&] { ++after; });
    // The condition is checked between listeners, so the first can end the round before the
    // second, though both owners are alive.
    listeners.callWhile([&] { return !ended; });
    EXPECT_EQ(after, 0);
}

}  // namespace
