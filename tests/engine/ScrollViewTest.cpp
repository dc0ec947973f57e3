#include <cmath>

#include "engine/Director.h"
#include "engine/ScrollView.h"
#include "tests/engine/WidgetTest.h"

using namespace engine;

// A vertical palette like the messenger's: a 600 x 500 view at (100, 100) onto 600 x 1520,
// its top row of buttons at y 1340; and a horizontal list with bounce like the chooser's.
class ScrollViewTest : public WidgetTest {
 protected:
  ScrollView* palette() {
    ScrollView* v = ScrollView::create();
    v->setDirection(ScrollView::Direction::Vertical);
    v->setContentSize({600, 500});
    v->setInnerContainerSize({600, 1520});
    v->setPosition(100, 100);
    layer->addChild(v);
    return v;
  }
  ScrollView* list() {
    ScrollView* v = ScrollView::create();
    v->setDirection(ScrollView::Direction::Horizontal);
    v->setBounceEnabled(true);
    v->setContentSize({1000, 400});
    v->setInnerContainerSize({3000, 400});
    v->setPosition(50, 100);
    layer->addChild(v);
    return v;
  }
  // The window point of a point of the view's inner container.
  Vec2 at(ScrollView* v, Vec2 inner) { return v->getInnerContainer()->convertToWorldSpace(inner); }
  float innerY(ScrollView* v) { return v->getInnerContainerPosition().y; }
  float innerX(ScrollView* v) { return v->getInnerContainerPosition().x; }
  // A finger dragged in frames of 1/60 s by steps.
  void drag(Vec2 from, Vec2 by, int steps, int id = 0) {
    press(from, id);
    frame();
    for (int i = 1; i <= steps; ++i) {
      move(from + by * (static_cast<float>(i) / static_cast<float>(steps)), id);
      frame();
    }
  }
};

TEST_F(ScrollViewTest, AFreshlySizedContentAreaStartsWithItsTopLeftCornerOnTheView) {
  struct Case {
    ScrollView::Direction direction;
    Size view, inner;
    Vec2 first;
  };
  const Case cases[] = {
      {ScrollView::Direction::Vertical, {600, 720}, {600, 1520}, {0, -800}},
      {ScrollView::Direction::Horizontal, {900, 512}, {5000, 512}, {0, 0}},
      {ScrollView::Direction::Vertical, {600, 720}, {600, 300}, {0, 420}},
      {ScrollView::Direction::Horizontal, {600, 720}, {600, 720}, {0, 0}},
  };
  for (const Case& c : cases) {
    ScrollView* v = ScrollView::create();
    v->setDirection(c.direction);
    v->setContentSize(c.view);
    v->setInnerContainerSize(c.inner);
    EXPECT_EQ(v->getInnerContainerPosition(), c.first);
    EXPECT_EQ(v->getInnerContainerSize(), c.inner);
    EXPECT_EQ(v->getAnchorPoint(), Vec2(0, 0));
    // Sizing again puts it back, whatever it was scrolled to.
    v->setInnerContainerPosition({-50, 10});
    v->setInnerContainerSize(c.inner);
    EXPECT_EQ(v->getInnerContainerPosition(), c.first);
  }
  // The palette's top row is what shows first: 1340 of 1520 is 320 of 500 up the view.
  ScrollView* v = palette();
  Button* top = button("top", v, {120, 1340});
  EXPECT_EQ(top->getParent(), v->getInnerContainer());
  EXPECT_EQ(at(v, {120, 1340}), Vec2(220, 420));
  tap({220, 420});
  EXPECT_EQ(take(), (Heard{"top began", "top ended"}));
}

TEST_F(ScrollViewTest, ScrollsToEitherEndInItsTimeEvenlyOrSlowingDown) {
  struct Case {
    const char* name;
    bool attenuated;
    float atHalf;  // share of the way at half the time
  };
  const Case cases[] = {{"even", false, 0.5f}, {"attenuated", true, 0.875f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScrollView* v = list();
    // Started between frames, it runs from the next frame's start.
    Micros start = eng().director().now();
    v->scrollToRight(1.2f, c.attenuated);
    advance(0.6);
    EXPECT_NEAR(innerX(v), -2000 * c.atHalf, 1);
    EXPECT_TRUE(v->isScrolling());
    while (v->isScrolling()) frame();
    EXPECT_EQ(innerX(v), -2000);
    EXPECT_GE(eng().director().now() - start, toMicros(1.2));
    EXPECT_LT(eng().director().now() - start, toMicros(1.2 + 1.0 / 60));
    v->scrollToLeft(0, c.attenuated);
    EXPECT_EQ(innerX(v), 0);
    v->removeFromParent();
  }
  ScrollView* p = palette();
  p->scrollToBottom(0.01f, false);
  advance(0.05);
  EXPECT_EQ(innerY(p), 0);
  p->scrollToTop(0.5f, true);
  advance(1.0);
  EXPECT_EQ(innerY(p), -1020);
}

TEST_F(ScrollViewTest, AScrollPausesWithItsScene) {
  ScrollView* v = list();
  v->scrollToRight(1.0f, false);
  advance(0.5);
  eng().director().pushScene(Scene::create());
  frame();
  float halfway = innerX(v);
  advance(2.0);
  EXPECT_EQ(innerX(v), halfway);
  eng().director().popScene();
  advance(0.25);
  EXPECT_NEAR(innerX(v), halfway - 500, 35);
  advance(1.0);
  EXPECT_EQ(innerX(v), -2000);
}

TEST_F(ScrollViewTest, APressThatBecomesADragIsCancelledNeverEnded) {
  struct Case {
    const char* name;
    Vec2 by;
    Heard expected;
    float moved;
  };
  const Case cases[] = {
      {"a wobble up to the threshold", {0, 10}, {"s began", "s moved", "s moved", "s ended"}, 0},
      {"a drag along the list", {0, 20}, {"s began", "s moved", "s cancelled"}, 20},
      {"a slide across the list", {40, 0}, {"s began", "s moved", "s moved", "s ended"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScrollView* v = palette();
    button("s", v, {120, 1340});
    drag({220, 420}, c.by, 2);
    release(Vec2(220, 420) + c.by);
    frame();
    EXPECT_EQ(take(), c.expected);
    EXPECT_EQ(innerY(v), -1020 + c.moved);
    EXPECT_FALSE(v->isDragging());
    v->removeFromParent();
  }
  // Lifted back on the button after the list took it: still nothing ended.
  ScrollView* v = palette();
  button("s", v, {120, 1340});
  drag({220, 420}, {0, 30}, 1);
  move({220, 420});
  frame();
  release({220, 420});
  advance(1.0);
  EXPECT_EQ(take(), (Heard{"s began", "s cancelled"}));
  EXPECT_EQ(innerY(v), -1020);
}

TEST_F(ScrollViewTest, DraggingHoldsToTheEndsOrBouncesBackFromPastThem) {
  // Without bounce: held at the top end and at the bottom end.
  ScrollView* p = palette();
  drag({400, 300}, {0, -100}, 4);
  EXPECT_EQ(innerY(p), -1020);
  release({400, 200});
  frame();
  drag({400, 150}, {0, 1100}, 11);
  EXPECT_EQ(innerY(p), 0);
  release({400, 1250});
  advance(1.0);
  EXPECT_EQ(innerY(p), 0);
  p->removeFromParent();

  // With bounce: half the pull past the end, at most a quarter of the view, then back.
  ScrollView* l = list();
  drag({500, 300}, {200, 0}, 4);
  EXPECT_EQ(innerX(l), 100);
  move({2700, 300});
  frame();
  EXPECT_EQ(innerX(l), 250);
  move({700, 300});
  frame();
  EXPECT_EQ(innerX(l), 100);
  release({700, 300});
  frame();
  EXPECT_TRUE(l->isScrolling());
  advance(ScrollView::kBounceBackSeconds);
  EXPECT_EQ(innerX(l), 0);
  EXPECT_FALSE(l->isScrolling());
}

TEST_F(ScrollViewTest, AFingerLiftedWhileMovingFlingsTheListOn) {
  // 20 units a frame is 1200 a second: a fling of 1200 x 0.8 / 3 = 320 more.
  ScrollView* l = list();
  l->setInnerContainerPosition({-1000, 0});
  drag({600, 300}, {-200, 0}, 10);
  EXPECT_EQ(innerX(l), -1200);
  release({600 - 200 - 20, 300});
  frame();
  EXPECT_NEAR(innerX(l), -1220, 0.01);
  advance(ScrollView::kFlingSeconds);
  EXPECT_NEAR(innerX(l), -1540, 0.1);
  EXPECT_FALSE(l->isScrolling());

  // Towards the end: past it by the bounce's most, then back to it.
  drag({600, 300}, {-400, 0}, 10);
  release({600 - 400 - 40, 300});
  frame();
  advance(ScrollView::kFlingSeconds);
  EXPECT_NEAR(innerX(l), -2250, 0.1);
  advance(ScrollView::kBounceBackSeconds);
  EXPECT_EQ(innerX(l), -2000);

  // A finger that stood still before lifting leaves the list where it is.
  drag({600, 300}, {300, 0}, 10);
  advance(0.2);
  release({900, 300});
  advance(1.0);
  EXPECT_EQ(innerX(l), -1700);
}

TEST_F(ScrollViewTest, OnlyTheVisiblePartOfTheViewTakesTouchesAndAHiddenViewTakesNone) {
  ScrollView* v = palette();
  // The view's bottom edge (window y 100) cuts through one button; another lies below it.
  button("below", v, {120, 960});
  button("edge", v, {120, 1020});
  EXPECT_EQ(at(v, {120, 960}), Vec2(220, 40));
  tap({220, 40});
  EXPECT_EQ(take(), (Heard{"layer began 0", "layer ended 0"}));
  tap({220, 110});
  tap({220, 90});
  EXPECT_EQ(take(), (Heard{"edge began", "edge ended", "layer began 0", "layer ended 0"}));
  // An empty part of the view is the view's: the layer does not see it.
  tap({650, 300});
  EXPECT_EQ(take(), Heard{});
  v->setVisible(false);
  tap({650, 300});
  tap({220, 110});
  EXPECT_EQ(take(), (Heard{"layer began 0", "layer ended 0", "layer began 0", "layer ended 0"}));
}

TEST_F(ScrollViewTest, InputDuringAScrollAndSeveralFingers) {
  ScrollView* l = list();
  Button* first = button("first", l, {100, 200});
  button("second", l, {400, 200});
  l->scrollToRight(2.0f, false);
  frame();
  // A tap on a button that moves under it still ends; the scroll goes on.
  Vec2 under = at(l, {400, 200});
  press(under);
  frame();
  release(under);
  frame();
  EXPECT_EQ(take(), (Heard{"second began", "second ended"}));
  EXPECT_TRUE(l->isScrolling());

  // A drag stops the scroll; a second finger tapping a button in the same frames still ends.
  Vec2 firstAt = at(l, {100, 200});
  press({800, 300}, 1);
  press(firstAt, 2);
  frame();
  float before = innerX(l);
  move({780, 300}, 1);
  frame();
  EXPECT_FALSE(l->isScrolling());
  EXPECT_NEAR(innerX(l), before - 20, 0.01);
  release({780, 300}, 1);
  release(firstAt, 2);
  frame();
  EXPECT_EQ(take(), (Heard{"first began", "first ended"}));
  EXPECT_FALSE(first->isPressed());

  // Two fingers dragging: the first drags, the second is taken from its button and moves nothing.
  l->scrollToLeft(0, false);
  advance(1.0);
  press({800, 300}, 1);
  press(at(l, {100, 200}), 2);
  frame();
  move({700, 300}, 1);
  move(at(l, {100, 200}) + Vec2(-300, 0), 2);
  frame();
  EXPECT_EQ(innerX(l), -100);
  release({700, 300}, 1);
  release({0, 0}, 2);
  frame();
  EXPECT_EQ(take(), (Heard{"first began", "first cancelled"}));
}

TEST_F(ScrollViewTest, AZeroSizedViewTakesNothingAndYieldsNoNaN) {
  ScrollView* v = ScrollView::create();
  v->setContentSize({0, 0});
  v->setPosition(200, 200);
  layer->addChild(v);
  button("b", v, {0, 0});
  drag({200, 200}, {0, 100}, 3);
  release({200, 300});
  v->scrollToBottom(0.5f, true);
  v->scrollToRight(0.5f, false);
  advance(1.0);
  EXPECT_EQ(take(), (Heard{"layer began 0", "layer ended 0"}));
  EXPECT_FALSE(std::isnan(innerX(v)) || std::isnan(innerY(v)));
  EXPECT_EQ(v->getInnerContainerPosition(), Vec2(0, 0));
}
