#pragma once

#include <ostream>

namespace engine {
class Node;
}

namespace host {

// The host's views of the running app, each under a header line with the clock's time.
// The node tree from a root, one indented line a node, children in drawing order.
void printTree(std::ostream& out, const engine::Node* root);
// The scene stack from the root up.
void printStack(std::ostream& out);
// The settings store, one "key = value" line each.
void printSettings(std::ostream& out);

}  // namespace host
