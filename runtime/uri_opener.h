#pragma once
#include <string>

namespace rt {

// Opens a URI in another app. What handles the scheme is the platform's matter.
class UriOpener {
public:
    virtual ~UriOpener() = default;
    virtual void open(const std::string& uri, const std::string& target) = 0;
};

}  // namespace rt
