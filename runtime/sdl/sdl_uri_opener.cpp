/*
 * Hands the URI to SDL and reports a failure on stderr without telling the caller.
 */
#include "runtime/sdl/sdl_uri_opener.h"

#include <SDL.h>

#include <cstdio>

namespace rt {

void SdlUriOpener::open(const std::string& uri, const std::string& /*target*/) {
    if (SDL_OpenURL(uri.c_str()) != 0) {
        std::fprintf(stderr, "Cannot open %s: %s\n", uri.c_str(), SDL_GetError());
    }
}

}  // namespace rt
