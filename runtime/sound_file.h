#pragma once
#include <string>

namespace rt {

// The file of a sound asset: <folder>/<name>.ogg, else <folder>/<name>.wav.
// Throws SoundError naming both paths when neither exists.
std::string findSoundFile(const std::string& folder, const std::string& assetName);

}  // namespace rt
