/*
 * Sends touches through the event dispatcher and checks which listener hears them. The fixture
 * runs a scene with one layer whose listener writes what it hears to got, so an empty got means
 * that the layer was passed over. Presses, moves and releases wait for the next frame, so a test
 * calls frame() before looking, or uses a tap helper that needs no further frame. Pauses, menus,
 * the drawing order and changes made during a dispatch decide who is served.
 */
#include "engine/Engine.h"
#include "engine/EventDispatcher.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "tests/support/EngineTest.h"

using namespace engine;

class EventDispatcherTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    layer = Layer::create();
    scene = runScene(layer);
    listener = EventListenerTouchAllAtOnce::create();
    listener->onTouchesBegan = [this](const std::vector<Touch*>& t, Event*) {
      got.push_back("began " + std::to_string(t.size()));
    };
    listener->onTouchesEnded = [this](const std::vector<Touch*>&, Event*) { got.push_back("ended"); };
    eng().events().addEventListenerWithSceneGraphPriority(listener, layer);
  }
  Scene* scene = nullptr;
  Layer* layer = nullptr;
  EventListenerTouchAllAtOnce* listener = nullptr;
  std::vector<std::string> got;
};

TEST_F(EventDispatcherTest, EnabledAndPausedAreSeparateGates) {
  struct Case {
    bool enabled, paused, delivers;
  };
  for (Case c : {Case{true, false, true}, Case{false, false, false}, Case{true, true, false},
                 Case{false, true, false}}) {
    got.clear();
    listener->setEnabled(c.enabled);
    if (c.paused)
      eng().events().pauseEventListenersForTarget(layer);
    else
      eng().events().resumeEventListenersForTarget(layer);
    tap({100, 100});
    EXPECT_EQ(!got.empty(), c.delivers) << "enabled " << c.enabled << " paused " << c.paused;
  }
  // Resuming does not switch an disabled listener on, and enabling does not resume a paused one.
  listener->setEnabled(true);
  // The last case left the listener both disabled and paused, so this shows that enabling alone
  // does not lift the pause.
  EXPECT_TRUE(listener->isPaused());
}

TEST_F(EventDispatcherTest, PauseTouchesExactlyOneNode) {
  Node* child = Node::create();
  layer->addChild(child);
  auto* childListener = EventListenerKeyboard::create();
  eng().events().addEventListenerWithSceneGraphPriority(childListener, child);
  // Only this node's listeners are paused; to silence a whole subtree a caller has to pause every
  // node in it.
  eng().events().pauseEventListenersForTarget(layer);
  EXPECT_TRUE(listener->isPaused());
  EXPECT_FALSE(childListener->isPaused());
}

TEST_F(EventDispatcherTest, MenuClaimsItsTouchesAndWorksWhileTheLayerIsPaused) {
  addImage("button.png", 100, 50);
  int pressed = 0;
  auto* item = MenuItemImage::create("button.png", "", [&](Ref*) { ++pressed; });
  item->setPosition(200, 200);
  Menu* menu = Menu::create(item);
  layer->addChild(menu, 10);
  // The menu's listener belongs to the menu node, so pausing the layer does not reach it.
  eng().events().pauseEventListenersForTarget(layer);
  tapWindow({200, 200});
  EXPECT_EQ(pressed, 1);
  eng().events().resumeEventListenersForTarget(layer);
  tapWindow({200, 200});
  EXPECT_EQ(pressed, 2);
  EXPECT_TRUE(got.empty());
  tapWindow({600, 500});
  EXPECT_EQ(got, (std::vector<std::string>{"began 1", "ended"}));
}

TEST_F(EventDispatcherTest, AMenuItemShowsItsSelectedPictureWhilePressedAndCallsBackWithItself) {
  addImage("button.png", 100, 50);
  addImage("button_on.png", 100, 50);
  std::vector<Ref*> senders;
  auto* item = MenuItemImage::create("button.png", "button_on.png", [&](Ref* s) { senders.push_back(s); });
  item->setPosition(200, 200);
  layer->addChild(Menu::create(item));

  pressWindow({200, 200});
  frame();
  EXPECT_EQ(item->getFile(), "button_on.png");
  // A press that slides off the item and is lifted elsewhere calls nothing.
  moveWindow({600, 500});
  frame();
  EXPECT_EQ(item->getFile(), "button.png");
  releaseWindow({600, 500});
  frame();
  EXPECT_TRUE(senders.empty());
  // The menu keeps the finger it claimed even once it has left the item, so the layer does not
  // hear the lift.
  EXPECT_TRUE(got.empty());

  tapWindow({200, 200});
  EXPECT_EQ(senders, std::vector<Ref*>{item});
  EXPECT_EQ(item->getFile(), "button.png");
  item->setEnabled(false);
  tapWindow({200, 200});
  EXPECT_EQ(senders.size(), 1u);

  // An item taken out of its menu while pressed calls nothing when the finger lifts.
  item->setEnabled(true);
  // Keeps the item alive past removeFromParent(), so its picture can still be read at the end.
  RefPtr<MenuItemImage> keep(item);
  pressWindow({200, 200});
  frame();
  item->removeFromParent();
  releaseWindow({200, 200});
  frame();
  EXPECT_EQ(senders.size(), 1u);
  EXPECT_EQ(item->getFile(), "button.png");
}

TEST_F(EventDispatcherTest, AMenuItemWhoseCallbackEndsTheSceneAndRemovesItsOwnMenu) {
  addImage("button.png", 100, 50);
  auto* item = MenuItemImage::create("button.png", "", nullptr);
  item->setPosition(200, 200);
  Menu* menu = Menu::create(item);
  layer->addChild(menu);
  // The frame empties the pool before the nodes are counted, so a later drop comes from the scene
  // change alone.
  frame();
  long before = Engine::liveNodes();
  bool stillRunning = false;
  // The callback belongs to the item it sets out to remove: were the item freed at once, the
  // closure would be destroyed while it is running.
  item->setCallback([&, menu](Ref* sender) {
    eng().director().replaceScene(Scene::create());
    menu->removeFromParent();
    // The item and the stack are still whole inside the callback.
    stillRunning = static_cast<MenuItemImage*>(sender)->getFile() == "button.png" && running() == scene;
  });
  tapWindow({200, 200});
  EXPECT_TRUE(stillRunning);
  EXPECT_NE(running(), scene);
  // The old scene, its layer, the menu and its item are gone; the new scene stands.
  EXPECT_EQ(Engine::liveNodes(), before - 4 + 1);
  // The listeners of the layer and of the menu went with their nodes, and the new scene has none
  // of its own.
  EXPECT_EQ(eng().events().listenerCount(), 0u);
}

TEST_F(EventDispatcherTest, AFingerTheMenuClaimedAndAFreeOneGoTheirOwnWaysUpToTheirCancel) {
  addImage("button.png", 100, 50);
  addImage("button_on.png", 100, 50);
  int pressed = 0;
  auto* item = MenuItemImage::create("button.png", "button_on.png", [&](Ref*) { ++pressed; });
  item->setPosition(200, 200);
  layer->addChild(Menu::create(item));
  // Makes a handler that writes down each finger's id, so got tells which of the two fingers the
  // layer was given.
  auto note = [this](const char* what) {
    return [this, what](const std::vector<Touch*>& t, Event*) {
      for (Touch* touch : t) got.push_back(what + std::to_string(touch->getId()));
    };
  };
  listener->onTouchesBegan = note("began ");
  listener->onTouchesMoved = note("moved ");
  listener->onTouchesCancelled = note("cancelled ");

  pressWindow({200, 200}, 0);
  pressWindow({600, 500}, 1);
  frame();
  EXPECT_EQ(item->getFile(), "button_on.png");
  moveWindow({210, 200}, 0);
  moveWindow({610, 500}, 1);
  frame();
  cancel({210, 200}, 0);
  cancel({610, 500}, 1);
  frame();
  // Finger 0 is the menu's from press to cancel and does not show up here. A cancel is not an end
  // either: the item gets its normal picture back without its callback, and the layer's ended
  // handler stays silent.
  EXPECT_EQ(got, (std::vector<std::string>{"began 1", "moved 1", "cancelled 1"}));
  EXPECT_EQ(item->getFile(), "button.png");
  EXPECT_EQ(pressed, 0);
}

TEST_F(EventDispatcherTest, SeveralFingersAndAnEmptyEvent) {
  pressWindow({10, 10}, 0);
  pressWindow({20, 20}, 1);
  frame();
  // Two presses in one frame arrive as two calls with one touch each, not as one call with two.
  EXPECT_EQ(got, (std::vector<std::string>{"began 1", "began 1"}));
  got.clear();
  eng().events().dispatchTouches(TouchPhase::Began, {});
  EXPECT_TRUE(got.empty());
}

TEST_F(EventDispatcherTest, ListenersAddedOrRemovedDuringDispatchAreSafe) {
  EventListenerTouchAllAtOnce* added = nullptr;
  int addedCalls = 0;
  // Removes the listener whose handler is running and adds another to the same node, so the set of
  // listeners changes while a touch is being handed out.
  listener->onTouchesBegan = [&](const std::vector<Touch*>&, Event*) {
    got.push_back("began");
    added = EventListenerTouchAllAtOnce::create();
    added->onTouchesBegan = [&](const std::vector<Touch*>&, Event*) { ++addedCalls; };
    eng().events().addEventListenerWithSceneGraphPriority(added, layer);
    eng().events().removeEventListener(listener);
  };
  tap({10, 10});
  // The new listener is not offered the touch during which it was added; it starts with the next
  // tap.
  EXPECT_EQ(addedCalls, 0);
  tap({10, 10});
  EXPECT_EQ(addedCalls, 1);
  // One entry: after its removal the old listener hears neither the end of the first tap nor the
  // second.
  EXPECT_EQ(got.size(), 1u);
}

TEST_F(EventDispatcherTest, TheNodeDrawnOnTopTakesTheTouchAfterEachChangeOfTheTree) {
  // Listeners that claim every finger: the first one offered a touch is the one that shows.
  std::string claimed;
  auto claimer = [&](Node* node, const std::string& name) {
    auto* l = EventListenerTouchOneByOne::create();
    // The name is copied, because the reference passed in is gone by the time of a tap; claimed is
    // shared by all claimers and lives as long as the test.
    l->onTouchBegan = [&claimed, name](Touch*, Event*) {
      claimed = name;
      return true;
    };
    eng().events().addEventListenerWithSceneGraphPriority(l, node);
    return l;
  };
  auto offered = [&] {
    claimed = "none";
    tap({100, 100});
    return claimed;
  };
  Node* a = Node::create();
  Node* b = Node::create();
  layer->addChild(a, 0);
  layer->addChild(b, 1);
  claimer(a, "a");
  claimer(b, "b");
  EXPECT_EQ(offered(), "b");
  a->setLocalZOrder(2);
  EXPECT_EQ(offered(), "a");
  Node* c = Node::create();
  // A child with a negative order is drawn beneath its parent, so a still comes first; with an
  // order of 1, c moves in front of it.
  a->addChild(c, -1);
  auto* onC = claimer(c, "c");
  EXPECT_EQ(offered(), "a");
  c->setLocalZOrder(1);
  EXPECT_EQ(offered(), "c");
  eng().events().removeEventListener(onC);
  EXPECT_EQ(offered(), "a");
  a->removeFromParent();
  EXPECT_EQ(offered(), "b");
  // A scene over this one takes the touches; back on top, this one has them again.
  Layer* over = Layer::create();
  Scene* cover = Scene::create();
  cover->addChild(over);
  claimer(over, "over");
  eng().director().pushScene(cover);
  advance(0.1);
  EXPECT_EQ(offered(), "over");
  eng().director().popScene();
  advance(0.1);
  EXPECT_EQ(offered(), "b");
}

TEST_F(EventDispatcherTest, TouchLocationsAreFlippedToGlAndCarryThePrevious) {
  std::vector<Vec2> seen;
  listener->onTouchesMoved = [&](const std::vector<Touch*>& t, Event*) {
    seen.push_back(t[0]->getLocation());
    seen.push_back(t[0]->getPreviousLocation());
  };
  // The press and the move are handed out in the same frame, yet in order, so the move has the
  // point of the press as its previous location.
  pressWindow({100, 600});
  moveWindow({110, 590});
  frame();
  EXPECT_EQ(seen, (std::vector<Vec2>{{110, 590}, {100, 600}}));
}
