#pragma once

#include <string>
#include <vector>

#include "app/LevelScreen.h"
#include "frame/Globals.h"
#include "frame/SceneManager.h"
#include "music/Joney_Joney.h"
#include "music/OldmacDonal.h"
#include "music/Twinckle_LittleStar.h"
#include "tests/support/EngineTest.h"

// The rhymes over the chooser on a fresh engine, with pictures of known sizes for the hit
// tests, and a clock that counts from the frame in which the rhyme first ran.
class RhymeTest : public EngineTest {
 protected:
  // The pictures, once a test: restartClean keeps them.
  void SetUp() override {
    EngineTest::SetUp();
    addImage("johny_Dummy.png", 1136, 640);
    addImage("bt_Back.png", 70, 70);
    addImage("Level_Screennext_button.png", 80, 80);
    addImage("Level_Screen_Tablet.png", 900, 600);
    addImage("Level_Screen_nextprive.png", 60, 100);
    for (int i = 1; i <= LevelScreen::kIconCount; ++i)
      addImage("Level_Screen_icon_" + std::to_string(i) + ".png", 150, 150);
  }

  // The chooser at the root, on its last page, without its pop-in.
  LevelScreen* runChooser() {
    LevelScreen_Status = 3;
    Next_Index_XMas = 2;
    runScene(LevelScreen::create());
    return runningLayer<LevelScreen>();
  }

  // The chooser, and a rhyme opened over it by its SceneManager function.
  template <class T>
  T* openRhyme(void (*opener)()) {
    runChooser();
    opener();
    frame();
    openedAt = now();
    return runningLayer<T>();
  }
  Joney_Joney* openJohny() { return openRhyme<Joney_Joney>(&SceneManager::OnJoney_Joney); }
  OldmacDonal* openFarm() { return openRhyme<OldmacDonal>(&SceneManager::OnOldmacDonal); }
  Twinckle_LittleStar* openTwinkle() {
    return openRhyme<Twinckle_LittleStar>(&SceneManager::OnTwinckle_LittleStar);
  }

  // Frames until the rhyme has run for the seconds.
  void at(double seconds) { advanceTo(openedAt + seconds); }
  void justBefore(double seconds) { at(seconds - 1.0 / 60); }

  // What was heard, in order and without times: effect, effects and music lines.
  std::vector<std::string> sounds() const { return eventsOfKinds({"effect", "effects", "music"}); }

  double openedAt = 0;
};
