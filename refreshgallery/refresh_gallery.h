#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/native_extension.h"

namespace refreshgallery {

// The bridge to the device's media gallery: a singleton facade over the
// native extension "com.zorvik.ane.refreshgallery". instance() creates it on
// first use: the constructor opens the extension through
// rt::ExtensionHost::current() and throws std::runtime_error when it cannot
// (nothing is stored, so the next instance() tries again); then "init" runs
// once, and if it throws the bridge stays stored and is never initialised
// again. The bridge lives until the program ends.
// NOTE: game thread only; instance() takes no lock.
class RefreshGallery {
    struct SingletonEnforcer;  // defined in the .cpp; only instance() makes one

public:
    static constexpr const char* kExtensionId = "com.zorvik.ane.refreshgallery";
    static constexpr const char* kNotSupported =
        "Refresh Gallery native extension is not supported on this platform.";

    static RefreshGallery& instance();

    // Reachable only through instance(): no other code can name the token.
    explicit RefreshGallery(const SingletonEnforcer&);
    RefreshGallery(const RefreshGallery&) = delete;
    RefreshGallery& operator=(const RefreshGallery&) = delete;

    // Asks the gallery to index the file at the absolute native `filePath`;
    // errors of the native side propagate.
    void refresh(const std::string& filePath);
    // Releases the extension context; instance() keeps returning this bridge.
    void dispose();

    // Listeners are kept for the event-dispatcher shape of the bridge; it
    // raises no events of its own, so it never calls them.
    void addEventListener(const std::string& type, std::function<void()> fn);

    // Test hook: forgets the stored bridge so that a test starts from the
    // absent state. The game never calls it.
    static void resetForTests();

private:
    void init();
    void onStatus(const rt::StatusEvent& event);

    static std::unique_ptr<RefreshGallery> _instance;
    std::unique_ptr<rt::ExtensionContext> extContext;
    std::vector<std::pair<std::string, std::function<void()>>> listeners_;
};

}  // namespace refreshgallery
