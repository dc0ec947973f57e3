#pragma once

#include <string>

#include "engine/Node.h"
#include "engine/Texture.h"

namespace engine {

class Sprite : public Node {
 public:
  static Sprite* create(const std::string& file);
  static Sprite* create();

  Sprite();
  // Shows another picture; the content size follows unless keepSize is set.
  void setTexture(const std::string& file, bool keepSize = false);
  // A texture already loaded (null: none), sized as setTexture by name sizes it.
  void setTexture(Texture* texture, bool keepSize = false);
  // The picture file it shows (empty for a sprite without one).
  const std::string& getFile() const;
  Texture* getTexture() const { return texture_.get(); }

  void setFlippedX(bool f) { flipX_ = f; }
  void setFlippedY(bool f) { flipY_ = f; }
  bool isFlippedX() const { return flipX_; }
  bool isFlippedY() const { return flipY_; }

  std::string describe() const override;

 private:
  RefPtr<Texture> texture_;
  bool flipX_ = false, flipY_ = false;
};

}  // namespace engine
