#pragma once
#include <functional>
#include <map>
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
    // The installed host, not owned; nullptr when none is installed.
    // NOTE: the one registry of the run; game thread only.
    static ExtensionHost* current();
    // Installs `host` (nullptr uninstalls); it must outlive its installation.
    static void install(ExtensionHost* host);
};

// An ExtensionHost whose extensions are factories registered by identifier.
// A factory gets the context type and may return nullptr to refuse it.
class RegistryExtensionHost : public ExtensionHost {
public:
    using Factory =
        std::function<std::unique_ptr<ExtensionContext>(const std::string& contextType)>;

    // Replaces any factory registered under the same identifier.
    void add(const std::string& extensionId, Factory factory);
    std::unique_ptr<ExtensionContext> createContext(const std::string& extensionId,
                                                    const std::string& contextType) override;

private:
    std::map<std::string, Factory> factories_;
};

}  // namespace rt
