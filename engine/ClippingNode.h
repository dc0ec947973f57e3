#pragma once

#include "engine/Node.h"

namespace engine {

// Draws its children only where its stencil's pixels have an alpha above the threshold.
// The stencil is any node (a sprite, with its subtree), held but not a child: it is drawn,
// into the mask only, in this node's space at its own position, anchor, scale and rotation,
// with its own opacity. It may stand in the scene elsewhere as well and draw there as usual;
// placed under the same parent as this node, at this node's place, the mask lies exactly
// over its picture. A missing stencil, a hidden one, one whose picture is missing, or one
// that holds this node above it shows nothing of the content (the last two log a line when
// set). Touches are not clipped.
class ClippingNode : public Node {
 public:
  static ClippingNode* create(Node* stencil = nullptr);

  void setStencil(Node* stencil);
  Node* getStencil() const { return stencil_.get(); }
  // A share of full alpha, 0 to 1; 0 (the default) lets through every pixel the stencil
  // draws at all.
  void setAlphaThreshold(float t);
  float getAlphaThreshold() const { return threshold_; }

 private:
  friend class Renderer;
  RefPtr<Node> stencil_;
  float threshold_ = 0;
  // Set while the stencil is drawn, so a stencil that holds this node draws nothing of it.
  bool stenciling_ = false;
};

}  // namespace engine
