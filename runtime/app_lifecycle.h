#pragma once
#include <functional>
#include <memory>
#include <string>

namespace rt {

enum class KeyCode { Back, Other };

// The application object: activation, keys, exit, idle mode, architecture.
// Listeners are held weakly: `owner` expiring removes them silently.
class AppLifecycle {
public:
    virtual ~AppLifecycle() = default;
    virtual std::string cpuArchitecture() = 0;  // "ARM" on ARM builds
    virtual void addActivateListener(std::weak_ptr<void> owner, std::function<void()> fn) = 0;
    virtual void addDeactivateListener(std::weak_ptr<void> owner, std::function<void()> fn) = 0;
    virtual void addKeyDownListener(std::weak_ptr<void> owner, std::function<void(KeyCode)> fn) = 0;
    virtual void exit() = 0;
    virtual void keepAwake() = 0;
};

}  // namespace rt
