/*
 * Plays a sticker chat on a drawn phone: a tap on a palette sticker posts it as the child's
 * message, and half a second later a randomly picked sticker comes back as the friend's. Both
 * sides go through Call_Chat_Open_Animation, which reads chatTurn to choose the bubble, so the
 * turn must be set before each call. sendGate closes on a tap and opens again once the answer is
 * posted, so messages and answers strictly alternate. A clock, a status bar and two alternating
 * star bursts run alongside.
 */
#include "devices/Chat_Screen.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>

#include "devices/StepNotation.h"
#include "engine/Action.h"
#include "frame/NodeBuilder.h"
#include "frame/RandomPick.h"
#include "frame/SceneManager.h"

using namespace engine;
using namespace frame;
using devices::Figure;

namespace {

const Vec2 kTabPlace(568, 320);
// The phone stands off the second tab picture by this much, times minScale.
const Vec2 kPhoneOffset(-253, 298);

// The bubbles' places in chatLayout: the newest message is always the lower one.
const Vec2 kChildLower(540, 260), kChildUpper(540, 470);
const Vec2 kFriendLower(230, 260), kFriendUpper(230, 470);
const Vec2 kChildBasePlace(-100, 0);
const Vec2 kFriendBasePlace(0, 0);

const char* const kClockFont = "LilitaOne-Regular.ttf";
constexpr float kClockSize = 45;
constexpr float kClockInterval = 0.99f;

constexpr int kPaletteZ = 15;
const Size kPaletteView(600, 720);
// Taller than the view by 1520 - 720 = 800, which is how far the palette scrolls.
const Size kPaletteContent(600, 1520);
const float kColumnX[3] = {120, 300, 485};

// The last picture is listed twice so that it stays longer than the others before the loop
// restarts.
const char* const kBatteryLoop =
    "frames 0.65 ChatScreen_Bettary_2.png ChatScreen_Bettary_3.png ChatScreen_Bettary_1.png "
    "ChatScreen_Bettary_1.png";
const char* const kWifiLoop =
    "wait 0.1; frames 0.7 ChatScreen_Wifi_1.png ChatScreen_Wifi_0.png ChatScreen_Wifi_0.png";
// All three rounds last 2.5 s (0.5 + 2.0, 1.0 + 1.5, 1.5 + 1.0), so the dots appear one after
// another and vanish together. With unequal sums they would drift apart.
const char* const kDotLoops[3] = {"wait 0.5; show; wait 2.0; hide", "wait 1.0; show; wait 1.5; hide",
                                  "wait 1.5; show; wait 1.0; hide"};
// The turns add up to 0, so the gift does not creep round as the loop repeats; one round is 0.8 +
// 3.5 = 4.3 s.
const char* const kGiftWiggle = "turn -5 0.2; turn 5 0.2; turn -5 0.2; turn 5 0.2; wait 3.5";

constexpr float kPopIn = 0.35f;
// Added to kPopIn: the friend's answer comes 0.35 + 0.15 = 0.5 s after the child's message.
constexpr float kAnswerAfterPopIn = 0.15f;
const Vec2 kHeartsPlace(98, 20);
const Vec2 kGiftSparklesPlace(286, 105);
const Vec2 kFigurePlace(98, 70);

const ActivityScene::Star kStarBursts[2][ActivityScene::kStarsPerBurst] = {
    {{"Star_1.png", {59, 833}, 200, 0.0f},
     {"Star_1.png", {216, 696}, 200, 0.0f},
     {"Star_1.png", {520, 898}, 200, 0.3f},
     {"Star_1.png", {37, 710}, 200, 0.2f},
     {"Star_1.png", {214, 703}, 200, 0.5f}},
    {{"Star_1.png", {439, 663}, 200, 0.2f},
     {"Star_1.png", {611, 639}, 200, 0.8f},
     {"Star_1.png", {62, 447}, 200, 0.4f},
     {"Star_1.png", {509, 477}, 200, 0.7f},
     {"Star_1.png", {314, 388}, 200, 0.5f}},
};

// Where button i stands in the palette's content area: three columns, the last row of two
// between them.
Vec2 buttonPlace(int i) {
  // The last row keeps the spacing of the others: row 6 stands at 1340 - 6 * 175 = 290, and 290 -
  // 175 = 115.
  if (i == 21) return {230, 115};
  if (i == 22) return {410, 115};
  // i / 3 is whole-number division and gives the row: button 4 is in column 1, row 1, so it stands
  // at (300, 1165).
  return {kColumnX[i % 3], 1340.0f - 175.0f * static_cast<float>(i / 3)};
}

}  // namespace

// The order matters: the phone makes chatLayout, the palette hangs on it, and the opening message
// copies a palette sticker.
bool Chat_Screen::init() {
  if (!initFrame()) return false;
  chatTurn = ChildTurn;
  sendGate = GateOpen;
  firstMessageShown = 0;

  addBackground("Level_Screen_bg.png")->setTag(0);
  homeButton = addHomeButton();
  addStatusBar(addPhone());
  addPalette();

  scheduleOnce([this](float) { StarAnimation_1(); }, 1.0f, "StarAnimation_1");
  paletteHolder->setVisible(true);
  // Opens the chat with the sticker at index 1 as the child's message. As firstMessageShown is
  // still 0, no answer follows and the gate stays open; the call then sets it to 1, so that each
  // later message gets its answer.
  Call_Chat_Open_Animation(paletteSticker(1), paletteSticker(1)->getTag());
  addBackKeyListener();
  schedule([this](float) { Call_Current_Time(); }, kClockInterval, "Call_Current_Time");
  // Fills in the time at once instead of leaving the placeholder digits until the first tick.
  Call_Current_Time();
  return true;
}

// Yields the second tab picture, on which the status bar goes, and not the phone, which is kept in
// chatPhone. The phone and chatLayout are transparent holders whose children are what is seen.
Sprite* Chat_Screen::addPhone() {
  Vec2 tabPlace = designPoint(kTabPlace.x, kTabPlace.y);
  addSprite(this, {"ChatScreen_tab.png", kCentre, tabPlace, 0, minScale});
  Sprite* tab = addSprite(this, {"ChatScreen_tab_1.png", kCentre, tabPlace, 100, minScale});
  chatPhone = addSprite(this, {"Addition_phone.png", kCentre, tab->getPosition() + kPhoneOffset * minScale, 0,
                               minScale, 0, kInvisible});
  addSprite(chatPhone, {"DialScreen_Chat_BG.png", kCentre, {326, 550}});
  chatLayout =
      addSprite(chatPhone, {"ChatScreen_mobile_layout.png", kCentre, {320, 500}, 0, 0.9f, 0, kInvisible});

  childBubble = addSprite(
      chatLayout, {"ChatScreen_Princess_popup.png", kCentre, kChildUpper, 0, 1, 0, kInvisible | kHidden});
  addSprite(childBubble, {"ChatScreen_Icon_Girl.png", kCentre, {70, 77}})->setScaleY(1.1f);
  // The slots are transparent and stay for the life of the screen; messages are added to them and
  // cleared from them, while the bubble and its icon remain.
  childSlot =
      addSprite(childBubble, {"ChatScreen_prince_popup.png", kCentre, {112, 77}, 0, 0.9f, 0, kInvisible});
  friendBubble = addSprite(
      chatLayout, {"ChatScreen_prince_popup.png", kCentre, kFriendLower, 0, 1, 0, kInvisible | kHidden});
  addSprite(friendBubble, {"ChatScreen_Icon_Boy.png", kCentre, {305, 85}})->setScaleY(1.1f);
  friendSlot =
      addSprite(friendBubble, {"ChatScreen_prince_popup.png", kCentre, {285, 77}, 0, 0.9f, 0, kInvisible});
  addSprite(chatLayout, {"ChatScreen_back_panel.png", kCentre, {320, 161}});
  addTyping();
  return tab;
}

void Chat_Screen::addTyping() {
  Sprite* pencil = addSprite(chatLayout, {"ChatScreen_Pencil_SP.png", kCentre, {270, 100}, 0, 1.05f});
  const Vec2 dotPlaces[3] = {{40, 5}, {60, 5}, {80, 5}};
  for (int d = 0; d < 3; ++d) {
    // Starts hidden because each dot's loop begins with a wait before its first show.
    Sprite* dot = addSprite(pencil, {"ChatScreen_Dot.png", kCentre, dotPlaces[d], 0, 1, 0, kHidden});
    dot->runAction(devices::stepsForever(kDotLoops[d]));
  }
}

void Chat_Screen::addStatusBar(Sprite* tab) {
  Sprite* statusBar = addSprite(tab, {"ChatScreen_Penal_Black.png", kCentre, {441, 592}});
  statusBar->setOpacity(220);
  addSprite(statusBar, {"ChatScreen_Bettary_3.png", kCentre, {585, 27}})
      ->runAction(devices::stepsForever(kBatteryLoop));
  addSprite(statusBar, {"ChatScreen_Wifi_0.png", kCentre, {95, 27}})
      ->runAction(devices::stepsForever(kWifiLoop));
  clockLabels[0] = addLabel(statusBar, {"11", kClockFont, kClockSize, {323, 30}, {255, 255, 255, 255}, 10});
  clockLabels[1] = addLabel(statusBar, {"00", kClockFont, kClockSize, {377, 30}, {255, 255, 255, 255}, 10});
}

void Chat_Screen::addPalette() {
  paletteHolder = addSprite(
      chatLayout, {"ChatScreen_back_panel.png", kCentre, {805, 150}, 0, 0.725f, 0, kInvisible | kHidden});
  stickerPalette = ScrollView::create();
  stickerPalette->setDirection(ScrollView::Direction::Vertical);
  stickerPalette->setBounceEnabled(false);
  stickerPalette->setScrollBarOpacity(0);
  stickerPalette->setContentSize(kPaletteView);
  stickerPalette->setInnerContainerSize(kPaletteContent);
  stickerPalette->setPosition({20, 3});
  paletteHolder->addChild(stickerPalette, 0);
  for (int i = 0; i < kStickers; ++i) addStickerButton(i);
}

// Builds button i as a transparent touch area with its sticker as a child. Button and sticker both
// carry the tag i: paletteSticker finds the child by it, and it becomes the index of the big
// sticker later on.
void Chat_Screen::addStickerButton(int i) {
  Button* button = Button::create("ChatScreen_Stickers_1.png");
  button->setOpacity(0);
  button->setTag(i);
  button->setPosition(buttonPlace(i));
  button->addTouchEventListener(
      [this](Ref* sender, Button::TouchEventType type) { onScrollViewAction_Hair(sender, type); });
  const devices::PaletteSticker& row = devices::kPaletteStickers[i];
  Vec2 place(98, row.y);
  if (row.figure == Figure::Butterfly) {
    devices::addButterfly(button, place, i);
  } else if (row.figure == Figure::Cake) {
    devices::addCake(button, place, i);
  } else {
    const std::string frameOne = devices::stickerFrame(i + 1, 1);
    // Picture names count stickers from 1, hence i + 1. The name is held in a local string so that
    // the pointer from c_str() stays valid during the call.
    Sprite* sticker = addSprite(button, {frameOne.c_str(), kCentre, place, 0, row.scale});
    sticker->setTag(i);
    sticker->runAction(devices::frameLoop(i + 1, row.lastFrame, row.perFrame, row.leadWait));
  }
  stickerButtons[i] = button;
  stickerPalette->addChild(button, kPaletteZ);
}

// The cast is unchecked, so whatever builds a palette sticker has to leave a Sprite with the
// button's own index as its tag.
Sprite* Chat_Screen::paletteSticker(int index) const {
  return static_cast<Sprite*>(stickerButtons[index]->getChildByTag(index));
}

void Chat_Screen::Call_Current_Time() {
  Platform& platform = Engine::get().platform();
  struct tm now {};
  // If the local time can't be had, the labels keep what they last showed.
  if (!platform.localtime(platform.time(), &now)) return;
  // Twelve-hour form: 15 becomes 3, while 12 stays 12. The colon belongs to the hour's label.
  int hour = now.tm_hour > 12 ? now.tm_hour - 12 : now.tm_hour;
  char text[16];
  std::snprintf(text, sizeof text, "%02d:", hour);
  clockLabels[0]->setString(text);
  std::snprintf(text, sizeof text, "%02d", now.tm_min);
  clockLabels[1]->setString(text);
}

// Each burst names the other as its follow-up, so the two sets of stars take turns for as long as
// the screen is up.
void Chat_Screen::StarAnimation_1() {
  starBurst(
      kStarBursts[0], [this] { StarAnimation_2(); }, "StarAnimation_2");
}

void Chat_Screen::StarAnimation_2() {
  starBurst(
      kStarBursts[1], [this] { StarAnimation_1(); }, "StarAnimation_1");
}

// Handles the home button alone; the stickers answer through their buttons' own listeners.
void Chat_Screen::onTouchesBegan(const std::vector<Touch*>& touches, Event*) {
  if (!firstTouch(touches, &touchPoint)) return;
  if (hits(homeButton, touchPoint)) homeButtonPressed();
}

void Chat_Screen::onScrollViewAction_Hair(Ref* sender, Button::TouchEventType type) {
  // Acts on a completed tap only, so pressing or dragging across the palette sends nothing.
  if (type != Button::TouchEventType::Ended) return;
  auto* button = std::find(std::begin(stickerButtons), std::end(stickerButtons), sender);
  if (button == std::end(stickerButtons)) return;
  // Drops taps made while an answer is due. Without this, a second tap would stop the actions on
  // childSlot, and the pending answer with them.
  if (sendGate != GateOpen) return;
  int i = static_cast<int>(button - std::begin(stickerButtons));
  chatTurn = ChildTurn;
  // Opened again only by Call_Auto_Answer. That call is sure to be scheduled because the opening
  // message has already set firstMessageShown to 1.
  sendGate = GateWaiting;
  Sprite* sticker = paletteSticker(i);
  Call_Chat_Open_Animation(sticker, sticker->getTag());
}

// Posts a copy of the sticker for the side whose turn it is. The new message takes the lower place
// and the other bubble moves to the upper one; each side keeps one message, as its slot is emptied
// first.
void Chat_Screen::Call_Chat_Open_Animation(Sprite* sticker, int index) {
  Sprite* slot = nullptr;
  Vec2 basePlace;
  if (chatTurn == ChildTurn) {
    childSlot->removeAllChildren();
    CallSound("button_general.mp3");
    friendBubble->setPosition(kFriendUpper);
    childBubble->setPosition(kChildLower);
    childBubble->setVisible(true);
    // A pop-in takes its start when it first steps: one still running would hand it its scale
    // of that frame, so the new one replaces it. The answer's pending sound is timed elsewhere.
    childSlot->stopAllActions();
    childSlot->setScale(0);
    // The answer is chained to the pop-in on childSlot, so it comes only if nothing stops that
    // slot's actions in the meantime.
    if (firstMessageShown == 1) {
      childSlot->runAction(Sequence::create(ScaleTo::create(kPopIn, 1), DelayTime::create(kAnswerAfterPopIn),
                                            CallFunc::create([this] { Call_Auto_Answer(); })));
    } else {
      firstMessageShown = 1;
      childSlot->runAction(ScaleTo::create(kPopIn, 1));
    }
    slot = childSlot;
    basePlace = kChildBasePlace;
  } else {
    friendSlot->removeAllChildren();
    friendBubble->setPosition(kFriendLower);
    childBubble->setPosition(kChildUpper);
    friendBubble->setVisible(true);
    // Makes sure the child's message is at full size when the friend's appears.
    childSlot->setScale(1);
    // Timed on the friend's slot: the child's next pop-in replaces what runs on childSlot, and
    // this sound still comes.
    friendSlot->runAction(Sequence::create(DelayTime::create(kPopIn),
                                           CallFunc::create([this] { CallSound("10 - tools selcet.mp3"); })));
    slot = friendSlot;
    basePlace = kFriendBasePlace;
  }
  // A copy of the picture the palette sticker shows now, so it has that frame's size.
  Sprite* messageBase =
      addSprite(slot, {sticker->getFile().c_str(), kCentre, basePlace, 0, 1, 0, kInvisible});
  addBigSticker(messageBase, index);
}

// Puts the large animated sticker on the message. The index is the palette sticker's tag and picks
// the row; picture names use index + 1.
void Chat_Screen::addBigSticker(Sprite* messageBase, int index) {
  const devices::BigSticker& row = devices::kBigStickers[index];
  int number = index + 1;
  if (row.sound) CallSound(row.sound);
  // Every figure but the plain frame loop is built from child sprites, so its own picture is made
  // transparent and serves as a holder.
  bool container = row.figure != Figure::Frames;
  Sprite* bigSticker = addSprite(messageBase, {"ChatScreen_Stickers_1.png", kCentre, row.place, 0, row.scale,
                                               0, container ? kInvisible : 0u});
  switch (row.figure) {
    case Figure::Frames:
      bigSticker->runAction(devices::frameLoop(number, row.lastFrame, row.perFrame));
      break;
    case Figure::Butterfly:
      devices::addButterfly(bigSticker, kFigurePlace, index);
      break;
    case Figure::Cake:
      devices::addCake(bigSticker, kFigurePlace, index);
      break;
    case Figure::Monkey:
      addSprite(bigSticker, {"ChatScreen_Object_14_1.png", kCentre, kFigurePlace})
          ->runAction(devices::frameLoop(number, 10, 0.15f, 0, true));
      break;
    case Figure::Gift: {
      // The container's frames are not seen; from 0.1 s on they give it the size of the
      // sticker's picture, in whose units the gift stands.
      bigSticker->runAction(devices::frameLoop(number, 2, 0.2f, 0.1f));
      Sprite* gift = addSprite(bigSticker, {"ChatScreen_Object_8_1.png", kCentre, kFigurePlace});
      // The wiggle and the delayed sparkles are two separate actions on the gift. The sparkles
      // hang on messageBase, so they do not turn with the gift, and the gift sits below
      // messageBase in the tree, so removing the message takes both away.
      gift->runAction(devices::stepsForever(kGiftWiggle));
      gift->runAction(Sequence::create(DelayTime::create(0.3f), CallFunc::create([this, messageBase] {
                                         CallPartical_Gift(kGiftSparklesPlace, "Gift.plist", messageBase);
                                       })));
      break;
    }
  }
  // Independent of the figure: any row can ask for hearts, which start after 0.2 s and hang on the
  // big sticker itself.
  if (row.hearts) {
    bigSticker->runAction(Sequence::create(DelayTime::create(0.2f), CallFunc::create([this, bigSticker] {
                                             CallPartical_Gift(kHeartsPlace, "Heart_Plist.plist", bigSticker);
                                           })));
  }
}

void Chat_Screen::CallPartical_Gift(Vec2 position, const char* file, Node* parent) {
  particleBurst(parent, position, file, 0, 0.75f, 3.5f);
}

// Runs at the end of the child's pop-in. usedAnswers carries the picks already made from one
// answer to the next, and the remainder brings each random draw into 0..kStickers - 1.
void Chat_Screen::Call_Auto_Answer() {
  int answer =
      noRepeatPick(usedAnswers, kStickers, [](uint32_t draw) { return static_cast<int>(draw % kStickers); });
  // Set before the call below, which would otherwise post the answer in the child's bubble. It
  // stays the friend's turn until the next accepted tap.
  chatTurn = FriendTurn;
  Sprite* sticker = paletteSticker(answer);
  Call_Chat_Open_Animation(sticker, sticker->getTag());
  // Last, so that the next tap is accepted only when the answer is in place.
  sendGate = GateOpen;
}
