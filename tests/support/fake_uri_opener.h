#pragma once
#include <string>
#include <vector>

#include "runtime/uri_opener.h"

namespace support {

// Records every URI opened, with its target.
class FakeUriOpener : public rt::UriOpener {
public:
    struct Call {
        std::string uri;
        std::string target;
        bool operator==(const Call&) const = default;
    };
    void open(const std::string& uri, const std::string& target) override;

    std::vector<Call> calls;
};

}  // namespace support
