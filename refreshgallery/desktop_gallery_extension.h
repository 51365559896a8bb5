#pragma once
#include <string>
#include <vector>

#include "runtime/native_extension.h"

namespace refreshgallery {

// The desktop's native side of the gallery extension. Desktop galleries and
// file pickers list the freedesktop recently-used files, so "refresh" adds
// the file there: <dataDir>/recently-used.xbel, as image/png, registered by
// "Brivanel". "init" takes no argument and readies the list's path.
// call() throws std::runtime_error for an unknown function, bad arguments, a
// missing file, or a list that cannot be read or saved; a list that exists
// but cannot be parsed is left as it is rather than replaced.
class DesktopGalleryContext : public rt::ExtensionContext {
public:
    explicit DesktopGalleryContext(std::string dataDir);

    std::string call(const std::string& function, const std::vector<std::string>& args) override;
    // Kept, never called: this side sends no status events.
    void addStatusListener(std::function<void(const rt::StatusEvent&)> fn) override;
    // Later calls throw.
    void dispose() override;

    // <dataDir>/recently-used.xbel
    std::string recentListPath() const;

private:
    void refresh(const std::string& filePath);

    std::string dataDir_;
    std::string listPath_;  // set by "init"
    bool disposed_ = false;
    std::vector<std::function<void(const rt::StatusEvent&)>> statusListeners_;
};

// Registers the extension with `host`; its contexts keep their list under
// the user's data folder (g_get_user_data_dir()).
void registerDesktopGalleryExtension(rt::RegistryExtensionHost& host);
// The same with the list under `dataDir` (tests).
void registerDesktopGalleryExtension(rt::RegistryExtensionHost& host, const std::string& dataDir);

}  // namespace refreshgallery
