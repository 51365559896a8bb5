/*
 * Turns SDL events into activation, deactivation and key-down calls to registered listeners.
 * handleEvent() sorts the events, setActive() filters out repeated states, and once quit_ is set
 * further events are ignored.
 */
#include "runtime/sdl/sdl_app_lifecycle.h"

#include "runtime/cpu_architecture.h"

namespace rt {

std::string SdlAppLifecycle::cpuArchitecture() {
    return buildCpuArchitecture();
}

void SdlAppLifecycle::addActivateListener(std::weak_ptr<void> owner, std::function<void()> fn) {
    activate_.add(std::move(owner), std::move(fn));
}

void SdlAppLifecycle::addDeactivateListener(std::weak_ptr<void> owner, std::function<void()> fn) {
    deactivate_.add(std::move(owner), std::move(fn));
}

void SdlAppLifecycle::addKeyDownListener(std::weak_ptr<void> owner,
                                         std::function<void(KeyCode)> fn) {
    keyDown_.add(std::move(owner), std::move(fn));
}

void SdlAppLifecycle::keepAwake() {
    SDL_DisableScreenSaver();
}

void SdlAppLifecycle::setActive(bool active) {
    // Minimising may send both a focus loss and a minimise event; the second stops here.
    if (active == active_) return;
    // active_ is already updated, so a listener that asks active() sees the new state. running()
    // turns false as soon as a listener calls exit(), which is why it is passed as the condition.
    active_ = active;
    (active ? activate_ : deactivate_).callWhile([this] { return running(); });
}

void SdlAppLifecycle::handleEvent(const SDL_Event& event) {
    if (quit_) return;
    switch (event.type) {
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                    setActive(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                    setActive(false);
                    break;
                default:
                    break;
            }
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            setActive(true);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            setActive(false);
            break;
        case SDL_KEYDOWN: {
            // Only the platform's back key counts as Back; Escape arrives as Other. Key repeats
            // are not filtered, so a held key reports again.
            const KeyCode key =
                event.key.keysym.sym == SDLK_AC_BACK ? KeyCode::Back : KeyCode::Other;
            keyDown_.callWhile([this] { return running(); }, key);
            break;
        }
        default:
            break;
    }
}

}  // namespace rt
