#pragma once

#include "engine/Node.h"

namespace engine {

// The root of a scene graph; window-sized, anchored at its lower-left corner.
class Scene : public Node {
 public:
  static Scene* create();
  bool init() override;
  // The class name of its first layer, which is how the stack is reported.
  std::string describe() const override;
};

// The base of every scene class.
class Layer : public Node {
 public:
  static Layer* create();
  bool init() override;
};

}  // namespace engine
