/*
 * Writes nodes as text: describeNode builds one line, and addTree walks depth first, each parent
 * before its children. Position, size and anchor are printed for every node, the rest only where
 * it differs from the value tested here.
 */
#include "engine/TreePrinter.h"

#include <cstdio>
#include <sstream>

#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace engine {

namespace {

std::string num(float v) {
  char text[32];
  // Six significant digits without trailing zeros: 0.5 gives 0.5, and 1234567 gives 1.23457e+06.
  std::snprintf(text, sizeof text, "%.6g", static_cast<double>(v));
  return text;
}

std::string pair(float a, float b) { return "(" + num(a) + ", " + num(b) + ")"; }

// The depth must not be negative, as the cast to size_t would make it a huge count.
void addTree(std::string* out, const Node& n, int depth) {
  *out += std::string(2 * static_cast<size_t>(depth), ' ') + describeNode(n) + "\n";
  for (const auto& child : n.getChildren()) addTree(out, *child, depth + 1);
}

}  // namespace

std::string describeNode(const Node& n) {
  std::ostringstream s;
  s << (dynamic_cast<const Scene*>(&n) ? n.className() : n.describe());
  s << " pos " << pair(n.getPositionX(), n.getPositionY());
  s << " size " << num(n.getContentSize().width) << "x" << num(n.getContentSize().height);
  s << " anchor " << pair(n.getAnchorPoint().x, n.getAnchorPoint().y);
  if (n.getScaleX() != 1 || n.getScaleY() != 1) {
    // Equal factors print as one number (scale 2), unequal ones as a pair (scale (2, 1)).
    s << " scale "
      << (n.getScaleX() == n.getScaleY() ? num(n.getScaleX()) : pair(n.getScaleX(), n.getScaleY()));
  }
  if (n.getRotation() != 0) s << " rot " << num(n.getRotation());
  if (n.getOpacity() != 255) s << " opacity " << int(n.getOpacity());
  const Color3B& c = n.getColor();
  // The casts are needed because a uint8_t streams as a character.
  if (c != Color3B::WHITE) s << " color (" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ")";
  if (auto* sprite = dynamic_cast<const Sprite*>(&n)) {
    if (sprite->isFlippedX()) s << " flipX";
    if (sprite->isFlippedY()) s << " flipY";
  }
  if (!n.isVisible()) s << " hidden";
  if (n.getLocalZOrder() != 0) s << " z " << n.getLocalZOrder();
  // Minus one means no tag, so tag 0 is printed.
  if (n.getTag() != -1) s << " tag " << n.getTag();
  if (!n.getName().empty()) s << " name \"" << n.getName() << "\"";
  if (size_t actions = n.getNumberOfRunningActions()) s << " actions " << actions;
  return s.str();
}

std::string describeTree(const Node* root, int indent) {
  std::string out;
  if (root) addTree(&out, *root, indent);
  return out;
}

}  // namespace engine
