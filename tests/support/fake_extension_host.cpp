/*
 * Answers requests for extension contexts with scripted ones and keeps a log of the traffic. The
 * host and its contexts hold the same State through shared pointers: a call on a context is logged
 * there and checked against the failure table, while a status event sent by the host goes out
 * through the listener table in that State.
 */
#include "support/fake_extension_host.h"

#include <stdexcept>

namespace support {

struct FakeExtensionHost::State {
    bool present = true;
    std::vector<Opening> openings;
    std::vector<Call> calls;
    std::map<std::string, std::string> failures;
    int disposals = 0;
    // Points at functions owned by the contexts, so a context must take its entries out before
    // freeing them.
    std::vector<std::function<void(const rt::StatusEvent&)>*> liveListeners;
};

namespace {

class FakeContext : public rt::ExtensionContext {
public:
    explicit FakeContext(std::shared_ptr<FakeExtensionHost::State> state)
        : state_(std::move(state)) {}
    // Drops the listeners without counting a disposal, so disposals() counts dispose() calls
    // alone.
    ~FakeContext() override { forgetListeners(); }

    std::string call(const std::string& function, const std::vector<std::string>& args) override {
        // Logged before the failure lookup, so a call that throws is in calls() too.
        state_->calls.push_back({function, args});
        const auto failure = state_->failures.find(function);
        if (failure != state_->failures.end()) throw std::runtime_error(failure->second);
        return {};
    }

    void addStatusListener(std::function<void(const rt::StatusEvent&)> fn) override {
        // Each function gets its own heap object, so the address kept in liveListeners holds when
        // listeners_ grows.
        listeners_.push_back(
            std::make_unique<std::function<void(const rt::StatusEvent&)>>(std::move(fn)));
        state_->liveListeners.push_back(listeners_.back().get());
    }

    void dispose() override {
        ++state_->disposals;
        forgetListeners();
    }

private:
    void forgetListeners() {
        auto& live = state_->liveListeners;
        for (auto& fn : listeners_) std::erase(live, fn.get());
        listeners_.clear();
    }

    std::shared_ptr<FakeExtensionHost::State> state_;
    std::vector<std::unique_ptr<std::function<void(const rt::StatusEvent&)>>> listeners_;
};

}  // namespace

FakeExtensionHost::FakeExtensionHost() : state_(std::make_shared<State>()) {}

FakeExtensionHost::~FakeExtensionHost() {
    // Leaves a different host alone if one was installed since.
    if (rt::ExtensionHost::current() == this) rt::ExtensionHost::install(nullptr);
}

std::unique_ptr<rt::ExtensionContext> FakeExtensionHost::createContext(
    const std::string& extensionId, const std::string& contextType) {
    state_->openings.push_back({extensionId, contextType});
    if (!state_->present) return nullptr;
    return std::make_unique<FakeContext>(state_);
}

void FakeExtensionHost::setPresent(bool present) {
    // Affects later createContext() calls; contexts already handed out keep working.
    state_->present = present;
}

void FakeExtensionHost::failCall(const std::string& function, const std::string& message) {
    // A second message for the same function replaces the first.
    state_->failures[function] = message;
}

void FakeExtensionHost::clearFailures() {
    state_->failures.clear();
}

void FakeExtensionHost::sendStatus(const std::string& code, const std::string& level) {
    const rt::StatusEvent event{code, level};
    const auto listeners = state_->liveListeners;
    for (auto* fn : listeners) (*fn)(event);
}

const std::vector<FakeExtensionHost::Opening>& FakeExtensionHost::openings() const {
    return state_->openings;
}
const std::vector<FakeExtensionHost::Call>& FakeExtensionHost::calls() const {
    return state_->calls;
}
int FakeExtensionHost::disposals() const {
    return state_->disposals;
}

}  // namespace support
