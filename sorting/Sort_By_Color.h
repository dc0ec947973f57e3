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
  // Correct drops into box 1 (yellow), 2 (red) and 3 (green).
  int boxFillCount[3] = {};
  // Box k's back; the node tag of box 1's back is the trayArrangement (1 to 3).
  engine::Sprite* boxBack[3] = {};
  engine::Sprite* boxFront[3] = {};
  // Its node tag is the loaderPhase (1, 3, 5, 7, 9 or 11).
  engine::Sprite* homeButton = nullptr;
  // A-yellow, B-yellow, A-red, B-red, A-green, B-green.
  engine::Sprite* trayObject[6] = {};
  // By colour and variant; the opacity of green variant 1 is the roundGuard (255 armed).
  engine::Sprite* boxContents[3][4] = {};
  // Node tag: the dragged colourTag or -1; node name: the dragged object's index "1" to "6",
  // "-1" after a correct drop.
  engine::Sprite* dragCopy = nullptr;
  engine::Sprite* dropMarker[3] = {};
  // The variants each colour has shown this visit.
  std::vector<int> variantBag[3];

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
  engine::Sprite* roundGuard() const { return boxContents[2][0]; }
};
