#pragma once

#include "app/AppController.h"
#include "app/LevelScreen.h"
#include "app/MainMenu.h"
#include "frame/ActivityScene.h"
#include "frame/Globals.h"
#include "tests/support/EngineTest.h"

// The app's scenes on a fresh engine, with pictures of known sizes for the hit tests.
class AppTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    addAppImages();
  }

  void addAppImages() {
    addImage("Main_Screen_play_btn.png", 200, 100);
    addImage("Main_Screen_more_btn.png", 100, 100);
    addImage("Level_Screennext_button.png", 80, 80);
    addImage("Level_Screen_Tablet.png", 900, 600);
    addImage("Level_Screen_nextprive.png", 60, 100);
    for (int i = 1; i <= LevelScreen::kIconCount; ++i) addImage(iconFile(i), 150, 150);
  }

  static std::string iconFile(int number) { return "Level_Screen_icon_" + std::to_string(number) + ".png"; }

  // The launch as the glue does it: app-init, GL attributes, launch finished, one frame.
  void launch() {
    playroom_app_init(nullptr);
    engine::Application* app = engine::Application::getInstance();
    ASSERT_NE(app, nullptr);
    app->initGLContextAttrs();
    ASSERT_TRUE(app->applicationDidFinishLaunching());
    frame();
  }

  // A scene with this layer, run as the root.
  void runRoot(engine::Layer* layer) {
    ASSERT_NE(layer, nullptr);
    runScene(layer);
  }

  // A fresh chooser at the root, on the page the globals name.
  LevelScreen* runChooser(int page = 1, int popIn = 1) {
    LevelScreen_Status = page;
    Next_Index_XMas = popIn;
    runRoot(LevelScreen::create());
    return chooser();
  }

  LevelScreen* chooser() const { return runningLayer<LevelScreen>(); }
  MainMenu* title() const { return runningLayer<MainMenu>(); }
};
