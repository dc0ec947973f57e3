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
  if (k <= 9) return {297 + 68.f * (k - 1), 347};
  if (k <= 18) return {297 + 68.f * (k - 10), 282};
  return {327 + 68.f * (k - 19), 217};
}

// The number keys' rows of five, 97 apart.
Vec2 numberKeyPlace(int k) {
  if (k <= 5) return {362 + 97.f * (k - 1), 324};
  return {364 + 97.f * (k - 6), 227};
}

}  // namespace

bool PlayArea::init() {
  if (!initFrame()) return false;
  makeBoardNodes();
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
  itemPicture->stopAllActions();
  itemHitArea->setVisible(false);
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
  setPianoPictures(&animalPianoRaisedPicture);
}

void PlayArea::layOutNumberBoard() {
  itemPicture->setOpacity(kActiveTarget);
  itemHitArea->setOpacity(kInactiveTarget);
  itemCategory = kNumber;
  itemIndex = 1;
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
  bool musicOn = Engine::get().settings().getBool("BG_Sound");
  musicSwitch->setTexture(musicOn ? "bt_music_on.png" : "bt_music_off.png");
}

void PlayArea::backKeyHandler(int keyCode, Event*) {
  if (keyCode == kKeyBack) SceneManager::GoBack();
}
