/*
 * Stands in for opening links: each request is only logged.
 */
#include "support/fake_uri_opener.h"

namespace support {

void FakeUriOpener::open(const std::string& uri, const std::string& target) {
    calls.push_back({uri, target});
}

}  // namespace support
