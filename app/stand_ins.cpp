#include "app/stand_ins.h"

#include <stdexcept>

namespace app {

rt::Sound StandInAudio::load(const std::string& assetName) {
    auto [it, added] = ids_.emplace(assetName, static_cast<int>(ids_.size()));
    return rt::Sound{it->second};
}

std::shared_ptr<rt::PngEncodeJob> StandInPngEncoder::start(rt::Bitmap) {
    throw std::runtime_error("no PNG encoder in this build");
}

}  // namespace app
