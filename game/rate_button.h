#pragma once
#include "runtime/clip.h"

namespace rt {
class UriOpener;
}

namespace game {

// The final screen's rate button: a clip with code of its own. Each time it
// shows its first frame it attaches its own tap handler (attaching again
// changes nothing); it never stops, so its art keeps playing.
class RateButton : public rt::Clip {
public:
    static constexpr const char* kStoreLink = "market://details?id=air.com.brivanel.game";

    RateButton(const rt::Symbol& symbol, rt::Library& library, rt::UriOpener& uri);
    void rateClickFn(rt::InputEvent& event);

private:
    rt::UriOpener& uri_;
};

}  // namespace game
