#pragma once

#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/EventDispatcher.h"
#include "engine/Scene.h"
#include "tests/support/EngineTest.h"

// A running scene whose layer has an all-at-once listener, and buttons that write down
// what they hear: "name began", "layer ended", ... in order.
class WidgetTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    addImage("button.png", 100, 50);
    layer = engine::Layer::create();
    auto* all = engine::EventListenerTouchAllAtOnce::create();
    auto note = [this](const char* kind) {
      return [this, kind](const std::vector<engine::Touch*>& touches, engine::Event*) {
        for (engine::Touch* t : touches)
          heard.push_back("layer " + std::string(kind) + " " + std::to_string(t->getId()));
      };
    };
    all->onTouchesBegan = note("began");
    all->onTouchesMoved = note("moved");
    all->onTouchesEnded = note("ended");
    all->onTouchesCancelled = note("cancelled");
    eng().events().addEventListenerWithSceneGraphPriority(all, layer);
    runScene(layer);
  }

  // A 100 x 50 button centred on the point, in the parent's units.
  engine::Button* button(const std::string& name, engine::Node* parent, engine::Vec2 at, int z = 0) {
    engine::Button* b = engine::Button::create("button.png");
    b->setPosition(at);
    b->setName(name);
    b->addTouchEventListener([this, name](engine::Ref*, engine::Button::TouchEventType type) {
      heard.push_back(name + " " + engine::toString(type));
    });
    parent->addChild(b, z);
    return b;
  }

  // What was heard since the last call, with the layer's moves left out.
  std::vector<std::string> take(bool withLayerMoves = false) {
    std::vector<std::string> out;
    for (const std::string& s : heard)
      if (withLayerMoves || s.rfind("layer moved", 0) != 0) out.push_back(s);
    heard.clear();
    return out;
  }

  engine::Layer* layer = nullptr;
  std::vector<std::string> heard;
};

using Heard = std::vector<std::string>;
