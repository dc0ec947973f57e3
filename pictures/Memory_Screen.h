#pragma once

#include <cstdint>
#include <vector>

#include "engine/Sprite.h"
#include "frame/ActivityScene.h"
#include "pictures/MemoryDeal.h"

// The memory cards: the cards of one level are dealt face up, turned face down, and the child
// turns two at a time looking for pairs. A solved level opens the next one (1, 2, 3, then 1).
class Memory_Screen : public ActivityScene {
 public:
  // A card's state, kept in its opacity.
  enum CardState : uint8_t { kClosed = 255, kOpen = 254, kMatched = 253 };

  static Memory_Screen* create();

  bool init() override;

  // --- the deal
  void LoadAll();
  void Load_All_Call();
  void Set_Position_Call();
  void All_Hide();

  // --- play
  void Open_Call(int card);
  void Close_Call(int first, int second);
  void Completed_Call();
  void Completed_Call_1();
  void RandomSound();
  // A burst on the card board at a board point (100 to its left), at 1.5, gone after 2.1 s.
  void CallPartical_Life(engine::Vec2 position, const char* plistFile);

  static CardState stateOf(const engine::Sprite* card) { return static_cast<CardState>(card->getOpacity()); }

  // The level this scene deals and plays, 1..3.
  int level = 1;
  float cardScale = 1;
  // 1: no card turned in this attempt, 2: one, 3: two.
  int openStage = 1;
  engine::Vec2 slotPositions[memory::kCards];

  engine::Sprite* background = nullptr;
  engine::Sprite* table = nullptr;
  engine::Sprite* homeButton = nullptr;
  engine::Sprite* cardBoard = nullptr;
  engine::Sprite* cards[memory::kCards] = {};
  engine::Sprite* cardFaces[memory::kCards] = {};
  engine::Sprite* cardCovers[memory::kCards] = {};

 protected:
  void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
  void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event) override;

 private:
  void buildNodes();
  // dealCursor: the card the deal places next, kept in the background's tag.
  int dealCursor() const { return background->getTag(); }
  void setDealCursor(int card) { background->setTag(card); }
  // The layout, the extra draw of a random first picture, and the faces it gives the cards.
  void dealFaces(int layout);
  void applyTheme();

  // Turns a card over in 0.5 s: it narrows to nothing, swaps face and cover, and widens again.
  // The cover's step ends with the tail, when one is given.
  void turnCard(int card, bool faceUp, engine::Action* coverTail = nullptr);
  void cardTouched(engine::Vec2 pointOnBoard);
  void evaluate();
  void matched(int first, int second);
  void missed(int first, int second);

  // Set while the deal holds touch off; only the deal's face-down turn lifts it.
  bool dealLock = false;
};
