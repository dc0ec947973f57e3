/*
 * Sends stickers in the messenger with simulated touches and compares bubbles, gate and sounds at
 * set times. A finger lifted on a palette button shows the child's message and closes the gate;
 * about 0.5 s later the friend's answer appears and opens it again, and the answer's sound follows
 * at 0.85 s. Times count from the last button_general.mp3 in the log, which marks the start of a
 * message of the child's. Since the friend's sticker is a random draw, tests that check which
 * answer came script the draws first.
 */
#include <ctime>
#include <functional>
#include <limits>

#include "devices/Chat_Screen.h"
#include "engine/ParticleSystem.h"
#include "tests/devices/DeviceTest.h"

using namespace engine;

namespace {

using Strings = std::vector<std::string>;

// The messenger on pictures of known sizes: the button's picture is the touch area of a
// palette sticker, and two frames of sticker 1 differ in size so a message's copy shows which
// frame it took.
class Chat_ScreenTest : public DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    addImage("Level_Screen_bg.png", 114, 64);
    addImage("ChatScreen_tab.png", 600, 400);
    addImage("ChatScreen_tab_1.png", 600, 400);
    addImage("Addition_phone.png", 500, 560);
    addImage("ChatScreen_mobile_layout.png", 1000, 600);
    addImage("ChatScreen_Princess_popup.png", 300, 150);
    addImage("ChatScreen_prince_popup.png", 300, 150);
    addImage("ChatScreen_back_panel.png", 640, 200);
    addImage("ChatScreen_Stickers_1.png", 170, 150);
    addImage("ChatScreen_Object_1_1.png", 60, 40);
    addImage("ChatScreen_Object_1_2.png", 80, 50);
    const std::string plist =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<plist version=\"1.0\"><dict><key>maxParticles</key><real>30</real>"
        "<key>duration</key><real>-1</real></dict></plist>\n";
    addAsset("Heart_Plist.plist", plist);
    addAsset("Gift.plist", plist);
  }

  Chat_Screen* openChat() {
    Chat_Screen* chat = ActivityScene::createLayer<Chat_Screen>();
    // ASSERT_NE would return without a value, which a function with a result doesn't allow. So a
    // failure is only recorded here, and the caller gets null.
    EXPECT_NE(chat, nullptr);
    if (chat) runScene(chat);
    return chat;
  }

  static Sprite* paletteSticker(Chat_Screen* chat, int i) {
    return static_cast<Sprite*>(chat->stickerButtons[i]->getChildByTag(i));
  }
  // The message a slot shows: its messageBase, whose child is the large sticker.
  static Sprite* messageIn(Sprite* slot) {
    // Exactly one child counts. An empty slot gives null, and so does a slot where an old message
    // still stands beside the new one, so the tests also notice a message that wasn't taken away.
    return slot->getChildrenCount() == 1 ? static_cast<Sprite*>(slot->getChildren().front().get()) : nullptr;
  }
  // A finger lifted on a palette sticker.
  void send(Chat_Screen* chat, int i) { tapWindow(windowCentre(chat->stickerButtons[i])); }
  // Two fingers on two stickers, pressed in one frame and lifted in the next.
  void sendWithTwoFingers(Chat_Screen* chat, int a, int b) {
    // Each finger needs its own number to stay a separate touch, and both must be down before the
    // frame runs, or the two wouldn't compete for the same send.
    pressWindow(windowCentre(chat->stickerButtons[a]), 1);
    pressWindow(windowCentre(chat->stickerButtons[b]), 2);
    frame();
    releaseWindow(windowCentre(chat->stickerButtons[a]), 1);
    releaseWindow(windowCentre(chat->stickerButtons[b]), 2);
    frame();
  }
  // How near an effect begins to its time: to the frame.
  static constexpr double kToTheFrame = 0.02;
  // The time the last effect of this file began.
  double lastEffect(const std::string& file) const {
    std::vector<double> times = effectTimes(file);
    // Test time starts at 0, so the -1 for an effect that never came can't be mistaken for a real
    // moment.
    return times.empty() ? -1 : times.back();
  }
};

TEST_F(Chat_ScreenTest, TheOpeningMessageIsSticker2OnTheChildsSideWithoutAnAnswer) {
  Chat_Screen* chat = openChat();
  ASSERT_NE(chat, nullptr);
  EXPECT_EQ(events("effect"), (Strings{"button_general.mp3", "SFX_Cut_1.mp3"}));
  EXPECT_EQ(chat->chatTurn, Chat_Screen::ChildTurn);
  EXPECT_EQ(chat->sendGate, Chat_Screen::GateOpen);
  EXPECT_EQ(chat->firstMessageShown, 1);
  EXPECT_TRUE(chat->childBubble->isVisible());
  EXPECT_EQ(chat->childBubble->getPosition(), Vec2(540, 260));
  EXPECT_FALSE(chat->friendBubble->isVisible());
  EXPECT_TRUE(chat->paletteHolder->isVisible());
  Sprite* message = messageIn(chat->childSlot);
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->getPosition(), Vec2(-100, 0));
  EXPECT_EQ(message->getOpacity(), 0);

  advance(0.2);
  EXPECT_GT(chat->childSlot->getScale(), 0.0f);
  EXPECT_LT(chat->childSlot->getScale(), 1.0f);
  // 2.2 s in all is well past the 0.5 s for an answer and the 0.85 s for its sound, so the hidden
  // bubble and the unchanged sound list show that none is coming.
  advance(2);
  EXPECT_EQ(chat->childSlot->getScale(), 1.0f);
  EXPECT_EQ(chat->friendSlot->getScale(), 0.9f);
  EXPECT_FALSE(chat->friendBubble->isVisible());
  EXPECT_TRUE(chat->usedAnswers.empty());
  EXPECT_EQ(events("effect"), (Strings{"button_general.mp3", "SFX_Cut_1.mp3"}));
  EXPECT_TRUE(events("music").empty());
}

TEST_F(Chat_ScreenTest, ThePaletteHoldsItsStickersOnTheGridInAScrollView) {
  Chat_Screen* chat = openChat();
  ScrollView* palette = chat->stickerPalette;
  EXPECT_EQ(palette->getContentSize(), Size(600, 720));
  EXPECT_EQ(palette->getInnerContainerSize(), Size(600, 1520));
  EXPECT_EQ(palette->getDirection(), ScrollView::Direction::Vertical);
  EXPECT_FALSE(palette->isBounceEnabled());
  EXPECT_EQ(palette->getScrollBarOpacity(), 0);
  EXPECT_EQ(palette->getInnerContainerPosition(), palette->firstPosition());
  EXPECT_EQ(palette->getParent(), chat->paletteHolder);
  EXPECT_EQ(palette->getPosition(), Vec2(20, 3));

  struct Place {
    int index;
    Vec2 centre;
  };
  // Rows of three lie 175 apart: index 20 is in row 6, counted from 0, at 1340 - 6 * 175 = 290.
  // The 23 stickers leave two for the last row, which stand at 230 and 410 and not in the columns
  // at 120, 300 and 485.
  for (const Place& p : {Place{0, {120, 1340}}, Place{1, {300, 1340}}, Place{5, {485, 1165}},
                         Place{20, {485, 290}}, Place{21, {230, 115}}, Place{22, {410, 115}}}) {
    SCOPED_TRACE(p.index);
    EXPECT_EQ(chat->stickerButtons[p.index]->getPosition(), p.centre);
  }
  for (int i = 0; i < Chat_Screen::kStickers; ++i) {
    SCOPED_TRACE(i);
    Button* button = chat->stickerButtons[i];
    EXPECT_EQ(button->getParent(), palette->getInnerContainer());
    EXPECT_EQ(button->getLocalZOrder(), 15);
    EXPECT_EQ(button->getTag(), i);
    EXPECT_EQ(button->getOpacity(), 0);
    ASSERT_NE(paletteSticker(chat, i), nullptr);
  }
  // The butterfly and the cake are figures of several sprites; the rest one looping sprite.
  EXPECT_EQ(paletteSticker(chat, 2)->getChildrenCount(), 3u);
  EXPECT_EQ(paletteSticker(chat, 2)->getOpacity(), 0);
  EXPECT_EQ(paletteSticker(chat, 11)->getChildrenCount(), 3u);
  EXPECT_EQ(paletteSticker(chat, 8)->getScale(), 0.335f);
  EXPECT_EQ(paletteSticker(chat, 10)->getPosition(), Vec2(98, 70));
  EXPECT_EQ(paletteSticker(chat, 0)->getPosition(), Vec2(98, 56));
}

TEST_F(Chat_ScreenTest, PaletteLoopsStartWithFrame2AndRunForever) {
  Chat_Screen* chat = openChat();
  Sprite* first = paletteSticker(chat, 0);
  // Made showing frame 1; the loop shows frame 2 from its first step.
  EXPECT_EQ(first->getFile(), "ChatScreen_Object_1_1.png");
  frame();
  EXPECT_EQ(first->getFile(), "ChatScreen_Object_1_2.png");
  // Each picture stays for 0.15 s, so a pass takes 0.3 s. 60.01 s is 200 whole passes and 0.01 s,
  // so frame 2 shows there only if no delay has piled up.
  advanceTo(0.16);
  EXPECT_EQ(first->getFile(), "ChatScreen_Object_1_1.png");
  advanceTo(60.01);
  EXPECT_EQ(first->getFile(), "ChatScreen_Object_1_2.png");
  // Sticker 8 waits 0.1 s before each pass.
  Sprite* eighth = paletteSticker(chat, 7);
  advanceTo(60.05);
  EXPECT_EQ(eighth->getFile(), "ChatScreen_Object_8_1.png");
}

TEST_F(Chat_ScreenTest, AnExchangeRunsOnTheTimesOfItsTable) {
  Chat_Screen* chat = openChat();
  advance(1);
  clearLog();
  scriptArc4({5});  // the friend answers with sticker 6
  send(chat, 3);    // sticker 4, with hearts
  double t0 = lastEffect("button_general.mp3");
  ASSERT_GE(t0, 0);
  EXPECT_EQ(chat->sendGate, Chat_Screen::GateWaiting);
  EXPECT_EQ(chat->chatTurn, Chat_Screen::ChildTurn);
  // The bubble of the side whose turn it is stands at height 260 and the other at 470. The answer
  // swaps the two heights.
  EXPECT_EQ(chat->childBubble->getPosition(), Vec2(540, 260));
  EXPECT_EQ(chat->friendBubble->getPosition(), Vec2(230, 470));
  EXPECT_EQ(chat->childSlot->getScale(), 0.0f);

  advanceTo(t0 + 0.45);
  EXPECT_EQ(chat->childSlot->getScale(), 1.0f);
  Sprite* big = static_cast<Sprite*>(messageIn(chat->childSlot)->getChildren().front().get());
  EXPECT_EQ(big->getChildrenCount(), 1u);  // the hearts, after 0.2 s
  EXPECT_NE(dynamic_cast<ParticleSystem*>(big->getChildren().front().get()), nullptr);
  EXPECT_FALSE(chat->friendBubble->isVisible());

  advanceTo(t0 + 0.9);
  EXPECT_EQ(chat->sendGate, Chat_Screen::GateOpen);
  EXPECT_EQ(chat->chatTurn, Chat_Screen::FriendTurn);
  EXPECT_TRUE(chat->friendBubble->isVisible());
  EXPECT_EQ(chat->friendBubble->getPosition(), Vec2(230, 260));
  EXPECT_EQ(chat->childBubble->getPosition(), Vec2(540, 470));
  EXPECT_EQ(chat->friendSlot->getScale(), 0.9f);
  EXPECT_EQ(chat->usedAnswers, std::vector<int>{5});
  ASSERT_NE(messageIn(chat->friendSlot), nullptr);
  EXPECT_EQ(messageIn(chat->friendSlot)->getPosition(), Vec2(0, 0));

  expectTimes(effectTimes("Chat_Heart_kiss.mp3"), {t0}, kToTheFrame);
  expectTimes(effectTimes("Quorbel_Sfx5.mp3"), {t0 + 0.5}, kToTheFrame);
  expectTimes(effectTimes("10 - tools selcet.mp3"), {t0 + 0.85}, kToTheFrame);
  EXPECT_EQ(events("effect"), (Strings{"button_general.mp3", "Chat_Heart_kiss.mp3", "Quorbel_Sfx5.mp3",
                                       "10 - tools selcet.mp3"}));

  // The hearts go 3.5 s after they came.
  advanceTo(t0 + 0.2 + 3.45);
  // The hearts come at 0.2 s and last 3.5 s, so they end at 3.7 s, between the checks at 3.65 and
  // 3.8 s. No other sticker is sent meanwhile, so big still points to the sprite on show.
  EXPECT_EQ(big->getChildrenCount(), 1u);
  advanceTo(t0 + 0.2 + 3.6);
  EXPECT_EQ(big->getChildrenCount(), 0u);
}

TEST_F(Chat_ScreenTest, AMessageCopiesTheFrameTheStickerShowsAtThatMoment) {
  Chat_Screen* chat = openChat();
  // Sticker 1 shows frame 2 for the first 0.15 s of each 0.3 s pass, then frame 1; the second
  // send comes after the first one's answer.
  Strings copied;
  // 2.1 s is the start of the eighth 0.3 s pass, where frame 2 shows; 3.15 s is 0.15 s into the
  // eleventh, where frame 1 takes over. It also lies past the first answer, before which the gate
  // would refuse the send.
  for (double at : {2.1, 3.15}) {
    advanceTo(at);
    send(chat, 0);
    Sprite* message = messageIn(chat->childSlot);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->getFile(), paletteSticker(chat, 0)->getFile());
    EXPECT_EQ(message->getContentSize(), paletteSticker(chat, 0)->getContentSize());
    copied.push_back(message->getFile());
  }
  EXPECT_EQ(copied, (Strings{"ChatScreen_Object_1_2.png", "ChatScreen_Object_1_1.png"}));
}

TEST_F(Chat_ScreenTest, ThePaletteIsClosedUntilTheAnswerAndTwoFingersSendOnce) {
  Chat_Screen* chat = openChat();
  advance(1);
  clearLog();
  scriptArc4({0, 1});
  // Both fingers lift in the same frame, but the send of index 4 closes the gate before index 6
  // gets its turn, so only one pair of sounds is heard.
  sendWithTwoFingers(chat, 4, 6);
  EXPECT_EQ(events("effect"), (Strings{"button_general.mp3", "Eating Chips.mp3"}));
  // A press while the answer is pending does nothing.
  advance(0.2);
  send(chat, 9);
  EXPECT_EQ(events("effect"), (Strings{"button_general.mp3", "Eating Chips.mp3"}));
  EXPECT_EQ(chat->sendGate, Chat_Screen::GateWaiting);
  advance(0.4);
  EXPECT_EQ(chat->sendGate, Chat_Screen::GateOpen);
  // A callback from anything but a palette button is ignored.
  Sprite* stranger = Sprite::create("ChatScreen_Stickers_1.png");
  // A send would set the gate to waiting, so an open gate after these direct calls shows that they
  // were ignored.
  chat->onScrollViewAction_Hair(stranger, Button::TouchEventType::Ended);
  EXPECT_EQ(chat->sendGate, Chat_Screen::GateOpen);
  // Only a lifted finger sends.
  for (auto type :
       {Button::TouchEventType::Began, Button::TouchEventType::Moved, Button::TouchEventType::Cancelled})
    chat->onScrollViewAction_Hair(chat->stickerButtons[9], type);
  EXPECT_EQ(chat->sendGate, Chat_Screen::GateOpen);
}

TEST_F(Chat_ScreenTest, ASendDuringTheAnswersSoundLeavesThatSoundToCome) {
  Chat_Screen* chat = openChat();
  advance(1);
  clearLog();
  scriptArc4({0, 1});
  send(chat, 5);
  double t0 = lastEffect("button_general.mp3");
  // At 0.6 s the answer has opened the gate, but its sound, due at 0.85 s, is still to come. A
  // second send in this gap must not cancel it.
  advanceTo(t0 + 0.6);
  send(chat, 6);
  double t1 = lastEffect("button_general.mp3");
  ASSERT_GT(t1, t0);
  advanceTo(t1 + 1.0);
  expectTimes(effectTimes("10 - tools selcet.mp3"), {t0 + 0.85, t1 + 0.85}, kToTheFrame);
  EXPECT_EQ(chat->usedAnswers, (std::vector<int>{0, 1}));
  EXPECT_EQ(chat->childSlot->getScale(), 1.0f);
}

// Whatever still runs on childSlot from the message before, the child's message grows from
// nothing on the same curve.
TEST_F(Chat_ScreenTest, EveryChildsMessageGrowsFromNothingInItsOwnTime) {
  // A send, then on to 0.1 s after its answer, whose sound is due at 0.85 s.
  auto untilTheAnswersSound = [&](Chat_Screen* chat) {
    send(chat, 5);
    advanceTo(lastEffect("button_general.mp3") + 0.6);
  };
  struct Case {
    const char* name;
    std::function<void(Chat_Screen*)> sendDuring;
    size_t messages;  // the opening included
  };
  const Case cases[] = {
      {"while the opening message grows",
       [&](Chat_Screen* chat) {
         advanceTo(0.1);
         send(chat, 4);
       },
       2},
      {"while the answer's sound is still to come",
       [&](Chat_Screen* chat) {
         untilTheAnswersSound(chat);
         send(chat, 6);
       },
       3},
      {"with two fingers while the answer's sound is still to come",
       [&](Chat_Screen* chat) {
         untilTheAnswersSound(chat);
         sendWithTwoFingers(chat, 4, 6);
       },
       3},
  };
  struct Sample {
    double after, scale;
  };
  // The growth is even over 0.35 s: 0.05 / 0.35 = 1/7 and 0.15 / 0.35 = 3/7. The sample at 0.45 s
  // shows that the scale then stays at 1.
  const Sample grow[] = {{0, 0}, {0.05, 1 / 7.0}, {0.15, 3 / 7.0}, {0.25, 5 / 7.0}, {0.35, 1}, {0.45, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restartClean();
    Chat_Screen* chat = openChat();
    scriptArc4({0, 1});
    c.sendDuring(chat);
    double sent = lastEffect("button_general.mp3");
    ASSERT_GT(sent, 0);
    for (const Sample& s : grow) {
      SCOPED_TRACE(testing::Message() << s.after << " s after the send");
      advanceTo(sent + s.after);
      EXPECT_NEAR(chat->childSlot->getScale(), s.scale, 0.005);
    }
    EXPECT_EQ(effectTimes("button_general.mp3").size(), c.messages);
    // Each send but the opening still gets its answer and the answer its sound.
    advanceTo(sent + 0.9);
    // By 0.9 s the last answer, at 0.5 s, and its sound, at 0.85 s, have both come. The opening
    // has no answer, hence one less than the messages.
    EXPECT_EQ(chat->usedAnswers.size(), c.messages - 1);
    EXPECT_EQ(effectTimes("10 - tools selcet.mp3").size(), c.messages - 1);
  }
}

TEST_F(Chat_ScreenTest, ParticlesGoWithTheMessageTheyBelongTo) {
  Chat_Screen* chat = openChat();
  advance(1);
  auto particles = [&] {
    return findAll([](Node* n) { return dynamic_cast<ParticleSystem*>(n) != nullptr; }, chat->childSlot)
        .size();
  };
  scriptArc4({0, 1});
  send(chat, 7);  // the gift: its sparkles after 0.3 s, in the message
  double t0 = lastEffect("button_general.mp3");
  advanceTo(t0 + 0.35);
  EXPECT_EQ(particles(), 1u);
  Node* sparkles =
      findAll([](Node* n) { return dynamic_cast<ParticleSystem*>(n) != nullptr; }, chat->childSlot)[0];
  // The gift's particles hang on the message itself, unlike the hearts, which hang on the large
  // sticker inside it. Both lie under the message, so they go when it is replaced.
  EXPECT_EQ(sparkles->getParent(), messageIn(chat->childSlot));
  EXPECT_EQ(sparkles->getPosition(), Vec2(286, 105));
  EXPECT_EQ(sparkles->getScale(), 0.75f);
  advanceTo(t0 + 0.6);
  send(chat, 0);
  EXPECT_EQ(particles(), 0u);
}

TEST_F(Chat_ScreenTest, ADragOfThePaletteScrollsAndSendsNothing) {
  Chat_Screen* chat = openChat();
  advance(1);
  clearLog();
  Vec2 start = windowCentre(chat->stickerButtons[1]);
  Vec2 before = chat->stickerPalette->getInnerContainerPosition();
  pressWindow(start, 1);
  frame();
  for (int step = 1; step <= 10; ++step) {
    // The 80 are covered in ten steps of 8, each with its own frame, so that the palette sees a
    // moving finger and not a press and a release in two places.
    moveWindow({start.x, start.y + 8.0f * static_cast<float>(step)}, 1);
    frame();
  }
  releaseWindow({start.x, start.y + 80}, 1);
  frame();
  EXPECT_GT(chat->stickerPalette->getInnerContainerPosition().y, before.y);
  EXPECT_EQ(chat->sendGate, Chat_Screen::GateOpen);
  EXPECT_TRUE(events("effect").empty());
}

TEST_F(Chat_ScreenTest, AnswersComeInBlocksOf23) {
  Chat_Screen* chat = openChat();
  std::vector<uint32_t> draws;
  for (int i = 0; i < 23; ++i) {
    // 7 and 23 share no divisor, so i * 7 % 23 gives each index from 0 to 22 once: 0, 7, 14, 21, 5
    // and so on. A 0 that is already in the list is passed over, so the second answer skips a 0
    // and takes 7.
    draws.push_back(static_cast<uint32_t>(i * 7 % 23));
    draws.push_back(0);  // a repeat, drawn again (except for the first)
  }
  draws.push_back(23 * 4);  // the 24th answer: sticker index 0 again
  scriptArc4(draws);
  std::vector<int> answers;
  for (int n = 0; n < 24; ++n) {
    chat->Call_Auto_Answer();
    answers.push_back(chat->usedAnswers.back());
  }
  std::vector<int> block(answers.begin(), answers.begin() + 23);
  std::sort(block.begin(), block.end());
  for (int i = 0; i < 23; ++i) EXPECT_EQ(block[static_cast<size_t>(i)], i);
  // Once all 23 are used the list starts again, so index 0 may come a second time: 92 % 23 is 0.
  // The list then holds this one answer.
  EXPECT_EQ(answers[23], 0);
  EXPECT_EQ(chat->usedAnswers, std::vector<int>{0});
}

TEST_F(Chat_ScreenTest, TheClockShowsTwelveHourTimeWithoutAmOrPm) {
  struct Case {
    int hour, minute;
    const char* hourText;
    const char* minuteText;
  };
  const Case cases[] = {{0, 5, "00:", "05"},
                        {12, 30, "12:", "30"},
                        {13, 5, "01:", "05"},
                        {23, 59, "11:", "59"},
                        {9, 0, "09:", "00"}};
  Chat_Screen* chat = openChat();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hourText);
    // 1700000000 is 22:13:20 UTC, so taking off 22 h, 13 min and 20 s gives midnight, to which the
    // case's own time is added. Only hours above 12 lose 12: 13 becomes 01, while 0 stays 00 and
    // 12 stays 12.
    eng().platform().setTime(1700000000 - 22 * 3600 - 13 * 60 - 20 + c.hour * 3600 + c.minute * 60);
    chat->Call_Current_Time();
    EXPECT_EQ(chat->clockLabels[0]->getString(), c.hourText);
    EXPECT_EQ(chat->clockLabels[1]->getString(), c.minuteText);
  }
}

TEST_F(Chat_ScreenTest, TheClockIsReadAtSetupAndEvery99Hundredths) {
  eng().platform().setTime(1700000000);  // 22:13 UTC
  Chat_Screen* chat = openChat();
  EXPECT_EQ(chat->clockLabels[0]->getString(), "10:");
  EXPECT_EQ(chat->clockLabels[1]->getString(), "13");
  // The new time shows only when the timer reads it: advance(1.0) takes in one 0.99 s round, and
  // the minutes go from 13 to 14.
  eng().platform().setTime(1700000000 + 60);
  advance(1.0);
  EXPECT_EQ(chat->clockLabels[1]->getString(), "14");
  // A time that cannot be read leaves the labels as they are.
  eng().platform().setTime(std::numeric_limits<time_t>::max());
  advance(1.0);
  EXPECT_EQ(chat->clockLabels[0]->getString(), "10:");
  EXPECT_EQ(chat->clockLabels[1]->getString(), "14");
}

TEST_F(Chat_ScreenTest, StarsComeEverySecondAndGoSoAnHourHoldsNoMoreThanAMinute) {
  Chat_Screen* chat = openChat();
  auto stars = [&] { return findSprites("Star_1.png").size(); };
  EXPECT_EQ(stars(), 0u);
  advanceTo(1.01);
  EXPECT_EQ(stars(), 5u);
  advanceTo(2.01);
  EXPECT_EQ(stars(), 10u);
  advanceTo(60);
  // Five stars come each second, so without removal 3600 s would leave some 18000. An equal node
  // count at 60 and 3600 s means that as many go as come.
  size_t minute = nodeCount();
  advanceTo(3600);
  EXPECT_EQ(nodeCount(), minute);
  EXPECT_EQ(chat->getParent(), running());
}

// The way back itself goes through the Java side: the host suite's visit takes it.
TEST_F(Chat_ScreenTest, TheHomeButtonAndTheBackKeyLeaveAtOnceEvenMidMessage) {
  for (bool byKey : {false, true}) {
    SCOPED_TRACE(byKey ? "back key" : "home button");
    restartClean();
    Chat_Screen* chat = openChat();
    advance(1);
    // The answer is due 0.5 s after this send, so the scene is left with the gate still closed and
    // the answer pending.
    send(chat, 2);
    clearLog();
    if (byKey)
      backKey();
    else
      tapNode(chat->homeButton);
    EXPECT_EQ(events("effects"), Strings{"stop"});
    EXPECT_EQ(events("effect"), byKey ? Strings{} : Strings{"next.mp3"});
  }
}

}  // namespace
