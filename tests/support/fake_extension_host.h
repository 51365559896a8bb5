#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/native_extension.h"

namespace support {

// An extension host for tests: every extension is present or absent at once,
// every opening and native call is recorded, and a function can be made to
// throw. Contexts share the host's record, so one that outlives the host (a
// bridge kept by a singleton) stays safe to call. The host uninstalls itself
// when destroyed while installed.
class FakeExtensionHost : public rt::ExtensionHost {
public:
    struct Opening {
        std::string extensionId;
        std::string contextType;
        bool operator==(const Opening&) const = default;
    };
    struct Call {
        std::string function;
        std::vector<std::string> args;
        bool operator==(const Call&) const = default;
    };

    FakeExtensionHost();
    ~FakeExtensionHost() override;

    std::unique_ptr<rt::ExtensionContext> createContext(const std::string& extensionId,
                                                        const std::string& contextType) override;

    // ---- test controls ----
    void setPresent(bool present);
    // Calls of `function` throw std::runtime_error(message) until cleared.
    void failCall(const std::string& function, const std::string& message);
    void clearFailures();
    // Sends a status event to the listeners of every context not disposed.
    void sendStatus(const std::string& code, const std::string& level);

    const std::vector<Opening>& openings() const;  // every createContext(), present or not
    const std::vector<Call>& calls() const;
    int disposals() const;

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace support
