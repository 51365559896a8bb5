#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/game_services.h"
#include "runtime/app_lifecycle.h"
#include "runtime/audio.h"
#include "runtime/clip.h"
#include "runtime/timer.h"

namespace rt {
struct AdScreenEvent;
class PngEncodeJob;
struct Bitmap;
class Library;
}  // namespace rt

namespace game {

// The outermost clip of the game: its frames 1 to 6 are the six screens
// (1 title, 2 level selection, 3 spa, 4 makeup, 5 dress-up, 6 final), and it
// owns all game state. Handlers are its operations, attached to pieces by
// name through handler(), so attaching one twice changes nothing.
// Piece fields point at the piece of that name on the screen being shown
// (nullptr while it is not there); they are refreshed at each screen entry.
class GameRoot : public rt::Clip {
public:
    GameRoot(const rt::Symbol& symbol, rt::Library& library, GameServices services);
    ~GameRoot() override;

    // Screen numbers, the root's frames.
    enum Screen { kTitle = 1, kLevels = 2, kSpa = 3, kMakeup = 4, kDressUp = 5, kFinal = 6 };

    // Parked places of the heroines, off the stage.
    static constexpr double kChar1ParkX = 1450, kChar1ParkY = -1263;
    static constexpr double kChar2ParkX = 2350, kChar2ParkY = -1092;

    // ---- flow and level selection ----
    void btnPlayFN(rt::InputEvent& e);
    void lssFN(rt::InputEvent& e);
    void replayFN(rt::InputEvent& e);

    // ---- audio ----
    void music(rt::InputEvent& e);
    void sunetSamponFun();
    void sunetDusFun();
    void sunetFeonFun();
    void onCompleteSunetSampon(rt::SoundChannel ended);
    void onCompleteSunetDus(rt::SoundChannel ended);
    void onCompleteSunetFeon(rt::SoundChannel ended);
    void sunetFotoFN();
    void sunetButoaneFN();

    // ---- ads ----
    void AdMOBSTX();
    void onScreenDismissed(const rt::AdScreenEvent& e);
    void showInterstitialFN();
    static constexpr const char* kBannerUnit = "ca-app-pub-5020406080103050/4400220011";
    static constexpr const char* kInterstitialUnit = "ca-app-pub-5020406080103050/6600330022";

    // ---- lifecycle ----
    void handleActivate();
    void handleDeactivate();
    void handleKeys(rt::KeyCode key);

    // ---- final screen and photo ----
    void addSavePhoto(rt::DisplayObject& button, const std::vector<rt::DisplayObject*>& btnsToHide);
    void SavePhoto(rt::InputEvent& e);
    void writePhoto(rt::Bitmap bitmap, const std::string& file,
                    rt::WeakRef<rt::DisplayObject> button);
    // "Pictures/Brivanel/Image_<n>.png" for a clock reading in ms since the epoch.
    static std::string photoPath(std::uint64_t epochMs);

    // ---- placed pieces (see the class comment) ----
    rt::Clip* btnPlay = nullptr;
    rt::Clip* snd_mc = nullptr;
    rt::Clip* char1 = nullptr;
    rt::Clip* char2 = nullptr;
    rt::Clip* sLvl = nullptr;
    rt::Clip* mLvl = nullptr;
    rt::Clip* dLvl = nullptr;
    rt::Clip* doneI = nullptr;
    rt::Clip* replayBut = nullptr;
    rt::Clip* saveBut = nullptr;
    rt::Clip* rateBtn = nullptr;

    // ---- state fields ----
    bool hasWritePermissions = false;
    rt::Sound bgsound;
    rt::SoundChannel bgChannel;
    rt::Sound sunetFoto, sunetButoane, sunetStars, sunetApare;
    rt::Sound sunetSampon, sunetDus, sunetFeon;
    rt::SoundChannel sunetSamponChan, sunetDusChan, sunetFeonChan;
    int cosVar = 0;
    std::unique_ptr<rt::Timer> ckTime1;
    bool varRochie = false, varFusta = false, varBluza = false;
    int i = 0, u = 0, e = 0, b = 0, r = 0;

    const GameServices& services() const { return services_; }

    // A handler bound to the operation of that name, for attaching to pieces.
    rt::Handler handler(const std::string& operation);

private:
    void refreshPieces();
    void goToScreen(int screen);
    void parkChar1();
    void parkChar2();
    void placeHeroines(int screen);
    void showHair();

    // Entry scripts, one per screen.
    void startUp();
    void enterLevels();
    void enterSpa();
    void enterMakeup();
    void enterDressUp();
    void enterFinal();

    // Steps of the start-up that their own units own.
    void adStartUp();
    void soundStartUp();
    void lifecycleStartUp();
    void playTreatmentLoop(rt::Sound sound, rt::SoundChannel& channel, const char* completionName,
                           void (GameRoot::*onComplete)(rt::SoundChannel));
    void treatmentLoopEnded(rt::SoundChannel ended, const char* completionName,
                            void (GameRoot::*player)());

    GameServices services_;
    std::vector<std::pair<std::string, void (GameRoot::*)(rt::InputEvent&)>> handlerTable_;
    // The controls each save button hides during its capture (its btnsToHide).
    struct SaveButton {
        rt::WeakRef<rt::DisplayObject> button;
        std::vector<rt::WeakRef<rt::DisplayObject>> btnsToHide;
    };
    std::vector<SaveButton> saveButtons_;
    // A photo on its way from the encoder to its file; it outlives its screen.
    struct SaveRequest {
        std::shared_ptr<rt::PngEncodeJob> job;
        std::string file;
        // Weak: once its screen is gone, showing the button again has no one to show to.
        rt::WeakRef<rt::DisplayObject> button;
    };
    std::vector<std::unique_ptr<SaveRequest>> saveRequests_;
    void finishSave(SaveRequest* request);
};

// Binds the game's classes (GameRoot and the rate button) to their symbols.
void registerGameClasses(rt::Library& library, const GameServices& services);

// What the game addresses in the library; throws rt::AssetError when any is missing.
void checkGameAssets(const rt::Library& library);

}  // namespace game
