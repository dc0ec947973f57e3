#pragma once

#include <vector>

#include "sorting/SortingHelpers.h"

// Sorting by colour: over four rounds, three objects at a time are dragged into the yellow,
// red and green boxes. An object's node tag is its colourTag: the colour digit written once
// per variant (1, 11, 111, 1111 for yellow's four variants).
class Sort_By_Color : public SortingScene {
 public:
  static Sort_By_Color* create();

  bool init() override;

  void Load_All();
  void Load_Yellow_Object();
  void Load_Red_Object();
  void Load_Green_Object();
  void Possition_Call_UpperPart();
  void CallPartical(engine::Vec2 point, const char* plistFile);
  void Completed_Call();
  void Completed_Call_1();
  void Close_Gift();

  engine::Vec2 traySlots[3];
  engine::Sprite* background = nullptr;
  // 1 while a drag is live, -1 once it has ended.
  int dragState = 0;
  // Box 1 (yellow), 2 (red) or 3 (green), and its colour's objects.
  struct Box {
    // The node tag of box 1's back is the trayArrangement (1 to 3).
    engine::Sprite* boxBack = nullptr;
    engine::Sprite* boxFront = nullptr;
    // By variant; the opacity of green variant 1 is the roundGuard (255 armed).
    engine::Sprite* boxContents[4] = {};
    engine::Sprite* dropMarker = nullptr;
    // Correct drops into the box.
    int boxFillCount = 0;
    // The variants its colour has shown this visit.
    std::vector<int> variantBag;
  };
  Box boxes[3];
  // Its node tag is the loaderPhase (1, 3, 5, 7, 9 or 11).
  engine::Sprite* homeButton = nullptr;
  // A-yellow, B-yellow, A-red, B-red, A-green, B-green.
  engine::Sprite* trayObject[6] = {};
  // Node tag: the dragged colourTag or -1; node name: the dragged object's index "1" to "6",
  // "-1" after a correct drop.
  engine::Sprite* dragCopy = nullptr;

 protected:
  bool dragLive() const override { return dragState == 1; }
  void touchBegan(engine::Vec2 point) override;
  void touchMoved(engine::Vec2 point) override;
  void touchEnded(engine::Vec2 point) override;

 private:
  void buildBoxes();
  void buildTray();
  // One loader's step: draws colour k's variant and loads it into the trio of loaderPhase.
  void loadVariant(int colour);
  void dropIntoBox(int box, int variant);
  engine::Sprite* roundGuard() const { return boxes[2].boxContents[0]; }
};
