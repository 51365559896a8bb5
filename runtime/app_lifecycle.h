#pragma once
#include <functional>
#include <memory>
#include <string>

namespace rt {

enum class KeyCode { Back, Other };  // Back: the device's back key

// The application object: activation, keys, exit, idle mode, architecture.
// Listeners are held weakly: `owner` expiring removes them silently.
// Listeners are called on the game thread, between frames, in the order added.
class AppLifecycle {
public:
    virtual ~AppLifecycle() = default;
    virtual std::string cpuArchitecture() = 0;  // "ARM" on ARM builds
    // The app came to the front / went to the background (or lost focus).
    virtual void addActivateListener(std::weak_ptr<void> owner, std::function<void()> fn) = 0;
    virtual void addDeactivateListener(std::weak_ptr<void> owner, std::function<void()> fn) = 0;
    virtual void addKeyDownListener(std::weak_ptr<void> owner, std::function<void(KeyCode)> fn) = 0;
    // Ends the app at once: after it returns no listener, frame or callback of
    // the game runs again.
    virtual void exit() = 0;
    // Keeps the device from dimming or sleeping for idleness while active.
    virtual void keepAwake() = 0;
};

}  // namespace rt
