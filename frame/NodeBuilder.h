#pragma once

#include <string>

#include "engine/Label.h"
#include "engine/Sprite.h"

// Scenes describe their nodes as tables of specs and build them with one builder each for
// sprites and labels, so a table row reads like the scene's own description.
namespace frame {

// How a sprite looks when it is made.
enum Look : unsigned {
  kInvisible = 1,  // opacity 0: a container whose children still show
  kHidden = 2,
  kFlipped = 4,    // mirrored left to right
  kBlack = 8,      // tinted black
  kFlippedY = 16,  // mirrored top to bottom
};

const engine::Vec2 kCentre(0.5f, 0.5f);
const engine::Vec2 kBottomCentre(0.5f, 0.0f);

struct SpriteSpec {
  const char* file;  // null: no picture yet
  engine::Vec2 anchor = kCentre;
  engine::Vec2 position = {};
  int z = 0;
  float scale = 1;
  float rotation = 0;
  unsigned look = 0;
};

// Makes a sprite with the given look and adds it to the parent.
engine::Sprite* addSprite(engine::Node* parent, const SpriteSpec& spec);

struct LabelSpec {
  std::string text;
  const char* font;
  float size;
  engine::Vec2 position = {};
  engine::Color4B colour{255, 255, 255, 255};
  int z = 0;
  engine::TextHAlignment hAlign = engine::TextHAlignment::LEFT;
  engine::TextVAlignment vAlign = engine::TextVAlignment::TOP;
  engine::Size dimensions = {};
};

// Makes a TTF label and adds it to the parent.
engine::Label* addLabel(engine::Node* parent, const LabelSpec& spec);

// A name with one number put into its pattern: a numbered picture's file
// ("Level_Screen_icon_%d.png", 3) or a count's text.
std::string numbered(const char* pattern, int n);

}  // namespace frame
