/*
 * Numbers sounds from 0 by first load; repeated names keep their id.
 */
#include "app/stand_ins.h"

namespace app {

rt::Sound StandInAudio::load(const std::string& assetName) {
    auto [it, added] = ids_.emplace(assetName, static_cast<int>(ids_.size()));
    return rt::Sound{it->second};
}

}  // namespace app
