/*
 * Opens the phone scene on a simulated clock and compares its node tree, its animation at chosen
 * times and its logged sounds with fixed values. Most tests start from settled(), act by finger or
 * by tapNode, run a frame so that the input is handled, and then read tags, scales and the log. A
 * key's tag carries the state between touches: Armed takes a press, Pressed ignores one until a
 * touch ends over the key. Times are measured from the frame that handled the press.
 */
#include "devices/ShapeScreenLearing.h"
#include "frame/Globals.h"
#include "tests/devices/DeviceTest.h"

using engine::Sprite;
using engine::Vec2;
using Strings = std::vector<std::string>;

namespace {

class ShapeScreenLearingTest : public DeviceTest {
 protected:
  ShapeScreenLearing* openPhone() { return open<ShapeScreenLearing>(); }
  // After the entry's pop-in, with a clean log.
  ShapeScreenLearing* settled() {
    ShapeScreenLearing* phone = openPhone();
    // The pop-in reaches its final 0.55 at 0.5 s, with Diamond.wav begun at 0.2 s. Clearing the
    // log after that leaves only what the test itself sets off.
    advance(0.5);
    clearLog();
    return phone;
  }
};

TEST_F(ShapeScreenLearingTest, ThePhoneStandsOnTheTableWithItsKeysDisplayAndFace) {
  // The first window equals the design size. The second is 1.5 times as wide and 2 times as high,
  // so a mix-up of the two axes, or of minScale and designScale, shows there.
  for (engine::Size size : {engine::Size(1136, 640), engine::Size(1704, 1280)}) {
    SCOPED_TRACE(testing::Message() << "window " << size);
    restartClean(size);
    // Any value but 5 would do here; it proves that the 5 read below was set by the scene.
    Level_Index = 2;
    ShapeScreenLearing* phone = openPhone();
    ASSERT_NE(phone, nullptr);
    EXPECT_EQ(Level_Index, 5);
    EXPECT_EQ(filesOf(phone), (Strings{"BG_Playarea.png", "Main_Screen_tabler.png", "Main_Phone.png",
                                       "Level_Screennext_button.png"}));
    const float minScale = phone->minScale;
    // The unchecked cast relies on the child order just compared: background, table, phone,
    // button.
    Sprite* table = static_cast<Sprite*>(phone->getChildren()[1].get());
    EXPECT_EQ(table->getPosition(), Vec2(568 * phone->designScale.x, 320 * phone->designScale.y));
    EXPECT_EQ(table->getScale(), minScale);
    EXPECT_EQ(phone->deviceFrame->getPosition(), table->getPosition() + Vec2(-258, 285) * minScale);
    EXPECT_EQ(phone->deviceFrame->getScale(), minScale);
    EXPECT_EQ(phone->deviceFrame->getOpacity(), 255);
    EXPECT_EQ(phone->boardBackground->getScaleY(), phone->designScale.y);
    EXPECT_EQ(phone->homeButton->getLocalZOrder(), 1000);

    EXPECT_EQ(phone->displaySprite->getParent(), phone->deviceFrame);
    EXPECT_EQ(phone->displaySprite->getPosition(), Vec2(585, 425));
    EXPECT_EQ(phone->displaySprite->getLocalZOrder(), 100);
    EXPECT_EQ(phone->displaySprite->getFile(), "ShapedLearning_1.png");
    // Keys stand 140 apart, and the lower row is shifted by half of that: 305 + 70 = 375.
    const Vec2 slots[] = {{305, 215}, {445, 215}, {585, 215}, {725, 215}, {865, 215},
                          {375, 87},  {515, 87},  {655, 87},  {795, 87}};
    for (int k = 1; k <= 9; ++k) {
      Sprite* key = phone->keyIcons[k - 1];
      EXPECT_EQ(key->getParent(), phone->deviceFrame) << k;
      EXPECT_EQ(key->getPosition(), slots[k - 1]) << k;
      EXPECT_EQ(phone->keySlots[k - 1], slots[k - 1]) << k;
      EXPECT_EQ(key->getScale(), 0.9f) << k;
      EXPECT_EQ(key->getTag(), ShapeScreenLearing::Armed) << k;
      EXPECT_EQ(key->getFile(), numbered("ShapedLearning_icon_%d.png", k));
      Sprite* twin = phone->iconTwin[k - 1];
      EXPECT_EQ(twin->getParent(), key) << k;
      EXPECT_EQ(twin->getPosition(), Vec2(72, 74)) << k;
      EXPECT_EQ(twin->getOpacity(), 0) << k;
      EXPECT_EQ(twin->getFile(), key->getFile()) << k;
    }
    // The face starts where no shape's mouth is: the first press moves it.
    EXPECT_EQ(phone->faceMouth->getParent(), phone->displaySprite);
    EXPECT_EQ(phone->faceMouth->getPosition(), Vec2(250, 220));
    EXPECT_EQ(phone->faceEyes->getPosition(), Vec2(250, 220));
    EXPECT_EQ(phone->faceEyes->getFile(), "ShapedLearning_eye_1.png");
  }
}

TEST_F(ShapeScreenLearingTest, TheDiamondPopsInWithItsNameOnEntry) {
  ShapeScreenLearing* phone = openPhone();
  EXPECT_EQ(phone->displaySprite->getScale(), 0);
  advanceTo(0.1);
  // The first stretch grows from 0 to 0.5 in 0.2 s, so half way through it stands at 0.25. The
  // name starts as that stretch ends, which is why the log is still empty of it here.
  EXPECT_NEAR(phone->displaySprite->getScale(), 0.25f, 0.01f);
  EXPECT_TRUE(effectTimes("Diamond.wav").empty());
  advanceTo(0.2);
  EXPECT_EQ(effectTimes("Diamond.wav").size(), 1u);
  EXPECT_FLOAT_EQ(phone->displaySprite->getScale(), 0.5f);
  advanceTo(0.3);
  EXPECT_FLOAT_EQ(phone->displaySprite->getScale(), 0.52f);
  advanceTo(0.5);
  EXPECT_FLOAT_EQ(phone->displaySprite->getScale(), 0.55f);
  EXPECT_EQ(events("effect"), Strings{"Diamond.wav"});
}

TEST_F(ShapeScreenLearingTest, TheMusicRestartsOnEntryOnlyWhenSwitchedOn) {
  struct Case {
    bool bgSound;
    bool playing;
    Strings music;
  };
  // BG_Sound alone decides. When it is on, the entry stops and starts the track whether or not one
  // was playing; when it is off, a track already playing is left alone and nothing is logged.
  const Case cases[] = {
      {true, true, {"stop", "play BGSound_Drizzet.mp3 loop"}},
      {true, false, {"stop", "play BGSound_Drizzet.mp3 loop"}},
      {false, true, {}},
      {false, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "BG_Sound " << c.bgSound << ", playing " << c.playing);
    restartClean();
    settings().setBool("BG_Sound", c.bgSound);
    if (c.playing) eng().audio().playBackgroundMusic("BGSound_Puzzle.mp3", true);
    // Drops the play event of the track started just above, which would otherwise be counted as
    // the scene's.
    clearLog();
    openPhone();
    EXPECT_EQ(events("music"), c.music);
  }
}

TEST_F(ShapeScreenLearingTest, TheFaceTalksAndBlinksWithoutEnd) {
  ShapeScreenLearing* phone = openPhone();
  // Nine mouth pictures of 0.3 s, then a 0.5 s pause: a round is 3.2 s. The eyes are hidden
  // for 1.8 s, then shown for 0.4 s of every 1.8 s.
  const std::string mouth = "ShapedLearning_mouth_";
  struct Sample {
    double t;
    int mouthPicture;
    bool eyes;
  };
  // At 1.0 s three pictures of 0.3 s have passed, so the fourth shows. At 3.0 s the nine pictures
  // are over (2.7 s) and the pause holds the last one, picture 2. At 3.65 s the second round is
  // 0.45 s old and shows its second picture. The eyes are on from 1.8 to 2.2 s and again from 3.6
  // s, so 2.25 falls just after the first blink.
  const Sample samples[] = {{0.1, 1, false},  {1.0, 4, false}, {1.75, 2, false}, {1.9, 3, true},
                            {2.25, 4, false}, {3.0, 2, false}, {3.65, 2, true},  {3.85, 3, true}};
  for (const Sample& s : samples) {
    advanceTo(s.t);
    EXPECT_EQ(phone->faceMouth->getFile(), mouth + std::to_string(s.mouthPicture) + ".png") << s.t;
    EXPECT_EQ(phone->faceEyes->isVisible(), s.eyes) << s.t;
  }
}

TEST_F(ShapeScreenLearingTest, EachKeyBouncesClicksAndPopsInItsShapeWithItsName) {
  struct Row {
    Vec2 mouth;
    const char* name;
  };
  const Row rows[] = {
      {{250, 210}, "Diamond.wav"}, {{250, 190}, "Triangle.wav"}, {{250, 220}, "Rectangle.wav"},
      {{250, 220}, "Square.wav"},  {{240, 200}, "Pentagon.wav"}, {{240, 210}, "Oval.wav"},
      {{250, 220}, "Heart.wav"},   {{250, 220}, "Circle.wav"},   {{250, 170}, "Star.wav"}};
  ShapeScreenLearing* phone = settled();
  for (int k = 1; k <= 9; ++k) {
    SCOPED_TRACE(testing::Message() << "key " << k);
    Sprite* key = phone->keyIcons[k - 1];
    Vec2 at = designCentre(key);
    clearLog();
    press(at);
    frame();
    double start = now();
    EXPECT_EQ(key->getTag(), ShapeScreenLearing::Pressed);
    EXPECT_EQ(events("effect"), Strings{"button_general.mp3"});
    EXPECT_EQ(phone->displaySprite->getFile(), numbered("ShapedLearning_%d.png", k));
    EXPECT_EQ(phone->faceEyes->getFile(), numbered("ShapedLearning_eye_%d.png", k));
    EXPECT_EQ(phone->faceMouth->getPosition(), rows[k - 1].mouth);
    EXPECT_EQ(phone->faceEyes->getPosition(), rows[k - 1].mouth);
    // Each press starts the pop-in again from nothing, so the new shape is not seen at the old
    // one's full size.
    EXPECT_EQ(phone->displaySprite->getScale(), 0);
    release(at);
    frame();
    EXPECT_EQ(key->getTag(), ShapeScreenLearing::Armed);
    // The bounce: to 0.8 in 0.25 s and back to 0.9 in 0.25 s.
    advanceTo(start + 0.25);
    EXPECT_FLOAT_EQ(key->getScale(), 0.8f);
    advanceTo(start + 0.5);
    EXPECT_FLOAT_EQ(key->getScale(), 0.9f);
    EXPECT_FLOAT_EQ(phone->displaySprite->getScale(), 0.55f);
    // The same 0.2 s delay as on entry. By now, 0.5 s after the press, bounce and pop-in have both
    // ended, so the next key starts from rest.
    std::vector<double> said = effectTimes(rows[k - 1].name, start);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NEAR(said[0], 0.2, 0.02);
  }
}

TEST_F(ShapeScreenLearingTest, AKeyLeftByTheFingerStaysPressedUntilATouchEndsOverIt) {
  ShapeScreenLearing* phone = settled();
  Sprite* key2 = phone->keyIcons[1];
  // The second point must hit no key. At scale 1 it is (795, 237) in the frame: key 4 ends at 725
  // + 54 = 779 and key 5 begins at 865 - 54 = 811, as a 120 wide picture at 0.9 is 108 wide.
  Vec2 onKey = designCentre(key2), elsewhere = designCentre(phone->keyIcons[8]) + Vec2(0, 150);
  auto slideOff = [&] {
    press(onKey);
    frame();
    move(elsewhere);
    frame();
    release(elsewhere);
    frame();
  };
  slideOff();
  // The lift happened away from the key, so nothing armed it again.
  EXPECT_EQ(key2->getTag(), ShapeScreenLearing::Pressed);

  // A touch that begins on it is ignored; as it ends over the key, it arms it again.
  clearLog();
  press(onKey);
  frame();
  EXPECT_TRUE(events("effect").empty());
  release(onKey);
  frame();
  EXPECT_EQ(key2->getTag(), ShapeScreenLearing::Armed);

  // So does a touch that began elsewhere.
  slideOff();
  press(elsewhere);
  frame();
  release(onKey);
  frame();
  EXPECT_EQ(key2->getTag(), ShapeScreenLearing::Armed);
  clearLog();
  tap(onKey);
  EXPECT_EQ(events("effect"), Strings{"button_general.mp3"});
}

TEST_F(ShapeScreenLearingTest, ASecondFingerOnAHeldKeyDoesNothingAndTwoKeysInOneFrameBothPress) {
  ShapeScreenLearing* phone = settled();
  Vec2 key4 = designCentre(phone->keyIcons[3]), key6 = designCentre(phone->keyIcons[5]);
  press(key4, 0);
  advance(0.5);
  clearLog();
  press(key4, 1);
  frame();
  EXPECT_TRUE(events("effect").empty());

  // Two fingers landing in one frame: each touch is its own event, so both keys are pressed,
  // and the later one decides the display.
  release(key4, 0);
  // With both fingers up over key 4 it is armed again, which the next half needs.
  release(key4, 1);
  frame();
  clearLog();
  press(key4, 0);
  press(key6, 1);
  frame();
  EXPECT_EQ(events("effect"), (Strings{"button_general.mp3", "button_general.mp3"}));
  EXPECT_EQ(phone->keyIcons[3]->getTag(), ShapeScreenLearing::Pressed);
  EXPECT_EQ(phone->keyIcons[5]->getTag(), ShapeScreenLearing::Pressed);
  EXPECT_EQ(phone->displaySprite->getFile(), "ShapedLearning_6.png");
  // Both pop-ins run side by side and say both names; the display ends at 0.55 either way.
  advance(0.5);
  EXPECT_EQ(effectTimes("Square.wav").size(), 1u);
  EXPECT_EQ(effectTimes("Oval.wav").size(), 1u);
  EXPECT_FLOAT_EQ(phone->displaySprite->getScale(), 0.55f);
}

TEST_F(ShapeScreenLearingTest, EveryArmedKeyUnderTheFingerIsPressedInKeyOrder) {
  ShapeScreenLearing* phone = settled();
  // Keys 3 and 7 made to overlap where the finger lands.
  phone->keyIcons[6]->setPosition(phone->keyIcons[2]->getPosition() + Vec2(20, 0));
  // The finger lands 15 right of key 3 and 5 left of key 7, well inside both. The display then
  // shows shape 7 because the later key in the scan overwrites the earlier one's picture.
  Vec2 at = designCentre(phone->keyIcons[2]) + Vec2(15, 0);
  press(at);
  frame();
  EXPECT_EQ(events("effect"), (Strings{"button_general.mp3", "button_general.mp3"}));
  EXPECT_EQ(phone->keyIcons[2]->getTag(), ShapeScreenLearing::Pressed);
  EXPECT_EQ(phone->keyIcons[6]->getTag(), ShapeScreenLearing::Pressed);
  EXPECT_EQ(phone->displaySprite->getFile(), "ShapedLearning_7.png");
  advance(0.5);
  EXPECT_EQ(effectTimes("Rectangle.wav").size(), 1u);
  EXPECT_EQ(effectTimes("Heart.wav").size(), 1u);
}

TEST_F(ShapeScreenLearingTest, TheHomeButtonStopsThePopInAndTheKeyScanStillRuns) {
  ShapeScreenLearing* phone = openPhone();
  // Half way through the pop-in and before the name is due at 0.2 s, so a stop must both freeze
  // the scale and keep the name from being said.
  advanceTo(0.1);
  clearLog();
  tapNode(phone->homeButton);
  EXPECT_EQ(events("effects"), Strings{"stop"});
  EXPECT_EQ(events("effect"), Strings{"next.mp3"});
  float stoppedAt = phone->displaySprite->getScale();
  advance(1);
  EXPECT_EQ(phone->displaySprite->getScale(), stoppedAt);
  EXPECT_TRUE(effectTimes("Diamond.wav").empty());
  // The face goes on.
  EXPECT_EQ(phone->faceMouth->getFile(), "ShapedLearning_mouth_4.png");

  // A key under the home button is pressed by the same touch.
  Sprite* key1 = phone->keyIcons[0];
  // A key's position is in its parent's units, so the button's window point is converted into the
  // device frame's space first.
  key1->setPosition(phone->deviceFrame->convertToNodeSpace(windowCentre(phone->homeButton)));
  clearLog();
  tapNode(phone->homeButton);
  EXPECT_EQ(events("effect"), (Strings{"next.mp3", "button_general.mp3"}));
}

}  // namespace
