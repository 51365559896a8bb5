/*
 * A frame 1 script attaches the tap handler, which opens the store link through the opener passed
 * in; that opener must outlive the button.
 */
#include "game/rate_button.h"

#include "runtime/uri_opener.h"

namespace game {

RateButton::RateButton(const rt::Symbol& symbol, rt::Library& library, rt::UriOpener& uri)
    : rt::Clip(symbol, library), uri_(uri) {
    addFrameScript(1, [this] {
        addHandler(rt::InputKind::Tap,
                   rt::Handler{"rateClickFn", [this](rt::InputEvent& e) { rateClickFn(e); }});
    });
}

void RateButton::rateClickFn(rt::InputEvent&) {
    uri_.open(kStoreLink, "_blank");
}

}  // namespace game
