#pragma once

#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/Menu.h"
#include "frame/ActivityScene.h"

// The parachute silhouette game: four parachutes carrying silhouettes sink into four columns;
// the child drags the big object onto the parachute with its silhouette. Five rounds a level,
// against a two-minute clock.
class Parashoot : public ActivityScene {
 public:
  static constexpr int kSlots = 4;
  static constexpr int kClouds = 4;
  // The parachuteType of a parachute whose object has been delivered: no type.
  static constexpr int kDelivered = 111;
  static constexpr int kRoundsPerLevel = 5;

  static Parashoot* create() { return createLayer<Parashoot>(); }

  bool init() override;

  // A design point of the field as a layer point, keeping design x 568 at the window's centre.
  engine::Vec2 centredPosition(float x, float y) const;
  // A window 768, 1024, 1536 or 2048 units wide or high.
  bool isTablet() const;
  // The slot standing in a column (1 to 4) under an arrangement (1 to 4).
  static int slotInColumn(int column, int arrangement);
  engine::Vec2 columnStart(int column) const;
  engine::Vec2 columnLanding(int column) const;

  // Rounds.
  void CallNextLevel();
  void WrongRandom_1();
  void WrongRandom_2();
  void WrongRandom_3();
  void Cloud1_Run();
  void Cloud2_Run();
  void Cloud3_Run();
  void Cloud4_Run();
  void ParashutFly();
  void ObjectReset();
  void IsScore();
  // A burst at a layer position, z-order 500, scaled by minScale; it stays in the scene.
  void CallPartical(engine::Vec2 position, const char* plistFile);
  void RandomSound();

  // Drag, clock and result.
  void TouchOnSprite();
  void WrongSetTag_1();
  void WrongSetTag_2();
  void WrongSetTag_3();
  void TimerCall(float elapsed);
  void GameOverPopup(float elapsed);
  void LevelCmpltPopup(float elapsed);
  void HomePopup(engine::Ref* sender);
  void Restart(engine::Ref* sender);
  void goNext(engine::Ref* sender);

  engine::Sprite* background = nullptr;
  engine::Sprite* bigObject = nullptr;
  // The parachute of a slot (0 is the target's, 1 to 3 the wrong types'): the canopy, the
  // silhouette it carries, the object shown once delivered, its type and the types it has had.
  struct Chute {
    engine::Sprite* parachute = nullptr;
    engine::Sprite* silhouette = nullptr;
    engine::Sprite* revealedObject = nullptr;
    int parachuteType = 0;
    std::vector<int> typeHistory;
  };
  Chute chutes[kSlots];
  // Clouds 1 to 4 at indices 0 to 3.
  engine::Sprite* clouds[kClouds] = {};
  int cloudFirstRun[kClouds] = {};
  engine::Sprite* clockPanel = nullptr;
  engine::Label* clockLabel = nullptr;
  engine::Sprite* scorePanel = nullptr;
  engine::Label* scoreLabel = nullptr;
  engine::Sprite* dragProxy = nullptr;
  engine::Sprite* homeButton = nullptr;

  int roundCount = 0;
  int targetType = 0;
  // The types of slots 1 to 3 at indices 0 to 2.
  int wrongTypes[kSlots - 1] = {};
  int dropArrangement = 0;
  int isDragging = 0;
  int timeLeft = 0;
  int clockMinutes = 0;
  int clockSeconds = 0;
  int fallHeight = 0;
  int cloudLift = 0;
  int landingLift = 0;

  // The newest result popup's nodes.
  engine::Sprite* popupDimmer = nullptr;
  engine::Sprite* popupBoard = nullptr;
  engine::Sprite* popupCircle = nullptr;
  engine::Sprite* popupTitle = nullptr;
  engine::Sprite* popupClock = nullptr;
  engine::Sprite* blankStars[3] = {};
  engine::Sprite* levelStars[3] = {};
  engine::Menu* popupMenu = nullptr;

 protected:
  void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
  void onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
  void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event) override;

 private:
  void buildParachutes();
  void buildClouds();
  void buildPanels();
  // A panel placed by designScale, with a white centred label on it.
  engine::Label* addPanel(engine::Sprite** panel, const char* file, engine::Vec2 at, const char* text,
                          float fontSize, engine::Vec2 labelAt);
  int drawType(int slot) const;
  int slotType(int slot) const;
  void showSlotType(int slot, int type);
  void drawWrongType(int slot);
  void dropParachutes();
  // A cloud's height in design units, raised on a tablet.
  float cloudHeight(int cloud) const;
  void cloudRun(int cloud);
  void deliver(int slot);
  void missed();
  void nextObject(int slot);
  void openPopup(const char* titleFile, engine::Vec2 titlePosition);
  void showPopup();
  void popupButton(const char* sound);
  engine::MenuItemImage* popupItem(const char* file, engine::Vec2 position,
                                   void (Parashoot::*callback)(engine::Ref*));
};
