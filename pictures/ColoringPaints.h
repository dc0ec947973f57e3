#pragma once

#include "engine/Types.h"

// The colouring book's paints: the ten colours of its palette with their voices, and the brush
// sizes that the height of the size slider's thumb picks.
namespace coloring {

struct PaintColour {
  const char* icon;
  engine::Vec2 place;  // on the palette, in its own units
  const char* voice;
  engine::Color3B colour;
};
constexpr int kColourCount = 10;
extern const PaintColour kPaintColours[kColourCount];

// The paint of colour k = 1..10; a k outside the palette paints with colour 1.
const PaintColour& paintColour(int k);

// A band of thumb heights, both ends included, and the brush size factor it gives.
struct BrushSize {
  float yFrom, yTo, factor;
};
constexpr int kBrushSizeCount = 18;
extern const BrushSize kBrushSizes[kBrushSizeCount];

// The factor of the first band from the top that holds y; `current` when none does.
float brushSizeFactorAt(float y, float current);

}  // namespace coloring
