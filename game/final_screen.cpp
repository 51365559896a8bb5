// The final screen's save button: capture, encode over frames, write, refresh the gallery.
#include <algorithm>
#include <exception>

#include "game/game_root.h"
#include "refreshgallery/refresh_gallery.h"
#include "runtime/clock.h"
#include "runtime/debug_log.h"
#include "runtime/file_storage.h"
#include "runtime/png_encoder.h"
#include "runtime/stage_capture.h"

namespace game {

namespace {
constexpr int kEncoderFps = 48;
}  // namespace

// Only the low 32 bits of the time reach the name: 4294967301 ms, which is 2^32 + 5, gives
// Image_5.png. Names therefore come round again after 2^32 ms, about 49.7 days.
std::string GameRoot::photoPath(std::uint64_t epochMs) {
    const auto n = static_cast<std::uint32_t>(epochMs);  // modulo 2^32
    return "Pictures/Brivanel/Image_" + std::to_string(n) + ".png";
}

// enterFinal calls this on each visit to the final screen, so the old handler and entry go first,
// leaving one of each per button. Entries whose button no longer exists are dropped in the same
// pass.
void GameRoot::addSavePhoto(rt::DisplayObject& button,
                            const std::vector<rt::DisplayObject*>& btnsToHide) {
    button.removeHandler(rt::InputKind::Tap, "SavePhoto");
    std::erase_if(saveButtons_,
                  [&](const SaveButton& s) { return !s.button || s.button.get() == &button; });
    SaveButton entry{button.weak(), {}};
    // A null control is kept as an empty reference, and SavePhoto stops hiding at the first empty
    // one, so the order of btnsToHide matters.
    for (rt::DisplayObject* control : btnsToHide) {
        entry.btnsToHide.push_back(control ? control->weak() : rt::WeakRef<rt::DisplayObject>{});
    }
    saveButtons_.push_back(std::move(entry));
    button.addHandler(rt::InputKind::Tap, handler("SavePhoto"));
}

void GameRoot::SavePhoto(rt::InputEvent& event) {
    rt::DisplayObject* button = event.currentTarget;
    auto found = std::find_if(saveButtons_.begin(), saveButtons_.end(),
                              [&](const SaveButton& s) { return s.button.get() == button; });
    if (found == saveButtons_.end()) return;
    // A copy, so the hide and restore loops below work on the same list whatever happens to
    // saveButtons_ meanwhile.
    const std::vector<rt::WeakRef<rt::DisplayObject>> toHide = found->btnsToHide;

    // Hidden before the capture so that it stays out of the picture. Unlike the other controls it
    // remains hidden until finishSave, or a failure on the way, shows it again.
    button->visible = false;
    sunetFotoFN();

    // Hidden and restored within this handler, so no displayed frame shows
    // them hidden; a control that is gone ends the hiding there.
    std::vector<bool> wasVisible;
    for (const auto& control : toHide) {
        if (!control) break;
        wasVisible.push_back(control->visible);
        control->visible = false;
    }
    rt::Bitmap bitmap;
    std::string captureError;
    try {
        bitmap = services_.capture->capture();
    } catch (const std::exception& ex) {
        captureError = ex.what();
    }
    // wasVisible holds one entry per control actually hidden. With three controls and the second
    // one gone, its size is 1 and only the first is restored. A control that was already invisible
    // stays invisible.
    for (std::size_t k = 0; k < wasVisible.size() && toHide[k]; ++k) {
        toHide[k]->visible = wasVisible[k];
    }
    if (!captureError.empty()) {
        services_.debug->trace("GFailed: " + captureError);
        button->visible = true;
        return;
    }

    // The name takes the time of the tap, not the later moment when encoding ends.
    const std::string file =
        services_.files->resolveInDocuments(photoPath(services_.clock->epochMs()));
    if (hasWritePermissions) writePhoto(std::move(bitmap), file, button->weak());
}

void GameRoot::writePhoto(rt::Bitmap bitmap, const std::string& file,
                          rt::WeakRef<rt::DisplayObject> button) {
    auto request = std::make_unique<SaveRequest>();
    request->file = file;
    request->button = button;
    // The callback keeps this bare pointer. Moving the unique_ptr into saveRequests_, or growing
    // that vector, leaves the SaveRequest itself at the same address.
    SaveRequest* raw = request.get();
    try {
        request->job = services_.encoder->start(std::move(bitmap));
        request->job->setTargetFps(kEncoderFps);
        request->job->onComplete([this, raw] { finishSave(raw); });
    } catch (const std::exception& ex) {
        services_.debug->trace(std::string("GFailed: ") + ex.what());
        if (button) button->visible = true;
        return;
    }
    // The request is stored only once the job is set up, so a throw above frees it on return. The
    // completion must run after this push, because finishSave finds the request in this vector to
    // release it.
    saveRequests_.push_back(std::move(request));
}

void GameRoot::finishSave(SaveRequest* request) {
    try {
        services_.files->writeFile(request->file, request->job->output());
        refreshgallery::RefreshGallery::instance().refresh(request->file);
    } catch (const std::exception& ex) {
        services_.debug->trace(std::string("GFailed: ") + ex.what());
    }
    // Reached after success and failure alike, so a failed write still gives the button back. The
    // erase comes last because it destroys the request.
    if (request->button) request->button->visible = true;
    std::erase_if(saveRequests_, [request](const auto& r) { return r.get() == request; });
}

}  // namespace game
