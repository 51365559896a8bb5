#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/bitmap.h"

namespace rt {

// What a symbol draws of its own, beneath its children. The pixels are made
// once when the library loads (SVG or text rasterised at stage size).
struct ArtItem {
    std::string source;           // "art/x.svg" or "text:..." (for messages)
    double x = 0, y = 0;          // top-left in the symbol's coordinates
    int firstFrame = 1;           // shown on frames firstFrame..lastFrame
    int lastFrame = 1 << 30;
    bool solidHit = false;        // text: the whole box is hit, not only its ink
    std::shared_ptr<const Bitmap> pixels;
};

// One child instance placed by a keyframe.
struct Placement {
    std::string name;    // instance name
    std::string symbol;  // symbol it is an instance of
    double x = 0, y = 0, scaleX = 1, scaleY = 1, alpha = 1;
    bool visible = true;
    bool takesInput = true;
    int frame = 1;       // the frame the child starts on
    // Kept for the whole run: when its span ends it is set aside, not
    // destroyed, and comes back as the same object where it is placed again.
    bool keep = false;
};

struct Keyframe {
    int frame = 1;  // first frame; lasts until the next keyframe of the layer
    std::vector<Placement> children;
    // Children also present in the next keyframe move linearly from this
    // keyframe's values to that one's over the frames between.
    bool tween = false;
};

struct Layer {
    std::string name;
    std::vector<Keyframe> keyframes;  // sorted by frame
};

// One action of a frame script written in the library.
struct ScriptAction {
    enum class Kind { Stop, Play, Call } kind = Kind::Stop;
    std::string operation;  // Call: a named operation of the tree's root
};

struct Symbol {
    std::string name;
    int frames = 1;
    bool autoplay = false;  // plays from creation instead of resting on its frame
    std::string className;  // C++ class bound to the symbol, empty for plain clips
    std::vector<ArtItem> art;
    std::vector<Layer> layers;  // bottom to top
    std::map<int, std::vector<ScriptAction>> scripts;
};

}  // namespace rt
