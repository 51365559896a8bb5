#pragma once
#include "runtime/uri_opener.h"

namespace rt {

// UriOpener over SDL_OpenURL (the desktop's default handler of the scheme).
// The window target has no meaning on the desktop and is ignored; a failure
// is written to stderr, since the game has nothing to do about it.
class SdlUriOpener : public UriOpener {
public:
    void open(const std::string& uri, const std::string& target) override;
};

}  // namespace rt
