#include "engine/Action.h"
#include "frame/NativeCallback.h"
#include "frame/SceneManager.h"
#include "tests/app/AppTest.h"

// Stand-ins for activities: one that builds, one whose setup fails, one that others come back to.
class StandInActivity : public ActivityScene {
 public:
  static StandInActivity* create() { return createLayer<StandInActivity>(); }
  bool init() override {
    if (!initFrame()) return false;
    addBackKeyListener();
    return true;
  }
};

// Fails late in its setup, after it has started what would hold it alive.
class FailingActivity : public ActivityScene {
 public:
  static FailingActivity* create() { return createLayer<FailingActivity>(); }
  bool init() override {
    if (!initFrame()) return false;
    addChild(engine::Sprite::create("child.png"));
    runAction(engine::RepeatForever::create(engine::DelayTime::create(1.0f)));
    schedule([](float) {}, 1.0f, "tick");
    return false;
  }
};

class KeeperActivity : public ActivityScene {
 public:
  static KeeperActivity* create() { return createLayer<KeeperActivity>(); }
  bool init() override { return initFrame(); }
};

namespace {

class SceneManagerTest : public AppTest {
 protected:
  void openAndFrame(const SceneManager::LayerFactory& factory) {
    SceneManager::open(factory);
    frame();
  }
};

TEST_F(SceneManagerTest, FromTheRootAnActivityIsPushedFromAnotherItIsReplaced) {
  for (bool fromTitle : {false, true}) {
    SCOPED_TRACE(fromTitle ? "from the title" : "from the chooser");
    restartEngine(window);
    addAppImages();
    if (fromTitle) {
      runRoot(MainMenu::create());
    } else {
      runChooser();
    }
    std::string root = fromTitle ? "MainMenu" : "LevelScreen";
    engine::Scene* rootScene = running();
    clearLog();

    openAndFrame(&StandInActivity::create);
    EXPECT_EQ(stack(), root + ", StandInActivity");
    EXPECT_EQ(events("scene"),
              std::vector<std::string>{"push StandInActivity [" + root + ", StandInActivity]"});
    // The cache is purged before the new scene is built.
    std::vector<std::string> all = lines();
    ASSERT_GE(all.size(), 2u);
    EXPECT_NE(all.front().find(" purge"), std::string::npos) << all.front();

    // An activity that opens another, or itself again, gives its place up.
    engine::Scene* first = running();
    for (int i = 0; i < 5; ++i) openAndFrame(&StandInActivity::create);
    EXPECT_EQ(depth(), 2u);
    EXPECT_NE(running(), first);
    EXPECT_EQ(events("scene").back(), "replace StandInActivity [" + root + ", StandInActivity]");

    // One way back still ends on the root, which runs again.
    runMyCppFunction();
    frame();
    EXPECT_EQ(stack(), root);
    EXPECT_EQ(running(), rootScene);
  }
}

TEST_F(SceneManagerTest, AnActivityOpenedInTheFrameOfTheWayBackGoesOverTheChooser) {
  LevelScreen* levels = runChooser();
  openAndFrame(&StandInActivity::create);
  engine::Layer* activity = runningLayer<StandInActivity>();
  ASSERT_NE(activity, nullptr);
  // In one frame: the Java side's answer first, then the activity's timer opens the next one.
  eng().director().performOnEngineThread(&runMyCppFunction);
  activity->scheduleOnce([](float) { SceneManager::open(&StandInActivity::create); }, 0, "next");
  frame();
  EXPECT_EQ(stack(), "LevelScreen, StandInActivity");
  EXPECT_NE(runningLayer<StandInActivity>(), activity);

  // The chooser is still the root: the next way back ends on it.
  runMyCppFunction();
  frame();
  EXPECT_EQ(stack(), "LevelScreen");
  EXPECT_EQ(chooser(), levels);
}

TEST_F(SceneManagerTest, AFactoryThatYieldsNothingOpensNothing) {
  runChooser();
  long before = engine::Engine::liveNodes();
  clearLog();
  openAndFrame(&FailingActivity::create);
  openAndFrame([]() -> engine::Layer* { return nullptr; });
  openAndFrame(nullptr);
  EXPECT_EQ(stack(), "LevelScreen");
  EXPECT_TRUE(events("scene").empty());
  EXPECT_EQ(engine::Engine::liveNodes(), before);

  // Nor from an activity: it stays and keeps working.
  openAndFrame(&StandInActivity::create);
  engine::Scene* activity = running();
  clearLog();
  openAndFrame(&FailingActivity::create);
  EXPECT_EQ(running(), activity);
  EXPECT_EQ(stack(), "LevelScreen, StandInActivity");
  EXPECT_TRUE(events("scene").empty());
  eng().audio().playEffect("loop.mp3", true);
  backKey();
  EXPECT_TRUE(eng().audio().loopingEffects().empty());
}

TEST_F(SceneManagerTest, AScenePoppedBackToIsPushedOver) {
  runChooser();
  openAndFrame(&KeeperActivity::create);
  SceneManager::openOver<KeeperActivity>(&StandInActivity::create);
  frame();
  EXPECT_EQ(stack(), "LevelScreen, KeeperActivity, StandInActivity");
  // Over anything else the same opening replaces.
  SceneManager::openOver<KeeperActivity>(&StandInActivity::create);
  frame();
  EXPECT_EQ(stack(), "LevelScreen, KeeperActivity, StandInActivity");
  eng().director().popScene();
  frame();
  EXPECT_EQ(stack(), "LevelScreen, KeeperActivity");
}

// In place of the running scene, or on top of it, whatever that scene is; the first scene when
// none runs; nothing from a factory that yields nothing.
TEST_F(SceneManagerTest, InPlaceTakesTheRunningScenesPlaceOnTopGoesOverIt) {
  enum Under { Nothing, Chooser, Activity };
  struct Case {
    bool inPlace;
    Under under;
    const char* stack;
  };
  const Case cases[] = {
      {true, Nothing, "StandInActivity"},
      {true, Chooser, "StandInActivity"},
      {true, Activity, "LevelScreen, StandInActivity"},
      {false, Nothing, "StandInActivity"},
      {false, Chooser, "LevelScreen, StandInActivity"},
      {false, Activity, "LevelScreen, KeeperActivity, StandInActivity"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.inPlace ? "in place" : "on top") + " of " + std::to_string(c.under));
    restartEngine(window);
    addAppImages();
    if (c.under != Nothing) runChooser();
    if (c.under == Activity) openAndFrame(&KeeperActivity::create);
    auto opener = c.inPlace ? &SceneManager::openInPlace : &SceneManager::openOnTop;
    std::string before = stack();
    clearLog();
    opener(&FailingActivity::create);
    frame();
    EXPECT_EQ(stack(), before);
    EXPECT_TRUE(events("scene").empty());

    clearLog();
    opener(&StandInActivity::create);
    frame();
    EXPECT_EQ(stack(), c.stack);
    // The cache is purged before the new scene is built.
    std::vector<std::string> all = lines();
    ASSERT_FALSE(all.empty());
    EXPECT_NE(all.front().find(" purge"), std::string::npos) << all.front();
  }
}

TEST_F(SceneManagerTest, OpeningWithNothingRunningRunsTheFirstScene) {
  openAndFrame(&StandInActivity::create);
  EXPECT_EQ(stack(), "StandInActivity");
}

TEST_F(SceneManagerTest, TheWayBackRestartsTheMainTrackOnlyWhenMusicIsOn) {
  runChooser();
  openAndFrame(&StandInActivity::create);
  eng().audio().playBackgroundMusic("song.mp3", true);

  settings().setBool("BG_Sound", false);
  clearLog();
  runMyCppFunction();
  frame();
  EXPECT_EQ(stack(), "LevelScreen");
  EXPECT_TRUE(events("music").empty());
  EXPECT_EQ(eng().audio().backgroundTrack(), "song.mp3");

  // On the root already: the stack stays, the main track starts again from its beginning.
  settings().setBool("BG_Sound", true);
  runMyCppFunction();
  frame();
  EXPECT_EQ(stack(), "LevelScreen");
  EXPECT_EQ(events("music"), (std::vector<std::string>{"stop", "play BGSound_Drizzet.mp3 loop"}));

  // GoBack alone changes nothing here: without a Java side there is no answer.
  openAndFrame(&StandInActivity::create);
  SceneManager::GoBack();
  SceneManager::GoBack();
  advance(1.0);
  EXPECT_EQ(stack(), "LevelScreen, StandInActivity");
}

}  // namespace
