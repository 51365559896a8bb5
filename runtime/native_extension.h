#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rt {

struct StatusEvent {
    std::string code;
    std::string level;
};

// A context of a native extension. call() throws std::exception on failure.
class ExtensionContext {
public:
    virtual ~ExtensionContext() = default;
    virtual std::string call(const std::string& function, const std::vector<std::string>& args) = 0;
    virtual void addStatusListener(std::function<void(const StatusEvent&)> fn) = 0;
    virtual void dispose() = 0;
};

// The platform's registry of native extensions. The program installs one at
// start; with none installed every extension is absent.
class ExtensionHost {
public:
    virtual ~ExtensionHost() = default;
    // nullptr when no extension of that identifier exists here.
    virtual std::unique_ptr<ExtensionContext> createContext(const std::string& extensionId,
                                                            const std::string& contextType) = 0;
    static ExtensionHost* current();
    static void install(ExtensionHost* host);
};

}  // namespace rt
