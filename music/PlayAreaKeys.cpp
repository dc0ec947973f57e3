// The six kinds of key press: the key shows its pressed picture, the picture and word above
// the keyboard change to the key's item, a voice or note plays and the picture pops in.

#include "music/PlayArea.h"

using namespace engine;
using namespace music;

namespace {

Audio& audio() { return Engine::get().audio(); }

// A hop in place: one jump of 40 units that ends where it began.
Action* hopInPlace(float seconds) { return JumpBy::create(seconds, Vec2(), 40, 1); }

}  // namespace

// k must be 1 to 26. The sequence started at the end also carries the unlock step, due after 0.4 +
// 0.1 = 0.5 s, so stopping the picture's actions earlier drops that step too.
void PlayArea::LetterKeyPress(int k) {
  const LetterKey& letter = kLetterKeyTable[k - 1];
  // Ends the wobble or pop-in of the previous key, which would otherwise go on changing the
  // picture while it is set up anew.
  itemPicture->stopAllActions();
  itemCategory = kLetter;
  itemIndex = k;
  itemPicture->setPosition(designPoint(568, 510));
  itemWordLabel->setPosition(designPoint(568, 442));
  itemPicture->setVisible(true);
  itemWordLabel->setVisible(true);
  audio().stopAllEffects();
  audio().playEffect(letter.voice);
  itemWordLabel->setScale(letter.labelScale * minScale);
  itemWordLabel->setString(letter.word);
  itemPicture->setTexture(letterItemPicture(k));
  boardKeys[k - 1]->setTexture(letterPressedPicture(k));
  itemPicture->stopAllActions();
  itemPicture->setScale(0);
  // Fixed before the hop starts, so the burst does not follow the jump. The 30 is taken off after
  // designPoint and is therefore in layer units.
  Vec2 burst = itemPicture->getPosition() - Vec2(0, 30);
  // Hop and growth both last 0.4 s, so the picture lands at full size. The unlock has to come
  // before MainSPAnimation, which stops this sequence.
  itemPicture->runAction(Sequence::create(
      Show::create(),
      Spawn::create(hopInPlace(0.4f), ScaleTo::create(0.4f, 0.5f * minScale),
                    burstStep(burst, "comp_star.plist")),
      DelayTime::create(0.1f), callStep(&PlayArea::keyTouchEnable), callStep(&PlayArea::MainSPAnimation)));
}

void PlayArea::AnimalKeyPress(int k) {
  const AnimalKey& animal = kAnimalKeyTable[k - 1];
  itemPicture->stopAllActions();
  itemCategory = kAnimal;
  // Animals follow the 26 letters in one numbering: key 1 gives 27 - 1 + 1 = 27, key 10 gives 36.
  itemIndex = kFirstAnimalItem - 1 + k;
  audio().stopAllEffects();
  itemWordLabel->setVisible(false);
  pianoKeys[k - 1]->setTexture(animalPianoPressedPicture(k));
  itemPicture->setTexture(animal.picture);
  itemPicture->setPosition(designPoint(568, 477));
  itemPicture->setScale(0);
  audio().stopAllEffects();
  audio().playEffect(animal.firstSound);
  Vec2 keyBurst = pianoKeys[k - 1]->getPosition();
  Vec2 burst = itemPicture->getPosition() - Vec2(0, 30);
  // MainSPAnimation stops this sequence to start the wobble; the last sound is due in the
  // same frame and still plays.
  const std::string lastSound = animal.lastSound;
  // The last sound is due 0.7 + 0.1 = 0.8 s after the first. CallSound stops all effects, so a
  // first sound longer than that is cut off.
  itemPicture->runAction(Sequence::create(
      Show::create(), burstStep(keyBurst, "bl.plist"),
      Spawn::create(hopInPlace(0.7f), ScaleTo::create(0.7f, 0.6f * minScale),
                    burstStep(burst, "comp_star.plist")),
      DelayTime::create(0.1f), callStep(&PlayArea::keyTouchEnable), callStep(&PlayArea::MainSPAnimation),
      CallFunc::create([this, lastSound] { CallSound(lastSound); })));
}

// Differs from the letters in that the background music stops, the picture neither hops nor
// wobbles, and the sequence has no unlock step.
void PlayArea::NumberKeyPress(int k) {
  const NumberKey& number = kNumberKeyTable[k - 1];
  audio().stopBackgroundMusic();
  audio().stopAllEffects();
  itemWordLabel->setScale(number.labelScale * minScale);
  itemPicture->stopAllActions();
  itemCategory = kNumber;
  itemIndex = k;
  itemPicture->setVisible(true);
  itemWordLabel->setVisible(true);
  itemPicture->setPosition(designPoint(number.picturePlace.x, number.picturePlace.y));
  itemWordLabel->setPosition(designPoint(number.labelPlace.x, number.labelPlace.y));
  audio().stopAllEffects();
  audio().playEffect(numberVoice(k));
  itemWordLabel->setString(number.word);
  itemPicture->setTexture(numberItemPicture(k));
  boardKeys[k - 1]->setTexture(number.pressedPicture);
  itemPicture->setScale(0);
  Vec2 burst = itemPicture->getPosition() + Vec2(100, 0);
  // The burst comes after the growth, at 0.3 + 0.1 = 0.4 s, not together with it.
  itemPicture->runAction(Sequence::create(ScaleTo::create(0.3f, number.popInScale * minScale),
                                          DelayTime::create(0.1f), burstStep(burst, "comp_star.plist")));
}

void PlayArea::NumberPianoKeyPress(int k) { pianoKeyPress(k, &PlayArea::Number_Press_Piano); }

void PlayArea::InstrumentKeyPress(int k) {
  const Instrument& instrument = kInstrumentTable[k - 1];
  audio().stopBackgroundMusic();
  audio().stopAllEffects();
  itemPicture->stopAllActions();
  itemWordLabel->setVisible(false);
  itemCategory = kInstrument;
  // Puts back all eight plain pictures, so that only one key looks selected. It must run before
  // key k gets its selectedPicture, or it would wipe that out.
  for (int key = 1; key <= kInstrumentKeys; ++key)
    boardKeys[key - 1]->setTexture(kInstrumentTable[key - 1].picture);
  // Stays set after the press, because later piano presses choose their notes by it.
  selectedInstrument = k;
  itemPicture->setVisible(true);
  itemPicture->setPosition(designPoint(568, 480));
  audio().stopAllEffects();
  audio().playEffect(instrument.voice);
  itemPicture->setTexture(instrument.picture);
  boardKeys[k - 1]->setTexture(instrument.selectedPicture);
  // Touch stays off for the pop-in, 0.3 + 0.1 = 0.4 s, until the sequence reaches keyTouchEnable.
  TouchEnable(false);
  itemPicture->setScale(0);
  itemPicture->runAction(Sequence::create(
      ScaleTo::create(0.3f, instrument.popInScale * minScale), DelayTime::create(0.1f),
      burstStep(itemPicture->getPosition(), "comp_star.plist"), callStep(&PlayArea::keyTouchEnable)));
}

void PlayArea::InstrumentPianoKeyPress(int k) { pianoKeyPress(k, &PlayArea::PlayMusicleSound); }

// The note functions take no argument and find the key in itemIndex, so k has to be stored before
// the note step runs.
void PlayArea::pianoKeyPress(int k, void (PlayArea::*note)()) {
  pianoKeys[k - 1]->setTexture(pianoPressedPicture(k));
  itemPicture->stopAllActions();
  itemIndex = k;
  itemWordLabel->setVisible(false);
  audio().stopAllEffects();
  // Runs on the layer, not on itemPicture, so a following key press that stops the picture's
  // actions does not cancel the note.
  runAction(Sequence::create(callStep(note), burstStep(pianoKeys[k - 1]->getPosition(), "bl.plist")));
}
