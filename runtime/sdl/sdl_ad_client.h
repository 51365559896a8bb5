#pragma once
#include <SDL.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/ad_client.h"
#include "runtime/event_queue.h"

namespace rt {

struct SdlAdClientOptions {
    // Font of the test ads' text; when it cannot be opened the ads are drawn
    // without text and stderr says so once.
    std::string fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    // Time from an interstitial request to the interstitial being ready.
    double loadMs = 1500;
};

// The desktop ad client. No ad network is reachable from here, so it serves
// test ads of its own: a banner strip drawn over the window and a full-window
// interstitial with a close control, both labelled with the unit ids and the
// child-directed mark.
//
// The app loop drives it on the game thread, each frame:
//   handleEvent(e) for every SDL event before the stage sees it (true: consumed);
//   update(nowMs) to progress a load;
//   draw(renderer, w, h) after the stage has been copied to the window, so that
//   the ads are never part of the stage or of a photo of it.
// The screen-dismissed event is posted to the queue given to the constructor,
// so listeners hear it in the event phase of a frame, never inside handleEvent.
// NOTE: mouse coordinates are taken to be in the same space as draw()'s
// windowW x windowH (no renderer logical size or scale); touch coordinates are
// normalised and scaled to that space. Hit tests use the size of the last draw.
class SdlAdClient final : public AdClient {
public:
    explicit SdlAdClient(EventQueue& events, SdlAdClientOptions options = {});
    ~SdlAdClient() override;
    SdlAdClient(const SdlAdClient&) = delete;
    SdlAdClient& operator=(const SdlAdClient&) = delete;

    bool isSupported() override;
    void init(const std::string& bannerUnitId) override;
    void setChildDirected(bool childDirected) override;
    // A request while one loads or waits keeps that one.
    void loadInterstitial(const std::string& unitId, bool second) override;
    void showBanner(BannerKind kind, HAlign h, VAlign v) override;
    void addScreenDismissedListener(std::function<void(const AdScreenEvent&)> fn) override;
    // Puts the ready interstitial up; nothing happens when none is ready or one is up.
    void showPendingInterstitial() override;

    // ---- frame hooks ----
    // nowMs: any monotonic clock in milliseconds (SDL_GetTicks64() in the app).
    // A load requested before the first update starts at the first update.
    void update(double nowMs);
    // While the interstitial is up, pointer input is its own: presses, moves
    // and wheel events are consumed, and a press released on the close control
    // closes it. Releases of presses it consumed are consumed too, even after
    // it closed; a release of a press that went to the stage goes to the stage.
    // Escape or the back key also close it. Returns false for everything else.
    bool handleEvent(const SDL_Event& e);
    // Draws the banner (once shown) and the interstitial (while up) into the
    // renderer's current target. Restores the draw colour, blend mode,
    // viewport and clip it found. A null renderer only records the size.
    void draw(SDL_Renderer* renderer, int windowW, int windowH);

    // ---- state ----
    bool bannerShown() const { return banner_.has_value(); }
    bool interstitialLoading() const { return pending_ == Pending::Loading; }
    bool interstitialReady() const { return pending_ == Pending::Ready; }
    bool interstitialShowing() const { return showing_; }

    // ---- layout, in window pixels ----
    // Smart-banner sizing: up to 728 px wide; 32, 50 or 90 px high by window height.
    static SDL_Rect bannerRect(int windowW, int windowH, HAlign h, VAlign v);
    // The interstitial's close control, in its top right corner.
    static SDL_Rect closeRect(int windowW, int windowH);

private:
    enum class Pending { None, Loading, Ready };
    struct Banner {
        HAlign h;
        VAlign v;
    };
    // A press the interstitial took: a mouse button or a finger.
    using PointerId = std::pair<bool, Sint64>;  // (is finger, button or finger id)
    class Text;

    bool handlePress(PointerId id, int x, int y);
    bool handleRelease(PointerId id, int x, int y);
    void close();
    void drawBanner(SDL_Renderer* renderer, int windowW, int windowH);
    void drawInterstitial(SDL_Renderer* renderer, int windowW, int windowH);

    EventQueue& events_;
    SdlAdClientOptions options_;
    std::unique_ptr<Text> text_;
    std::vector<std::function<void(const AdScreenEvent&)>> listeners_;
    std::string bannerUnit_;
    bool childDirected_ = false;
    std::optional<Banner> banner_;

    Pending pending_ = Pending::None;
    std::string pendingUnit_;
    std::optional<double> loadStartMs_;
    std::optional<double> nowMs_;

    bool showing_ = false;
    std::string shownUnit_;
    std::map<PointerId, bool> presses_;  // press -> it began on the close control
    std::vector<SDL_Keycode> keysDown_;  // close keys whose release is still to come
    int viewW_ = 0;
    int viewH_ = 0;
};

}  // namespace rt
