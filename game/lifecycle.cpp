// Background, foreground and the back key; only where the CPU is reported as ARM.
#include "game/game_root.h"
#include "runtime/app_lifecycle.h"
#include "runtime/audio.h"

namespace game {

// Does nothing unless the architecture is reported as "ARM": elsewhere no listener is added, so
// focus changes never mute the game.
void GameRoot::lifecycleStartUp() {
    rt::AppLifecycle& app = *services_.app;
    if (app.cpuArchitecture() != "ARM") return;
    // The listeners capture this, so they are tied to this token and dropped when it expires.
    std::weak_ptr<void> owner = lifetimeToken();
    app.addActivateListener(owner, [this] { handleActivate(); });
    app.addDeactivateListener(owner, [this] { handleDeactivate(); });
    app.addKeyDownListener(owner, [this](rt::KeyCode key) { handleKeys(key); });
}

void GameRoot::handleActivate() {
    services_.audio->setSoundTransform(1, 0);
    services_.app->keepAwake();
}

void GameRoot::handleDeactivate() {
    // Only the volume goes to 0; no play is stopped, so handleActivate() has nothing to restart.
    services_.audio->setSoundTransform(0, 0);
}

void GameRoot::handleKeys(rt::KeyCode key) {
    if (key == rt::KeyCode::Back) services_.app->exit();
}

}  // namespace game
