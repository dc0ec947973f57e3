/*
 * Checks when timers fire by running the engine in frames of 1/60 s and recording the director's
 * clock, in microseconds, from inside the callbacks. Timers go by a string key, and several tests
 * change the timer of a key from within its own callback. Nothing fires until frame() or advance()
 * moves the clock.
 */
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "tests/support/EngineTest.h"

using namespace engine;

class SchedulerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scene = runScene();
  }
  Scene* scene = nullptr;
  std::vector<Micros> at;
};

TEST_F(SchedulerTest, OneSecondClockTicksAtExactlyOneTwoThree) {
  scene->schedule([this](float) { at.push_back(eng().director().now()); }, 1.0f, "clock");
  advance(3.5);
  EXPECT_EQ(at, (std::vector<Micros>{1000000, 2000000, 3000000}));
}

TEST_F(SchedulerTest, UnevenIntervalCarriesItsRemainder) {
  scene->schedule([this](float) { at.push_back(eng().director().now()); }, 0.99f, "clock");
  advance(99.1);
  // 0.99 s is 59.4 frames. If each tick restarted the wait from its own frame, every interval
  // would take 60 frames and only 99 ticks would fit.
  ASSERT_EQ(at.size(), 100u);
  // The hundredth tick is due at 99.0 s: at most one frame late, never a frame per tick.
  EXPECT_GE(at.back(), 99000000);
  EXPECT_LT(at.back(), 99000000 + 16667);
}

TEST_F(SchedulerTest, OneShotThatSchedulesItselfAgain) {
  std::function<void(float)> again = [&](float) {
    at.push_back(eng().director().now());
    if (at.size() < 3) scene->scheduleOnce(again, 1.0f, "again");
  };
  scene->scheduleOnce(again, 1.0f, "again");
  advance(5.0);
  EXPECT_EQ(at, (std::vector<Micros>{1000000, 2000000, 3000000}));
  EXPECT_FALSE(scene->isScheduled("again"));
}

TEST_F(SchedulerTest, ARepeatingTimerThatReplacesItselfKeepsTheNewOne) {
  scene->schedule(
      [this](float) {
        at.push_back(eng().director().now());
        // Only the first call replaces the timer, while that timer is still running. The new one
        // ticks at 1.0 + 0.5 and 1.0 + 1.0; its next tick, 2.5, lies past the 2.2 s.
        if (at.size() == 1)
          scene->schedule([this](float) { at.push_back(eng().director().now()); }, 0.5f, "clock");
      },
      1.0f, "clock");
  advance(2.2);
  EXPECT_EQ(at, (std::vector<Micros>{1000000, 1500000, 2000000}));
  EXPECT_EQ(eng().scheduler().count(), 1u);
}

TEST_F(SchedulerTest, CallbackUnschedulesItselfAndSchedulesAnother) {
  int other = 0;
  scene->schedule(
      [&](float) {
        at.push_back(eng().director().now());
        scene->unschedule("self");
        scene->schedule([&](float) { ++other; }, 0.5f, "other");
      },
      0.5f, "self");
  advance(2.0);
  EXPECT_EQ(at.size(), 1u);
  // Scheduled at 0.5 s, it ticks at 1.0, 1.5 and 2.0.
  EXPECT_EQ(other, 3);
}

TEST_F(SchedulerTest, ZeroDelayRunsNextFrame) {
  int calls = 0;
  scene->scheduleOnce([&](float) { ++calls; }, 0, "now");
  EXPECT_EQ(calls, 0);
  frame();
  EXPECT_EQ(calls, 1);
  frame();
  EXPECT_EQ(calls, 1);
}

TEST_F(SchedulerTest, RemovedWithItsTarget) {
  Node* n = Node::create();
  scene->addChild(n);
  int calls = 0;
  n->schedule([&](float) { ++calls; }, 0.1f, "t");
  n->removeFromParent();
  advance(1.0);
  EXPECT_EQ(calls, 0);
  // Zero shows that the timer is gone, not merely paused.
  EXPECT_EQ(eng().scheduler().count(), 0u);
}

TEST_F(SchedulerTest, AnEveryFrameTimerIsHandedTheFramesTime) {
  std::vector<float> handed;
  scene->schedule([&](float dt) { handed.push_back(dt); }, 0, "every");
  advance(0.05);
  // Interval 0 means every frame, and 0.05 s holds three.
  ASSERT_EQ(handed.size(), 3u);
  for (float dt : handed) EXPECT_NEAR(dt, 1.0 / 60, 1e-6);
}
