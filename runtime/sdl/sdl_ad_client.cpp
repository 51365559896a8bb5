/*
 * Simulates ads on the desktop: a banner and a full-window interstitial, drawn with SDL over the
 * finished frame. A request moves pending_ from None to Loading, update() turns it to Ready once
 * the load time has passed, and showPendingInterstitial() resets it and raises showing_. While
 * showing_ is set, handleEvent() keeps pointer input from the stage and watches for a closing
 * press or key. close() lowers the flag and posts the dismissal to the event queue. draw() records
 * the window size that hit tests use, so it has to run before presses can be placed correctly.
 */
#include "runtime/sdl/sdl_ad_client.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <tuple>

namespace rt {
namespace {

constexpr SDL_Color kBannerFill{255, 247, 214, 255};
constexpr SDL_Color kBannerEdge{212, 160, 23, 255};
constexpr SDL_Color kBadgeFill{245, 158, 11, 255};
constexpr SDL_Color kInk{40, 33, 10, 255};
constexpr SDL_Color kWhite{255, 255, 255, 255};
constexpr SDL_Color kBackdrop{15, 23, 42, 255};
constexpr SDL_Color kCard{248, 250, 252, 255};
constexpr SDL_Color kTitle{15, 23, 42, 255};
constexpr SDL_Color kBody{51, 65, 85, 255};
constexpr SDL_Color kHint{100, 116, 139, 255};

constexpr int kBannerMaxWidth = 728;
constexpr int kMinTextPx = 6;

void setColor(SDL_Renderer* r, SDL_Color c) {
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
}

// A rectangle with its corners rounded off, filled row by row.
void fillRounded(SDL_Renderer* r, const SDL_Rect& rc, int radius, SDL_Color c) {
    setColor(r, c);
    // A radius above half the shorter side would give the middle part a negative size. At exactly
    // half, a square becomes a disc, which is how the close control is drawn.
    radius = std::clamp(radius, 0, std::min(rc.w, rc.h) / 2);
    const SDL_Rect middle{rc.x, rc.y + radius, rc.w, rc.h - 2 * radius};
    SDL_RenderFillRect(r, &middle);
    for (int i = 0; i < radius; ++i) {
        // dy is the distance from the row's centre to the corner circle's centre, and inset is how
        // far the circle lies from the edge there. With radius 4, row 0 has dy 3.5 and inset 2,
        // while row 3 has dy 0.5 and inset 0. The same inset serves the mirrored row at the
        // bottom.
        const double dy = radius - i - 0.5;
        const int inset =
            radius - static_cast<int>(std::lround(std::sqrt(radius * radius - dy * dy)));
        const SDL_Rect rows[2] = {{rc.x + inset, rc.y + i, rc.w - 2 * inset, 1},
                                  {rc.x + inset, rc.y + rc.h - 1 - i, rc.w - 2 * inset, 1}};
        SDL_RenderFillRects(r, rows, 2);
    }
}

// A line `width` pixels thick, as two triangles.
void thickLine(SDL_Renderer* r, float x0, float y0, float x1, float y1, float width, SDL_Color c) {
    const float dx = x1 - x0, dy = y1 - y0;
    const float len = std::hypot(dx, dy);
    // A line without length has no direction, and the division below would be by zero.
    if (len <= 0) return;
    // (nx, ny) is perpendicular to the line and half its width long; the corners lie that far to
    // either side. A line from (0,0) to (10,0) of width 4 gives (0,2), so it covers y from -2 to
    // 2.
    const float nx = -dy / len * width / 2, ny = dx / len * width / 2;
    const SDL_Vertex v[4] = {{{x0 + nx, y0 + ny}, c, {0, 0}},
                             {{x1 + nx, y1 + ny}, c, {0, 0}},
                             {{x1 - nx, y1 - ny}, c, {0, 0}},
                             {{x0 - nx, y0 - ny}, c, {0, 0}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(r, nullptr, v, 4, indices, 6);
}

bool inside(const SDL_Rect& rc, int x, int y) {
    const SDL_Point p{x, y};
    return SDL_PointInRect(&p, &rc);
}

bool isCloseKey(SDL_Keycode k) {
    return k == SDLK_ESCAPE || k == SDLK_AC_BACK;
}

}  // namespace

// Text of the test ads. The font is opened at the first draw; rendered lines
// are kept as surfaces (not textures) so nothing here depends on the
// renderer outliving the client.
class SdlAdClient::Text {
public:
    explicit Text(std::string path) : path_(std::move(path)) {}
    ~Text() {
        // Order matters: the font must be closed while SDL_ttf is still running. TTF_Quit is
        // called only to match a TTF_Init that succeeded.
        cache_.clear();
        if (font_) TTF_CloseFont(font_);
        if (ttfStarted_) TTF_Quit();
    }
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;

    // The largest size up to `px` at which `s` fits in `maxW` pixels.
    int fit(const std::string& s, int px, int maxW) {
        // Without a font any size will do, since draw() then draws nothing.
        if (!open()) return px;
        // Text width is only roughly proportional to size, so the guess is measured again, at most
        // eight times. A text still too wide at kMinTextPx is left that way.
        for (int guard = 0; guard < 8 && px > kMinTextPx; ++guard) {
            int w = 0, h = 0;
            if (!resize(px) || TTF_SizeUTF8(font_, s.c_str(), &w, &h) != 0 || w <= maxW) break;
            // Scales by the overshoot: 300 px of text at size 20 in a space of 150 goes to size
            // 10. The px - 1 makes every round shrink, even when the division would round back to
            // the same size.
            px = std::max(kMinTextPx, std::min(px - 1, px * maxW / w));
        }
        return px;
    }

    // Draws `s` centred on (cx, cy).
    void draw(SDL_Renderer* r, const std::string& s, int px, SDL_Color c, int cx, int cy) {
        // The surface stays owned by cache_, so only the texture made from it is destroyed here.
        SDL_Surface* surface = line(s, px, c);
        if (!surface) return;
        SDL_Texture* texture = SDL_CreateTextureFromSurface(r, surface);
        if (!texture) return;
        const SDL_Rect dst{cx - surface->w / 2, cy - surface->h / 2, surface->w, surface->h};
        SDL_RenderCopy(r, texture, nullptr, &dst);
        SDL_DestroyTexture(texture);
    }

private:
    struct FreeSurface {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    using Key = std::tuple<std::string, int, Uint32>;

    bool open() {
        // One attempt only: a failure is remembered, so the message on stderr is not repeated
        // every frame.
        if (tried_) return font_ != nullptr;
        tried_ = true;
        if (TTF_Init() != 0) {
            std::cerr << "ads: cannot start SDL_ttf (" << TTF_GetError()
                      << "); test ads are drawn without text\n";
            return false;
        }
        ttfStarted_ = true;
        font_ = TTF_OpenFont(path_.c_str(), 16);
        if (!font_) {
            std::cerr << "ads: cannot open font " << path_ << " (" << TTF_GetError()
                      << "); test ads are drawn without text\n";
            return false;
        }
        // Matches the size passed to TTF_OpenFont, so that resize() can skip a change that is not
        // needed.
        fontPx_ = 16;
        return true;
    }

    bool resize(int px) {
        if (px == fontPx_) return true;
        if (TTF_SetFontSize(font_, px) != 0) return false;
        fontPx_ = px;
        return true;
    }

    // Returns a rendered line from the cache, rendering it on first use; null for empty text or on
    // failure. The pointer is valid only until a later call clears the cache, so callers must use
    // it at once and not keep it.
    SDL_Surface* line(const std::string& s, int px, SDL_Color c) {
        if (s.empty() || !open()) return nullptr;
        // Size and colour are part of the key because both are baked into the surface. The colour
        // is packed as RRGGBBAA: kInk becomes 0x28210AFF.
        const Key key{s, px, Uint32(c.r) << 24 | Uint32(c.g) << 16 | Uint32(c.b) << 8 | c.a};
        if (auto it = cache_.find(key); it != cache_.end()) return it->second.get();
        if (!resize(px)) return nullptr;
        if (cache_.size() > 64) cache_.clear();  // sizes change with the window
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font_, s.c_str(), c);
        if (!surface) return nullptr;
        cache_.emplace(key, std::unique_ptr<SDL_Surface, FreeSurface>(surface));
        return surface;
    }

    std::string path_;
    bool tried_ = false;
    bool ttfStarted_ = false;
    TTF_Font* font_ = nullptr;
    int fontPx_ = 0;
    std::map<Key, std::unique_ptr<SDL_Surface, FreeSurface>> cache_;
};

// text_ reads options_.fontPath after `options` has been moved from. This works because members
// are initialised in declaration order, so options_ must stay declared before text_.
SdlAdClient::SdlAdClient(EventQueue& events, SdlAdClientOptions options)
    : events_(events),
      options_(std::move(options)),
      text_(std::make_unique<Text>(options_.fontPath)) {}

// Defined here, where Text is a complete type; unique_ptr could not delete it from the header.
SdlAdClient::~SdlAdClient() = default;

bool SdlAdClient::isSupported() {
    return true;
}

void SdlAdClient::init(const std::string& bannerUnitId) {
    bannerUnit_ = bannerUnitId;
}

void SdlAdClient::setChildDirected(bool childDirected) {
    childDirected_ = childDirected;
}

// The second argument means nothing to test ads.
void SdlAdClient::loadInterstitial(const std::string& unitId, bool) {
    if (pending_ != Pending::None) return;
    pending_ = Pending::Loading;
    pendingUnit_ = unitId;
    // Empty when update() has not run yet; update() then fills in the start time.
    loadStartMs_ = nowMs_;
}

void SdlAdClient::showBanner(BannerKind, HAlign h, VAlign v) {
    banner_ = Banner{h, v};
}

void SdlAdClient::addScreenDismissedListener(std::function<void(const AdScreenEvent&)> fn) {
    listeners_.push_back(std::move(fn));
}

void SdlAdClient::showPendingInterstitial() {
    // A ready interstitial stays pending while another is up, and can be shown after that one
    // closes.
    if (showing_ || pending_ != Pending::Ready) return;
    // Freed at once, so the next interstitial can load while this one is up. shownUnit_ keeps the
    // label, as a new request overwrites pendingUnit_.
    pending_ = Pending::None;
    showing_ = true;
    shownUnit_ = pendingUnit_;
}

void SdlAdClient::update(double nowMs) {
    // Stored even when nothing is loading, because loadInterstitial() takes its start time from
    // here. With loadMs 1500, a request made at 1000 is ready at the first update at or after
    // 2500.
    nowMs_ = nowMs;
    if (pending_ != Pending::Loading) return;
    if (!loadStartMs_) loadStartMs_ = nowMs;
    if (nowMs - *loadStartMs_ >= options_.loadMs) pending_ = Pending::Ready;
}

bool SdlAdClient::handleEvent(const SDL_Event& e) {
    // Touch positions run from 0 to 1: 0.5 across a window 1280 wide is x 640.
    const auto finger = [](float v, int size) { return static_cast<int>(std::lround(v * size)); };
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            return handlePress({false, e.button.button}, e.button.x, e.button.y);
        case SDL_MOUSEBUTTONUP:
            return handleRelease({false, e.button.button}, e.button.x, e.button.y);
        case SDL_FINGERDOWN:
            return handlePress({true, e.tfinger.fingerId}, finger(e.tfinger.x, viewW_),
                               finger(e.tfinger.y, viewH_));
        case SDL_FINGERUP:
            return handleRelease({true, e.tfinger.fingerId}, finger(e.tfinger.x, viewW_),
                                 finger(e.tfinger.y, viewH_));
        case SDL_MOUSEMOTION:
        case SDL_FINGERMOTION:
        case SDL_MOUSEWHEEL:
        case SDL_MULTIGESTURE:
        case SDL_DOLLARGESTURE:
            // Moves stay consumed after closing until the last captured press is released, so the
            // stage never sees part of a gesture it did not get the start of.
            return showing_ || !presses_.empty();
        case SDL_KEYDOWN: {
            const SDL_Keycode k = e.key.keysym.sym;
            // A held key sends repeated key-downs. They are swallowed until its release, or the
            // Escape that closed the ad would also reach the game.
            if (std::find(keysDown_.begin(), keysDown_.end(), k) != keysDown_.end()) return true;
            if (!showing_ || !isCloseKey(k)) return false;
            keysDown_.push_back(k);
            close();
            return true;
        }
        case SDL_KEYUP: {
            const auto it = std::find(keysDown_.begin(), keysDown_.end(), e.key.keysym.sym);
            if (it == keysDown_.end()) return false;
            keysDown_.erase(it);
            return true;
        }
        default:
            return false;
    }
}

bool SdlAdClient::handlePress(PointerId id, int x, int y) {
    if (!showing_) return false;
    // Only remembers whether the press began on the control. Closing waits for the release, so
    // sliding off it cancels.
    presses_[id] = inside(closeRect(viewW_, viewH_), x, y);
    return true;
}

bool SdlAdClient::handleRelease(PointerId id, int x, int y) {
    const auto it = presses_.find(id);
    if (it == presses_.end()) return false;  // its press went to the stage
    const bool pressedOnClose = it->second;
    presses_.erase(it);
    // showing_ is tested again because a key or another finger may have closed the ad since the
    // press; a second close() would post a second dismissal.
    if (showing_ && pressedOnClose && inside(closeRect(viewW_, viewH_), x, y)) close();
    return true;
}

// Listeners are copied so that one added meanwhile cannot disturb delivery.
void SdlAdClient::close() {
    // The ad is gone at once, but listeners hear of it only when the queue delivers the event. The
    // posted function holds no pointer to this client, so it does not need the client to be alive
    // by then.
    showing_ = false;
    events_.post([listeners = listeners_] {
        for (const auto& fn : listeners) fn(AdScreenEvent{.interstitial = true});
    });
}

// A 1280 x 720 window with a centred bottom banner gives 728 x 50 at (276, 670). Windows narrower
// than 728 get a banner of their full width.
SDL_Rect SdlAdClient::bannerRect(int windowW, int windowH, HAlign h, VAlign v) {
    const int w = std::min(windowW, kBannerMaxWidth);
    const int bh = windowH <= 400 ? 32 : windowH <= 720 ? 50 : 90;
    const int x = h == HAlign::Left ? 0 : h == HAlign::Right ? windowW - w : (windowW - w) / 2;
    const int y = v == VAlign::Top ? 0 : v == VAlign::Bottom ? windowH - bh : (windowH - bh) / 2;
    return {x, y, w, bh};
}

// The size is a tenth of the shorter side, kept within 32 to 72, with a third of that as margin:
// 800 x 600 gives a 60 px square at (720, 20). Drawing and hit tests both use this, so they cannot
// drift apart.
SDL_Rect SdlAdClient::closeRect(int windowW, int windowH) {
    const int size = std::clamp(std::min(windowW, windowH) / 10, 32, 72);
    const int margin = size / 3;
    return {windowW - margin - size, margin, size, size};
}

void SdlAdClient::draw(SDL_Renderer* renderer, int windowW, int windowH) {
    // Recorded before the early return, so hit tests have a size even without a renderer or
    // anything to draw.
    viewW_ = windowW;
    viewH_ = windowH;
    if (!renderer || (!banner_ && !showing_)) return;

    SDL_Color color;
    SDL_GetRenderDrawColor(renderer, &color.r, &color.g, &color.b, &color.a);
    SDL_BlendMode blend;
    SDL_GetRenderDrawBlendMode(renderer, &blend);
    SDL_Rect viewport, clip;
    SDL_RenderGetViewport(renderer, &viewport);
    const bool clipped = SDL_RenderIsClipEnabled(renderer);
    SDL_RenderGetClipRect(renderer, &clip);

    SDL_RenderSetViewport(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    if (showing_) {
        drawInterstitial(renderer, windowW, windowH);  // covers the banner too
    } else {
        drawBanner(renderer, windowW, windowH);
    }

    SDL_RenderSetViewport(renderer, &viewport);
    // A clip that was off must be restored with null; passing the saved rectangle would switch
    // clipping on.
    SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
    SDL_SetRenderDrawBlendMode(renderer, blend);
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
}

void SdlAdClient::drawBanner(SDL_Renderer* r, int windowW, int windowH) {
    // banner_ is certain to be set: draw() comes here only with showing_ false, and has already
    // returned if there was no banner either.
    const SDL_Rect rc = bannerRect(windowW, windowH, banner_->h, banner_->v);
    setColor(r, kBannerFill);
    SDL_RenderFillRect(r, &rc);
    setColor(r, kBannerEdge);
    SDL_RenderDrawRect(r, &rc);

    // Everything scales with the banner's height: 50 px gives a padding of 10 and a badge of 35 x
    // 25.
    const int pad = rc.h / 5;
    const SDL_Rect badge{rc.x + pad, rc.y + rc.h / 4, rc.h * 7 / 10, rc.h / 2};
    fillRounded(r, badge, badge.h / 4, kBadgeFill);
    const int badgePx = text_->fit("Ad", badge.h * 7 / 10, badge.w - 4);
    text_->draw(r, "Ad", badgePx, kWhite, badge.x + badge.w / 2, badge.y + badge.h / 2);

    std::string label = "Test ad";
    if (!bannerUnit_.empty()) label += " \u00b7 " + bannerUnit_;
    if (childDirected_) label += " \u00b7 child-directed";
    const int left = badge.x + badge.w + pad;
    const int right = rc.x + rc.w - pad;
    const int px = text_->fit(label, rc.h * 2 / 5, right - left);
    text_->draw(r, label, px, kInk, (left + right) / 2, rc.y + rc.h / 2);
}

void SdlAdClient::drawInterstitial(SDL_Renderer* r, int windowW, int windowH) {
    setColor(r, kBackdrop);
    const SDL_Rect all{0, 0, windowW, windowH};
    SDL_RenderFillRect(r, &all);

    // In a 1280 x 720 window the card reaches both limits, 720 x 480, and sits at (280, 120), with
    // text up to 600 px wide.
    const int cw = std::min(windowW * 4 / 5, 720);
    const int ch = std::min(windowH * 7 / 10, 480);
    const SDL_Rect card{(windowW - cw) / 2, (windowH - ch) / 2, cw, ch};
    fillRounded(r, card, std::min(cw, ch) / 20, kCard);

    const int pad = cw / 12;
    const int maxW = cw - 2 * pad;
    const int cx = card.x + cw / 2;
    const std::string title = "Test interstitial";
    text_->draw(r, title, text_->fit(title, ch / 8, maxW), kTitle, cx, card.y + ch * 3 / 10);
    text_->draw(r, shownUnit_, text_->fit(shownUnit_, ch / 16, maxW), kBody, cx, card.y + ch / 2);
    if (childDirected_) {
        const std::string mark = "child-directed";
        text_->draw(r, mark, text_->fit(mark, ch / 16, maxW), kBody, cx, card.y + ch * 5 / 8);
    }
    const std::string hint = "Close it with the X in the corner";
    text_->draw(r, hint, text_->fit(hint, ch / 22, maxW), kHint, cx, card.y + ch * 17 / 20);

    // Must be the rectangle that handlePress() and handleRelease() test, or the visible X and the
    // active area would differ.
    const SDL_Rect x = closeRect(windowW, windowH);
    fillRounded(r, x, x.w / 2, kWhite);
    const float inset = x.w * 0.3f, stroke = std::max(2.0f, x.w * 0.09f);
    const float x0 = x.x + inset, y0 = x.y + inset, x1 = x.x + x.w - inset, y1 = x.y + x.h - inset;
    thickLine(r, x0, y0, x1, y1, stroke, kTitle);
    thickLine(r, x0, y1, x1, y0, stroke, kTitle);
}

}  // namespace rt
