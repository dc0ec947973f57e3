#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "frame/ActivityScene.h"
#include "frame/SceneManager.h"
#include "sorting/Shape_Screen.h"
#include "sorting/Sort_By_Color.h"
#include "sorting/Sorted_By_Size.h"
#include "tests/support/EngineTest.h"

// The colour, shape and size games on a fresh engine, with pictures of known sizes for
// their hit boxes. The layer fills the window from its origin, so a layer point is a window
// point.
class SortingTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    addImages();
  }

  void addImages() {
    // Full-screen pictures are scaled by the window, and no hit test reads them: keep them small.
    addImage("Level_Screennext_button.png", 80, 80);
    addImage("Black_Screen.png", 16, 16);
    // Shape game: frames 260 high, their outline in the middle; objects 150 square, and the
    // markers (a shape at 0.25) 50 square.
    addImage("ShapeScreen_BG.png", 16, 16);
    addImage("ShapeScreen_Panel.png", 16, 16);
    addImage("ShapeScreen_Frame.png", 260, 260);
    for (int i = 1; i <= 8; ++i) addImage("ShapeScreen_Shape_" + std::to_string(i) + ".png", 200, 200);
    for (int i = 1; i <= 17; ++i) {
      addImage("ShapeScreen_OBJ_" + std::to_string(i) + ".png", 150, 150);
      addImage("ShapeScreen_OBJ_" + std::to_string(i) + "_S.png", 150, 30);
    }
    for (const char* file : {"ShapeScreen_OBJ_12_1.png", "ShapeScreen_OBJ_11_1.png"})
      addImage(file, 150, 150);
    addImage("ShapeScreen_OBJ_11_1_S.png", 150, 30);
    // Colour game: boxes 200 square, objects 120 square (their marker 42 square).
    addImage("Sorting_Screen_Bg.png", 16, 16);
    addImage("Sorting_Screen_Stand.png", 16, 16);
    addImage("Sorting_Screen_panel.png", 800, 300);
    for (int k = 1; k <= 3; ++k) {
      addImage("Sorting_Screen_Box_" + std::to_string(k) + "_1.png", 200, 150);
      addImage("Sorting_Screen_Box_" + std::to_string(k) + "_2.png", 200, 200);
      for (int v = 1; v <= 4; ++v) addImage(colourObject(k, v), 120, 120);
    }
    // Size game: every item and container 200 square; the star, also the markers' picture,
    // 100 square (markers 30 and 20 square at m = 1).
    addImage("SortedBySize_Duck_Bg.png", 16, 16);
    addImage("SortedBySize_FishBg.png", 16, 16);
    for (const char* file :
         {"SortedBySize_Dog_House.png", "SortedBySize_Dog.png", "SortedBySize_Duck_Bathtub.png",
          "SortedBySize_Duck.png", "SortedBySize_Star_bucket.png", "SortedBySize_Star_bucketUp1.png",
          "SortedBySize_Bird_CageUp1.png", "SortedBySize_Bird_CageDown.png", "SortedBySize_Bird.png",
          "SortedBySize_BirdInCage.png", "SortedBySize_FishBowl.png", "SortedBySize_FishBowlUP1.png",
          "SortedBySize_Fish_Fish.png"}) {
      addImage(file, 200, 200);
    }
    addImage("SortedBySize_Star.png", 100, 100);
    addImage("SortedBySize_FishWater.png", 16, 16);
    addImage("SortedBySize_FishStone.png", 300, 100);
    addParticleLists({"abcItemTouched_ShapeScreen.plist", "endPart.plist"});
  }

  static std::string colourObject(int colour, int variant) {
    return "Sorting_Screen_object_" + std::to_string(colour) + "_" + std::to_string(variant) + ".png";
  }

  // Opens a game over whatever runs, with these arc4random draws first, and runs a frame.
  template <class T>
  T* open(const std::vector<uint32_t>& draws = {}) {
    if (!draws.empty()) scriptArc4(draws);
    SceneManager::openOnTop([] { return T::create(); });
    frame();
    return runningLayer<T>();
  }

  // The centre of a node's box, in its parent's space.
  static engine::Vec2 on(const engine::Node* node) {
    engine::Rect box = node->getBoundingBox();
    return {box.origin.x + box.size.width * 0.5f, box.origin.y + box.size.height * 0.5f};
  }

  // A press at a layer point, a move to another, a frame after each.
  void grab(engine::Vec2 from, engine::Vec2 to, int id = 0) {
    pressWindow(from, id);
    frame();
    moveWindow(to, id);
    frame();
  }
  // The same, and the finger lifted where it stopped.
  void drag(engine::Vec2 from, engine::Vec2 to) {
    grab(from, to);
    releaseWindow(to);
    frame();
  }

  // A cancelled touch at a layer point, and a frame.
  void cancelWindow(engine::Vec2 at, int id = 0) {
    cancel(engine::Vec2(at.x * ActivityScene::kDesignWidth / window.width,
                        at.y * ActivityScene::kDesignHeight / window.height),
           id);
    frame();
  }

  bool touchOn(const ActivityScene* scene) const { return scene->touchListener->isEnabled(); }

  // --- whole visits, reading where the scene put things

  // Shape game: each object to its own frame, once the objects have popped in.
  void playShapes(Shape_Screen* game) {
    advance(2.0);
    for (int k = 0; k < 3; ++k)
      drag(on(game->shapes[k].shapeObject), game->shapes[k].dropMarker->getPosition());
  }

  // Colour game: the shown objects of the round, each into the box of its colour.
  void playColourRound(Sort_By_Color* game) {
    advance(2.0);
    for (engine::Sprite* object : game->trayObject) {
      if (!object->isVisible() || object->getScale() == 0) continue;
      int colour = object->getTag() % 10;
      drag(on(object), game->boxes[colour - 1].dropMarker->getPosition());
    }
    // The last jump ends 0.35 s after its drop; the next round loads 0.2 s later.
    advance(0.6);
  }
  void playColours(Sort_By_Color* game) {
    for (int round = 0; round < 4; ++round) playColourRound(game);
  }

  // Size game: each item lifted so that the proxy, 100 above the finger, sits on its target.
  engine::Vec2 underTarget(Sorted_By_Size* game, int k) const {
    return game->containers[k].dropMarker->getPosition() - engine::Vec2(0, 100);
  }
  void playSizes(Sorted_By_Size* game) {
    for (int k = 0; k < 3; ++k) drag(on(game->containers[k].sizeItem), underTarget(game, k));
  }
};
