#pragma once

#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "frame/ActivityScene.h"
#include "music/PlayAreaContent.h"

// The learning keyboard: a toy keyboard on which the child taps keys and hears letters,
// animals, numbers and instruments, with four nursery-song buttons and a settings fold-out
// (share, rate, music switch, exit). Level_Index names the board: 1 letters with animal
// piano keys, 2 numbers with a piano, 3 instruments whose piano plays the chosen one.
class PlayArea : public ActivityScene {
 public:
  enum Board { kAlphabetBoard = 1, kNumberBoard = 2, kInstrumentBoard = 3 };
  // itemCategory: what the item picture shows.
  enum ItemCategory { kLetter = 1, kAnimal = 2, kNumber = 3, kInstrument = 5 };
  static constexpr int kBoardKeys = music::kLetterKeys;
  static constexpr int kPianoKeys = music::kPianoKeys;
  static constexpr int kSongButtons = music::kSongButtons;
  // opacityState of the item picture and its hit area: the tap target has 255.
  static constexpr int kActiveTarget = 255;
  static constexpr int kInactiveTarget = 254;

  static PlayArea* create() { return createLayer<PlayArea>(); }

  bool init() override;

  // --- the board
  // Lays out the board that Level_Index names.
  void NextCall();
  // The music switch's picture from the stored "BG_Sound".
  void SoundCheck();

  // --- touch
  // Runs the first entry of the hit list that touchPoint hits.
  void TouchOnSprite();

  // --- voices, notes and animations
  // Stops all effects, then plays the file once.
  void CallSound(const std::string& file);
  // A burst at a layer point, z-order 50, scaled by minScale, removed after 2.0 s.
  void CallPartical(engine::Vec2 position, const char* plistFile);
  // The instrument piano: the note of selectedInstrument for piano key itemIndex.
  void PlayMusicleSound();
  // The numbers board's piano: the note of piano key itemIndex.
  void Number_Press_Piano();
  // Says the item that the picture shows again.
  void MainSPTouchOnCallVoice();
  // The endless wobble of a letter's or an animal's picture.
  void MainSPAnimation();
  // Five notes rise from around the instrument picture.
  void MusicAnimation();
  // Opens or closes the settings fold-out; touch is off while it moves.
  void MenuAnimation();

  // --- key presses, k counted from 1
  void LetterKeyPress(int k);
  void AnimalKeyPress(int k);
  void NumberKeyPress(int k);
  void NumberPianoKeyPress(int k);
  void InstrumentKeyPress(int k);
  void InstrumentPianoKeyPress(int k);

  // --- state
  int itemCategory = 0;
  // Letters 1-26, animals 27-36, numbers 1-10; a piano press of the numbers and instruments
  // boards stores its key number.
  int itemIndex = 0;
  // 1-8, the row of music::kInstrumentTable.
  int selectedInstrument = 0;
  // The fold-out: 0 closed, 1 open.
  int menuOpen = 0;
  // Instrument piano presses 0 -> 1 -> 2 -> 3 -> 0; a burst of notes at each 1.
  int noteBurstCounter = 0;
  // While the fold-out moves, the keys' sequences must not give touch back.
  bool foldOutMoving = false;

  // --- nodes on the layer, in drawing order
  engine::Sprite* keyboardBackground = nullptr;
  engine::Sprite* keyboardBackdrop = nullptr;
  engine::Sprite* boardKeys[kBoardKeys] = {};
  engine::Sprite* displayPanel = nullptr;
  engine::Sprite* itemPicture = nullptr;
  // Never shown; on the instruments board its box takes the picture's taps.
  engine::Sprite* itemHitArea = nullptr;
  engine::Sprite* songButtons[kSongButtons] = {};
  engine::Sprite* homeButton = nullptr;
  engine::Sprite* pianoFrame = nullptr;
  engine::Sprite* pianoKeys[kPianoKeys] = {};
  engine::Sprite* pianoFrameTop = nullptr;
  engine::Label* itemWordLabel = nullptr;
  engine::Sprite* shareButton = nullptr;
  engine::Sprite* rateButton = nullptr;
  engine::Sprite* musicSwitch = nullptr;
  engine::Sprite* exitButton = nullptr;
  engine::Sprite* menuToggle = nullptr;

 protected:
  void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
  void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
  // Only goes back: the effects that play go on.
  void backKeyHandler(int keyCode, engine::Event* event) override;

 private:
  // Setup: the nodes under the fold-out, and the fold-out closed under its toggle.
  void makeBoardNodes();
  void makeFoldOut();
  // The three boards of NextCall.
  void layOutAlphabetBoard();
  void layOutNumberBoard();
  void layOutInstrumentBoard();
  // Board key k with its picture at its design place, shown; the keys a board does not use.
  void showBoardKey(int k, const std::string& picture, engine::Vec2 place);
  void hideBoardKeysFrom(int first);
  // Every piano key's picture, from a family of numbered pictures.
  void setPianoPictures(std::string (*picture)(int));
  // A Level_Index without a board: nothing half-built shows.
  void hideBoard();

  // What the piano keys of the numbers and instruments boards share; the note is a bound step.
  void pianoKeyPress(int k, void (PlayArea::*note)());

  // The hit list's actions.
  void menuTogglePressed();
  void rateButtonPressed();
  void shareButtonPressed();
  void exitButtonPressed();
  void musicSwitchPressed();
  void songButtonPressed(int button);
  // The board's keys, then its piano keys, as Level_Index names them now.
  void boardKeysTouched();
  // The lifted finger raises the board key under it and every piano key.
  void raiseKeys(engine::Vec2 liftPoint);

  // Press feedback: 0.15 s down to 0.92 x minScale, 0.15 s back.
  void buttonBounce(engine::Node* button);
  // The unlock step at the end of a key's sequence.
  void keyTouchEnable();
  // The end of the fold-out's movement: touch comes back.
  void foldOutEnded();
  // A step of a sequence that bursts at a point fixed now.
  engine::Action* burstStep(engine::Vec2 position, const char* plistFile);
  // A step of a sequence that runs a member function.
  engine::Action* callStep(void (PlayArea::*step)());
};
