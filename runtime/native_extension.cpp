#include "runtime/native_extension.h"

namespace rt {

namespace {
// The platform's registry: installed once by the program, or by a test.
ExtensionHost* installedHost = nullptr;
}  // namespace

ExtensionHost* ExtensionHost::current() {
    return installedHost;
}

void ExtensionHost::install(ExtensionHost* host) {
    installedHost = host;
}

void RegistryExtensionHost::add(const std::string& extensionId, Factory factory) {
    factories_[extensionId] = std::move(factory);
}

std::unique_ptr<ExtensionContext> RegistryExtensionHost::createContext(
    const std::string& extensionId, const std::string& contextType) {
    const auto found = factories_.find(extensionId);
    if (found == factories_.end() || !found->second) return nullptr;
    return found->second(contextType);
}

}  // namespace rt
