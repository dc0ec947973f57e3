/*
 * Holds the stencil and alpha threshold that mask a node's children, and logs a warning when the
 * stencil it is given can show nothing.
 */
#include "engine/ClippingNode.h"

#include "engine/Current.h"
#include "engine/Platform.h"
#include "engine/Sprite.h"

namespace engine {

ClippingNode* ClippingNode::create(Node* stencil) {
  ClippingNode* n = makeNode<ClippingNode>();
  if (n && stencil) n->setStencil(stencil);
  return n;
}

void ClippingNode::setStencil(Node* stencil) {
  // A stencil above this node would hold it in a ring of references that never goes.
  bool holdsThis = false;
  // The walk starts at this node itself, so a node passed as its own stencil is refused too, while
  // a null stencil matches nothing.
  for (const Node* n = this; n && !holdsThis; n = n->getParent()) holdsThis = n == stencil;
  stencil_ = holdsThis ? nullptr : stencil;
  auto* sprite = dynamic_cast<Sprite*>(stencil_.get());
  if (holdsThis)
    Current<Platform>::need().log('W', "engine",
                                  "clipping stencil holds its own clipping node: its content is not drawn");
  else if (!stencil_)
    Current<Platform>::need().log('W', "engine", "clipping node without a stencil: its content is not drawn");
  else if (sprite && (!sprite->getTexture() || !sprite->getTexture()->found()))
    Current<Platform>::need().log(
        'W', "engine",
        "clipping stencil picture missing: " + sprite->getFile() + " (its content is not drawn)");
}

// 1.5 becomes 1 and -0.2 becomes 0; NaN fails both range tests and also ends as 0.
void ClippingNode::setAlphaThreshold(float t) { threshold_ = t >= 0 && t <= 1 ? t : t > 1 ? 1 : 0; }

}  // namespace engine
