/*
 * Runs a touch keyboard with three boards, letters, numbers and instruments, chosen by
 * Level_Index. init builds the fixed nodes once, and NextCall then only changes their looks,
 * places and visibility to suit the board. A touch goes from onTouchesBegan through one ordered
 * hit list to a button or a key press; a press records itemCategory, itemIndex or
 * selectedInstrument, which the replay, the wobble and the piano notes read later. TouchEnable and
 * foldOutMoving work together to hold touches off while the fold-out menu moves. Key numbers count
 * from 1, while arrays and tables count from 0.
 */
#include "music/PlayArea.h"

#include "frame/Globals.h"
#include "frame/InterfaceJNI.h"
#include "frame/NodeBuilder.h"
#include "frame/SceneManager.h"

using namespace engine;
using namespace frame;
using namespace music;

namespace {

const Vec2 kMenuTogglePlace(1070, 590);
const Color4B kWordColour(0, 0, 255, 255);

// The letter keys' rows: 9, 9 and 8 keys, 68 apart.
Vec2 letterKeyPlace(int k) {
  // Key 9 lands at x 841, key 10 starts the second row at 297 and key 26 ends the third at 803;
  // the third row starts 30 further right as it has one key less.
  if (k <= 9) return {297 + 68.f * (k - 1), 347};
  if (k <= 18) return {297 + 68.f * (k - 10), 282};
  return {327 + 68.f * (k - 19), 217};
}

// The number keys' rows of five, 97 apart.
Vec2 numberKeyPlace(int k) {
  // Key 5 stands at x 750, key 6 opens the second row at 364 and key 10 closes it at 752.
  if (k <= 5) return {362 + 97.f * (k - 1), 324};
  return {364 + 97.f * (k - 6), 227};
}

}  // namespace

bool PlayArea::init() {
  if (!initFrame()) return false;
  makeBoardNodes();
  // NextCall needs the board nodes, and SoundCheck needs the music switch that makeFoldOut
  // creates, so this order is fixed.
  NextCall();
  makeFoldOut();
  menuOpen = 0;
  SoundCheck();
  addBackKeyListener();
  InterfaceJNI::IntertialCall();
  return true;
}

void PlayArea::makeBoardNodes() {
  keyboardBackground = addBackground("BG_Playarea.png");
  keyboardBackdrop = addBackground("Piyano_bg.png");
  // Picture and place are provisional here; the layouts set both for the keys a board shows.
  for (Sprite*& key : boardKeys) key = addSprite(this, {"Atoz_Press_a.png", kCentre, {}, 0, minScale});
  displayPanel = addSprite(this, {"Deiplay.png", kCentre, designPoint(568, 483), 0, minScale});
  itemPicture = addSprite(this, {"AtoZ_Main_img1.png", kCentre, {}, 0, 1, 0, kHidden});
  itemHitArea =
      addSprite(this, {"AtoZ_Main_img1.png", kCentre, designPoint(340, 580), 0, 0.7f * minScale, 0, kHidden});
  for (int b = 0; b < kSongButtons; ++b) {
    const SongButton& song = kSongButtonTable[b];
    songButtons[b] =
        addSprite(this, {song.picture, kCentre, designPoint(song.place.x, song.place.y), 0, minScale});
  }
  homeButton = addSprite(this, {"BT_Back1.png", kCentre, designPoint(60, 590), 0, minScale});
  pianoFrame = addSprite(this, {"Piyano_Bord_1.png", kCentre, designPoint(569, 118), 0, minScale});
  // The keys are added between the two frame pictures, so pianoFrameTop overlaps them. Only their
  // width is cut to 0.85; the height keeps minScale.
  for (int k = 1; k <= kPianoKeys; ++k) {
    Sprite* key = addSprite(
        this, {pianoRaisedPicture(k).c_str(), kCentre, designPoint(262 + 68.f * (k - 1), 125), 0, minScale});
    key->setScaleX(0.85f * minScale);
    pianoKeys[k - 1] = key;
  }
  pianoFrameTop = addSprite(this, {"Piyano_Bord_2.png", kCentre, designPoint(569, 120), 0, minScale});
  itemWordLabel = addLabel(this, {"Apple", "Bobbleboddy.ttf", 90, {}, kWordColour});
}

void PlayArea::makeFoldOut() {
  shareButton = addSprite(this, {"bt_Shesr.png", kCentre, {}, 0, minScale});
  rateButton = addSprite(this, {"bt_like.png", kCentre, {}, 0, minScale});
  musicSwitch = addSprite(this, {"bt_music_off.png", kCentre, {}, 0, minScale});
  exitButton = addSprite(this, {"bt_EXT.png", kCentre, {}, 0, minScale});
  // Added last, the toggle covers the closed items.
  menuToggle = addSprite(
      this, {"bt_Setting.png", kCentre, designPoint(kMenuTogglePlace.x, kMenuTogglePlace.y), 0, minScale});
  for (Sprite* item : {exitButton, musicSwitch, rateButton, shareButton})
    item->setPosition(menuToggle->getPosition());
}

void PlayArea::NextCall() {
  // Ends a wobble or pop-in left from the last board, which would go on changing the scale that
  // the layout sets.
  itemPicture->stopAllActions();
  itemHitArea->setVisible(false);
  // The instrument board gives these keys scales of their own, and the other layouts set none, so
  // the common scale comes back first.
  for (int k = 1; k <= kInstrumentKeys; ++k) boardKeys[k - 1]->setScale(minScale);
  switch (Level_Index) {
    case kAlphabetBoard:
      layOutAlphabetBoard();
      break;
    case kNumberBoard:
      layOutNumberBoard();
      break;
    case kInstrumentBoard:
      layOutInstrumentBoard();
      break;
    default:
      hideBoard();
      break;
  }
}

void PlayArea::layOutAlphabetBoard() {
  // Opacity serves as a mark here: isActiveTarget compares it to decide which of the two takes a
  // tap.
  itemPicture->setOpacity(kActiveTarget);
  itemHitArea->setOpacity(kInactiveTarget);
  itemCategory = kLetter;
  itemIndex = 1;
  itemPicture->setTexture(letterItemPicture(1));
  itemPicture->setPosition(designPoint(568, 510));
  itemPicture->setScale(0.4f * minScale);
  itemPicture->setVisible(true);
  itemWordLabel->setScale(kLetterKeyTable[0].labelScale * minScale);
  itemWordLabel->setString(kLetterKeyTable[0].word);
  itemWordLabel->setPosition(designPoint(568, 442));
  for (int k = 1; k <= kLetterKeys; ++k) showBoardKey(k, letterRaisedPicture(k), letterKeyPlace(k));
  // On this board the piano keys play animals, so they wear the animal pictures.
  setPianoPictures(&animalPianoRaisedPicture);
}

void PlayArea::layOutNumberBoard() {
  itemPicture->setOpacity(kActiveTarget);
  itemHitArea->setOpacity(kInactiveTarget);
  itemCategory = kNumber;
  itemIndex = 1;
  // The same table row feeds NumberKeyPress, so the board opens with the look that a press of key
  // 1 ends in.
  const NumberKey& one = kNumberKeyTable[0];
  itemWordLabel->setScale(one.labelScale * minScale);
  itemWordLabel->setVisible(true);
  itemWordLabel->setPosition(designPoint(one.labelPlace.x, one.labelPlace.y));
  itemWordLabel->setString(one.word);
  itemPicture->setPosition(designPoint(one.picturePlace.x, one.picturePlace.y));
  itemPicture->setScale(one.popInScale * minScale);
  itemPicture->setVisible(true);
  itemPicture->setTexture(numberItemPicture(1));
  for (int k = 1; k <= kNumberKeys; ++k) showBoardKey(k, numberRaisedPicture(k), numberKeyPlace(k));
  hideBoardKeysFrom(kNumberKeys + 1);
  setPianoPictures(&pianoRaisedPicture);
}

void PlayArea::layOutInstrumentBoard() {
  selectedInstrument = 1;
  // The roles swap on this board: the fixed hit area takes the tap in place of the picture.
  itemPicture->setOpacity(kInactiveTarget);
  itemHitArea->setOpacity(kActiveTarget);
  itemHitArea->setPosition(designPoint(568, 490));
  itemCategory = kInstrument;
  itemIndex = 1;
  itemWordLabel->setVisible(false);
  const Instrument& drum = kInstrumentTable[0];
  itemPicture->setVisible(true);
  itemPicture->setTexture(drum.picture);
  itemPicture->setPosition(designPoint(568, 490));
  itemPicture->setScale(minScale);
  setPianoPictures(&pianoRaisedPicture);
  for (int k = 1; k <= kInstrumentKeys; ++k) {
    const Instrument& instrument = kInstrumentTable[k - 1];
    showBoardKey(k, instrument.picture, instrument.keyPlace);
    boardKeys[k - 1]->setScale(instrument.keyScale * minScale);
  }
  hideBoardKeysFrom(kInstrumentKeys + 1);
  // After the loop, which gave key 1 its plain picture as well.
  boardKeys[0]->setTexture(drum.selectedPicture);
}

void PlayArea::showBoardKey(int k, const std::string& picture, Vec2 place) {
  Sprite* key = boardKeys[k - 1];
  key->setTexture(picture);
  key->setPosition(designPoint(place.x, place.y));
  key->setVisible(true);
}

void PlayArea::hideBoardKeysFrom(int first) {
  for (int k = first; k <= kBoardKeys; ++k) boardKeys[k - 1]->setVisible(false);
}

void PlayArea::setPianoPictures(std::string (*picture)(int)) {
  for (int k = 1; k <= kPianoKeys; ++k) pianoKeys[k - 1]->setTexture(picture(k));
}

void PlayArea::hideBoard() {
  // Neither the picture nor its hit area is a tap target then: the hit area would cover the
  // first song button.
  itemPicture->setOpacity(kInactiveTarget);
  itemHitArea->setOpacity(kInactiveTarget);
  hideBoardKeysFrom(1);
  for (Sprite* key : pianoKeys) key->setVisible(false);
  itemPicture->setVisible(false);
  itemWordLabel->setVisible(false);
}

void PlayArea::SoundCheck() {
  // Reads the stored choice only; no music is started or stopped here.
  bool musicOn = Engine::get().settings().getBool("BG_Sound");
  musicSwitch->setTexture(musicOn ? "bt_music_on.png" : "bt_music_off.png");
}

void PlayArea::backKeyHandler(int keyCode, Event*) {
  if (keyCode == kKeyBack) SceneManager::GoBack();
}

// The six kinds of key press: the key shows its pressed picture, the picture and word above
// the keyboard change to the key's item, a voice or note plays and the picture pops in.

namespace {

Audio& audio() { return Engine::get().audio(); }

// A hop in place: one jump of 40 units that ends where it began.
Action* hopInPlace(float seconds) { return JumpBy::create(seconds, Vec2(), 40, 1); }

}  // namespace

void PlayArea::LetterKeyPress(int k) {
  const LetterKey& letter = kLetterKeyTable[k - 1];
  itemPicture->stopAllActions();
  itemCategory = kLetter;
  itemIndex = k;
  itemPicture->setPosition(designPoint(568, 510));
  itemWordLabel->setPosition(designPoint(568, 442));
  itemPicture->setVisible(true);
  itemWordLabel->setVisible(true);
  CallSound(letter.voice);
  itemWordLabel->setScale(letter.labelScale * minScale);
  itemWordLabel->setString(letter.word);
  itemPicture->setTexture(letterItemPicture(k));
  boardKeys[k - 1]->setTexture(letterPressedPicture(k));
  itemPicture->stopAllActions();
  // Starts from nothing and grows to 0.5 of minScale, the size at which kLetterWobble also rests,
  // so the wobble takes over without a jump.
  itemPicture->setScale(0);
  // Taken now as a fixed point 30 below the picture, so the stars do not follow the hop.
  Vec2 burst = itemPicture->getPosition() - Vec2(0, 30);
  // After 0.5 s touch comes back and the wobble starts. MainSPAnimation stops every action of
  // itemPicture, this sequence included, so it stands last.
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
  // Animals share itemIndex with the letters in a range of their own: key 1 becomes
  // kFirstAnimalItem, and the replay subtracts it again to reach row 0.
  itemIndex = kFirstAnimalItem - 1 + k;
  audio().stopAllEffects();
  itemWordLabel->setVisible(false);
  pianoKeys[k - 1]->setTexture(animalPianoPressedPicture(k));
  itemPicture->setTexture(animal.picture);
  itemPicture->setPosition(designPoint(568, 477));
  itemPicture->setScale(0);
  CallSound(animal.firstSound);
  Vec2 keyBurst = pianoKeys[k - 1]->getPosition();
  Vec2 burst = itemPicture->getPosition() - Vec2(0, 30);
  // MainSPAnimation stops this sequence to start the wobble; the last sound is due in the
  // same frame and still plays.
  const std::string lastSound = animal.lastSound;
  // The last sound comes at 0.8 s: 0.7 s of hop and growth plus the pause of 0.1 s. lastSound is
  // captured by value because the action runs after this method has returned.
  itemPicture->runAction(Sequence::create(
      Show::create(), burstStep(keyBurst, "bl.plist"),
      Spawn::create(hopInPlace(0.7f), ScaleTo::create(0.7f, 0.6f * minScale),
                    burstStep(burst, "comp_star.plist")),
      DelayTime::create(0.1f), callStep(&PlayArea::keyTouchEnable), callStep(&PlayArea::MainSPAnimation),
      CallFunc::create([this, lastSound] { CallSound(lastSound); })));
}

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
  CallSound(numberVoice(k));
  itemWordLabel->setString(number.word);
  itemPicture->setTexture(numberItemPicture(k));
  boardKeys[k - 1]->setTexture(number.pressedPicture);
  itemPicture->setScale(0);
  Vec2 burst = itemPicture->getPosition() + Vec2(100, 0);
  // No wobble follows, so MainSPAnimation does not cut the number's voice; the stars burst 100
  // units to the right after 0.4 s.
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
  // All keys go back to their plain looks first, so only the new choice is marked; the end of a
  // touch does not do it on this board.
  for (int key = 1; key <= kInstrumentKeys; ++key)
    boardKeys[key - 1]->setTexture(kInstrumentTable[key - 1].picture);
  selectedInstrument = k;
  itemPicture->setVisible(true);
  itemPicture->setPosition(designPoint(568, 480));
  CallSound(instrument.voice);
  itemPicture->setTexture(instrument.picture);
  boardKeys[k - 1]->setTexture(instrument.selectedPicture);
  // Touch stays off for the 0.4 s of the pop-in and the last step of the sequence gives it back,
  // so code that stops itemPicture's actions in between must do that itself.
  TouchEnable(false);
  itemPicture->setScale(0);
  itemPicture->runAction(Sequence::create(
      ScaleTo::create(0.3f, instrument.popInScale * minScale), DelayTime::create(0.1f),
      burstStep(itemPicture->getPosition(), "comp_star.plist"), callStep(&PlayArea::keyTouchEnable)));
}

void PlayArea::InstrumentPianoKeyPress(int k) { pianoKeyPress(k, &PlayArea::PlayMusicleSound); }

void PlayArea::pianoKeyPress(int k, void (PlayArea::*note)()) {
  pianoKeys[k - 1]->setTexture(pianoPressedPicture(k));
  itemPicture->stopAllActions();
  // Set before the action below, as the note methods find their note by itemIndex.
  itemIndex = k;
  itemWordLabel->setVisible(false);
  audio().stopAllEffects();
  // Runs on the scene and not on itemPicture, so a stop of the picture's actions leaves the note
  // alone.
  runAction(Sequence::create(callStep(note), burstStep(pianoKeys[k - 1]->getPosition(), "bl.plist")));
}

// The keyboard's voices, notes and animations: what the keys and taps set going.

namespace {

// The fold-out's slots on x 1070: the toggle's, then the open places of the exit button, the
// music switch, the rate button and the share button. An item moves 100 units a step.
constexpr float kFoldOutX = 1070;
// Index 0 is the toggle and must agree with kMenuTogglePlace; index s is the open place of item s.
constexpr float kFoldOutSlots[] = {590, 490, 390, 290, 190};
constexpr float kFoldOutStep = 0.3f;

// The wobble's three shapes, as factors of minScale: letters, then animals.
struct Wobble {
  // Factors for x and y: the first shape is wider, the second taller, and rest scales both axes
  // alike.
  Vec2 first, second;
  float rest;
};
const Wobble kLetterWobble{{0.5f, 0.4f}, {0.4f, 0.5f}, 0.5f};
const Wobble kAnimalWobble{{0.6f, 0.5f}, {0.5f, 0.6f}, 0.6f};
constexpr float kWobbleStep = 1.3f;

}  // namespace

void PlayArea::CallSound(const std::string& file) {
  // One effect at a time: whatever still sounds is cut before the new file goes to the base class.
  audio().stopAllEffects();
  ActivityScene::CallSound(file.c_str());
}

void PlayArea::CallPartical(Vec2 position, const char* plistFile) {
  particleBurst(position, plistFile, 50, minScale, 2.0f);
}

void PlayArea::PlayMusicleSound() {
  audio().stopBackgroundMusic();
  audio().stopAllEffects();
  // Notes rise with every fourth call: from 0 the count goes to 1 and starts MusicAnimation, then
  // it runs through 2 and 3 back to 0 without one.
  if (noteBurstCounter == 1 || noteBurstCounter == 2) {
    ++noteBurstCounter;
  } else if (noteBurstCounter == 3) {
    noteBurstCounter = 0;
  } else {
    noteBurstCounter = 1;
    MusicAnimation();
  }
  // Both indexes are checked after the count, so one out of range still advances it but plays
  // nothing.
  if (selectedInstrument < 1 || selectedInstrument > kInstrumentKeys || itemIndex < 1 ||
      itemIndex > kPianoKeys)
    return;
  CallSound(kInstrumentTable[selectedInstrument - 1].notes[itemIndex - 1]);
}

void PlayArea::Number_Press_Piano() {
  // pianoKeyPress has just hidden the word; the number board brings it back, the instrument board
  // leaves it hidden.
  itemWordLabel->setVisible(true);
  if (itemIndex < 1 || itemIndex > kPianoKeys) return;
  CallSound(kNumberPianoNotes[itemIndex - 1]);
}

void PlayArea::MainSPTouchOnCallVoice() {
  audio().stopBackgroundMusic();
  audio().stopAllEffects();
  // Stays empty when nothing fits, and then the tap only silences what was playing.
  std::string voice;
  if (Level_Index == kInstrumentBoard) {
    if (selectedInstrument >= 1 && selectedInstrument <= kInstrumentKeys)
      voice = kInstrumentTable[selectedInstrument - 1].voice;
  } else if (Level_Index == kNumberBoard) {
    // Piano keys write itemIndex too, so the range is checked before it is used as a key number.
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
  // Other categories end here, with the sound stopped and the picture's actions untouched.
  if (itemCategory != kLetter && itemCategory != kAnimal) return;
  const Wobble& w = itemCategory == kLetter ? kLetterWobble : kAnimalWobble;
  float m = minScale;
  itemPicture->stopAllActions();
  // One round is three steps of 1.3 s, 3.9 s in all.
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
    // The rise lasts 1.3 s, as long as its longest part; the fade ends at 1.1 s, shortly before
    // the note reaches the top.
    auto* rise = Spawn::create(MoveTo::create(1.3f, designPoint(note.targetX, 720)),
                               ScaleTo::create(1.3f, 0.8f * minScale), FadeOut::create(1.1f));
    // A note goes once it has risen, so bursts do not pile up over a long visit.
    Sequence* path = Sequence::create(Show::create(), rise, Hide::create(), RemoveSelf::create());
    // Notes start 0.3 s apart, so the third waits 0.6 s; kHidden keeps it out of sight until its
    // Show.
    sprite->runAction(k == 1 ? path : Sequence::create(DelayTime::create(0.3f * (k - 1)), path));
  }
}

void PlayArea::MenuAnimation() {
  TouchEnable(false);
  // Tells keyTouchEnable that a pop-in which ends meanwhile must not switch touch on early.
  foldOutMoving = true;
  menuToggle->setPosition(designPoint(kFoldOutX, kFoldOutSlots[0]));
  // In slot order: item n, counted from 1, stops at kFoldOutSlots[n].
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
      // Opening, an item passes the slots above its own: the third goes through 490 and 390 to 290
      // in 0.9 s.
      for (int s = 1; s <= slot; ++s)
        steps.push_back(MoveTo::create(kFoldOutStep, designPoint(kFoldOutX, kFoldOutSlots[s])));
    } else {
      // Closing, each item first rests a step on its own slot, then climbs; the delays make
      // all four arrive together.
      if (slot < itemCount) steps.push_back(DelayTime::create(kFoldOutStep * (itemCount - slot)));
      // The first item waits 0.9 s and makes two moves of 0.3 s, the share button makes five
      // without waiting: both need 1.5 s.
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
  // While the fold-out moves, it is left to foldOutEnded to switch touch on.
  if (!foldOutMoving) TouchEnable(true);
}

void PlayArea::buttonBounce(Node* button) {
  button->runAction(
      Sequence::create(ScaleTo::create(0.15f, 0.92f * minScale), ScaleTo::create(0.15f, minScale)));
}

Action* PlayArea::burstStep(Vec2 position, const char* plistFile) {
  // Only the pointer to the file name is captured, so the name must outlive the action; the
  // callers pass string literals.
  return CallFunc::create([this, position, plistFile] { CallPartical(position, plistFile); });
}

Action* PlayArea::callStep(void (PlayArea::*step)()) {
  return CallFunc::create([this, step] { (this->*step)(); });
}

// What a touch on the keyboard does: one hit list, first hit wins; the lifted finger gives
// the keys their raised pictures back.

namespace {

// The keys of a board: how many board keys it tests, what their presses do, and the raised
// pictures that the end of a touch gives back (the instruments keep their looks).
struct BoardKeys {
  int count;
  void (PlayArea::*boardKeyPress)(int);
  void (PlayArea::*pianoKeyPress)(int);
  std::string (*raisedBoardKey)(int);
  std::string (*raisedPianoKey)(int);
};
const BoardKeys kAlphabetBoardKeys{kLetterKeys, &PlayArea::LetterKeyPress, &PlayArea::AnimalKeyPress,
                                   &letterRaisedPicture, &animalPianoRaisedPicture};
const BoardKeys kNumberBoardKeys{kNumberKeys, &PlayArea::NumberKeyPress, &PlayArea::NumberPianoKeyPress,
                                 &numberRaisedPicture, &pianoRaisedPicture};
// No raised pictures for the board keys: the chosen instrument stays marked after the finger
// lifts.
const BoardKeys kInstrumentBoardKeys{kInstrumentKeys, &PlayArea::InstrumentKeyPress,
                                     &PlayArea::InstrumentPianoKeyPress, nullptr, &pianoRaisedPicture};

// The board that Level_Index names now; null for any other value.
const BoardKeys* currentBoard() {
  switch (Level_Index) {
    case PlayArea::kAlphabetBoard:
      return &kAlphabetBoardKeys;
    case PlayArea::kNumberBoard:
      return &kNumberBoardKeys;
    case PlayArea::kInstrumentBoard:
      return &kInstrumentBoardKeys;
    default:
      return nullptr;
  }
}

bool isActiveTarget(const Node* node) { return node->getOpacity() == PlayArea::kActiveTarget; }

// The first of the keys that is shown and whose box holds the point; -1 if none.
int keyAt(Sprite* const* keys, int count, Vec2 point) {
  // Gives an index from 0; callers add 1 to get the key number.
  for (int i = 0; i < count; ++i)
    if (keys[i]->isVisible() && keys[i]->getBoundingBox().containsPoint(point)) return i;
  return -1;
}

}  // namespace

void PlayArea::onTouchesBegan(const std::vector<Touch*>& touches, Event*) {
  if (!firstTouch(touches, &touchPoint)) return;
  TouchOnSprite();
}

void PlayArea::onTouchesEnded(const std::vector<Touch*>& touches, Event*) {
  // A separate point, so touchPoint keeps the place where the touch began.
  Vec2 liftPoint;
  if (firstTouch(touches, &liftPoint)) raiseKeys(liftPoint);
}

void PlayArea::TouchOnSprite() {
  // The order below is the priority where boxes overlap, and each hit returns, so a tap sets off
  // one handler at most.
  const Vec2 point = touchPoint;
  // The fold-out's items are tested open or closed; closed, the toggle above them wins.
  if (hits(menuToggle, point)) return menuTogglePressed();
  if (hits(rateButton, point)) return rateButtonPressed();
  if (hits(shareButton, point)) return shareButtonPressed();
  if (hits(exitButton, point)) return exitButtonPressed();
  if (hits(musicSwitch, point)) return musicSwitchPressed();
  if (hits(homeButton, point)) return homeButtonPressed();
  // Of the picture and its hit area, only the active one takes the tap, and only on its
  // boards; the hit area is never shown, so its visibility is not asked.
  if (hits(itemPicture, point) && itemPicture->isVisible() && isActiveTarget(itemPicture)) {
    if (Level_Index == kAlphabetBoard || Level_Index == kNumberBoard) MainSPTouchOnCallVoice();
    // The tap is used up even on a board where it plays nothing, so nothing beneath it reacts.
    return;
  }
  if (hits(itemHitArea, point) && isActiveTarget(itemHitArea)) {
    if (Level_Index == kInstrumentBoard) MainSPTouchOnCallVoice();
    return;
  }
  for (int b = 0; b < kSongButtons; ++b)
    if (hits(songButtons[b], point) && songButtons[b]->isVisible()) return songButtonPressed(b);
  boardKeysTouched();
}

void PlayArea::boardKeysTouched() {
  const BoardKeys* board = currentBoard();
  if (!board) return;
  // Board keys are tested before piano keys, so they win where boxes overlap.
  int key = keyAt(boardKeys, board->count, touchPoint);
  if (key >= 0) return (this->*board->boardKeyPress)(key + 1);
  key = keyAt(pianoKeys, kPianoKeys, touchPoint);
  if (key >= 0) (this->*board->pianoKeyPress)(key + 1);
}

void PlayArea::raiseKeys(Vec2 liftPoint) {
  const BoardKeys* board = currentBoard();
  if (!board) return;
  // Just the board key under the lifted finger is raised, and none on the instrument board.
  if (board->raisedBoardKey) {
    int key = keyAt(boardKeys, board->count, liftPoint);
    if (key >= 0) boardKeys[key]->setTexture(board->raisedBoardKey(key + 1));
  }
  // Every piano key, wherever the finger went.
  setPianoPictures(board->raisedPianoKey);
}

void PlayArea::menuTogglePressed() {
  CallSound("PlayButton.mp3");
  MenuAnimation();
}

void PlayArea::rateButtonPressed() {
  audio().stopAllEffects();
  // The bounce changes the scale and the fold-out the position, so both can run on one button at
  // the same time.
  buttonBounce(rateButton);
  audio().playEffect("PlayButton.mp3");
  MenuAnimation();
  InterfaceJNI::RateGame();
}

void PlayArea::shareButtonPressed() {
  audio().stopAllEffects();
  buttonBounce(shareButton);
  audio().playEffect("PlayButton.mp3");
  InterfaceJNI::Share();
  MenuAnimation();
}

void PlayArea::exitButtonPressed() {
  CallSound("PlayButton.mp3");
  // The same way out as the back key.
  SceneManager::GoBack();
}

void PlayArea::musicSwitchPressed() {
  audio().stopAllEffects();
  Settings& settings = Engine::get().settings();
  // The stored setting, not the state of the player, decides the direction; it is written and
  // flushed before the music changes.
  if (settings.getBool("BG_Sound")) {
    settings.setBool("BG_Sound", false);
    settings.flush();
    musicSwitch->setTexture("bt_music_off.png");
    audio().pauseBackgroundMusic();
  } else {
    settings.setBool("BG_Sound", true);
    settings.flush();
    audio().playBackgroundMusic("BGSound_Drizzet.mp3", true);
    // Music paused by the branch above may still need a resume if the play call alone has not set
    // it going.
    if (!audio().isBackgroundMusicPlaying()) audio().resumeBackgroundMusic();
    musicSwitch->setTexture("bt_music_on.png");
  }
  buttonBounce(musicSwitch);
  // The click comes after the stop at the top, which would cut it, and plays in both directions.
  audio().playEffect("PlayButton.mp3");
  MenuAnimation();
}

void PlayArea::songButtonPressed(int button) {
  audio().stopAllEffects();
  audio().stopBackgroundMusic();
  // button counts from 0 and names the table row that also gave this button its picture and place.
  audio().playBackgroundMusic(kSongButtonTable[button].song, true);
}
