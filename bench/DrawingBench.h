#pragma once

// The pictures and scenes that the drawing benchmarks draw, shared by the engine's renderer
// and by pixman drawing the same work beside it.
#include <cstdint>
#include <string>

#include "bench/BenchEngine.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

// An engine with a 1136 x 640 window whose asset directory holds the pictures drawn here.
class DrawingBench : public BenchEngine {
 public:
  // The full frame's 300 sprites; the brush picture's side is one of the stroke benchmarks'.
  static constexpr int kSprites = 300;
  static constexpr int kStamps = 50;
  static constexpr float kStampScale = 1.5f;
  static constexpr engine::Color3B kBrushColor{0, 24, 255};

  // The laptop board's pictures, with its nine keys from the pattern's prefix.
  void laptopBoard(const std::string& keyPrefix) {
    picture("BG_Playarea.png", 1136, 640, false);
    picture("Main_Screen_tabler.png", 1136, 300, false);
    picture("Laptop.png", 860, 700, false);
    picture("Level_Screennext_button.png", 80, 80, true);
    for (int k = 1; k <= 9; ++k) picture(keyPrefix + std::to_string(k) + ".png", 120, 120, true);
  }

  // A backdrop over the whole window and 300 sprites of 64 x 64 with soft edges, scaled,
  // turned and tinted, added to the parent.
  void add300Sprites(engine::Node* parent) {
    using namespace engine;
    picture("backdrop.png", 1136, 640, false);
    picture("item.png", 64, 64, true);
    Sprite* backdrop = Sprite::create("backdrop.png");
    backdrop->setPosition(568, 320);
    parent->addChild(backdrop);
    for (int i = 0; i < kSprites; ++i) {
      Sprite* s = Sprite::create("item.png");
      s->setPosition(static_cast<float>((i * 397) % 1136), static_cast<float>((i * 211) % 640));
      s->setScale(0.5f + 0.01f * static_cast<float>(i % 100));
      s->setRotation(static_cast<float>(i % 4 == 0 ? i * 13 % 360 : 0));
      s->setColor({255, static_cast<uint8_t>(i), 200});
      parent->addChild(s, i % 3);
    }
  }

  // Where stamp i of a stroke at height y lands.
  static engine::Vec2 stampAt(int i, float y) { return {600.f - static_cast<float>(i), y}; }
  // The next stroke's height.
  static float nextStroke(float y) { return y > 500 ? 100 : y + 3; }
};
