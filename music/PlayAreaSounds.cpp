// The keyboard's voices, notes and animations: what the keys and taps set going.

#include "frame/Globals.h"
#include "frame/NodeBuilder.h"
#include "music/PlayArea.h"

using namespace engine;
using namespace music;

namespace {

Audio& audio() { return Engine::get().audio(); }

// The fold-out's slots on x 1070: the toggle's, then the open places of the exit button, the
// music switch, the rate button and the share button. An item moves 100 units a step.
constexpr float kFoldOutX = 1070;
constexpr float kFoldOutSlots[] = {590, 490, 390, 290, 190};
constexpr float kFoldOutStep = 0.3f;

// The wobble's three shapes, as factors of minScale: letters, then animals.
struct Wobble {
  Vec2 first, second;
  float rest;
};
const Wobble kLetterWobble{{0.5f, 0.4f}, {0.4f, 0.5f}, 0.5f};
const Wobble kAnimalWobble{{0.6f, 0.5f}, {0.5f, 0.6f}, 0.6f};
constexpr float kWobbleStep = 1.3f;

}  // namespace

void PlayArea::CallSound(const std::string& file) {
  audio().stopAllEffects();
  audio().playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

void PlayArea::CallPartical(Vec2 position, const char* plistFile) {
  particleBurst(position, plistFile, 50, minScale, 2.0f);
}

void PlayArea::PlayMusicleSound() {
  audio().stopBackgroundMusic();
  audio().stopAllEffects();
  if (noteBurstCounter == 1 || noteBurstCounter == 2) {
    ++noteBurstCounter;
  } else if (noteBurstCounter == 3) {
    noteBurstCounter = 0;
  } else {
    noteBurstCounter = 1;
    MusicAnimation();
  }
  if (selectedInstrument < 1 || selectedInstrument > kInstrumentKeys || itemIndex < 1 ||
      itemIndex > kPianoKeys)
    return;
  CallSound(kInstrumentTable[selectedInstrument - 1].notes[itemIndex - 1]);
}

void PlayArea::Number_Press_Piano() {
  itemWordLabel->setVisible(true);
  if (itemIndex < 1 || itemIndex > kPianoKeys) return;
  CallSound(kNumberPianoNotes[itemIndex - 1]);
}

void PlayArea::MainSPTouchOnCallVoice() {
  audio().stopBackgroundMusic();
  audio().stopAllEffects();
  std::string voice;
  if (Level_Index == kInstrumentBoard) {
    if (selectedInstrument >= 1 && selectedInstrument <= kInstrumentKeys)
      voice = kInstrumentTable[selectedInstrument - 1].voice;
  } else if (Level_Index == kNumberBoard) {
    if (itemCategory == kNumber && itemIndex >= 1 && itemIndex <= kNumberKeys) voice = numberVoice(itemIndex);
  } else if (Level_Index == kAlphabetBoard) {
    if (itemCategory == kLetter && itemIndex >= 1 && itemIndex <= kLetterKeys) {
      voice = letterReplayVoice(itemIndex);
    } else if (itemCategory == kAnimal && itemIndex >= kFirstAnimalItem &&
               itemIndex < kFirstAnimalItem + kAnimalKeys) {
      voice = kAnimalKeyTable[itemIndex - kFirstAnimalItem].lastSound;
    }
  }
  if (!voice.empty()) CallSound(voice);
}

void PlayArea::MainSPAnimation() {
  // A voice that still plays is cut here.
  audio().stopBackgroundMusic();
  audio().stopAllEffects();
  if (itemCategory != kLetter && itemCategory != kAnimal) return;
  const Wobble& w = itemCategory == kLetter ? kLetterWobble : kAnimalWobble;
  float m = minScale;
  itemPicture->stopAllActions();
  itemPicture->runAction(
      RepeatForever::create(Sequence::create(ScaleTo::create(kWobbleStep, w.first.x * m, w.first.y * m),
                                             ScaleTo::create(kWobbleStep, w.second.x * m, w.second.y * m),
                                             ScaleTo::create(kWobbleStep, w.rest * m))));
}

void PlayArea::MusicAnimation() {
  if (selectedInstrument < 1 || selectedInstrument > kInstrumentKeys) return;
  const Instrument& instrument = kInstrumentTable[selectedInstrument - 1];
  for (int k = 1; k <= kFloatingNotes; ++k) {
    const FloatingNote& note = instrument.floatingNotes[k - 1];
    Sprite* sprite = frame::addSprite(
        this, {("Music_" + std::to_string(k) + ".png").c_str(), frame::kCentre,
               designPoint(note.start.x, note.start.y), 100, 0.3f * minScale, 0, frame::kHidden});
    auto* rise = Spawn::create(MoveTo::create(1.3f, designPoint(note.targetX, 720)),
                               ScaleTo::create(1.3f, 0.8f * minScale), FadeOut::create(1.1f));
    // A note goes once it has risen, so bursts do not pile up over a long visit.
    Sequence* path = Sequence::create(Show::create(), rise, Hide::create(), RemoveSelf::create());
    sprite->runAction(k == 1 ? path : Sequence::create(DelayTime::create(0.3f * (k - 1)), path));
  }
}

void PlayArea::MenuAnimation() {
  TouchEnable(false);
  foldOutMoving = true;
  menuToggle->setPosition(designPoint(kFoldOutX, kFoldOutSlots[0]));
  Sprite* items[] = {exitButton, musicSwitch, rateButton, shareButton};
  const int itemCount = 4;
  bool opening = menuOpen == 0;
  if (opening) {
    menuOpen = 1;
    buttonBounce(menuToggle);
  } else {
    menuOpen = 0;
  }
  for (int slot = 1; slot <= itemCount; ++slot) {
    std::vector<Action*> steps;
    if (opening) {
      for (int s = 1; s <= slot; ++s)
        steps.push_back(MoveTo::create(kFoldOutStep, designPoint(kFoldOutX, kFoldOutSlots[s])));
    } else {
      // Closing, each item first rests a step on its own slot, then climbs; the delays make
      // all four arrive together.
      if (slot < itemCount) steps.push_back(DelayTime::create(kFoldOutStep * (itemCount - slot)));
      for (int s = slot; s >= 0; --s)
        steps.push_back(MoveTo::create(kFoldOutStep, designPoint(kFoldOutX, kFoldOutSlots[s])));
    }
    // The share button moves longest: its end gives touch back.
    if (slot == itemCount) steps.push_back(callStep(&PlayArea::foldOutEnded));
    items[slot - 1]->runAction(Sequence::create(steps));
  }
}

void PlayArea::foldOutEnded() {
  foldOutMoving = false;
  TouchEnable(true);
}

void PlayArea::keyTouchEnable() {
  if (!foldOutMoving) TouchEnable(true);
}

void PlayArea::buttonBounce(Node* button) {
  button->runAction(
      Sequence::create(ScaleTo::create(0.15f, 0.92f * minScale), ScaleTo::create(0.15f, minScale)));
}

Action* PlayArea::burstStep(Vec2 position, const char* plistFile) {
  return CallFunc::create([this, position, plistFile] { CallPartical(position, plistFile); });
}

Action* PlayArea::callStep(void (PlayArea::*step)()) {
  return CallFunc::create([this, step] { (this->*step)(); });
}
