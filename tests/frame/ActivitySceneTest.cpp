/*
 * Runs a bare activity scene and checks what the frame gives it: scaling to the window, touch
 * handling, the home button, the back key, sounds and particle bursts. The probe scene sets up the
 * frame and stores the first point of each touch event that has one. The tests make it the root
 * scene, drive it with taps, keys and passing time, then read its fields and the engine's recorded
 * events. A test that needs another window size restarts the engine before creating the probe,
 * whose scales come from that window.
 */
#include "tests/app/AppTest.h"

using engine::Vec2;

// A scene on the bare frame that records what reaches its handlers.
class FrameProbe : public ActivityScene {
 public:
  static FrameProbe* create() { return createLayer<FrameProbe>(); }
  bool init() override {
    if (!initFrame()) return false;
    homeButton = addHomeButton();
    addBackKeyListener();
    return true;
  }
  void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event*) override {
    Vec2 p;
    // With an empty list firstTouch returns false and leaves the point as it was, so nothing is
    // stored.
    if (firstTouch(touches, &p)) began.push_back(p);
  }
  void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event*) override {
    Vec2 p;
    if (firstTouch(touches, &p)) ended.push_back(p);
  }
  using ActivityScene::designPoint;
  using ActivityScene::firstTouch;
  using ActivityScene::homeButtonPressed;

  engine::Sprite* homeButton = nullptr;
  std::vector<Vec2> began, ended;
};

namespace {

class ActivitySceneTest : public AppTest {
 protected:
  FrameProbe* runProbe() {
    FrameProbe* probe = FrameProbe::create();
    runRoot(probe);
    return probe;
  }
};

TEST_F(ActivitySceneTest, DesignScaleFollowsTheWindow) {
  struct Case {
    engine::Size window;
    Vec2 designScale;
    float minScale;
    Vec2 homeButton;
  };
  // Each scale is the window over the 1136 x 640 design size, per axis. For 1704 x 1280 that is
  // 1.5 and 2, so the button's design point (60, 580) lands at (90, 1160), while its own scale is
  // the smaller one, 1.5, which keeps its proportions.
  const Case cases[] = {
      {{1136, 640}, {1, 1}, 1, {60, 580}},
      {{1704, 1280}, {1.5f, 2}, 1.5f, {90, 1160}},
      {{2272, 1280}, {2, 2}, 2, {120, 1160}},
      {{1136, 1280}, {1, 2}, 1, {60, 1160}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.window);
    restartEngine(c.window);
    FrameProbe* probe = runProbe();
    EXPECT_EQ(probe->windowSize, c.window);
    EXPECT_EQ(probe->designScale, c.designScale);
    EXPECT_EQ(probe->minScale, c.minScale);
    EXPECT_EQ(probe->homeButton->getPosition(), c.homeButton);
    EXPECT_EQ(probe->homeButton->getScale(), c.minScale);
    // This order keeps the button above a particle burst, which the scene adds at 50.
    EXPECT_EQ(probe->homeButton->getLocalZOrder(), 1000);
  }
}

TEST_F(ActivitySceneTest, TouchesReachTheHandlersOnlyWhileEnabled) {
  window = {1704, 1280};
  restartEngine(window);
  FrameProbe* probe = runProbe();
  // The tap is given in design units: 100 x 1.5 = 150 across and 200 x 2 = 400 up.
  tap({100, 200});
  ASSERT_EQ(probe->began.size(), 1u);
  // The first touch, in the layer's own units (window units here).
  EXPECT_EQ(probe->began[0], Vec2(150, 400));
  EXPECT_EQ(probe->ended.size(), 1u);

  probe->TouchEnable(false);
  tap({100, 200});
  EXPECT_EQ(probe->began.size(), 1u);
  EXPECT_EQ(probe->ended.size(), 1u);

  probe->TouchEnable(true);
  tap({300, 300});
  // The tap made while touch was off is dropped and not delivered late, so the count goes from 1
  // to 2, not 3.
  EXPECT_EQ(probe->began.size(), 2u);
}

TEST_F(ActivitySceneTest, AnEventWithNoTouchesIsIgnored) {
  FrameProbe* probe = runProbe();
  // A point no touch in these tests uses, so a write to it would show.
  Vec2 untouched(-1, -1);
  EXPECT_FALSE(probe->firstTouch({}, &untouched));
  EXPECT_EQ(untouched, Vec2(-1, -1));
  eng().events().dispatchTouches(engine::TouchPhase::Began, {});
  EXPECT_TRUE(probe->began.empty());
}

TEST_F(ActivitySceneTest, TheBackKeyActsOnReleaseOfCodeSixOnly) {
  runProbe();
  // A looping effect gives the back key something to stop, which makes its action visible both in
  // the log and in the list of loops.
  eng().audio().playEffect("loop.mp3", true);
  clearLog();
  pressKey(engine::kKeyBack);
  frame();
  // Neither pressing the back key nor releasing the neighbouring code may stop the loop.
  releaseKey(engine::kKeyBack + 1);
  frame();
  EXPECT_TRUE(events("effects").empty());
  EXPECT_EQ(eng().audio().loopingEffects().size(), 1u);

  releaseKey(engine::kKeyBack);
  frame();
  EXPECT_EQ(events("effects"), std::vector<std::string>{"stop"});
  EXPECT_TRUE(eng().audio().loopingEffects().empty());
  // The way back goes through the Java side; the scene stays until it answers.
  EXPECT_EQ(depth(), 1u);
}

TEST_F(ActivitySceneTest, SoundsAndTheHomeButtonDefault) {
  FrameProbe* probe = runProbe();
  clearLog();
  probe->CallSound("tap.mp3");
  probe->homeButtonPressed();
  // The two kinds of event are read separately, so the order of the stop and the click sound is
  // not checked here.
  EXPECT_EQ(events("effect"), (std::vector<std::string>{"tap.mp3", "next.mp3"}));
  EXPECT_EQ(events("effects"), std::vector<std::string>{"stop"});
}

const char* const kBurstPlist =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<plist version=\"1.0\"><dict>"
    "<key>maxParticles</key><real>20</real>"
    "<key>duration</key><real>-1</real>"
    "</dict></plist>\n";

TEST_F(ActivitySceneTest, AParticleBurstGoesAfterThreeSecondsAndIsForgotten) {
  addAsset("burst.plist", kBurstPlist);
  window = {1704, 1280};
  restartEngine(window);
  FrameProbe* probe = runProbe();

  probe->CallPartical({300, 400}, "burst.plist");
  engine::ParticleSystem* first = probe->partical;
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->getParent(), probe);
  EXPECT_EQ(first->getLocalZOrder(), 50);
  EXPECT_EQ(first->getPosition(), Vec2(300, 400));
  // The position is taken as given, in window units, but the burst's size follows the smaller axis
  // scale, here 1.5.
  EXPECT_EQ(first->getScale(), 1.5f);
  EXPECT_TRUE(first->isVisible());

  // The first burst starts at 0 s and the second at 1 s, so they are due to go at 3 s and 4 s. The
  // checks below fall at 3.1 s, with only the second left, and at 4.1 s, with neither.
  advance(1.0);
  probe->CallPartical({10, 20}, "burst.plist");
  engine::ParticleSystem* second = probe->partical;
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);

  // The older burst goes and leaves the newer one in the member.
  advance(2.1);
  // The first burst may already be freed, so its address is only compared and never followed.
  EXPECT_EQ(findAll([first](engine::Node* n) { return n == first; }).size(), 0u);
  EXPECT_EQ(probe->partical, second);
  advance(1.0);
  EXPECT_EQ(probe->partical, nullptr);
  EXPECT_EQ(probe->getChildrenCount(), 1u);  // the home button

  // A list that is not there makes no burst and leaves the member alone.
  probe->CallPartical({0, 0}, "missing.plist");
  EXPECT_EQ(probe->partical, nullptr);
}

}  // namespace
