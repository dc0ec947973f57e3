#pragma once

#include <functional>
#include <string>
#include <vector>

#include "frame/Globals.h"
#include "frame/SceneManager.h"
#include "music/PlayArea.h"
#include "tests/support/EngineTest.h"

// The keyboard's pictures at sizes its hit tests rely on, and its two particle lists, for a
// fixture built on EngineTest.
template <class Base>
class WithKeyboardImages : public Base {
 protected:
  void addKeyboardImages() {
    auto image = [this](const std::string& file, int width, int height) {
      this->addImage(file, width, height);
    };
    // Full-screen pictures are scaled by the window, and no hit test reads them: keep them small.
    for (const char* still :
         {"BG_Playarea.png", "Piyano_bg.png", "Deiplay.png", "Piyano_Bord_1.png", "Piyano_Bord_2.png"})
      image(still, 16, 16);
    for (int k = 1; k <= music::kLetterKeys; ++k) {
      image(music::letterRaisedPicture(k), 60, 60);
      image(music::letterPressedPicture(k), 60, 60);
      image(music::letterItemPicture(k), 150, 150);
    }
    for (const music::AnimalKey& animal : music::kAnimalKeyTable) image(animal.picture, 150, 150);
    for (int k = 1; k <= music::kNumberKeys; ++k) {
      image(music::numberItemPicture(k), 100, 100);
      image(music::numberRaisedPicture(k), 90, 90);
      image(music::kNumberKeyTable[k - 1].pressedPicture, 90, 90);
    }
    for (const music::Instrument& instrument : music::kInstrumentTable) {
      image(instrument.picture, 200, 150);
      image(instrument.selectedPicture, 200, 150);
    }
    for (int k = 1; k <= music::kPianoKeys; ++k) {
      for (const std::string& key : {music::pianoRaisedPicture(k), music::pianoPressedPicture(k),
                                     music::animalPianoRaisedPicture(k), music::animalPianoPressedPicture(k)})
        image(key, 76, 120);
    }
    for (const music::SongButton& song : music::kSongButtonTable) image(song.picture, 150, 80);
    for (const char* button : {"BT_Back1.png", "bt_Shesr.png", "bt_like.png", "bt_music_on.png",
                               "bt_music_off.png", "bt_EXT.png", "bt_Setting.png"})
      image(button, 80, 80);
    for (int k = 1; k <= music::kFloatingNotes; ++k) image("Music_" + std::to_string(k) + ".png", 40, 40);
    for (const char* burst : {"comp_star.plist", "bl.plist"})
      this->addAsset(
          burst,
          "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
          "<key>maxParticles</key><real>40</real><key>duration</key><real>0.5</real></dict></plist>\n");
  }
};

// The learning keyboard on a fresh engine, with pictures of known sizes for its hit tests.
// The layer fills the window from its origin, so a layer point is a window point.
class PlayAreaTest : public WithKeyboardImages<EngineTest> {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    addKeyboardImages();
  }

  // Opens the keyboard on a board as the chooser does, and runs its first frame.
  PlayArea* open(int board) {
    Level_Index = board;
    SceneManager::OnPlayArea();
    frame();
    return keyboard();
  }

  PlayArea* keyboard() const { return runningLayer<PlayArea>(); }

  // A touch that begins on a node and stays down.
  void pressNode(const engine::Node* node, int id = 0) {
    pressWindow(windowCentre(node), id);
    frame();
  }

  // The sounds and music, in the order they happened: "effect X", "effects stop", "music ...".
  std::vector<std::string> audioEvents() const { return eventsOfKinds({"effect", "effects", "music"}); }
  // Just the effects played.
  std::vector<std::string> effects() const { return events("effect"); }

  bool touchOn() const { return keyboard()->touchListener->isEnabled(); }
  // The pictures of the first keys of a row.
  static std::vector<std::string> keyFiles(engine::Sprite* const* keys, int count) {
    std::vector<std::string> files;
    for (int i = 0; i < count; ++i) files.push_back(keys[i]->getFile());
    return files;
  }
  size_t visibleCount(engine::Sprite* const* keys, int count) const {
    size_t n = 0;
    for (int i = 0; i < count; ++i) n += keys[i]->isVisible();
    return n;
  }
};
