#pragma once

#include <vector>

#include "devices/StickerTable.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "frame/ActivityScene.h"

// The pretend phone messenger: the child sends a sticker from the palette beside the phone and
// a pretend friend answers with one of its own half a second later. The phone shows the two
// latest messages, a clock, a battery, a wifi sign and someone typing.
class Chat_Screen : public ActivityScene {
 public:
  static constexpr int kStickers = devices::kStickerCount;
  // Whose message is shown next.
  enum Turn { FriendTurn = 1, ChildTurn = 2 };
  // Whether a palette press sends: open, or waiting for the friend's answer.
  enum Gate { GateOpen = 1, GateWaiting = 2 };

  bool init() override;

  // The palette buttons' callback: a press ended on a sticker sends it while the gate is open.
  void onScrollViewAction_Hair(engine::Ref* sender, engine::Button::TouchEventType type);
  // The clock labels from the device's local time: the hour as "%02d:" (13 and later less 12),
  // the minute as "%02d".
  void Call_Current_Time();
  // The two alternating bursts of stars.
  void StarAnimation_1();
  void StarAnimation_2();
  // Shows one message, the child's or the friend's as chatTurn says, of a palette sticker.
  void Call_Chat_Open_Animation(engine::Sprite* sticker, int index);
  // The friend's answer: a sticker not used in this block of 23.
  void Call_Auto_Answer();
  // Particles that travel with the message they belong to, gone after 3.5 s.
  void CallPartical_Gift(engine::Vec2 position, const char* file, engine::Node* parent);

  int chatTurn = 0;
  int sendGate = 0;
  int firstMessageShown = 0;
  std::vector<int> usedAnswers;
  engine::Button* stickerButtons[kStickers] = {};
  engine::Label* clockLabels[2] = {};

  engine::Sprite* homeButton = nullptr;
  engine::Sprite* chatPhone = nullptr;
  engine::Sprite* chatLayout = nullptr;
  engine::Sprite* childBubble = nullptr;
  engine::Sprite* friendBubble = nullptr;
  engine::Sprite* childSlot = nullptr;
  engine::Sprite* friendSlot = nullptr;
  engine::Sprite* paletteHolder = nullptr;
  engine::ScrollView* stickerPalette = nullptr;

 protected:
  void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event) override;

 private:
  // The phone, its screen and the bubbles; returns the picture that carries the status bar.
  engine::Sprite* addPhone();
  void addStatusBar(engine::Sprite* tab);
  void addTyping();
  void addPalette();
  void addStickerButton(int index);
  // The sticker sprite standing on a palette button.
  engine::Sprite* paletteSticker(int index) const;
  // The large sticker of a message, its sound, loops and timed steps.
  void addBigSticker(engine::Sprite* messageBase, int index);
};
