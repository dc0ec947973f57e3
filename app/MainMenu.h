#pragma once

#include "frame/ActivityScene.h"

// The title scene: the animated title picture, Play (the chooser) and More (more games).
class MainMenu : public ActivityScene {
 public:
  static MainMenu* create() { return createLayer<MainMenu>(); }
  // A new scene with a title layer; nothing when the layer cannot be made.
  static engine::Scene* createScene();

  bool init() override;

  // The intro: title drops in, table rises, the rest slides and pops in.
  void Load_All_item_Call();
  // The idle loops, once the pen has arrived.
  void Animated_All();
  // The star chain: each burst schedules the next one 1.0 s later.
  void StarAnimation_1();
  void StarAnimation_2();
  void StarAnimation_3();
  void TouchOnSprite();

  engine::Sprite* background = nullptr;
  engine::Sprite* table = nullptr;
  engine::Sprite* title = nullptr;
  engine::Sprite* moreGamesButton = nullptr;
  engine::Sprite* playButton = nullptr;
  engine::Sprite* pen = nullptr;
  engine::Sprite* balloon = nullptr;
  engine::Sprite* cornerPicture = nullptr;
  engine::Sprite* fan = nullptr;

 protected:
  void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
  void backKeyHandler(int keyCode, engine::Event* event) override;
};
