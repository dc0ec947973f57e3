/*
 * Checks the node tree: creation and failed setup, geometry, drawing order, visibility, lookup and
 * removal. Geometry tests build small trees and compare boxes and converted points with values
 * worked out by hand. The tests on failed setup and removal also ask the engine's action manager,
 * scheduler and event dispatcher what is still registered, because a node's ties reach beyond its
 * parent's list of children.
 */
#include <cmath>

#include "engine/Action.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// A setup that starts everything a scene's setup starts, then fails.
class FailingSetup : public Layer {
 public:
  bool init() override {
    // The base setup runs first, then the node registers a listener, a timer and an action, and a
    // child with an action and a timer of its own. All of these must be undone when this returns
    // false.
    Layer::init();
    Engine::get().events().addEventListenerWithSceneGraphPriority(EventListenerTouchAllAtOnce::create(),
                                                                  this);
    schedule([](float) {}, 1.0f, "tick");
    runAction(MoveBy::create(1.0f, {10, 0}));
    Sprite* child = Sprite::create("child.png");
    addChild(child);
    child->runAction(RepeatForever::create(RotateBy::create(1.0f, 90)));
    child->scheduleOnce([](float) {}, 0.5f, "once");
    return false;
  }
};

}  // namespace

class NodeTest : public EngineTest {};

TEST_F(NodeTest, ASetupThatFailsLeavesNothingBehind) {
  // Counted before the attempt, because the fixture may have live nodes of its own; only the
  // difference matters.
  long before = Engine::liveNodes();
  EXPECT_EQ(makeNode<FailingSetup>(), nullptr);
  // Nodes are let go by the pool at a frame, so the counts are compared only after one.
  frame();
  EXPECT_EQ(Engine::liveNodes(), before);
  EXPECT_EQ(eng().actions().totalCount(), 0u);
  EXPECT_EQ(eng().scheduler().count(), 0u);
  EXPECT_EQ(eng().events().listenerCount(), 0u);
}

TEST_F(NodeTest, BoundingBoxFollowsAnchorScaleAndRotation) {
  addImage("box.png", 40, 20);
  Sprite* s = Sprite::create("box.png");
  EXPECT_EQ(s->getContentSize(), Size(40, 20));
  s->setPosition(100, 100);
  // The anchor is the middle, so the box starts at 100 - 40 / 2 = 80 and 100 - 20 / 2 = 90. Scaled
  // by 2 and 0.5 it is 80 x 10 around the same point and starts at (60, 95).
  EXPECT_EQ(s->getBoundingBox(), Rect(80, 90, 40, 20));
  s->setScale(2, 0.5f);
  EXPECT_EQ(s->getBoundingBox(), Rect(60, 95, 80, 10));
  s->setScale(1);
  s->setRotation(90);
  Rect r = s->getBoundingBox();
  // A quarter turn swaps the sides. The comparison allows for the rounding in sine and cosine.
  EXPECT_NEAR(r.size.width, 20, 1e-4);
  EXPECT_NEAR(r.size.height, 40, 1e-4);
  // Clockwise: the right end of the picture turns downwards.
  EXPECT_NEAR(s->convertToWorldSpace({40, 10}).y, 80, 1e-4);
}

TEST_F(NodeTest, ZeroSizeBoxesAndNonInvertibleChainsHitNothing) {
  Node* parent = Node::create();
  Sprite* child = Sprite::create("missing.png");
  parent->addChild(child);
  // A scale of 0 has no inverse, so no point in the child's space is the right answer. The
  // conversion must still give numbers, not NaN, and ones that the child's box does not contain.
  parent->setScale(0);
  Vec2 p = child->convertToNodeSpace({0, 0});
  EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y));
  EXPECT_FALSE(child->getBoundingBox().containsPoint(p));
  EXPECT_FALSE(Rect(0, 0, 0, 10).containsPoint({0, 5}));
  EXPECT_FALSE(Rect(0, 0, 10, 0).containsPoint({5, 0}));
  // The far corner counts as inside, so a box with a zero side needs its own rule to contain
  // nothing, even points on its edge.
  EXPECT_TRUE(Rect(0, 0, 10, 10).containsPoint({10, 10}));
}

TEST_F(NodeTest, ChildrenByZOrderThenOrderOfAddingAndResortOnChange) {
  Node* parent = Node::create();
  Node* a = Node::create();
  Node* b = Node::create();
  Node* c = Node::create();
  parent->addChild(a, 1);
  parent->addChild(b, 0);
  parent->addChild(c, 1);
  auto names = [&] {
    std::string s;
    for (auto& n : parent->getChildren()) s += n.get() == a ? "a" : n.get() == b ? "b" : "c";
    return s;
  };
  // b has the lowest z; a and c share z 1 and keep the order in which they were added. Raising b
  // to 5 then moves it behind both.
  EXPECT_EQ(names(), "bac");
  b->setLocalZOrder(5);
  EXPECT_EQ(names(), "acb");
}

TEST_F(NodeTest, OpacityIsNotPassedOnAndHiddenHidesTheSubtree) {
  Node* parent = Node::create();
  Sprite* child = Sprite::create("c.png");
  parent->addChild(child);
  parent->setOpacity(0);
  EXPECT_EQ(child->getOpacity(), 255);
  parent->setVisible(false);
  // isVisible() gives the node's own flag, which hiding the parent leaves alone; isShown() also
  // takes the ancestors into account.
  EXPECT_TRUE(child->isVisible());
  EXPECT_FALSE(child->isShown());
}

TEST_F(NodeTest, MissingPictureGetsTheFallbackSize) {
  Sprite* s = Sprite::create("nowhere.png");
  EXPECT_EQ(s->getContentSize(), TextureCache::fallbackSize());
  EXPECT_EQ(s->getFile(), "nowhere.png");
}

TEST_F(NodeTest, PictureChangeFollowsOrKeepsTheSize) {
  addImage("small.png", 10, 10);
  addImage("big.png", 30, 40);
  Sprite* s = Sprite::create("small.png");
  // With true the size of 10 x 10 stays although the picture is 30 x 40. Without it the same call
  // takes on the picture's size, even though the file has not changed.
  s->setTexture("big.png", true);
  EXPECT_EQ(s->getContentSize(), Size(10, 10));
  s->setTexture("big.png");
  EXPECT_EQ(s->getContentSize(), Size(30, 40));
}

TEST_F(NodeTest, ConversionGoesThroughTheWholeChain) {
  Scene* scene = Scene::create();
  Node* a = Node::create();
  a->setAnchorPoint({0, 0});
  a->setPosition(100, 50);
  a->setScale(2);
  scene->addChild(a);
  Node* b = Node::create();
  b->setAnchorPoint({0, 0});
  b->setPosition(10, 10);
  a->addChild(b);
  // Outwards, the point (10, 10) in b is (20, 20) in a, then doubled and moved: 100 + 40 = 140 and
  // 50 + 40 = 90. The conversion undoes these steps in reverse.
  EXPECT_EQ(b->convertToNodeSpace({140, 90}), Vec2(10, 10));
}

TEST_F(NodeTest, ChildrenByTagAndNameAndRemovalWhileWalkingACopy) {
  Scene* scene = runScene();
  Node* parent = Node::create();
  scene->addChild(parent);
  Sprite* a = Sprite::create("a.png");
  Sprite* b = Sprite::create("b.png");
  Node* c = Node::create();
  // a is added first but has the higher z, so the shared tag 7 tells drawing order apart from the
  // order of adding.
  parent->addChild(a, 2, 7);
  parent->addChild(b, 1, 7);
  parent->addChild(c, 0, "rig");
  for (Node* n : {static_cast<Node*>(a), static_cast<Node*>(b), c})
    n->runAction(RepeatForever::create(RotateBy::create(1.0f, 90)));
  // The first in drawing order wins a shared tag.
  EXPECT_EQ(parent->getChildByTag(7), b);
  EXPECT_EQ(parent->getChildByName("rig"), c);
  EXPECT_EQ(parent->getChildByTag(99), nullptr);
  EXPECT_EQ(parent->getChildByName("none"), nullptr);

  // Takes away just the first match, b, and stops its action; the same tag then finds a.
  parent->removeChildByTag(7);
  EXPECT_EQ(b->getParent(), nullptr);
  EXPECT_EQ(eng().actions().runningCount(b), 0u);
  EXPECT_EQ(parent->getChildByTag(7), a);

  // Hide and remove every sprite of a copy of the list; the rest stays and keeps running.
  std::vector<RefPtr<Node>> copy = parent->getChildren();
  // Removal changes the parent's own list, which would upset a loop over it. The copy's references
  // also keep each sprite alive through its removal and for the count on a below.
  for (RefPtr<Node>& n : copy) {
    if (auto* sprite = dynamic_cast<Sprite*>(n.get())) {
      sprite->setVisible(false);
      sprite->removeFromParent();
    }
  }
  ASSERT_EQ(parent->getChildrenCount(), 1u);
  EXPECT_EQ(parent->getChildren()[0], c);
  EXPECT_EQ(eng().actions().runningCount(a), 0u);
  EXPECT_EQ(eng().actions().runningCount(c), 1u);
}
