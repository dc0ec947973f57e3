#pragma once

#include "frame/ActivityScene.h"

// The activity chooser: fifteen icons on three pages of a tablet, page arrows, home button.
class LevelScreen : public ActivityScene {
 public:
  static constexpr int kIconCount = 15;
  static constexpr int kPageCount = 3;
  // The arrows' opacityState.
  static constexpr uint8_t kArrowEnabled = 255;
  static constexpr uint8_t kArrowDisabled = 230;

  static LevelScreen* create() { return createLayer<LevelScreen>(); }

  bool init() override;

  // Shows a page (clamped to 1..3): arrows, visible icons, stored page. Yields the page shown.
  int ShowPage(int page);
  // The arrows' page change by step -1 or +1, locking touch for 1.0 s.
  void PageChange(int step);
  // Pops an icon in from scale 0 after a delay.
  void iconPopIn(engine::Node* icon, float delay);
  // Pops in a page's icons: the top row at once, the bottom row 0.3 s later.
  void popInPage(int page);

  engine::Sprite* background = nullptr;
  engine::Sprite* chooserTablet = nullptr;
  engine::Sprite* homeButton = nullptr;
  engine::Sprite* prevPageArrow = nullptr;
  engine::Sprite* nextPageArrow = nullptr;
  engine::Sprite* gameIcons[kIconCount] = {};

 protected:
  void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
  void backKeyHandler(int keyCode, engine::Event* event) override;

 private:
  // Plays the click, sets the keyboard's board if the icon has one and opens its activity.
  void openIcon(int index);
  // A new title scene in place of the chooser.
  void goToTitle();
};
