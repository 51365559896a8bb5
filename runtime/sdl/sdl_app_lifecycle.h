#pragma once
#include <SDL.h>

#include "runtime/app_lifecycle.h"
#include "runtime/weak_listeners.h"

namespace rt {

// The application object over SDL events. The program's loop hands every
// SDL event to handleEvent() between frames (never from inside a frame) and
// checks quitRequested() after each: once it is true the loop ends and runs
// nothing more of the game.
// Activation: window focus gained or restored, app entered the foreground.
// Deactivation: focus lost, minimised, app entering or in the background.
// A change of state is reported once, however many SDL events make it up
// (minimising both loses focus and minimises). The app starts inactive, so
// the first focus of the window counts as an activation.
class SdlAppLifecycle : public AppLifecycle {
public:
    std::string cpuArchitecture() override;
    void addActivateListener(std::weak_ptr<void> owner, std::function<void()> fn) override;
    void addDeactivateListener(std::weak_ptr<void> owner, std::function<void()> fn) override;
    void addKeyDownListener(std::weak_ptr<void> owner, std::function<void(KeyCode)> fn) override;
    void exit() override { quit_ = true; }
    void keepAwake() override;

    void handleEvent(const SDL_Event& event);
    bool quitRequested() const { return quit_; }
    bool active() const { return active_; }

private:
    void setActive(bool active);
    bool running() const { return !quit_; }

    WeakListeners<> activate_;
    WeakListeners<> deactivate_;
    WeakListeners<KeyCode> keyDown_;
    bool active_ = false;
    bool quit_ = false;
};

}  // namespace rt
