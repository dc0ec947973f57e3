/*
 * Opens the animal scene on a chosen animal by scripting its random draw, then presses keys, taps
 * and moves the test clock to check nodes and sounds. Expected times count from the start that
 * pressKeyOf returns, or from now() at entry, and many checks stand just before or just after an
 * expected change. The tables share one index, the animal number minus 1, while parts count from
 * 1. Where a test expects an exact list of sounds, it clears the log first so that earlier ones
 * don't mix in.
 */
#include "devices/AnimalRigs.h"
#include "devices/Animal_Sound_Learn.h"
#include "tests/devices/DeviceTest.h"

using engine::Color3B;
using engine::Sprite;
using engine::Vec2;
using Strings = std::vector<std::string>;

namespace {

// The three tables run in step, so index n - 1 gives one animal in each: for n = 5
// animal_7_full.png, dog.mp3 and Latest_Voice_dog.mp3. The number in the picture's name isn't the
// animal's number, so the order here must not be sorted by it.
const char* const kBodies[] = {"animal_3_full.png",  "animal_11_full.png", "animal_5_full.png",
                               "animal_6_full.png",  "animal_7_full.png",  "animal_8_full.png",
                               "animal_10_full.png", "animal_4_full.png",  "animal_2_full.png"};
const char* const kCries[] = {"cow.mp3",  "Latest_elephant.wav", "cat.mp3",   "pig.mp3", "dog.mp3",
                              "lion.mp3", "horse.mp3",           "panda.mp3", "bear.mp3"};
const char* const kNames[] = {"Latest_Voice_cow.mp3",   "Latest_Voice_elephant.mp3", "Latest_Voice_cat.mp3",
                              "pig_Voice.mp3",          "Latest_Voice_dog.mp3",      "Latest_Voice_lion.mp3",
                              "Latest_Voice_horse.mp3", "panda_Voice.mp3",           "bear_Voice.mp3"};

class Animal_Sound_LearnTest : public DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    for (const char* body : kBodies) addImage(body, 400, 300);
  }
  // The scene with animal n drawn on entry (arc4random % 9 + 1).
  Animal_Sound_Learn* openWith(int n) {
    // Undoes the scene's draw: for n = 5 this scripts 13, and 13 % 9 + 1 is 5 again. The added 9
    // keeps the value above 8, so the remainder really matters.
    scriptArc4({static_cast<uint32_t>(n - 1 + 9)});
    return open<Animal_Sound_Learn>();
  }
  static Sprite* part(Animal_Sound_Learn* scene, int k) { return scene->animalParts[k - 1]; }
};

TEST_F(Animal_Sound_LearnTest, TheBoardHoldsThePanelTheLaptopAndNineKeysWithoutTwins) {
  // The second window is 1.5 times as wide and 2 times as high as the first, so a position that
  // used one factor for both axes would fail.
  for (engine::Size size : {engine::Size(1136, 640), engine::Size(1704, 1280)}) {
    SCOPED_TRACE(testing::Message() << "window " << size);
    restartClean(size);
    Animal_Sound_Learn* scene = openWith(5);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(filesOf(scene), (Strings{"BG_Playarea.png", "Main_Screen_tabler.png", "Animal_Deiplay.png",
                                       "Laptop.png", "Level_Screennext_button.png"}));
    Sprite* panel = static_cast<Sprite*>(scene->getChildren()[2].get());
    EXPECT_EQ(panel->getPosition(),
              Vec2(568 * scene->designScale.x, 320 * scene->designScale.y + 130 * scene->minScale));
    EXPECT_EQ(panel->getScale(), scene->minScale);
    EXPECT_EQ(scene->deviceFrame->getPosition(),
              Vec2(568 * scene->designScale.x, 320 * scene->designScale.y));
    EXPECT_EQ(scene->deviceFrame->getOpacity(), 0);
    EXPECT_EQ(scene->deviceFrame->getScale(), scene->minScale);
    EXPECT_EQ(scene->displaySprite->getParent(), scene->deviceFrame);
    EXPECT_EQ(scene->displaySprite->getLocalZOrder(), 100);
    expectLaptopKeys(scene, "Animal_icon_%d.png");
    for (int k = 1; k <= 9; ++k) {
      EXPECT_EQ(scene->keyIcons[k - 1]->getChildrenCount(), 0u);
      EXPECT_EQ(scene->iconTwin[k - 1], nullptr);
    }
  }
}

TEST_F(Animal_Sound_LearnTest, EntryDrawsTheFirstAnimalAndAlwaysStopsTheMusic) {
  for (bool bgSound : {true, false}) {
    SCOPED_TRACE(testing::Message() << "BG_Sound " << bgSound);
    restartClean();
    settings().setBool("BG_Sound", bgSound);
    eng().audio().playBackgroundMusic("BGSound_Drizzet.mp3", true);
    clearLog();
    // 13 % 9 + 1: the dog.
    scriptArc4({13});
    Animal_Sound_Learn* scene = open<Animal_Sound_Learn>();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->currentAnimal, 5);
    EXPECT_EQ(scene->displaySprite->getFile(), "animal_7_full.png");
    EXPECT_EQ(events("music"), Strings{"stop"});
    EXPECT_FALSE(eng().audio().isBackgroundMusicPlaying());
    // The cry, then the music stops.
    std::vector<std::string> order;
    // events() shows one kind of sound at a time, so the order between effects and music has to
    // come from the raw lines. Each is cut after its first space, and what stands before that
    // isn't compared.
    for (const std::string& line : lines())
      if (line.find("effect") != std::string::npos || line.find("music") != std::string::npos)
        order.push_back(line.substr(line.find(' ') + 1));
    EXPECT_EQ(order, (Strings{"effects stop", "effect dog.mp3", "music stop"}));
  }
}

TEST_F(Animal_Sound_LearnTest, EveryAnimalIsBuiltFromItsTableOnItsBody) {
  const int partCounts[] = {12, 16, 7, 13, 6, 9, 9, 9, 6};
  const float restScales[] = {0.8f, 0.8f, 0.8f, 0.9f, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f};
  const Vec2 points[] = {{420, 325}, {420, 320}, {420, 320}, {420, 325}, {420, 320},
                         {420, 325}, {420, 320}, {420, 325}, {420, 320}};
  // Starting with animal 9 leaves the body black before key 1 brings the cow. Opened on the cow,
  // the body would be white and the colour check would fail for n = 1.
  Animal_Sound_Learn* scene = openWith(9);
  for (int n = 1; n <= 9; ++n) {
    SCOPED_TRACE(testing::Message() << "animal " << n);
    clearLog();
    Vec2 key = designCentre(scene->keyIcons[n - 1]);
    press(key);
    frame();
    EXPECT_EQ(events("effect"), Strings{kCries[n - 1]});
    EXPECT_EQ(scene->currentAnimal, n);
    Sprite* body = scene->displaySprite;
    EXPECT_EQ(body->getFile(), kBodies[n - 1]);
    EXPECT_EQ(body->getOpacity(), 0);
    EXPECT_EQ(body->getAnchorPoint(), Vec2(0.5f, 0));
    EXPECT_EQ(body->getPosition(), points[n - 1]);
    // The cow keeps the tint the body had: black from the animal before.
    EXPECT_EQ(body->getColor(), Color3B::BLACK);

    // Part by part as the table gives it: its parent, place, anchor, look and loops.
    const devices::AnimalRow& row = devices::animalRow(n);
    ASSERT_EQ(row.partCount, partCounts[n - 1]);
    ASSERT_EQ(scene->animalParts.size(), static_cast<size_t>(row.partCount));
    size_t onBody = 0;
    for (int k = 1; k <= row.partCount; ++k) {
      SCOPED_TRACE(testing::Message() << "part " << k);
      const devices::AnimalPart& spec = row.parts[k - 1];
      Sprite* p = part(scene, k);
      // A part hangs on the body or on a part with a lower number, so its parent comes earlier in
      // the table. For part 1 that leaves the body alone.
      ASSERT_LT(spec.on, k);
      EXPECT_EQ(p->getParent(), spec.on == devices::kOnBody ? body : part(scene, spec.on));
      if (spec.on == devices::kOnBody) ++onBody;
      EXPECT_EQ(p->getPosition(), spec.sprite.position);
      EXPECT_EQ(p->getAnchorPoint(), spec.sprite.anchor);
      EXPECT_EQ(p->getOpacity(), spec.sprite.look & frame::kInvisible ? 0 : 255);
      EXPECT_EQ(p->getScale(), spec.sprite.scale);
      size_t loops = (spec.loop ? 1 : 0) + (spec.nameCall ? 1 : 0);
      // The horse's first step already moves one of its legs.
      if (n != devices::kHorse) {
        EXPECT_EQ(p->getNumberOfRunningActions(), loops);
      }
    }
    EXPECT_EQ(body->getChildrenCount(), onBody);
    release(key);
    // At 0.45 s the pop-in is over and the breathing is still in its pause, so this is the rest
    // scale: 0.9 for the pig, 0.8 for the others.
    advance(0.45);
    EXPECT_FLOAT_EQ(body->getScale(), restScales[n - 1]);
  }
  // Spot checks against the description.
  pressKeyOf(scene, 4);
  // The loop above compares the scene with the rig table itself, so a wrong entry there could pass
  // it. These values are written out to catch that for the pig and the elephant.
  EXPECT_EQ(part(scene, 9)->getFile(), "animal_6_part_12.png");
  EXPECT_EQ(part(scene, 9)->getScale(), 0.815f);
  EXPECT_EQ(part(scene, 4)->getOpacity(), 0);
  EXPECT_EQ(part(scene, 7)->getParent(), part(scene, 4));
  EXPECT_EQ(part(scene, 7)->getFile(), part(scene, 4)->getFile());
  pressKeyOf(scene, 2);
  EXPECT_EQ(part(scene, 16)->getFile(), "animal_11_part_15.png");
  EXPECT_FALSE(part(scene, 16)->isVisible());
  EXPECT_EQ(part(scene, 15)->getAnchorPoint(), Vec2(0.7f, 0.55f));
}

TEST_F(Animal_Sound_LearnTest, TheCowBodyKeepsTheTintItHad) {
  // A fresh body is white. The cat turns it black and the cow sets no colour of its own, so the
  // cow's look depends on which animal came before it.
  Animal_Sound_Learn* scene = openWith(1);
  EXPECT_EQ(scene->displaySprite->getColor(), Color3B::WHITE);
  pressKeyOf(scene, 3);
  EXPECT_EQ(scene->displaySprite->getColor(), Color3B::BLACK);
}

TEST_F(Animal_Sound_LearnTest, EachAnimalSaysItsNameOnItsOwnCycle) {
  struct Timing {
    double first, cycle;
  };
  const Timing timings[] = {{3.5, 5.9},   {4.6, 6.85},  {3.85, 6.35}, {3.85, 6.35}, {3.85, 6.35},
                            {3.85, 5.95}, {7.36, 8.37}, {4.85, 7.35}, {3.85, 6.25}};
  Animal_Sound_Learn* scene = openWith(1);
  for (int n = 1; n <= 9; ++n) {
    SCOPED_TRACE(testing::Message() << "animal " << n);
    double start = pressKeyOf(scene, n);
    const Timing& t = timings[n - 1];
    // Stops 0.1 s short of the third call, so exactly two must have come. The cow calls at 3.5 and
    // 9.4 s, and 3.5 + 2 * 5.9 - 0.1 = 15.2 s lies just before 15.3 s.
    advanceTo(start + t.first + 2 * t.cycle - 0.1);
    std::vector<double> said = effectTimes(kNames[n - 1], start);
    ASSERT_EQ(said.size(), 2u);
    EXPECT_NEAR(said[0], t.first, 0.02);
    EXPECT_NEAR(said[1], t.first + t.cycle, 0.02);
    clearLog();
  }
}

TEST_F(Animal_Sound_LearnTest, TheAnimalPopsInThenBreathesFromItsRestScale) {
  struct Case {
    int n;
    float s;
  };
  for (const Case& c : {Case{1, 0.8f}, Case{4, 0.9f}}) {
    SCOPED_TRACE(testing::Message() << "animal " << c.n);
    restartClean();
    for (const char* body : kBodies) addImage(body, 400, 300);
    Animal_Sound_Learn* scene = openWith(c.n);
    Sprite* body = scene->displaySprite;
    double start = now();
    EXPECT_EQ(body->getScale(), 0);
    advanceTo(start + 0.35);
    EXPECT_FLOAT_EQ(body->getScale(), c.s);
    // Breathing from 0.4 s: 1.5 s at rest, then down by 2.5 % of the height and back.
    advanceTo(start + 1.85);
    EXPECT_FLOAT_EQ(body->getScaleX(), c.s);
    EXPECT_FLOAT_EQ(body->getScaleY(), c.s);
    advanceTo(start + 3.4);
    EXPECT_FLOAT_EQ(body->getScaleX(), c.s);
    // The lowest point comes at 0.4 + 1.5 + 1.5 = 3.4 s: the cow's height scale is then 0.8 *
    // 0.975 = 0.78 while its width stays at 0.8. The anchor on the bottom edge keeps the feet in
    // place.
    EXPECT_NEAR(body->getScaleY(), 0.975f * c.s, 1e-4);
    advanceTo(start + 4.9);
    EXPECT_NEAR(body->getScaleY(), c.s, 1e-4);
    EXPECT_EQ(body->getPosition(), devices::animalRow(c.n).displayPoint);
  }
}

TEST_F(Animal_Sound_LearnTest, ABreathingCallOfAnEarlierAnimalStillComesWithinItsTime) {
  Animal_Sound_Learn* scene = openWith(1);
  advance(1);
  double first = pressKeyOf(scene, 1);
  advanceTo(first + 0.2);
  // The pig comes 0.2 s after the cow, so the cow's call, due 0.4 s after its own press, falls in
  // the middle of the pig's pop-in. The pig's own call follows at second + 0.4.
  double second = pressKeyOf(scene, 4);
  // The cow's call at 0.4 s stops the pig's pop-in and sets the cow's scale.
  advanceTo(first + 0.4);
  EXPECT_FLOAT_EQ(scene->displaySprite->getScale(), 0.8f);
  advanceTo(second + 0.3);
  EXPECT_FLOAT_EQ(scene->displaySprite->getScale(), 0.8f);
  advanceTo(second + 0.4);
  EXPECT_FLOAT_EQ(scene->displaySprite->getScale(), 0.9f);
  EXPECT_EQ(scene->currentAnimal, 4);
}

TEST_F(Animal_Sound_LearnTest, ATapOnTheBodySaysTheNameAndOnlyTheBodysBoxCounts) {
  Animal_Sound_Learn* scene = openWith(5);
  // During the pop-in the box is the growing body's: a tap near its full-size edge misses.
  advance(0.1);
  // Read once, while the body is still growing. It may grow on during the taps, so the miss is
  // aimed far outside, at 2.5 times this box's height.
  engine::Rect box = windowBox(scene->displaySprite);
  clearLog();
  tapWindow({box.origin.x + box.size.width / 2, box.origin.y + box.size.height * 0.5f});
  EXPECT_EQ(events("effect"), Strings{"Latest_Voice_dog.mp3"});
  EXPECT_EQ(events("effects"), Strings{"stop"});
  clearLog();
  tapWindow({box.origin.x + box.size.width / 2, box.origin.y + box.size.height * 2.5f});
  EXPECT_TRUE(events("effect").empty());

  advance(1);
  box = windowBox(scene->displaySprite);
  clearLog();
  tapWindow({box.origin.x + box.size.width / 2, box.origin.y + box.size.height * 0.9f});
  EXPECT_EQ(events("effect"), Strings{"Latest_Voice_dog.mp3"});
  // A part that sticks out above the body is no target.
  clearLog();
  Sprite* head = part(scene, 5);
  head->setPosition(200, 300 + 60);
  tapNode(head);
  EXPECT_TRUE(events("effect").empty());
  // Nothing moves for a tap, and the name loop keeps its own time.
  EXPECT_EQ(effectTimes("Latest_Voice_dog.mp3").size(), 0u);
}

TEST_F(Animal_Sound_LearnTest, TheHomeButtonStopsEffectsSilentlyAndNeverCountsAsATapOnTheAnimal) {
  Animal_Sound_Learn* scene = openWith(3);
  advance(1);
  clearLog();
  tapNode(scene->homeButton);
  EXPECT_EQ(events("effects"), Strings{"stop"});
  EXPECT_TRUE(events("effect").empty());

  // With the animal and key 6 under the home button, the key is still pressed and the animal
  // says nothing.
  Vec2 home = scene->deviceFrame->convertToNodeSpace(windowCentre(scene->homeButton));
  // The body's anchor is the middle of its bottom edge, so setting it 20 below the button's centre
  // puts the tap point inside the body's box, not on its edge.
  scene->displaySprite->setPosition(home - Vec2(0, 20));
  scene->keyIcons[5]->setPosition(home);
  clearLog();
  tapNode(scene->homeButton);
  EXPECT_EQ(events("effect"), Strings{"lion.mp3"});
  EXPECT_EQ(scene->currentAnimal, 6);
}

TEST_F(Animal_Sound_LearnTest, AKeyPressReplacesTheAnimalAtOnceAndNothingOfTheOldOneGoesOn) {
  Animal_Sound_Learn* scene = openWith(1);
  Sprite* oldHead = part(scene, 8);
  // Keeps the sprite alive after the scene drops it, so that its state can still be read. The
  // matching release must follow the last use of the pointer.
  oldHead->retain();
  advance(3.3);
  // Pressed again during its cry: the same animal, rebuilt from scratch.
  clearLog();
  double start = pressKeyOf(scene, 1);
  EXPECT_EQ(events("effect"), Strings{"cow.mp3"});
  EXPECT_EQ(oldHead->getParent(), nullptr);
  EXPECT_FALSE(oldHead->isVisible());
  EXPECT_EQ(oldHead->getNumberOfRunningActions(), 0u);
  oldHead->release();
  EXPECT_LT(scene->displaySprite->getScale(), 0.1f);
  // The first cow's name was due 3.5 s after entry, only about 0.2 s after this press. Silence
  // until 3.4 s and one call by 3.6 s show that the old loop ended and a new one began.
  advanceTo(start + 3.4);
  EXPECT_TRUE(effectTimes("Latest_Voice_cow.mp3").empty());
  advanceTo(start + 3.6);
  EXPECT_EQ(effectTimes("Latest_Voice_cow.mp3", start).size(), 1u);

  // Two keys in one frame: both are shown in turn; the second stays.
  clearLog();
  press(designCentre(scene->keyIcons[1]), 0);
  press(designCentre(scene->keyIcons[2]), 1);
  frame();
  EXPECT_EQ(events("effect"), (Strings{"Latest_elephant.wav", "cat.mp3"}));
  EXPECT_EQ(events("effects"), (Strings{"stop", "stop"}));
  EXPECT_EQ(scene->currentAnimal, 3);
  // These are the cat's own numbers, 7 parts with 5 of them on the body, so none of the elephant's
  // 16 parts is left over.
  EXPECT_EQ(scene->animalParts.size(), 7u);
  EXPECT_EQ(scene->displaySprite->getChildrenCount(), 5u);
}

TEST_F(Animal_Sound_LearnTest, KeysOverlappingPressOnlyTheLowerNumber) {
  Animal_Sound_Learn* scene = openWith(1);
  scene->keyIcons[7]->setPosition(scene->keyIcons[2]->getPosition() + Vec2(10, 0));
  clearLog();
  tapNode(scene->keyIcons[2]);
  EXPECT_EQ(events("effect"), Strings{"cat.mp3"});
}

TEST_F(Animal_Sound_LearnTest, PartsKeepTheLastPictureOfTheirFramesAndShowUntilTheirLoopHidesThem) {
  Animal_Sound_Learn* scene = openWith(9);
  double start = now();
  // The bear's first name comes at 3.85 s and the next 6.25 s later. At 2.5 s into that round the
  // pictures have stopped changing, and the last one must still stand.
  advanceTo(start + 3.85 + 2.5);
  EXPECT_EQ(part(scene, 6)->getFile(), "animal_2_part_9.png");

  start = pressKeyOf(scene, 8);
  advanceTo(start + 4.85 + 2.6);
  EXPECT_EQ(part(scene, 8)->getFile(), "animal_4_part_4.png");

  start = pressKeyOf(scene, 6);
  advanceTo(start + 0.55);
  EXPECT_TRUE(part(scene, 8)->isVisible());
  advanceTo(start + 0.65);
  EXPECT_FALSE(part(scene, 8)->isVisible());
  advanceTo(start + 5.9);
  EXPECT_TRUE(part(scene, 9)->isVisible());
  advanceTo(start + 6.0);
  EXPECT_FALSE(part(scene, 9)->isVisible());
}

TEST_F(Animal_Sound_LearnTest, TheHorseStepsItsFourLegsInTurnEveryTwoAndAHalfSeconds) {
  Animal_Sound_Learn* scene = openWith(7);
  double start = now();
  ASSERT_NE(scene->horseTimerPart, nullptr);
  EXPECT_EQ(scene->horseTimerPart->getFile(), "animal_10_part_9.png");
  const char* const legs[] = {"animal_10_part_8.png", "animal_10_part_1.png", "animal_10_part_3.png",
                              "animal_10_part_7.png"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(scene->horseStepParts[i]->getFile(), legs[i]);
  // The first leg's tag holds the number of the leg that steps next. It is 2 already, because the
  // first step is made on entry.
  EXPECT_EQ(scene->horseStepParts[0]->getTag(), 2);

  // Motion A on legs 1 and 2, B (the turns reversed) on 3 and 4, 1 s each.
  const float firstTurn[] = {5, 5, -5, -5};
  for (int step = 0; step < 5; ++step) {
    SCOPED_TRACE(testing::Message() << "step " << step);
    Sprite* leg = scene->horseStepParts[step % 4];
    double at = start + 2.5 * step;
    advanceTo(at + 0.25);
    EXPECT_NEAR(leg->getRotation(), firstTurn[step % 4], 1e-3);
    EXPECT_NEAR(leg->getScaleY(), 0.95f, 1e-4);
    // After step 0 the tag is 2, and after step 3 it is 4 % 4 + 1 = 1. The fifth pass then shows
    // the chain starting again with the first leg.
    EXPECT_EQ(scene->horseStepParts[0]->getTag(), (step + 1) % 4 + 1);
    Sprite* next = scene->horseStepParts[(step + 1) % 4];
    EXPECT_EQ(next->getNumberOfRunningActions(), 0u);
    advanceTo(at + 1.0);
    EXPECT_NEAR(leg->getRotation(), 0, 1e-3);
    EXPECT_NEAR(leg->getScaleY(), 1, 1e-4);
  }
  // The timer part's own swing (7.9 s a round) goes on beside the chain.
  advanceTo(start + 2 * 7.9 + 0.6);
  EXPECT_NEAR(scene->horseTimerPart->getRotation(), 10, 0.5);
}

TEST_F(Animal_Sound_LearnTest, ChoosingAnotherAnimalEndsTheHorseChainAndANewHorseStartsAfresh) {
  Animal_Sound_Learn* scene = openWith(7);
  advance(3);
  pressKeyOf(scene, 2);
  EXPECT_EQ(scene->horseTimerPart, nullptr);
  for (Sprite* leg : scene->horseStepParts) EXPECT_EQ(leg, nullptr);
  // Without a horse a step does nothing.
  scene->Call_Horse();
  // A step left over from the horse would come within 2.5 s, so 5 s are enough to bring it out.
  advance(5);
  EXPECT_EQ(scene->currentAnimal, 2);

  double start = pressKeyOf(scene, 7);
  ASSERT_NE(scene->horseStepParts[0], nullptr);
  // The first horse had made two steps in its 3 s, which left its tag at 3. The 2 here shows that
  // the new horse began again with its first leg.
  EXPECT_EQ(scene->horseStepParts[0]->getTag(), 2);
  advanceTo(start + 0.25);
  EXPECT_NEAR(scene->horseStepParts[0]->getRotation(), 5, 1e-3);
  advanceTo(start + 2.5 + 0.25);
  EXPECT_NEAR(scene->horseStepParts[1]->getRotation(), 5, 1e-3);
  EXPECT_EQ(scene->horseStepParts[0]->getTag(), 3);
}

}  // namespace
