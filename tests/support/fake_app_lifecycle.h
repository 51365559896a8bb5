#pragma once
#include <cstddef>
#include <string>
#include <utility>

#include "runtime/app_lifecycle.h"
#include "runtime/weak_listeners.h"

namespace support {

// The application object for tests: the test sets the architecture and
// raises activations, deactivations and keys; exit() and keepAwake() are
// counted. Listeners are weak, as on the real one, and once exit() has been
// called nothing more is delivered (the app has ended).
class FakeAppLifecycle : public rt::AppLifecycle {
public:
    std::string cpuArchitecture() override { return architecture_; }
    void addActivateListener(std::weak_ptr<void> owner, std::function<void()> fn) override;
    void addDeactivateListener(std::weak_ptr<void> owner, std::function<void()> fn) override;
    void addKeyDownListener(std::weak_ptr<void> owner,
                            std::function<void(rt::KeyCode)> fn) override;
    void exit() override { ++exitCalls_; }
    void keepAwake() override { ++keepAwakeCalls_; }

    // ---- test controls ----
    void setArchitecture(std::string name) { architecture_ = std::move(name); }
    void activate();
    void deactivate();
    void keyDown(rt::KeyCode key);

    bool exited() const { return exitCalls_ > 0; }
    int exitCalls() const { return exitCalls_; }
    int keepAwakeCalls() const { return keepAwakeCalls_; }
    // Registered listeners whose owner is alive.
    std::size_t activateListeners() const { return activate_.liveCount(); }
    std::size_t deactivateListeners() const { return deactivate_.liveCount(); }
    std::size_t keyDownListeners() const { return keyDown_.liveCount(); }

private:
    std::string architecture_ = "x86_64";
    rt::WeakListeners<> activate_;
    rt::WeakListeners<> deactivate_;
    rt::WeakListeners<rt::KeyCode> keyDown_;
    int exitCalls_ = 0;
    int keepAwakeCalls_ = 0;
};

}  // namespace support
