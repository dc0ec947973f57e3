#pragma once

#include <vector>

#include "engine/Button.h"
#include "engine/ScrollView.h"
#include "frame/ActivityScene.h"

// The puzzle chooser: a size board with the 4- and 6-piece icons, and for each size a
// scrolling list of level buttons that opens the jigsaw on its picture. The jigsaw pops back
// to it as it was left.
class Cnt_ChooseBunch : public ActivityScene {
 public:
  static Cnt_ChooseBunch* create();

  bool init() override;

  void onScrollViewAction_4(engine::Ref* sender, engine::Button::TouchEventType type);
  void onScrollViewAction_6(engine::Ref* sender, engine::Button::TouchEventType type);
  void LoadScrollView_Call();

  engine::Sprite* background = nullptr;
  engine::Sprite* sizeBoard = nullptr;
  engine::Sprite* sizeIcon4 = nullptr;
  engine::Sprite* sizeIcon6 = nullptr;
  engine::Sprite* listToggle = nullptr;
  engine::Sprite* homeButton = nullptr;
  engine::ScrollView* levelList4 = nullptr;
  engine::ScrollView* levelList6 = nullptr;
  // In list order: a button's index is the number a press hands on in Level_Index.
  std::vector<engine::Button*> levelButtons4;
  std::vector<engine::Button*> levelButtons6;

 protected:
  void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event) override;

 private:
  void buildNodes();
  void buildLevelList(int pieces);
  // The three ways of opening.
  void openLocked();
  void openOnSizeBoard();
  void openOnLevelList();
  // The size board shown, its icons growing in after the delay; the last step, if any, ends
  // the 6-piece icon's pop-in.
  void showSizeBoard(float delay, float grow, float settle, engine::Action* afterIcon6 = nullptr);
  void sizePicked(int pieces);
  void levelPressed(int pieces, engine::Ref* sender, engine::Button::TouchEventType type);

  engine::ScrollView* levelList(int pieces) const { return pieces == 4 ? levelList4 : levelList6; }
  std::vector<engine::Button*>& levelButtons(int pieces) {
    return pieces == 4 ? levelButtons4 : levelButtons6;
  }
};
