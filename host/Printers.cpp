#include "host/Printers.h"

#include <cstdio>
#include <sstream>
#include <string>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace host {

namespace {

std::string num(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", static_cast<double>(v));
  return text;
}

std::string pair(float a, float b) { return "(" + num(a) + ", " + num(b) + ")"; }

void header(std::ostream& out, const char* what) {
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "t=%.3f", engine::toSeconds(engine::director().now()));
  out << stamp << " " << what << "\n";
}

// Position, size and anchor always; the rest where it differs from a fresh node's.
std::string describeNode(const engine::Node& n) {
  std::ostringstream s;
  s << (dynamic_cast<const engine::Scene*>(&n) ? n.className() : n.describe());
  s << " pos " << pair(n.getPositionX(), n.getPositionY());
  s << " size " << num(n.getContentSize().width) << "x" << num(n.getContentSize().height);
  s << " anchor " << pair(n.getAnchorPoint().x, n.getAnchorPoint().y);
  if (n.getScaleX() != 1 || n.getScaleY() != 1) {
    s << " scale "
      << (n.getScaleX() == n.getScaleY() ? num(n.getScaleX()) : pair(n.getScaleX(), n.getScaleY()));
  }
  if (n.getRotation() != 0) s << " rot " << num(n.getRotation());
  if (n.getOpacity() != 255) s << " opacity " << int(n.getOpacity());
  const engine::Color3B& c = n.getColor();
  if (c != engine::Color3B::WHITE) s << " color (" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ")";
  if (auto* sprite = dynamic_cast<const engine::Sprite*>(&n)) {
    if (sprite->isFlippedX()) s << " flipX";
    if (sprite->isFlippedY()) s << " flipY";
  }
  if (!n.isVisible()) s << " hidden";
  if (n.getLocalZOrder() != 0) s << " z " << n.getLocalZOrder();
  if (n.getTag() != -1) s << " tag " << n.getTag();
  if (!n.getName().empty()) s << " name \"" << n.getName() << "\"";
  if (size_t actions = n.getNumberOfRunningActions()) s << " actions " << actions;
  return s.str();
}

void printNode(std::ostream& out, const engine::Node& n, int depth) {
  out << std::string(2 * depth, ' ') << describeNode(n) << "\n";
  for (const auto& child : n.getChildren()) printNode(out, *child, depth + 1);
}

}  // namespace

void printTree(std::ostream& out, const engine::Node* root) {
  header(out, "tree");
  if (root) printNode(out, *root, 1);
  out.flush();
}

void printStack(std::ostream& out) {
  header(out, "stack");
  for (const auto& scene : engine::director().getStack()) out << "  " << scene->describe() << "\n";
  out.flush();
}

void printSettings(std::ostream& out) {
  header(out, "settings");
  std::istringstream lines(engine::Engine::get().settings().dump());
  for (std::string line; std::getline(lines, line);) out << "  " << line << "\n";
  out.flush();
}

}  // namespace host
