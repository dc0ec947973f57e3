/*
 * Each view writes a header stamped with the director's clock, then its body indented by the same
 * two-space step, and flushes, so the text is out before the run goes on, even into a pipe.
 */
#include "host/Printers.h"

#include <cstdio>
#include <sstream>
#include <string>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/TreePrinter.h"

namespace host {

namespace {

void header(std::ostream& out, const char* what) {
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "t=%.3f", engine::toSeconds(engine::director().now()));
  out << stamp << " " << what << "\n";
}

}  // namespace

void printTree(std::ostream& out, const engine::Node* root) {
  header(out, "tree");
  out << engine::describeTree(root, 1);
  out.flush();
}

void printStack(std::ostream& out) {
  header(out, "stack");
  for (const auto& scene : engine::director().getStack()) out << "  " << scene->describe() << "\n";
  out.flush();
}

void printSettings(std::ostream& out) {
  header(out, "settings");
  // The dump is one string, so it is split again to indent each of its lines.
  std::istringstream lines(engine::Engine::get().settings().dump());
  for (std::string line; std::getline(lines, line);) out << "  " << line << "\n";
  out.flush();
}

}  // namespace host
