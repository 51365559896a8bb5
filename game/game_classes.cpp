// Binding the game's code to its symbols, and what the game needs of the art.
#include "game/game_root.h"
#include "game/rate_button.h"
#include "runtime/library.h"

namespace game {

// The GameRoot factory holds its own copy of the services struct, so the caller's may go away. The
// RateButton factory holds just the opener's pointer, which must be non-null and still valid
// whenever a RateButton is made.
void registerGameClasses(rt::Library& library, const GameServices& services) {
    library.registerClass("GameRoot", [services](const rt::Symbol& symbol, rt::Library& lib) {
        return std::make_unique<GameRoot>(symbol, lib, services);
    });
    rt::UriOpener* uri = services.uri;
    library.registerClass("RateButton", [uri](const rt::Symbol& symbol, rt::Library& lib) {
        return std::make_unique<RateButton>(symbol, lib, *uri);
    });
}

namespace {

// A layer's child name and the frame count to require of it.
struct LookLayer {
    const char* name;
    int frames;
};

constexpr LookLayer kMakeupLayers[] = {{"ruj", 11},      {"cercei", 11}, {"blas", 11},
                                       {"fard", 11},     {"gene", 11},   {"tus", 11},
                                       {"coronita", 11}, {"par", 11},    {"ochi", 9}};
constexpr LookLayer kOutfitLayers[] = {{"lantic", 12}, {"bluza", 11}, {"fusta", 11}, {"rochie", 9}};

}  // namespace

// Checks up front the pieces that GameRoot's entry scripts and handlers dereference without a null
// test. A new piece used that way in game_root.cpp belongs here too.
void checkGameAssets(const rt::Library& library) {
    const std::string& root = library.rootSymbol();
    // Comes first because the checks below name frames up to 6: a root with 5 frames throws here,
    // one with 6 goes on.
    if (library.get(root).frames < 6) {
        throw rt::AssetError(library.file() + ": symbol \"" + root + "\": has " +
                             std::to_string(library.get(root).frames) +
                             " frames, the game needs one per screen (6)");
    }
    // A child path and the root frame, that is the screen, on which it must exist.
    struct Piece {
        int frame;
        const char* path;
    };
    const Piece pieces[] = {
        {1, "btnPlay"}, {2, "sLvl"},      {2, "mLvl"},    {2, "dLvl"},
        {2, "doneI"},   {6, "replayBut"}, {6, "saveBut"}, {6, "rateBtn"},
    };
    for (const Piece& piece : pieces) library.requireChild(root, piece.frame, piece.path);
    // These are needed on all six screens: the entry scripts position both characters, and the
    // sound code reads the frame of snd_mc.
    for (int screen = 1; screen <= 6; ++screen) {
        for (const char* whole : {"snd_mc", "char1", "char2"})
            library.requireChild(root, screen, whole);
    }
    // Frame 2 is the sound-off state that music() switches to; for mLvl and dLvl below, it is the
    // state lssFN shows once the button accepts taps.
    library.requireFrames(root, 1, "snd_mc", 2);
    library.requireChild(root, 1, "snd_mc.snd1_mc");
    library.requireFrames(root, 2, "mLvl", 2);
    library.requireFrames(root, 2, "dLvl", 2);
    // The makeup layers are required on both characters, directly under char1 but under the face
    // of char2. The outfit layers exist for char2 alone.
    for (const LookLayer& layer : kMakeupLayers) {
        library.requireFrames(root, 1, std::string("char1.") + layer.name, layer.frames);
        library.requireFrames(root, 1, std::string("char2.face.") + layer.name, layer.frames);
    }
    for (const LookLayer& layer : kOutfitLayers) {
        library.requireFrames(root, 1, std::string("char2.") + layer.name, layer.frames);
    }
}

}  // namespace game
