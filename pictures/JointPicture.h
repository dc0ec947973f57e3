#pragma once

#include <vector>

#include "frame/ActivityScene.h"

// Complete-the-picture: six spots on a board each show the left half of a picture; the child
// drags the right halves up from a tray, and a half is taken the moment it reaches its own
// spot. Six solved spots are celebrated and a new set of six other pictures follows.
class JointPicture : public ActivityScene {
 public:
  static constexpr int kSpots = 6;
  static constexpr int kPictures = 24;
  static constexpr int kLayouts = 6;

  static JointPicture* create();

  bool init() override;

  void Load_All_Item();
  void Call_Bird();
  void Position_Call();
  void Completed_Call();
  void Call_Full_Partical();
  void CallPartical_5();
  void CallPartical_55(engine::Vec2 position, const char* file);
  void CallPartical(engine::Vec2 position, const char* file);
  void Random_Sound();

  // Spot k, the piece that completes it and its drop target all carry the number k.
  struct Spot {
    // Its node name is the file of the whole picture.
    engine::Sprite* pictureTarget = nullptr;
    // Invisible itself; the picture's right half is its child.
    engine::Sprite* trayPiece = nullptr;
    engine::Sprite* dropMarker = nullptr;
  };

  // The background's tag is the deal's cursor: the spot to dress next, 1 when no deal runs.
  engine::Sprite* background = nullptr;
  engine::Sprite* boardFrame = nullptr;
  engine::Sprite* homeButton = nullptr;
  engine::Sprite* dragProxy = nullptr;
  engine::Sprite* pieceTray = nullptr;
  Spot spots[kSpots];
  // The pieces' places in the tray.
  engine::Vec2 homeSlots[kSpots];
  engine::Vec2 grabStart;
  // The piece in hand 1 to 6, -1 when none (0 before the first pick-up).
  int selectedItem = 0;
  // 1 while a piece is held, -1 once it is released or placed (0 before the first pick-up).
  int isDragging = 0;
  std::vector<int> usedObjects;
  std::vector<int> usedLayouts;

  Spot& spot(int k) { return spots[k - 1]; }

 protected:
  void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
  void onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
  void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event) override;

 private:
  void buildNodes();
  void dressSpot(int k, int picture);
  void pickUp(int k, const engine::Touch* touch);
  void place(int k);

  // The finger that holds the piece in hand.
  int holdingFinger = -1;
};
