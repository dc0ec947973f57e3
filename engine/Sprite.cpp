/*
 * Gives a node its picture. Names are looked up in the current TextureCache, and every way of
 * setting a picture ends in the overload that stores the pointer.
 */
#include "engine/Sprite.h"

#include "engine/Current.h"
#include "engine/Texture.h"

namespace engine {

Sprite* Sprite::create(const std::string& file) {
  Sprite* s = makeNode<Sprite>();
  s->setTexture(file);
  return s;
}

Sprite* Sprite::create() { return makeNode<Sprite>(); }

Sprite::Sprite() = default;

void Sprite::setTexture(const std::string& file, bool keepSize) {
  setTexture(Current<TextureCache>::need().addImage(file), keepSize);
}

void Sprite::setTexture(Texture* texture, bool keepSize) {
  texture_ = texture;
  // Clearing the texture with null leaves the old content size in place.
  if (!keepSize && texture_) setContentSize(texture_->size());
}

const std::string& Sprite::getFile() const {
  static const std::string none;
  return texture_ ? texture_->file() : none;
}

std::string Sprite::describe() const { return className() + " " + getFile(); }

}  // namespace engine
