#pragma once

#include <vector>

#include "engine/Ref.h"
#include "sorting/SortingHelpers.h"

// Sorting by size: three items of one theme go into the containers of the same size rank.
// Item k belongs in container k; its opacity is its state: 255 free, 254 picked up, 253 in
// its container, and 252 on item 1 once the round is complete.
class Sorted_By_Size : public SortingScene {
 public:
  static constexpr int kThemeCount = 5;

  static Sorted_By_Size* create();

  bool init() override;

  void Load_All();
  void Position();
  void CallPartical(engine::Vec2 point, const char* plistFile);
  void Completed_Call();
  void Close_Gift();

  engine::Vec2 grabPosition;
  // The left, middle and right places of the bottom row.
  engine::Vec2 homeSlots[3];
  float grabScale = 0;
  // 0 dog, 1 duck, 2 star, 3 bird, 4 fish.
  int sizeTheme = 0;
  // 1 to 3 while that item is picked up; -1 after a drop or a release.
  int selectedItem = 0;
  int grabZOrder = 0;
  engine::Sprite* background = nullptr;
  // Container k and item k, which belongs in it (by size rank), and the drop marker over it.
  struct Container {
    engine::Sprite* sizeContainer = nullptr;
    engine::Sprite* sizeItem = nullptr;
    engine::Sprite* dropMarker = nullptr;
  };
  Container containers[3];
  engine::Sprite* homeButton = nullptr;
  // The theme's extra sprites: fronts, water, stone.
  std::vector<engine::RefPtr<engine::Sprite>> themeDecor;
  engine::Sprite* dragProxy = nullptr;

 protected:
  bool dragLive() const override { return selectedItem >= 1 && selectedItem <= 3; }
  void touchBegan(engine::Vec2 point) override;
  void touchMoved(engine::Vec2 point) override;
  void touchEnded(engine::Vec2 point) override;

 private:
  engine::Sprite* addThemeSprite(const char* file, float scale, int zOrder);
  void buildFishTank();
  void dropIntoContainer(int k);
  // Fish k swims between two points fixed from where it is now.
  void startFishSwim(int k);
  bool fishTheme() const;
};
