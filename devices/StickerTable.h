#pragma once

#include <string>

#include "engine/Action.h"
#include "engine/Sprite.h"

// The messenger's 23 stickers: how each loops on its palette button, and its large form in a
// message, with its sound. Stickers are numbered 1 to 23 by their pictures; the scene knows a
// sticker by its index, the number less one.
namespace devices {

constexpr int kStickerCount = 23;

// How a sticker moves: a loop of its own frames, or a figure built of several sprites.
enum class Figure { Frames, Butterfly, Cake, Monkey, Gift };

struct PaletteSticker {
  Figure figure;
  float y;  // the sticker stands at (98, y) on its button
  float scale = 1;
  int lastFrame = 2;  // the loop shows frames 2 to lastFrame, then 1
  float perFrame = 0;
  float leadWait = 0;  // before each pass of the loop
};

struct BigSticker {
  const char* sound;  // null: none of its own
  engine::Vec2 place;
  float scale;
  Figure figure = Figure::Frames;
  int lastFrame = 2;
  float perFrame = 0;
  bool hearts = false;
};

extern const PaletteSticker kPaletteStickers[kStickerCount];
extern const BigSticker kBigStickers[kStickerCount];

// "ChatScreen_Object_<sticker>_<frame>.png".
std::string stickerFrame(int sticker, int frame);
// Frames 2 to lastFrame, then 1 (or, falling, lastFrame down to 1), each shown for perFrame,
// forever, with a wait before each pass.
engine::Action* frameLoop(int sticker, int lastFrame, float perFrame, float leadWait = 0,
                          bool falling = false);
// The butterfly (sticker 3) and the cake with its flames (sticker 12), their loops running: the
// sprite that carries the figure, with the tag.
engine::Sprite* addButterfly(engine::Node* parent, engine::Vec2 place, int tag);
engine::Sprite* addCake(engine::Node* parent, engine::Vec2 place, int tag);

}  // namespace devices
