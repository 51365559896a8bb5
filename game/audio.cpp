// Music, the sound toggle and the sound effects.
#include "game/game_root.h"

namespace game {

namespace {
constexpr int kMusicLoops = 1000;
}  // namespace

// The toggle's frame is the sound-on state: frame 1 on, frame 2 off.
static bool soundOn(const rt::Clip* toggle) {
    return toggle->currentFrame() == 1;
}

void GameRoot::soundStartUp() {
    rt::Audio& audio = *services_.audio;
    bgsound = audio.load("bg");
    bgChannel = rt::SoundChannel{};
    if (soundOn(snd_mc)) bgChannel = audio.play(bgsound, 0, kMusicLoops);
    snd_mc->addHandler(rt::InputKind::Press, handler("music"));
    sunetFoto = audio.load("photoS");
    sunetButoane = audio.load("btnS");
    sunetStars = audio.load("moneyS");
    sunetApare = audio.load("apareS");
    sunetSampon = audio.load("prosopS");
    sunetSamponChan = rt::SoundChannel{};
    sunetDus = audio.load("shower");
    sunetDusChan = rt::SoundChannel{};
    sunetFeon = audio.load("dryer");
    sunetFeonChan = rt::SoundChannel{};
}

void GameRoot::music(rt::InputEvent& event) {
    // Only the speaker itself switches; the rest of the toggle is decoration.
    if (!event.target || event.target->name() != "snd1_mc") return;
    rt::Audio& audio = *services_.audio;
    if (snd_mc->currentFrame() == 1) {
        audio.stop(bgChannel);
        snd_mc->gotoAndStop(2);
    } else if (snd_mc->currentFrame() == 2) {
        bgChannel = audio.play(bgsound, 0, kMusicLoops);
        snd_mc->gotoAndStop(1);
    }
}

// One play of a treatment sound; its completion plays it again while sound
// is on, so switching sound off lets the current play finish and ends there.
void GameRoot::playTreatmentLoop(rt::Sound sound, rt::SoundChannel& channel,
                                 const char* completionName,
                                 void (GameRoot::*onComplete)(rt::SoundChannel)) {
    if (!soundOn(snd_mc)) return;
    rt::Audio& audio = *services_.audio;
    channel = audio.play(sound, 0, 0);
    audio.addCompleteHandler(channel, completionName, [this, onComplete](rt::SoundChannel ended) {
        (this->*onComplete)(ended);
    });
}

void GameRoot::treatmentLoopEnded(rt::SoundChannel ended, const char* completionName,
                                  void (GameRoot::*player)()) {
    if (!soundOn(snd_mc)) return;
    services_.audio->removeCompleteHandler(ended, completionName);
    (this->*player)();
}

void GameRoot::sunetSamponFun() {
    playTreatmentLoop(sunetSampon, sunetSamponChan, "onCompleteSunetSampon",
                      &GameRoot::onCompleteSunetSampon);
}
void GameRoot::sunetDusFun() {
    playTreatmentLoop(sunetDus, sunetDusChan, "onCompleteSunetDus", &GameRoot::onCompleteSunetDus);
}
void GameRoot::sunetFeonFun() {
    playTreatmentLoop(sunetFeon, sunetFeonChan, "onCompleteSunetFeon",
                      &GameRoot::onCompleteSunetFeon);
}

void GameRoot::onCompleteSunetSampon(rt::SoundChannel ended) {
    treatmentLoopEnded(ended, "onCompleteSunetSampon", &GameRoot::sunetSamponFun);
}
void GameRoot::onCompleteSunetDus(rt::SoundChannel ended) {
    treatmentLoopEnded(ended, "onCompleteSunetDus", &GameRoot::sunetDusFun);
}
void GameRoot::onCompleteSunetFeon(rt::SoundChannel ended) {
    treatmentLoopEnded(ended, "onCompleteSunetFeon", &GameRoot::sunetFeonFun);
}

void GameRoot::sunetFotoFN() {
    if (soundOn(snd_mc)) services_.audio->play(sunetFoto, 0, 0);
}

// The spa's taps are silent by design; the hook stays for the spa to call.
void GameRoot::sunetButoaneFN() {}

}  // namespace game
