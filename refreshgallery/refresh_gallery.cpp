/*
 * Keeps one bridge object that forwards gallery calls to the extension context it owns. instance()
 * builds and stores it before sending "init", and later calls go to that same context.
 */
#include "refreshgallery/refresh_gallery.h"

#include <stdexcept>

namespace refreshgallery {

struct RefreshGallery::SingletonEnforcer {};

std::unique_ptr<RefreshGallery> RefreshGallery::_instance;

RefreshGallery& RefreshGallery::instance() {
    if (!_instance) {
        _instance = std::make_unique<RefreshGallery>(SingletonEnforcer{});
        _instance->init();
    }
    return *_instance;
}

RefreshGallery::RefreshGallery(const SingletonEnforcer&) {
    // Having no current host and getting no context from it end in the same error.
    if (rt::ExtensionHost* host = rt::ExtensionHost::current()) {
        extContext = host->createContext(kExtensionId, "");
    }
    if (!extContext) throw std::runtime_error(kNotSupported);
    // The bridge cannot be copied or moved, so the captured this keeps its address.
    extContext->addStatusListener([this](const rt::StatusEvent& event) { onStatus(event); });
}

void RefreshGallery::init() {
    extContext->call("init", {});
}

void RefreshGallery::refresh(const std::string& filePath) {
    extContext->call("refresh", {filePath});
}

// The context is disposed but still held, so a later refresh() still reaches it and gets its
// answer.
void RefreshGallery::dispose() {
    extContext->dispose();
}

void RefreshGallery::addEventListener(const std::string& type, std::function<void()> fn) {
    listeners_.emplace_back(type, std::move(fn));
}

void RefreshGallery::resetForTests() {
    _instance.reset();
}

void RefreshGallery::onStatus(const rt::StatusEvent&) {}

}  // namespace refreshgallery
