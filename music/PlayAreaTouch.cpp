// What a touch on the keyboard does: one hit list, first hit wins; the lifted finger gives
// the keys their raised pictures back.

#include "frame/Globals.h"
#include "frame/InterfaceJNI.h"
#include "frame/SceneManager.h"
#include "music/PlayArea.h"

using namespace engine;
using namespace music;

namespace {

Audio& audio() { return Engine::get().audio(); }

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
  Vec2 liftPoint;
  if (firstTouch(touches, &liftPoint)) raiseKeys(liftPoint);
}

void PlayArea::TouchOnSprite() {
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
  int key = keyAt(boardKeys, board->count, touchPoint);
  if (key >= 0) return (this->*board->boardKeyPress)(key + 1);
  key = keyAt(pianoKeys, kPianoKeys, touchPoint);
  if (key >= 0) (this->*board->pianoKeyPress)(key + 1);
}

void PlayArea::raiseKeys(Vec2 liftPoint) {
  const BoardKeys* board = currentBoard();
  if (!board) return;
  if (board->raisedBoardKey) {
    int key = keyAt(boardKeys, board->count, liftPoint);
    if (key >= 0) boardKeys[key]->setTexture(board->raisedBoardKey(key + 1));
  }
  // Every piano key, wherever the finger went.
  setPianoPictures(board->raisedPianoKey);
}

void PlayArea::menuTogglePressed() {
  audio().stopAllEffects();
  audio().playEffect("PlayButton.mp3");
  MenuAnimation();
}

void PlayArea::rateButtonPressed() {
  audio().stopAllEffects();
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
  audio().stopAllEffects();
  audio().playEffect("PlayButton.mp3");
  SceneManager::GoBack();
}

void PlayArea::musicSwitchPressed() {
  audio().stopAllEffects();
  Settings& settings = Engine::get().settings();
  if (settings.getBool("BG_Sound")) {
    settings.setBool("BG_Sound", false);
    settings.flush();
    musicSwitch->setTexture("bt_music_off.png");
    audio().pauseBackgroundMusic();
  } else {
    settings.setBool("BG_Sound", true);
    settings.flush();
    audio().playBackgroundMusic("BGSound_Drizzet.mp3", true);
    if (!audio().isBackgroundMusicPlaying()) audio().resumeBackgroundMusic();
    musicSwitch->setTexture("bt_music_on.png");
  }
  buttonBounce(musicSwitch);
  audio().playEffect("PlayButton.mp3");
  MenuAnimation();
}

void PlayArea::songButtonPressed(int button) {
  audio().stopAllEffects();
  audio().stopBackgroundMusic();
  audio().playBackgroundMusic(kSongButtonTable[button].song, true);
}
