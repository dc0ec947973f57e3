/*
 * Drives a director through whole frames and checks when its scene stack changes, what still runs
 * before that and when scenes are freed. Requests such as pushScene() only queue up; frame()
 * applies them at one switch point, so a test asks first, calls frame(), then looks at the stack
 * or the log. Small layers and objects note their callbacks in lists that belong to the test, and
 * the order of those notes is compared. The fixture leaves one Probe scene running at the bottom
 * of the stack.
 */
#include <functional>

#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// A layer that records its own destruction and can act on the stack from its callbacks.
class Probe : public Layer {
 public:
  explicit Probe(bool* destroyed = nullptr) : destroyed_(destroyed) {}
  ~Probe() override {
    if (destroyed_) *destroyed_ = true;
  }
  // Both listeners hang on the probe itself and lead to act(), so touches and key releases end up
  // in the same list.
  bool init() override {
    Layer::init();
    touch = EventListenerTouchAllAtOnce::create();
    touch->onTouchesBegan = [this](const std::vector<Touch*>&, Event*) { act("touch"); };
    Engine::get().events().addEventListenerWithSceneGraphPriority(touch, this);
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [this](int, Event*) { act("key"); };
    Engine::get().events().addEventListenerWithSceneGraphPriority(keys, this);
    return true;
  }
  // Leaves the stack, then goes on using its own members.
  void act(const char* from) {
    if (onAct) onAct();
    // Touches its own members after asking to leave: the sanitizer catches a premature free.
    calls.push_back(from);
    stillHere = getParent() != nullptr;
  }
  std::function<void()> onAct;
  std::vector<std::string> calls;
  bool stillHere = false;
  EventListenerTouchAllAtOnce* touch = nullptr;

 private:
  // May be null; otherwise it points to the caller's flag, which has to outlive the probe.
  bool* destroyed_;
};

// Probes of other names, so that the stack's log tells the scenes apart.
class Second : public Probe {};
class Third : public Probe {};

// Notes when it enters the running scene.
class Entering : public Layer {
 public:
  explicit Entering(std::vector<std::string>* order) : order_(order) {}
  void onEnter() override {
    Layer::onEnter();
    order_->push_back("switch");
  }

 private:
  std::vector<std::string>* order_;
};

// Notes when the pool lets go of it.
class Pooled : public Ref {
 public:
  explicit Pooled(std::vector<std::string>* order) : order_(order) {}
  ~Pooled() override { order_->push_back("pool"); }

 private:
  std::vector<std::string>* order_;
};

// Notes when it stops running, is cleaned up and is freed.
class Leaving : public Layer {
 public:
  Leaving(std::vector<std::string>* notes, std::string name) : notes_(notes), name_(std::move(name)) {}
  // Carries no name, unlike the other notes, so the order in which the layers are freed among
  // themselves is left open.
  ~Leaving() override { notes_->push_back("freed"); }
  void onExit() override {
    Layer::onExit();
    notes_->push_back(name_ + " exit");
  }
  void cleanup() override {
    Layer::cleanup();
    notes_->push_back(name_ + " cleanup");
  }

 private:
  std::vector<std::string>* notes_;
  std::string name_;
};

// The layer becomes the first child, which is where the tests look for it with
// getChildren().front().
Scene* sceneWith(Layer* layer) {
  Scene* s = Scene::create();
  s->addChild(layer);
  return s;
}

}  // namespace

class DirectorTest : public EngineTest {
 protected:
  Probe* makeProbe(bool* destroyed = nullptr) { return makeNode<Probe>(destroyed); }
  Probe* root = nullptr;

  void SetUp() override {
    EngineTest::SetUp();
    root = makeProbe();
    eng().director().runWithScene(sceneWith(root));
    // runWithScene() is a request as well; without this frame the tests would start before the
    // root scene is on the stack.
    frame();
  }
};

TEST_F(DirectorTest, RequestsApplyAtTheSwitchPointNotInsideTheCaller) {
  Probe* top = makeProbe();
  eng().director().pushScene(sceneWith(top));
  EXPECT_EQ(eng().director().getStackDepth(), 1u);
  frame();
  EXPECT_EQ(eng().director().getStackDepth(), 2u);
  EXPECT_EQ(running()->getChildren().front().get(), top);
  EXPECT_EQ(events("scene"), (std::vector<std::string>{"run Probe [Probe]", "push Probe [Probe, Probe]"}));
}

// A scene that leaves the stack from inside its own callback is freed only after it returns.
enum class From { Touch, Key, Action, Schedule };

// Each source of a callback is run with a pop and with a replace, which makes eight cases.
class SelfRemoval : public DirectorTest, public ::testing::WithParamInterface<std::tuple<From, bool>> {};

TEST_P(SelfRemoval, SceneFreedOnlyAfterItsCallbackReturns) {
  auto [from, replace] = GetParam();
  bool destroyed = false;
  Probe* top = makeProbe(&destroyed);
  eng().director().pushScene(sceneWith(top));
  frame();
  top->onAct = [&] {
    if (replace)
      eng().director().replaceScene(sceneWith(makeProbe()));
    else
      eng().director().popScene();
  };
  // Each branch goes on until the request has been applied: tap() needs no further frame,
  // releaseKey() does, and a delay of 0.1 s is followed by 0.2 s so that the callback has run and
  // its frame is over.
  switch (from) {
    case From::Touch:
      tap({500, 300});
      break;
    case From::Key:
      releaseKey(kKeyBack);
      frame();
      break;
    case From::Action:
      top->runAction(
          Sequence::create(DelayTime::create(0.1f), CallFunc::create([top] { top->act("action"); })));
      advance(0.2);
      break;
    case From::Schedule:
      top->scheduleOnce([top](float) { top->act("schedule"); }, 0.1f, "once");
      advance(0.2);
      break;
  }
  // A free that comes too early is left to the sanitizer in act(); this line shows that the scene
  // is not kept for good. A replace leaves the root and the new scene, a pop only the root.
  EXPECT_TRUE(destroyed);
  EXPECT_EQ(eng().director().getStackDepth(), replace ? 2u : 1u);
}

INSTANTIATE_TEST_SUITE_P(AllCallbacks, SelfRemoval,
                         ::testing::Combine(::testing::Values(From::Touch, From::Key, From::Action,
                                                              From::Schedule),
                                            ::testing::Bool()));

TEST_F(DirectorTest, TheCallerStillRunsUntilTheSwitchPoint) {
  bool stillRunning = false;
  Probe* caller = root;
  root->onAct = [&] {
    eng().director().replaceScene(sceneWith(makeProbe()));
    stillRunning = eng().director().getRunningScene() == caller->getScene();
  };
  pressWindow({10, 10});
  frame();
  EXPECT_TRUE(stillRunning);
  // The replaced probe may be freed by now, so only its address is compared.
  EXPECT_NE(running()->getChildren().front().get(), caller);
}

// Two fingers, or a finger and the back key, in one frame: the scene that asked for a change
// hears nothing more until the switch, so only one change is made.
TEST_F(DirectorTest, ASceneThatAskedForAChangeTakesNoMoreInputThatFrame) {
  root->onAct = [] { director().pushScene(sceneWith(makeNode<Second>())); };
  pressWindow({10, 10}, 0);
  pressWindow({20, 20}, 1);
  releaseKey(kKeyBack);
  frame();
  // Three inputs wait for the same frame. The first touch asks for the push; the second finger and
  // the key are dropped, not kept for later.
  EXPECT_EQ(root->calls, std::vector<std::string>{"touch"});
  EXPECT_EQ(director().describeStack(), "Probe, Second");

  // Back on top, it answers again; so does a scene whose request changed nothing.
  auto* top = static_cast<Probe*>(running()->getChildren().front().get());
  top->onAct = [] { director().popScene(); };
  releaseKey(kKeyBack);
  frame();
  ASSERT_EQ(running(), root->getScene());
  root->onAct = [] { director().popToRootScene(); };
  // At the root popToRootScene() changes nothing, but asking still silences the scene for the rest
  // of that frame. Two releases in each of two frames therefore add two keys, not four, and the
  // mark is gone once the frame is over.
  for (int i = 0; i < 2; ++i) {
    releaseKey(kKeyBack);
    releaseKey(kKeyBack);
    frame();
  }
  EXPECT_EQ(root->calls, (std::vector<std::string>{"touch", "key", "key"}));
  EXPECT_FALSE(director().hasAskedForChange(running()));
}

TEST_F(DirectorTest, OneFrameRunsItsStepsInTheDocumentedOrder) {
  std::vector<std::string> order;
  root->onAct = [&] { order.push_back("input"); };
  root->scheduleOnce([&](float) { order.push_back("timer"); }, 0, "timer");
  // The push comes after the input: a scene that asked for a change would hear no input.
  root->runAction(CallFunc::create([&] {
    order.push_back("action");
    director().pushScene(sceneWith(makeNode<Entering>(&order)));
  }));
  eng().director().addFrameObserver([&] { order.push_back("observers"); });
  (new Pooled(&order))->autorelease();
  pressWindow({10, 10});
  // Queued last and still run first: the order comes from the steps of the frame and not from the
  // order in which things were set up above.
  eng().director().performOnEngineThread([&] { order.push_back("task"); });
  frame();
  EXPECT_EQ(order,
            (std::vector<std::string>{"task", "input", "timer", "action", "switch", "observers", "pool"}));
}

TEST_F(DirectorTest, RequestsOfOneFrameApplyInOrderAndEachLogsTheStackAfterIt) {
  clearLog();
  Director& d = eng().director();
  d.pushScene(sceneWith(makeNode<Second>()));
  // A factory that failed: nothing is pushed or run.
  d.pushScene(nullptr);
  d.replaceScene(nullptr);
  d.runWithScene(nullptr);
  d.pushScene(sceneWith(makeNode<Third>()));
  // Takes off the Third pushed just above, within the same frame, so the replace that follows hits
  // Second.
  d.popScene();
  d.replaceScene(sceneWith(makeNode<Third>()));
  d.pushScene(sceneWith(makeNode<Second>()));
  frame();
  d.popToRootScene();
  frame();
  d.end();
  frame();
  EXPECT_EQ(events("scene"), (std::vector<std::string>{
                                 "push Second [Probe, Second]",
                                 "push Third [Probe, Second, Third]",
                                 "pop [Probe, Second]",
                                 "replace Third [Probe, Third]",
                                 "push Second [Probe, Third, Second]",
                                 "pop-to-root [Probe]",
                                 "end []",
                             }));
}

TEST_F(DirectorTest, TheSceneAfterRequestsIsTheOneThatRunsOnceTheyApply) {
  Director& d = eng().director();
  Scene* rootScene = running();
  EXPECT_EQ(d.getSceneAfterRequests(), rootScene);
  // Each step's requests, then the frame; the forecast made before the frame must hold after it.
  std::vector<std::function<void()>> steps = {
      [&] { d.pushScene(sceneWith(makeNode<Second>())); },
      [&] { d.replaceScene(sceneWith(makeNode<Third>())); },
      [&] {
        // The last request alone does not tell the answer: the pop undoes the push, which leaves
        // the root that the first request went back to.
        d.popToRootScene();
        d.pushScene(sceneWith(makeNode<Second>()));
        d.popScene();
      },
      [&] { d.popScene(); },  // the root stays
      [&] {
        // Here the pop takes off Third, so the forecast has to be Second, a scene that has not run
        // yet.
        d.pushScene(sceneWith(makeNode<Second>()));
        d.pushScene(sceneWith(makeNode<Third>()));
        d.popScene();
      },
      [&] { d.popToRootScene(); },
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    steps[i]();
    Scene* forecast = d.getSceneAfterRequests();
    frame();
    EXPECT_EQ(forecast, running()) << "step " << i << ": " << d.describeStack();
  }
  EXPECT_EQ(running(), rootScene);
  d.pushScene(sceneWith(makeNode<Second>()));
  // The end outweighs the push queued before it, and the answer stays null after the frame.
  d.end();
  EXPECT_EQ(d.getSceneAfterRequests(), nullptr);
  frame();
  EXPECT_EQ(d.getSceneAfterRequests(), nullptr);
}

TEST_F(DirectorTest, WhatASceneSetsUpStartsWhenTheSceneFirstRuns) {
  Probe* next = makeProbe();
  Sprite* s = Sprite::create("a.png");
  next->addChild(s);
  s->runAction(MoveBy::create(1.0f, {60, 0}));
  std::vector<Micros> ticks;
  next->schedule([&](float) { ticks.push_back(eng().director().now()); }, 0.5f, "tick");
  // Holds the scene through the frames before it is pushed, when no stack owns it and the pool
  // would let it go.
  RefPtr<Scene> scene(sceneWith(next));

  // Built, not yet run: nothing of it acts.
  advance(1.0);
  tap({100, 100});
  releaseKey(kKeyBack);
  frame();
  EXPECT_EQ(s->getPositionX(), 0);
  EXPECT_TRUE(ticks.empty());
  EXPECT_TRUE(next->calls.empty());

  eng().director().pushScene(scene.get());
  // The switch comes after the timers and actions of its frame, so the new scene's time starts at
  // this frame's clock: the 0.5 s timer is due 500000 microseconds later, and the move by 60 is
  // then half done at 30.
  frame();
  Micros start = eng().director().now();
  advance(0.5);
  EXPECT_EQ(ticks, std::vector<Micros>{start + 500000});
  EXPECT_NEAR(s->getPositionX(), 30, 1e-3);
  tap({100, 100});
  EXPECT_EQ(next->calls, std::vector<std::string>{"touch"});
}

TEST_F(DirectorTest, PopToRootAtTheRootChangesNothing) {
  clearLog();
  eng().director().popToRootScene();
  // A pop with just the root on the stack is ignored; it neither empties the stack nor ends the
  // director.
  eng().director().popScene();
  frame();
  EXPECT_EQ(eng().director().getStackDepth(), 1u);
  EXPECT_FALSE(eng().director().hasEnded());
  EXPECT_TRUE(events("scene").empty());
}

TEST_F(DirectorTest, PopToRootRemovesEverythingAboveTheRoot) {
  for (int i = 0; i < 3; ++i) {
    eng().director().pushScene(sceneWith(makeProbe()));
    frame();
  }
  eng().director().popToRootScene();
  frame();
  EXPECT_EQ(eng().director().getStackDepth(), 1u);
  EXPECT_EQ(running()->getChildren().front().get(), root);
  EXPECT_TRUE(root->isRunning());
}

TEST_F(DirectorTest, CoveredSceneIsPausedAndResumesUnchanged) {
  Sprite* s = Sprite::create("a.png");
  root->addChild(s);
  s->runAction(MoveBy::create(1.0f, {100, 0}));
  int ticks = 0;
  root->schedule([&](float) { ++ticks; }, 0.25f, "tick");
  advance(0.5);
  EXPECT_EQ(ticks, 2);

  eng().director().pushScene(sceneWith(makeProbe()));
  // The frame that applies the push still runs the covered scene's actions, before its switch point.
  frame();
  // Half a second has moved the sprite by 50, and the frame of the push adds 100/60, about 1.7.
  // From here to the pop it must stand still.
  float x = s->getPositionX();
  advance(2.0);
  tap({100, 100});
  releaseKey(kKeyBack);
  frame();
  EXPECT_EQ(s->getPositionX(), x);
  EXPECT_EQ(ticks, 2);
  EXPECT_TRUE(root->calls.empty());

  eng().director().popScene();
  frame();
  advance(0.25);
  // The frame of the pop adds nothing, since root is back only at its switch point. So 0.5 s, one
  // frame and 0.25 s count, which gives about 76.7. The third tick, due at 0.75 s of the scene's
  // own time, falls in that span too.
  EXPECT_NEAR(s->getPositionX(), 100.f * (0.75f + 1.f / 60), 1e-3);
  EXPECT_EQ(ticks, 3);
  tap({100, 100});
  EXPECT_EQ(root->calls, std::vector<std::string>{"touch"});
}

TEST_F(DirectorTest, StoppedLoopRunsNoFramesAndDoesNotJumpOnRestart) {
  advance(1.0);
  Sprite* s = Sprite::create("a.png");
  root->addChild(s);
  s->runAction(MoveBy::create(1.0f, {60, 0}));
  frame();
  Micros before = eng().director().now();
  eng().director().stopAnimation();
  for (int i = 0; i < 100; ++i) frame();
  EXPECT_EQ(eng().director().now(), before);
  eng().director().startAnimation();
  frame();
  // The first frame after a restart takes no time; it only gives the clock a new starting point,
  // or the pause would be added as one long step.
  EXPECT_EQ(eng().director().now(), before);
  frame();
  // One frame before the stop and the second one after the restart move the sprite, each by 1 of
  // the 60 units.
  EXPECT_NEAR(s->getPositionX(), 60.f * 2 / 60, 1e-3);
}

TEST_F(DirectorTest, EndLeavesEveryScene) {
  eng().director().end();
  frame();
  EXPECT_TRUE(eng().director().hasEnded());
  EXPECT_EQ(eng().director().getStackDepth(), 0u);
}

// The running scene stops once, every scene is cleaned up from the top down, and none is freed
// before all are off the stack.
TEST_F(DirectorTest, EndAndShutdownLeaveEverySceneFromTheTop) {
  for (bool end : {true, false}) {
    SCOPED_TRACE(end ? "end" : "shutdown");
    restartEngine(window);
    std::vector<std::string> notes;
    for (const char* name : {"A", "B", "C"}) {
      director().pushScene(sceneWith(makeNode<Leaving>(&notes, name)));
      frame();
    }
    // Drops what was noted while the scenes were being stacked, so only the teardown is compared.
    // In it only C exits, as A and B were no longer running.
    notes.clear();
    if (end) {
      director().end();
      frame();
      EXPECT_EQ(director().getStackDepth(), 0u);
    } else {
      // Works without a frame, and has to free the layers while notes still exists, since their
      // destructors write to it.
      Engine::shutdown();
    }
    EXPECT_EQ(notes, (std::vector<std::string>{"C exit", "C cleanup", "B cleanup", "A cleanup", "freed",
                                               "freed", "freed"}));
  }
}

TEST_F(DirectorTest, TasksFromOtherThreadsRunAtTheStartOfTheNextFrame) {
  std::vector<std::string> order;
  root->scheduleOnce([&](float) { order.push_back("timer"); }, 0, "t");
  eng().director().performOnEngineThread([&] { order.push_back("task"); });
  frame();
  EXPECT_EQ(order, (std::vector<std::string>{"task", "timer"}));
}
