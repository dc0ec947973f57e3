/*
 * Holds the palette's paints and the slider's brush bands as constant tables, with a lookup for
 * each that has an answer for every input. A colour number is turned into a table index, while a
 * thumb height is searched for from the top band down.
 */
#include "pictures/ColoringPaints.h"

namespace coloring {

const PaintColour kPaintColours[kColourCount] = {
    {"Color_Icon_1.png", {57, 500}, "blueColor.mp3", {0, 24, 255}},
    {"Color_Icon_2.png", {57, 392}, "purpleColor.mp3", {197, 0, 255}},
    {"Color_Icon_3.png", {57, 284}, "redColor.mp3", {254, 0, 0}},
    {"Color_Icon_4.png", {57, 176}, "greenColor.mp3", {13, 254, 1}},
    {"Color_Icon_5.png", {57, 68}, "orangeColor.mp3", {255, 180, 0}},
    {"Color_Icon_6.png", {162, 500}, "pinkColor.mp3", {255, 0, 240}},
    {"Color_Icon_7.png", {162, 392}, "yellowColor.mp3", {255, 234, 1}},
    {"Color_Icon_8.png", {162, 284}, "brownColor.mp3", {105, 52, 10}},
    {"Color_Icon_9.png", {162, 176}, "grayColor.mp3", {85, 85, 85}},
    {"Color_Icon_10.png", {162, 68}, "blackColor.mp3", {0, 0, 0}},
};

// Neighbouring bands share their ends, so the upper band wins there; 80 to 120 gives 1.8 in
// two bands.
const BrushSize kBrushSizes[kBrushSizeCount] = {
    {340, 360, 0.6f}, {320, 340, 0.7f}, {300, 320, 0.8f}, {280, 300, 0.9f}, {260, 280, 1.0f},
    {240, 260, 1.1f}, {220, 240, 1.2f}, {200, 220, 1.3f}, {180, 200, 1.4f}, {160, 180, 1.5f},
    {140, 160, 1.6f}, {120, 140, 1.7f}, {100, 120, 1.8f}, {80, 100, 1.8f},  {60, 80, 1.9f},
    {40, 60, 2.0f},   {20, 40, 2.1f},   {1, 20, 2.2f},
};

// Numbers start at 1 and the table at 0: 10 reads entry 9, black, while 0 or 11 falls back to
// entry 0, blue.
const PaintColour& paintColour(int k) { return kPaintColours[k >= 1 && k <= kColourCount ? k - 1 : 0]; }

// A height of 340 lies in two bands and gets 0.6 from the first. A height of 0.5 lies in none, so
// the caller's present factor stays.
float brushSizeFactorAt(float y, float current) {
  for (const BrushSize& band : kBrushSizes)
    if (y >= band.yFrom && y <= band.yTo) return band.factor;
  return current;
}

}  // namespace coloring
