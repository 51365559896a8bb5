/*
 * Stores weakly owned listeners for activation, deactivation and keys, and calls them when a test
 * raises the event, as long as exit() has not been called.
 */
#include "support/fake_app_lifecycle.h"

namespace support {

void FakeAppLifecycle::addActivateListener(std::weak_ptr<void> owner, std::function<void()> fn) {
    activate_.add(std::move(owner), std::move(fn));
}

void FakeAppLifecycle::addDeactivateListener(std::weak_ptr<void> owner, std::function<void()> fn) {
    deactivate_.add(std::move(owner), std::move(fn));
}

void FakeAppLifecycle::addKeyDownListener(std::weak_ptr<void> owner,
                                          std::function<void(rt::KeyCode)> fn) {
    keyDown_.add(std::move(owner), std::move(fn));
}

void FakeAppLifecycle::activate() {
    // The condition reads the exit count each time it is asked, so an exit() made by a listener
    // shows at once.
    activate_.callWhile([this] { return !exited(); });
}

void FakeAppLifecycle::deactivate() {
    deactivate_.callWhile([this] { return !exited(); });
}

void FakeAppLifecycle::keyDown(rt::KeyCode key) {
    keyDown_.callWhile([this] { return !exited(); }, key);
}

}  // namespace support
