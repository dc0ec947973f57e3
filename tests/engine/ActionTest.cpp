/*
 * Runs timed and instant actions on sprites through the frame loop: tests attach actions to nodes,
 * move the clock on with frame() or advance(), and then compare node properties, firing times or
 * counts of running actions and live nodes. Actions are stepped in those frames, so a value read
 * straight after runAction() still shows the state before the first step. Times are whole
 * microseconds, and a callback may fire up to one 1/60 s frame after its exact due time.
 */
#include "engine/Action.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "tests/support/EngineTest.h"

using namespace engine;

class ActionTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scene = runScene();
    node = Sprite::create("n.png");
    scene->addChild(node);
  }
  // Records the clock whenever it is called.
  CallFunc* mark(const std::string& name) {
    return CallFunc::create([this, name] { marks.push_back({name, eng().director().now()}); });
  }
  std::vector<std::pair<std::string, Micros>> marks;
  Scene* scene = nullptr;
  Sprite* node = nullptr;
};

TEST_F(ActionTest, LongSequenceEndsOnTheSumOfItsDurations) {
  std::vector<Action*> steps;
  Micros total = 0;
  for (int i = 0; i < 153; ++i) {
    float d = 0.013f + 0.001f * static_cast<float>(i % 7);
    // Each duration is turned into microseconds before it is added, so the total carries the same
    // rounding as a sum of whole-microsecond steps. It comes to about 2.445 s, inside the 3 s
    // advanced below.
    total += toMicros(d);
    steps.push_back(i % 3 == 0 ? static_cast<Action*>(DelayTime::create(d)) : MoveBy::create(d, {1, 0}));
  }
  steps.push_back(mark("end"));
  Micros start = eng().director().now();
  node->runAction(Sequence::create(steps));
  advance(3.0);
  ASSERT_EQ(marks.size(), 1u);
  // It fires in the first frame at or after the exact end, not a frame later per step.
  Micros end = marks[0].second - start;
  EXPECT_GE(end, total);
  EXPECT_LT(end, total + toMicros(1.0 / 60));
  // Steps 0, 3, 6 and so on are the 51 delays; the other 102 of the 153 each move by 1.
  EXPECT_FLOAT_EQ(node->getPositionX(), 102);
}

TEST_F(ActionTest, IntervalTakesItsStartValuesWhenItFirstSteps) {
  node->setRotation(10);
  auto* rotate = RotateBy::create(1.0f, 90);
  node->runAction(Sequence::create(DelayTime::create(0.5f), rotate));
  advance(0.25);
  node->setRotation(30);
  advance(2.0);
  // The rotation set during the delay is the base: 30 + 90 = 120. Start values taken at
  // runAction() would have given 10 + 90 = 100.
  EXPECT_FLOAT_EQ(node->getRotation(), 120);
}

TEST_F(ActionTest, LaterStartedActionWinsOnTheSameProperty) {
  node->runAction(MoveTo::create(1.0f, {100, 0}));
  node->runAction(MoveTo::create(1.0f, {0, 100}));
  advance(1.0);
  // Both moves write the whole position, and the one started second writes last, so nothing of the
  // first remains, not even its x.
  EXPECT_EQ(node->getPosition(), Vec2(0, 100));
}

TEST_F(ActionTest, InstantStepsDueInOneFrameFireInStartOrder) {
  Sprite* other = Sprite::create("o.png");
  scene->addChild(other);
  // Due at 10 ms and 5 ms, both inside the first frame of about 16.7 ms. b is due earlier, but a
  // was started first, and start order decides.
  node->runAction(Sequence::create(DelayTime::create(0.01f), mark("a")));
  other->runAction(Sequence::create(DelayTime::create(0.005f), mark("b")));
  node->runAction(Spawn::create(mark("c"), DelayTime::create(0.5f),
                                Sequence::create(DelayTime::create(0.01f), mark("d"))));
  frame();
  ASSERT_EQ(marks.size(), 4u);
  EXPECT_EQ(marks[0].first, "a");
  EXPECT_EQ(marks[1].first, "b");
  EXPECT_EQ(marks[2].first, "c");
  EXPECT_EQ(marks[3].first, "d");
}

TEST_F(ActionTest, SpawnLastsAsLongAsItsLongestMember) {
  node->runAction(
      Sequence::create(Spawn::create(DelayTime::create(0.2f), MoveBy::create(0.5f, {10, 0})), mark("after")));
  Micros start = eng().director().now();
  advance(1.0);
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_GE(marks[0].second - start, toMicros(0.5));
  EXPECT_LT(marks[0].second - start, toMicros(0.5 + 1.0 / 60));
}

TEST_F(ActionTest, FrameAnimationShowsEachPictureForItsTimeAndStaysOnTheLast) {
  node->runAction(Repeat::create(Animate::create({"f0.png", "f1.png", "f2.png"}, 0.1f), 2));
  // Picture i from i x 0.1 s on, in frames of 1/60 s; the second pass starts right at 0.3 s.
  std::vector<std::pair<std::string, Micros>> seen;
  // 40 frames cover about 0.667 s, beyond the end of the second pass at 0.6 s, so a return to the
  // first picture after the end would show up as a seventh entry.
  for (int i = 0; i < 40; ++i) {
    frame();
    if (seen.empty() || seen.back().first != node->getFile())
      seen.emplace_back(node->getFile(), eng().director().now());
  }
  EXPECT_EQ(seen, (std::vector<std::pair<std::string, Micros>>{{"f0.png", 16667},
                                                               {"f1.png", 100000},
                                                               {"f2.png", 200000},
                                                               {"f0.png", 300000},
                                                               {"f1.png", 400000},
                                                               {"f2.png", 500000}}));
  EXPECT_EQ(node->getFile(), "f2.png");
}

TEST_F(ActionTest, CallFuncThatStopsItsOwnNodesActions) {
  Sprite* victim = Sprite::create("v.png");
  scene->addChild(victim);
  node->runAction(RepeatForever::create(RotateBy::create(1.0f, 360)));
  // The callback drops the very sequence it runs in, together with the endless rotation. The
  // instant step right behind it is still carried out, while the timed delay after that no longer
  // runs on. The new move is added after stopAllActions(), so it survives and brings x to 50.
  node->runAction(Sequence::create(DelayTime::create(0.01f), CallFunc::create([this, victim] {
                                     node->stopAllActions();
                                     victim->removeFromParent();
                                     node->runAction(MoveBy::create(0.1f, {50, 0}));
                                   }),
                                   mark("still due"), DelayTime::create(1.0f), mark("never")));
  advance(1.0);
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_EQ(marks[0].first, "still due");
  EXPECT_FLOAT_EQ(node->getPositionX(), 50);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ANodeRemovedFromInsideAnActionIsFreedOnlyAfterTheStep) {
  // The parent holds the last reference; the steps after the removal still touch the node.
  struct Case {
    const char* name;
    std::function<Action*(Node* self, Node* parent)> removal;
    bool onChild;
  };
  const Case cases[] = {
      {"RemoveSelf", [](Node*, Node*) { return RemoveSelf::create(); }, false},
      {"a CallFunc removing its own node",
       [](Node* self, Node*) { return CallFunc::create([self] { self->removeFromParent(); }); }, false},
      {"a child's CallFunc removing its parent",
       [](Node*, Node* parent) { return CallFunc::create([parent] { parent->removeFromParent(); }); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Counted before gone and child exist, so coming back to this number shows that both were
    // freed.
    long before = Engine::liveNodes();
    Sprite* gone = Sprite::create("g.png");
    Sprite* child = Sprite::create("c.png");
    gone->addChild(child);
    scene->addChild(gone);
    // With onChild the action sits on the child while its callback removes the parent, so the node
    // being stepped loses its place in the tree through its parent.
    Node* actor = c.onChild ? child : gone;
    // The second scaling comes directly after the removal, in reach of the same step. The mark is
    // due at 0.2 s, inside the time advanced, so it would appear if the removal had not ended the
    // run.
    actor->runAction(Sequence::create(ScaleTo::create(0.1f, 2), c.removal(actor, gone),
                                      ScaleTo::create(0.1f, 3), mark(c.name)));
    frame();
    advance(0.5);
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_EQ(Engine::liveNodes(), before);
    EXPECT_TRUE(marks.empty());
  }
}

TEST_F(ActionTest, RemovingWithCleanupStopsTheSubtreeButStoppingDoesNotStopChildren) {
  Sprite* child = Sprite::create("c.png");
  node->addChild(child);
  child->runAction(MoveBy::create(1.0f, {10, 0}));
  node->runAction(MoveBy::create(1.0f, {10, 0}));
  node->stopAllActions();
  EXPECT_EQ(child->getNumberOfRunningActions(), 1u);
  node->removeFromParent();
  EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, AnActionThatWasStoppedOrHasEndedRunsAgainFromItsStart) {
  // The reference held here keeps the action alive after it is stopped or has ended, so that it
  // can be run again.
  RefPtr<Action> move(MoveBy::create(1.0f, {10, 0}));
  node->runAction(move.get());
  advance(0.5);
  node->stopAllActions();
  node->runAction(move.get());
  advance(2.0);
  // Half of the first run gives 5, and the rerun goes its full 10 from there: 15, not 10.
  EXPECT_FLOAT_EQ(node->getPositionX(), 15);
  node->runAction(move.get());
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
  advance(2.0);
  EXPECT_FLOAT_EQ(node->getPositionX(), 25);
}

TEST_F(ActionTest, AnActionRunOnAnotherNodeLeavesTheFirstAndStoppingEitherLeavesTheOther) {
  Sprite* other = Sprite::create("n.png");
  scene->addChild(other);
  RefPtr<Action> move(MoveBy::create(1.0f, {10, 0}));
  node->runAction(move.get());
  node->runAction(RotateBy::create(1.0f, 90));
  // An action has one target at a time: running it here takes it from node, which keeps only its
  // rotation.
  other->runAction(move.get());
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
  EXPECT_EQ(other->getNumberOfRunningActions(), 1u);
  node->stopAllActions();
  advance(2.0);
  EXPECT_FLOAT_EQ(node->getPositionX(), 0);
  EXPECT_FLOAT_EQ(node->getRotation(), 0);
  EXPECT_FLOAT_EQ(other->getPositionX(), 10);
  EXPECT_EQ(eng().actions().totalCount(), 0u);

  // Between frames, a node removed with cleanup goes at once, though its actions held it.
  other->runAction(RepeatForever::create(RotateBy::create(1.0f, 90)));
  advance(0.5);
  long before = Engine::liveNodes();
  other->removeFromParent();
  EXPECT_EQ(Engine::liveNodes(), before - 1);
  EXPECT_EQ(eng().actions().totalCount(), 0u);
  // What still runs is stepped as before.
  node->runAction(MoveBy::create(1.0f, {10, 0}));
  advance(2.0);
  EXPECT_FLOAT_EQ(node->getPositionX(), 10);
}

TEST_F(ActionTest, RunsStoppedBetweenFramesAmongManyLeaveTheOthersSteppedAsBefore) {
  // Enough runs that a frame looks well ahead of the one it steps, past the stopped ones.
  std::vector<Sprite*> sprites;
  for (int i = 0; i < 64; ++i) {
    Sprite* sprite = Sprite::create("n.png");
    scene->addChild(sprite);
    sprite->runAction(RepeatForever::create(Sequence::create(
        MoveBy::create(0.5f, {10, 0}), RotateBy::create(0.5f, 90), DelayTime::create(0.25f))));
    sprites.push_back(sprite);
  }
  advance(0.5);
  for (int i = 0; i < 64; i += 3) sprites[static_cast<size_t>(i)]->removeFromParent();
  for (int i = 1; i < 64; i += 3) sprites[static_cast<size_t>(i)]->stopAllActions();
  // Of the 64 sprites 22 were removed (0, 3, up to 63) and 21 stopped (1, 4, up to 61), which
  // leaves the 21 with i % 3 == 2.
  EXPECT_EQ(eng().actions().totalCount(), 21u);
  advance(1.25);
  for (int i = 1; i < 64; ++i) {
    // The removed sprites may already be freed, so their pointers are not touched.
    if (i % 3 == 0) continue;
    SCOPED_TRACE(i);
    Sprite* sprite = sprites[static_cast<size_t>(i)];
    bool stopped = i % 3 == 1;
    // At 0.5 s each had moved 10 and not yet turned, and the stopped ones stay there. The others
    // reach 1.75 s: one full pass of 1.25 s, then the move of the second, so x is 20 and the
    // rotation 90.
    EXPECT_FLOAT_EQ(sprite->getPositionX(), stopped ? 10 : 20);
    EXPECT_FLOAT_EQ(sprite->getRotation(), stopped ? 0 : 90);
  }
}

TEST_F(ActionTest, ActionsOnAHiddenNodeKeepRunning) {
  node->setVisible(false);
  node->runAction(MoveBy::create(0.5f, {10, 0}));
  advance(1.0);
  EXPECT_FLOAT_EQ(node->getPositionX(), 10);
}

TEST_F(ActionTest, EasedMovesKeepTheirEndsAndBendTheirCourse) {
  struct Case {
    Ease::Curve curve;
    // Expected x after 0.25 s and 0.5 s. At t = 0.25, In gives 0.0625, Out 0.5 and InOut 0.5 x (2
    // x 0.25)^2 = 0.125, each times 100.
    float atQuarter, atHalf;
  };
  // Rate 2 over 100 units: t^2, t^(1/2), and t^2 mirrored about the middle.
  const Case cases[] = {
      {Ease::Curve::In, 6.25f, 25}, {Ease::Curve::Out, 50, 70.7107f}, {Ease::Curve::InOut, 12.5f, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.curve));
    Sprite* s = Sprite::create("e.png");
    scene->addChild(s);
    s->runAction(Sequence::create(Ease::create(MoveBy::create(1.0f, {100, 0}), c.curve, 2), mark("end")));
    Micros start = eng().director().now();
    advance(0.25);
    EXPECT_NEAR(s->getPositionX(), c.atQuarter, 1e-3);
    advance(0.25);
    EXPECT_NEAR(s->getPositionX(), c.atHalf, 1e-3);
    advance(0.5);
    EXPECT_EQ(s->getPositionX(), 100);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].second - start, 1000000);
    marks.clear();
  }
}

TEST_F(ActionTest, FadeTintJumpAndFlip) {
  node->runAction(Spawn::create(FadeTo::create(1.0f, 0), TintTo::create(1.0f, 0, 128, 255),
                                JumpBy::create(1.0f, {100, 0}, 50, 2), FlipX::create(true)));
  advance(0.25);
  // Two jumps in 1 s put the top of the first at 0.25 s, at the full height of 50.
  EXPECT_NEAR(node->getPositionY(), 50, 0.5);
  advance(1.0);
  EXPECT_EQ(node->getOpacity(), 0);
  EXPECT_EQ(node->getColor(), Color3B(0, 128, 255));
  EXPECT_EQ(node->getPosition(), Vec2(100, 0));
  EXPECT_TRUE(node->isFlippedX());
}

TEST_F(ActionTest, AFiniteRepeatEndsOnItsLastPassAndHandsOnTheRest) {
  // A messenger-style loop: the frames 2, 1 with a wait before them, three passes.
  node->runAction(Sequence::create(
      Repeat::create(Sequence::create(DelayTime::create(0.1f), Animate::create({"s_2.png", "s_1.png"}, 0.2f)),
                     3),
      mark("after"), JumpTo::create(0.5f, {40, 10}, 30, 1)));
  // One pass is 0.1 s of waiting and two pictures of 0.2 s, 0.5 s in all. The checks fall at 0.15
  // s (first picture, shown from 0.1 to 0.3 s), 0.35 s (second picture) and 1.55 s, just past the
  // end of the third pass at 1.5 s.
  Micros start = eng().director().now();
  advance(0.15);
  EXPECT_EQ(node->getFile(), "s_2.png");
  advance(0.2);
  EXPECT_EQ(node->getFile(), "s_1.png");
  advance(1.2);
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_GE(marks[0].second - start, toMicros(1.5));
  EXPECT_LT(marks[0].second - start, toMicros(1.5 + 1.0 / 60));
  EXPECT_EQ(node->getFile(), "s_1.png");
  advance(1.0);
  EXPECT_EQ(node->getPosition(), Vec2(40, 10));
}
