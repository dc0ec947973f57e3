/*
 * Holds the data of the chat stickers and builds their looping motions. The two tables describe
 * the same stickers in the same order, once for the palette and once for the large message
 * picture. Plain stickers loop through numbered pictures with frameLoop, while the butterfly and
 * the cake are put together from several sprites, each moving on its own. Both builders start
 * these loops themselves and return the parent sprite with the caller's tag on it.
 */
#include "devices/StickerTable.h"

#include <cstdio>
#include <vector>

#include "devices/StepNotation.h"
#include "frame/ActionBuilder.h"
#include "frame/NodeBuilder.h"

using namespace engine;
using namespace frame;

namespace devices {

// Rows follow the numbers in the picture names, counted from 1: the third row is the butterfly,
// whose files begin with ChatScreen_Object_3, and the twelfth is the cake. Moving a row would
// break that match.
const PaletteSticker kPaletteStickers[kStickerCount] = {
    {Figure::Frames, 56, 1, 2, 0.15f},
    {Figure::Frames, 56, 1, 2, 0.15f},
    {Figure::Butterfly, 70},
    {Figure::Frames, 56, 1, 6, 0.18f},
    {Figure::Frames, 56, 1, 2, 0.2f},
    {Figure::Frames, 56, 1, 2, 0.22f},
    {Figure::Frames, 56, 1, 2, 0.2f},
    {Figure::Frames, 56, 1, 2, 0.2f, 0.1f},
    {Figure::Frames, 56, 0.335f, 9, 0.15f},
    {Figure::Frames, 56, 1, 2, 0.175f},
    {Figure::Frames, 70, 1, 8, 0.15f},
    {Figure::Cake, 70},
    {Figure::Frames, 56, 1, 2, 0.188f},
    {Figure::Frames, 70, 1, 10, 0.15f},
    {Figure::Frames, 56, 1, 2, 0.175f},
    {Figure::Frames, 56, 1, 10, 0.188f},
    {Figure::Frames, 70, 1, 2, 0.15f},
    {Figure::Frames, 70, 1, 2, 0.15f},
    {Figure::Frames, 56, 1, 7, 0.188f},
    {Figure::Frames, 70, 1, 2, 0.175f},
    {Figure::Frames, 70, 1, 2, 0.175f},
    {Figure::Frames, 56, 1, 2, 0.2f},
    {Figure::Frames, 56, 1, 2, 0.2f},
};

// Keep the rows in step with kPaletteStickers. The figure may differ between the two: rows 8 and
// 14 are plain frames in the palette but Gift and Monkey here. Rows 1 and 10 name no sound file.
const BigSticker kBigStickers[kStickerCount] = {
    {nullptr, {280, 115}, 1, Figure::Frames, 2, 0.15f},
    {"SFX_Cut_1.mp3", {290, 142}, 1, Figure::Frames, 2, 0.18f},
    {"Chat_butterfly.mp3", {260, 155}, 0.7f, Figure::Butterfly},
    {"Chat_Heart_kiss.mp3", {293, 160}, 1, Figure::Frames, 6, 0.18f, true},
    {"Eating Chips.mp3", {270, 135}, 1, Figure::Frames, 2, 0.2f},
    {"Quorbel_Sfx5.mp3", {295, 155}, 0.87f, Figure::Frames, 2, 0.22f},
    {"messageview_6.mp3", {295, 167}, 1, Figure::Frames, 2, 0.2f},
    {"Chat_Gift.mp3", {235, 145}, 0.9f, Figure::Gift},
    {"Chat_Rainbow.mp3", {530, 240}, 0.335f, Figure::Frames, 9, 0.15f},
    {nullptr, {300, 170}, 0.9f, Figure::Frames, 2, 0.175f},
    {"girl_giggle1.mp3", {296, 149}, 0.97f, Figure::Frames, 8, 0.15f},
    {"eat 2.mp3", {295, 140}, 0.845f, Figure::Cake},
    {"Chat_Heart_kiss.mp3", {280, 120}, 1.1f, Figure::Frames, 2, 0.188f, true},
    {"Chat_monkey.mp3", {295, 130}, 0.9f, Figure::Monkey},
    {"Particle.mp3", {300, 170}, 0.87f, Figure::Frames, 2, 0.175f},
    {"messageview_6.mp3", {290, 145}, 1, Figure::Frames, 10, 0.188f},
    {"Chat_Heart_kiss.mp3", {300, 160}, 0.96f, Figure::Frames, 2, 0.15f, true},
    {"Quorbel_Sfx5.mp3", {300, 170}, 0.87f, Figure::Frames, 2, 0.15f},
    {"messageview_6.mp3", {290, 140}, 1, Figure::Frames, 7, 0.21f},
    {"messageview_6.mp3", {300, 160}, 1, Figure::Frames, 2, 0.175f},
    {"Chat_Rainbow.mp3", {300, 160}, 0.95f, Figure::Frames, 2, 0.175f},
    {"messageview_6.mp3", {300, 165}, 0.975f, Figure::Frames, 2, 0.2f},
    {"G_happy_1_Sound.mp3", {290, 155}, 1, Figure::Frames, 2, 0.2f},
};

namespace {

// The body's cycle lasts 3.7 s and the wings' 3.5 and 3.4 s, so the three drift apart and the
// motion does not look mechanical.
const char* const kBodyBreath = "scale 0.9 0.9 0.75; scale 1 1 0.75; wait 2.2";
const char* const kWingBeat[2] = {"scale 0.87 1 0.75; scale 1 1 0.75; wait 2.0",
                                  "scale 0.87 1 0.75; scale 1 1 0.75; wait 1.9"};
const char* const kFlameMirror = "mirror; wait 1.0; unmirror; wait 1.0";
const Vec2 kFlamePlaces[3] = {{50, 115}, {73, 115}, {94, 115}};
// A flicker pass takes 1.4 s, so with these rests the flames repeat after 1.4, 1.525 and 1.585 s
// and do not stay in step.
const float kFlameRests[3] = {0, 0.125f, 0.185f};

// One step of a flame's flicker: a scale change while it turns by five degrees.
Action* flicker(float sx, float sy, float turn) {
  // The two run together and the step lasts as long as the longer one, 0.35 s.
  return Spawn::create(ScaleTo::create(0.35f, sx, sy), RotateBy::create(0.325f, turn));
}

Action* flameFlicker(float rest) {
  // The turns add up to zero and the last scale is (1, 1), so a flame does not drift away from its
  // upright pose however often this repeats.
  std::vector<Action*> steps = {flicker(1, 0.85f, 5), flicker(1, 1, -5), flicker(0.85f, 1, -5),
                                flicker(1, 1, 5)};
  if (rest > 0) steps.push_back(DelayTime::create(rest));
  return RepeatForever::create(Sequence::create(steps));
}

}  // namespace

std::string stickerFrame(int sticker, int frame) {
  char file[48];
  // The fixed text takes 23 characters, so two 32-bit numbers of up to 11 characters each and the
  // final null still fit in 48.
  std::snprintf(file, sizeof file, "ChatScreen_Object_%d_%d.png", sticker, frame);
  return file;
}

// Both directions end on picture 1. With lastFrame 4 the order is 2, 3, 4, 1, or 4, 3, 2, 1 when
// falling. The lead wait is inside the repeated part, so it comes before each pass and not just
// the first.
Action* frameLoop(int sticker, int lastFrame, float perFrame, float leadWait, bool falling) {
  std::vector<std::string> files;
  if (falling) {
    for (int n = lastFrame; n >= 1; --n) files.push_back(stickerFrame(sticker, n));
  } else {
    for (int n = 2; n <= lastFrame; ++n) files.push_back(stickerFrame(sticker, n));
    files.push_back(stickerFrame(sticker, 1));
  }
  return RepeatForever::create(frame::afterDelay(leadWait, {Animate::create(files, perFrame)}));
}

Sprite* addButterfly(Node* parent, Vec2 place, int tag) {
  // This sprite carries the place, the tag and the breathing. A parent is drawn behind such
  // children, so the body that is seen is a second copy added after the wings.
  Sprite* body = addSprite(parent, {"ChatScreen_Object_3_1.png", kCentre, place, 0, 1, 0, kInvisible});
  body->setTag(tag);
  Sprite* wings[2] = {
      addSprite(body, {"ChatScreen_Object_3_2.png", {0, 0.6f}, {50, 70}}),
      addSprite(body, {"ChatScreen_Object_3_2.png", {1, 0.5f}, {35, 65}, 0, 1, 0, kFlipped}),
  };
  // Drawn over the wings.
  addSprite(body, {"ChatScreen_Object_3_1.png", kCentre, {37, 83}});
  // The scale passes on to the children, so the whole butterfly breathes while each wing also
  // narrows towards its own anchor edge.
  body->runAction(stepsForever(kBodyBreath));
  for (int w = 0; w < 2; ++w) wings[w]->runAction(stepsForever(kWingBeat[w]));
  return body;
}

Sprite* addCake(Node* parent, Vec2 place, int tag) {
  Sprite* cake = addSprite(parent, {"ChatScreen_Object_12_1.png", kCentre, place});
  cake->setTag(tag);
  for (int f = 0; f < 3; ++f) {
    // Anchored at the bottom, a flame stretches and turns about its foot, which stays in place on
    // the cake.
    Sprite* flame = addSprite(cake, {"ChatScreen_Object_12_2.png", kBottomCentre, kFlamePlaces[f]});
    flame->runAction(flameFlicker(kFlameRests[f]));
    // Runs beside the flicker without disturbing it, since one changes scale and rotation and the
    // other only the mirror.
    flame->runAction(stepsForever(kFlameMirror));
  }
  return cake;
}

}  // namespace devices
