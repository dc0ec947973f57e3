#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/TouchDriver.h"
#include "tests/support/EngineTest.h"

using namespace engine;

// What the running scene's layer was handed: each touch's id, location and previous location.
class TouchDriverTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Layer* layer = Layer::create();
    runScene(layer);
    auto* listener = EventListenerTouchAllAtOnce::create();
    auto record = [this](const std::vector<Touch*>& touches, Event*) {
      for (Touch* t : touches) got.push_back({t->getId(), t->getLocation(), t->getPreviousLocation()});
    };
    listener->onTouchesBegan = listener->onTouchesMoved = listener->onTouchesEnded = record;
    eng().events().addEventListenerWithSceneGraphPriority(listener, layer);
  }
  struct Seen {
    int id;
    Vec2 at, previous;
  };
  void send(TouchPhase phase, Vec2 window, int id) {
    driver.touch(eng().director(), phase, window, id);
    frame();
  }
  TouchDriver driver;
  std::vector<Seen> got;
};

TEST_F(TouchDriverTest, EachFingerCarriesItsOwnPreviousLocationWhateverItsId) {
  // 0 and 16 once shared a slot in the test fixture: each moved from where the other was.
  send(TouchPhase::Began, {100, 100}, 0);
  send(TouchPhase::Began, {500, 300}, 16);
  send(TouchPhase::Moved, {110, 120}, 0);
  send(TouchPhase::Moved, {520, 330}, 16);
  send(TouchPhase::Ended, {130, 140}, 0);
  ASSERT_EQ(got.size(), 5u);
  EXPECT_EQ(got[2].id, 0);
  EXPECT_EQ(got[2].previous, Vec2(100, 100));
  EXPECT_EQ(got[2].at, Vec2(110, 120));
  EXPECT_EQ(got[3].id, 16);
  EXPECT_EQ(got[3].previous, Vec2(500, 300));
  EXPECT_EQ(got[4].previous, Vec2(110, 120));
  // A finger lifted is forgotten: a new press starts where it lands.
  send(TouchPhase::Began, {700, 50}, 0);
  EXPECT_EQ(got.back().previous, Vec2(700, 50));
}

TEST_F(TouchDriverTest, DesignPointsScaleWithTheWindowPerAxis) {
  EXPECT_EQ(TouchDriver::designToWindow({568, 320}, {kDesignWidth, kDesignHeight}), Vec2(568, 320));
  EXPECT_EQ(TouchDriver::designToWindow({568, 320}, {2272, 1920}), Vec2(1136, 960));
}
