/*
 * Turns one spec into one node: creates it, applies the spec's fields, adds it to the parent at
 * the spec's z-order and returns it for further changes.
 */
#include "frame/NodeBuilder.h"

#include <cstdio>

namespace frame {

engine::Sprite* addSprite(engine::Node* parent, const SpriteSpec& spec) {
  // A sprite without a file is an empty container that shows a picture later.
  engine::Sprite* sprite = spec.file ? engine::Sprite::create(spec.file) : engine::Sprite::create();
  sprite->setAnchorPoint(spec.anchor);
  sprite->setPosition(spec.position);
  sprite->setScale(spec.scale);
  sprite->setRotation(spec.rotation);
  // The look bits are tested separately, so looks combine: 5 (1 + 4) gives opacity 0 and a
  // left-right mirror.
  if (spec.look & kInvisible) sprite->setOpacity(0);
  if (spec.look & kHidden) sprite->setVisible(false);
  if (spec.look & kFlipped) sprite->setFlippedX(true);
  if (spec.look & kFlippedY) sprite->setFlippedY(true);
  if (spec.look & kBlack) sprite->setColor(engine::Color3B::BLACK);
  parent->addChild(sprite, spec.z);
  return sprite;
}

engine::Label* addLabel(engine::Node* parent, const LabelSpec& spec) {
  engine::Label* label = engine::Label::createWithTTF(spec.text, spec.font, spec.size, spec.dimensions,
                                                      spec.hAlign, spec.vAlign);
  label->setTextColor(spec.colour);
  label->setPosition(spec.position);
  parent->addChild(label, spec.z);
  return label;
}

std::string numbered(const char* pattern, int n) {
  // Room for 63 characters and the ending zero; snprintf cuts a longer result. The pattern must
  // take exactly one int.
  char text[64];
  std::snprintf(text, sizeof text, pattern, n);
  return text;
}

}  // namespace frame
