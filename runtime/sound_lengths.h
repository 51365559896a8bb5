#pragma once
#include <string>

namespace rt {

// How long a sound asset plays, for a backend that has no device to play it.
class SoundLengths {
public:
    virtual ~SoundLengths() = default;
    // The length of one play of the asset in ms; throws SoundError naming the
    // file when it is missing or cannot be decoded.
    virtual double lengthMs(const std::string& assetName) = 0;
};

}  // namespace rt
