#pragma once

#include <vector>

#include "sorting/SortingHelpers.h"

// Shape matching: three objects on a panel are dragged up to the frames with their outlines.
// An object's opacity is its state: 255 free, 254 dragged, 253 just matched, 252 placed, and
// 251 on object 1 once the round's completion has been handled.
class Shape_Screen : public SortingScene {
 public:
  static Shape_Screen* create();

  bool init() override;

  void Call_Random_Shape();
  void Call_Random_Possition();
  void Call_Object_Animation(engine::Sprite* sprite);
  void Call_Object_Cont_Anim(engine::Sprite* sprite);
  void Shape_On_Board();
  void CallPartical(engine::Vec2 point, const char* plistFile);
  void Completed_Call();
  void Close_Gift();

  engine::Sprite* background = nullptr;
  engine::Sprite* panel = nullptr;
  engine::Sprite* homeButton = nullptr;
  // Shape k: its frame on the wall with the outline in it, the object that belongs there with
  // its shadow, and the drop marker under the frame.
  struct Shape {
    engine::Sprite* shapeFrame = nullptr;
    engine::Sprite* frameOutline = nullptr;
    engine::Sprite* shapeObject = nullptr;
    engine::Sprite* objectShadow = nullptr;
    engine::Sprite* dropMarker = nullptr;
  };
  Shape shapes[3];
  engine::Sprite* dragProxy = nullptr;
  engine::Sprite* dragCopy = nullptr;
  engine::Sprite* endDimmer = nullptr;
  // 1 to 3 while that object is dragged; -1 once a drag has ended.
  int selectedItem = 0;
  engine::Vec2 homeSlots[3];
  std::vector<int> arrangementBag;

 protected:
  bool dragLive() const override { return selectedItem >= 1 && selectedItem <= 3; }
  void touchBegan(engine::Vec2 point) override;
  void touchMoved(engine::Vec2 point) override;
  void touchEnded(engine::Vec2 point) override;

 private:
  void buildNodes();
};
