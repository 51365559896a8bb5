/*
 * Runs the game as a clip whose frames are its screens. Entering a frame runs its entry script,
 * which stops the playhead, looks the pieces up again and places the two characters; most scripts
 * also attach tap handlers or show the hair. Those handlers are made by operation name, and the
 * flow methods they reach move the root to another frame, which starts the cycle again. The
 * title's script additionally brings up ads, sound and lifecycle handling. The piece pointers are
 * shared by all of this and hold only what the last refreshPieces found.
 */
#include "game/game_root.h"

#include <map>

#include "runtime/library.h"
#include "runtime/stage.h"

namespace game {

namespace {

using InputOp = void (GameRoot::*)(rt::InputEvent&);

// Every operation that is attached to a piece as an input handler, by name.
const std::map<std::string, InputOp>& inputOperations() {
    static const std::map<std::string, InputOp> table = {
        {"btnPlayFN", &GameRoot::btnPlayFN}, {"lssFN", &GameRoot::lssFN},
        {"replayFN", &GameRoot::replayFN},   {"music", &GameRoot::music},
        {"SavePhoto", &GameRoot::SavePhoto},
    };
    return table;
}

// Gives null when the parent is null, and also when the child exists but is not a Clip.
rt::Clip* clipNamed(rt::DisplayObject* parent, const std::string& name) {
    return parent ? dynamic_cast<rt::Clip*>(parent->child(name)) : nullptr;
}

}  // namespace

GameRoot::GameRoot(const rt::Symbol& symbol, rt::Library& library, GameServices services)
    : rt::Clip(symbol, library), services_(services) {
    addFrameScript(kTitle, [this] { startUp(); });
    addFrameScript(kLevels, [this] { enterLevels(); });
    addFrameScript(kSpa, [this] { enterSpa(); });
    addFrameScript(kMakeup, [this] { enterMakeup(); });
    addFrameScript(kDressUp, [this] { enterDressUp(); });
    addFrameScript(kFinal, [this] { enterFinal(); });
}

GameRoot::~GameRoot() = default;

// An unknown name throws std::out_of_range here, when the handler is made, rather than at the tap.
// The handler captures this root and must not be run after it is destroyed. Its name is also the
// key for removal, as addSavePhoto does with "SavePhoto".
rt::Handler GameRoot::handler(const std::string& operation) {
    InputOp op = inputOperations().at(operation);
    return rt::Handler{operation, [this, op](rt::InputEvent& event) { (this->*op)(event); }};
}

// A piece that the current frame lacks becomes null, so an entry script may use just the pieces of
// its own screen, and only after this call.
void GameRoot::refreshPieces() {
    btnPlay = clipNamed(this, "btnPlay");
    snd_mc = clipNamed(this, "snd_mc");
    char1 = clipNamed(this, "char1");
    char2 = clipNamed(this, "char2");
    sLvl = clipNamed(this, "sLvl");
    mLvl = clipNamed(this, "mLvl");
    dLvl = clipNamed(this, "dLvl");
    doneI = clipNamed(this, "doneI");
    replayBut = clipNamed(this, "replayBut");
    saveBut = clipNamed(this, "saveBut");
    rateBtn = clipNamed(this, "rateBtn");
}

void GameRoot::goToScreen(int screen) {
    gotoAndStop(screen);
}

void GameRoot::parkChar1() {
    char1->x = kChar1ParkX;
    char1->y = kChar1ParkY;
}

void GameRoot::parkChar2() {
    char2->x = kChar2ParkX;
    char2->y = kChar2ParkY;
}

// At most one character is on show: char1 for spa and makeup, char2 for dress-up and final.
// Screens without a case, such as the level menu, park both. Needs char1 and char2 from
// refreshPieces.
void GameRoot::placeHeroines(int screen) {
    switch (screen) {
        case kSpa:
        case kMakeup:
            char1->x = -23;
            char1->y = 0;
            parkChar2();
            break;
        case kDressUp:
            parkChar1();
            char2->x = 100;
            char2->y = 263;
            break;
        case kFinal:
            parkChar1();
            char2->x = 123;
            char2->y = 230;
            break;
        default:
            parkChar1();
            parkChar2();
            break;
    }
}

// The spa's script does not call this, so there the hair keeps whatever visibility it had.
void GameRoot::showHair() {
    if (auto* par = char1->child("par")) par->visible = true;
}

// ---- entry scripts ----

void GameRoot::startUp() {
    // Must come first: btnPlay, both characters and the snd_mc used by soundStartUp are set here.
    refreshPieces();
    services_.stage->setGestureMode(true);
    stop();
    hasWritePermissions = true;
    btnPlay->addHandler(rt::InputKind::Tap, handler("btnPlayFN"));
    parkChar1();
    parkChar2();
    adStartUp();
    soundStartUp();
    lifecycleStartUp();
}

void GameRoot::enterLevels() {
    stop();
    refreshPieces();
    placeHeroines(kLevels);
    showHair();
    sLvl->addHandler(rt::InputKind::Tap, handler("lssFN"));
    doneI->addHandler(rt::InputKind::Tap, handler("lssFN"));
}

void GameRoot::enterSpa() {
    stop();
    refreshPieces();
    placeHeroines(kSpa);
}

void GameRoot::enterMakeup() {
    stop();
    refreshPieces();
    placeHeroines(kMakeup);
    showHair();
}

void GameRoot::enterDressUp() {
    stop();
    refreshPieces();
    placeHeroines(kDressUp);
    showHair();
}

void GameRoot::enterFinal() {
    stop();
    refreshPieces();
    placeHeroines(kFinal);
    replayBut->addHandler(rt::InputKind::Tap, handler("replayFN"));
    // saveBut is dereferenced, so it must exist on this screen, whereas the controls in the list
    // may be null.
    addSavePhoto(*saveBut, {replayBut, rateBtn});
}

// ---- flow ----

void GameRoot::btnPlayFN(rt::InputEvent&) {
    // The root runs on by itself; frame 2's entry script stops it there.
    play();
}

// One handler serves four buttons, told apart by comparing currentTarget with the current piece
// pointers. Screens open in sequence: tapping sLvl makes mLvl tappable, and tapping mLvl does the
// same for dLvl.
void GameRoot::lssFN(rt::InputEvent& event) {
    rt::DisplayObject* button = event.currentTarget;
    if (button == sLvl) {
        // Starting at the spa puts the nine makeup layers of char1 back to frame 1. Each result is
        // used unchecked, so a name added here also needs an entry in kMakeupLayers, which
        // checkGameAssets verifies.
        for (const char* layer :
             {"ruj", "cercei", "blas", "fard", "gene", "tus", "coronita", "par", "ochi"}) {
            clipNamed(char1, layer)->gotoAndStop(1);
        }
        // Done before goToScreen, since the next screen's entry script refreshes the pieces and
        // mLvl may then be null.
        mLvl->gotoAndStop(2);
        mLvl->addHandler(rt::InputKind::Tap, handler("lssFN"));
        goToScreen(kSpa);
    } else if (button == mLvl) {
        dLvl->gotoAndStop(2);
        dLvl->addHandler(rt::InputKind::Tap, handler("lssFN"));
        goToScreen(kMakeup);
    } else if (button == dLvl) {
        goToScreen(kDressUp);
    } else if (button == doneI) {
        goToScreen(kFinal);
    }
}

// Returns to the level menu rather than the title, so the one-time setup in startUp is not
// repeated.
void GameRoot::replayFN(rt::InputEvent&) {
    goToScreen(kLevels);
}

}  // namespace game
