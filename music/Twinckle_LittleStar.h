#pragma once

#include "music/RhymeScene.h"

// The last rhyme of the row, the one the chooser opens: a breathing moon, a looping
// four-frame figure, a pattern and a dot that cross-fade, four star characters that dance in
// place and change places every 7 s, and the words in yellow, while the song loops.
class Twinckle_LittleStar : public RhymeScene {
 public:
  static constexpr int kStars = 4;
  static constexpr int kLights = 4;

  // A star: its face and the face's nine parts.
  struct Star {
    engine::Sprite* face = nullptr;
    engine::Sprite* light[kLights] = {};
    engine::Sprite* hand = nullptr;
    engine::Sprite* leg = nullptr;
    engine::Sprite* innerFace = nullptr;
    engine::Sprite* eye = nullptr;
    engine::Sprite* lip = nullptr;
  };

  bool init() override;

  // Starts every endless motion of the stars.
  void Call_Star_Dancing();
  // One step of the stars' rotation; star 1's tag is the step, 1..4.
  void Call_Star_Moving();

  engine::Sprite* moon = nullptr;
  engine::Sprite* figure = nullptr;
  engine::Sprite* pattern = nullptr;
  engine::Sprite* yellowDot = nullptr;
  Star stars[kStars];

 protected:
  void buildPicture() override;

 private:
  void addMoon();
  void addFigure();
  void addPatternAndDot();
  void addStar(int index);
};
