/*
 * Presses buttons with simulated fingers and compares, in order, what the buttons and the layer
 * beneath them heard. Input is given with press(), move(), release() or cancel(), and a frame()
 * after it lets the scene deal with it; take() then hands over what was heard since the last
 * take(). The lists are compared whole, so a touch that wrongly reaches the layer as well fails a
 * test just as a missing call does.
 */
#include <functional>

#include "engine/Button.h"
#include "engine/Director.h"
#include "tests/engine/WidgetTest.h"

using namespace engine;

class ButtonTest : public WidgetTest {};

TEST_F(ButtonTest, EndedWhenLiftedOnItCancelledOtherwiseAndTheLayerNeverSeesItsFinger) {
  struct Case {
    const char* name;
    std::function<void(Button*)> setup;
    std::function<void()> lift;
    Heard expected;
  };
  const Case cases[] = {
      {"a tap",
       [](Button*) {},
       [this] {
         release({200, 200});
       },
       {"b began", "b ended"}},
      {"an opacity-0 button",
       [](Button* b) { b->setOpacity(0); },
       [this] {
         release({200, 200});
       },
       {"b began", "b ended"}},
      {"moved off and lifted",
       [](Button*) {},
       [this] {
         move({300, 200});
         frame();
         release({300, 200});
       },
       {"b began", "b moved", "b cancelled"}},
      {"moved off and back",
       [](Button*) {},
       [this] {
         move({300, 200});
         move({210, 190});
         frame();
         release({210, 190});
       },
       {"b began", "b moved", "b moved", "b ended"}},
      {"a cancelled touch",
       [](Button*) {},
       [this] {
         cancel({200, 200});
       },
       {"b began", "b cancelled"}},
      {"hidden while pressed",
       [](Button* b) { b->runAction(Hide::create()); },
       [this] {
         // Hide is started before the press, yet began is still heard. By the time of the lift the
         // button is hidden, so the press is cancelled although the finger is still on it.
         release({200, 200});
       },
       {"b began", "b cancelled"}},
      {"turned and scaled",
       [](Button* b) { b->setScale(2), b->setRotation(90); },
       [this] {
         // Lifted 90 units from the centre: the hit test has to go by the box as scaled and
         // turned.
         release({200, 290});
       },
       {"b began", "b ended"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Button* b = button("b", layer, {200, 200});
    c.setup(b);
    press({200, 200});
    frame();
    c.lift();
    frame();
    EXPECT_EQ(take(), c.expected);
    b->removeFromParent();
  }
}

TEST_F(ButtonTest, AHiddenButtonOrOneUnderAHiddenNodeTakesNothing) {
  Node* holder = Node::create();
  layer->addChild(holder);
  Button* inside = button("inside", holder, {200, 200});
  Button* hidden = button("hidden", layer, {600, 200});
  hidden->setVisible(false);
  holder->setVisible(false);
  tap({200, 200});
  tap({600, 200});
  // One tap meets a button hidden only through its parent, the other a button hidden by its own
  // flag; both fall through to the layer.
  EXPECT_EQ(take(), (Heard{"layer began 0", "layer ended 0", "layer began 0", "layer ended 0"}));
  holder->setVisible(true);
  tap({200, 200});
  EXPECT_EQ(take(), (Heard{"inside began", "inside ended"}));
  EXPECT_TRUE(inside->isShown());
}

TEST_F(ButtonTest, TwoFingersInOneFrame) {
  Button* a = button("a", layer, {200, 200});
  button("c", layer, {600, 200});
  // On two buttons: each presses its own.
  press({200, 200}, 1);
  press({600, 200}, 2);
  frame();
  release({200, 200}, 1);
  release({600, 200}, 2);
  frame();
  EXPECT_EQ(take(), (Heard{"a began", "c began", "a ended", "c ended"}));
  // On one button: the second finger is not its own and goes to the layer.
  press({190, 200}, 1);
  press({210, 200}, 2);
  frame();
  EXPECT_TRUE(a->isPressed());
  // Finger 2 goes up first and over the button, yet the press lasts until finger 1, which owns it,
  // is lifted.
  release({210, 200}, 2);
  release({190, 200}, 1);
  frame();
  EXPECT_EQ(take(), (Heard{"a began", "layer began 2", "layer ended 2", "a ended"}));
  EXPECT_FALSE(a->isPressed());
}

TEST_F(ButtonTest, ACallbackMayRemoveTheButtonOrEndTheScene) {
  struct Case {
    const char* name;
    Button::TouchEventType when;
    bool endScene;
  };
  const Case cases[] = {{"removed on began", Button::TouchEventType::Began, false},
                        {"removed on ended", Button::TouchEventType::Ended, false},
                        {"scene replaced on ended", Button::TouchEventType::Ended, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    long before = Engine::liveNodes();
    Button* b = Button::create("button.png");
    b->setPosition(200, 200);
    layer->addChild(b);
    int calls = 0;
    b->addTouchEventListener([&, b](Ref* sender, Button::TouchEventType type) {
      ++calls;
      EXPECT_EQ(sender, b);
      if (type != c.when) return;
      if (c.endScene) {
        // The fixture's pointer moves to the new scene's layer, as the old layer may be freed
        // along with the scene being replaced.
        layer = Layer::create();
        Scene* next = Scene::create();
        next->addChild(layer);
        eng().director().replaceScene(next);
      }
      b->removeFromParent();
    });
    press({200, 200});
    frame();
    release({200, 200});
    frame();
    frame();
    // A button removed on began does not hear the lift, so it gets one call; otherwise began and
    // ended make two.
    EXPECT_EQ(calls, c.when == Button::TouchEventType::Began ? 1 : 2);
    // At most, not exactly: replacing the scene lets go of what the old one held, and the new one
    // may hold fewer nodes.
    EXPECT_LE(Engine::liveNodes(), before);
  }
}

TEST_F(ButtonTest, APressCutOffByACoveringSceneHearsNothingMore) {
  Button* b = button("b", layer, {200, 200});
  press({200, 200});
  frame();
  Scene* cover = Scene::create();
  eng().director().pushScene(cover);
  frame();
  // The lift comes while the other scene covers the button. It is not delivered later and no
  // cancel is heard either, yet the button must not be left pressed after the pop.
  release({200, 200});
  frame();
  eng().director().popScene();
  frame();
  EXPECT_FALSE(b->isPressed());
  tap({200, 200});
  EXPECT_EQ(take(), (Heard{"b began", "b began", "b ended"}));
}

TEST_F(ButtonTest, WithoutAPictureOrWithAMissingOne) {
  Button* none = Button::create("");
  ASSERT_NE(none, nullptr);
  none->setPosition(200, 200);
  layer->addChild(none);
  EXPECT_EQ(none->getContentSize(), Size(0, 0));
  Button* missing = Button::create("gone.png");
  missing->setPosition(600, 200);
  layer->addChild(missing);
  int answered = 0;
  missing->addTouchEventListener([&](Ref*, Button::TouchEventType) { ++answered; });
  tap({200, 200});
  tap({600, 200});
  // Only the first tap reaches the layer: a button of size 0 by 0 cannot be hit, while the other
  // button takes its tap, with began and ended making the two answers counted below.
  EXPECT_EQ(take(), (Heard{"layer began 0", "layer ended 0"}));
  // The missing picture's stand-in box still answers.
  EXPECT_EQ(answered, 2);
  auto warnings = events("log");
  EXPECT_NE(std::find_if(
                warnings.begin(), warnings.end(),
                [](const std::string& s) { return s.find("button without a picture") != std::string::npos; }),
            warnings.end());
  EXPECT_NE(std::find_if(
                warnings.begin(), warnings.end(),
                [](const std::string& s) { return s.find("missing image gone.png") != std::string::npos; }),
            warnings.end());
}
