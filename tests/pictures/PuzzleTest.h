#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/ScrollView.h"
#include "frame/ActivityScene.h"
#include "frame/Globals.h"
#include "frame/NodeBuilder.h"
#include "frame/SceneManager.h"
#include "pictures/Puzzle_4_6_Screen.h"
#include "tests/support/EngineTest.h"

using frame::numbered;

// The picture puzzles on a fresh engine, with pictures of known sizes for their hit tests.
// Layer points are window points: the layers fill the window from its origin.
class PuzzleTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The globals outlive a test: start each from the launch's values.
    Level_Index = 0;
    Puzzle_Index = 1;
    Puzzle_4_6_Back = 1;
    addPuzzleImages();
  }

  void addPuzzleImages() {
    addImage("Level_Screennext_button.png", 80, 80);
    addImage("Black_Screen.png", 16, 16);
    // Jigsaw: pieces 200 x 160 (outlines at 0.15: 30 x 24; the proxy at 0.2: 40 x 32).
    addImage("Puzzle_BG.png", 16, 16);
    addImage("Puzzle_Border_4.png", 600, 420);
    addImage("Puzzle_Border_6.png", 760, 460);
    for (int n = 1; n <= 12; ++n)
      for (int k = 1; k <= 4; ++k) addImage(jigsawPiece(4, n, k), 200, 160);
    for (int n = 1; n <= 9; ++n)
      for (int k = 1; k <= 6; ++k) addImage(jigsawPiece(6, n, k), 180, 150);
    // Puzzle chooser: size icons 300 square on a 760 x 460 board; level buttons 300 x 250, so a
    // list of 12 is 4,500 wide and one of 9 is 3,450.
    addImage("Shape_BG.png", 16, 16);
    addImage("Puzzle_borad.png", 760, 460);
    addImage("Puzzle_4x4_p.png", 300, 300);
    addImage("Puzzle_6x6_p.png", 300, 300);
    for (int n = 1; n <= 12; ++n) addImage(numbered("Level_Icon_4_%d.png", n), 300, 250);
    for (int n = 1; n <= 9; ++n) addImage(numbered("Level_Icon_6_%d.png", n), 300, 250);
    // Complete-the-picture: pieces 140 square (98 at 0.7), markers and proxy 30 square.
    addImage("BG_Playarea.png", 16, 16);
    addImage("Complete_Picture_tab.png", 16, 16);
    addImage("BT_setting_1.png", 60, 60);
    addImage("Complete_Picture_Penal_1.png", 660, 140);
    addImage("Complete_Picture_white_part_2_Penal.png", 140, 140);
    addImage("Complete_Picture_white_part_2.png", 168, 168);
    for (int n = 1; n <= 24; ++n) {
      for (const char* format : {"Complete_Picture_Object_%d.png", "Complete_Picture_Object_Black_%d.png"})
        addImage(numbered(format, n), 168, 168);
      for (const char* format : {"Complete_Picture_Object_L_%d.png", "Complete_Picture_Object_R_%d.png"})
        addImage(numbered(format, n), 84, 168);
    }
    addParticleLists({"abcItemTouched_ShapeScreen.plist", "bg.plist", "explosion_3.plist"});
  }

  static std::string jigsawPiece(int pieces, int picture, int piece) {
    return "Puzzle_" + std::to_string(pieces) + "_" + std::to_string(picture) + "_" + std::to_string(piece) +
           ".png";
  }

  // An empty scene at the root, so that a scene pushed over it has somewhere to pop back to.
  void runBase() { runScene(); }

  // Pushes a scene over whatever runs, with these arc4random draws first, and runs a frame.
  template <class T>
  T* push(const std::vector<uint32_t>& draws = {}) {
    if (!draws.empty()) scriptArc4(draws);
    SceneManager::openOnTop([] { return T::create(); });
    frame();
    return runningLayer<T>();
  }

  // Window-point input, a frame after each step.
  void grab(engine::Vec2 from, engine::Vec2 to, int id = 0) {
    pressWindow(from, id);
    frame();
    moveWindow(to, id);
    frame();
  }
  void drag(engine::Vec2 from, engine::Vec2 to, int id = 0) {
    grab(from, to, id);
    releaseWindow(to, id);
    frame();
  }
  // Every piece of the jigsaw's shown board carried onto its own place.
  void solveJigsaw(Puzzle_4_6_Screen* game) {
    for (const auto& piece : (Puzzle_Index == 6 ? game->board6 : game->board4).pieces)
      drag(windowPointOf(piece.sprite), windowPointOf(piece.answerOutline));
  }
  // The list dragged by dx window units and held still before the finger lifts, so it stays.
  void dragList(const engine::ScrollView* list, float dx, int id = 0) {
    engine::Vec2 from = list->convertToWorldSpace(engine::Vec2(list->getContentSize().width / 2, 60));
    pressWindow(from, id);
    frame();
    for (int step = 1; step <= 10; ++step) {
      moveWindow(from + engine::Vec2(dx * step / 10, 0), id);
      frame();
    }
    advance(0.2);
    releaseWindow(from + engine::Vec2(dx, 0), id);
    frame();
  }

  static void expectNear(engine::Vec2 actual, engine::Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
  }

  // The dimmer of a celebration over the scene, at about the opacity it starts from.
  void expectDimmer(int opacity) const {
    engine::Sprite* dimmer = findSprite("Black_Screen.png");
    ASSERT_NE(dimmer, nullptr);
    EXPECT_EQ(dimmer->getLocalZOrder(), 5000);
    EXPECT_NEAR(dimmer->getOpacity(), opacity, 4);
  }

  // The times of an effect in the log.
  std::vector<double> timesOf(const std::string& effect) const {
    std::vector<double> times;
    for (const std::string& line : lines()) {
      if (line.size() > 2 && line.find(" effect " + effect) != std::string::npos &&
          line.substr(line.find(" effect ") + 8) == effect)
        times.push_back(std::atof(line.c_str() + 2));
    }
    return times;
  }
};
