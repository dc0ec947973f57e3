#pragma once

#include <string>

namespace engine {

class Node;

// A node on one line: its class (and picture or text), position, size and anchor, then what
// differs from a fresh node's.
std::string describeNode(const Node& node);
// The tree from a root, one line a node indented two spaces a level (starting at `indent`
// levels), children in drawing order. What the desktop host's `tree` prints, and what a
// failing test shows.
std::string describeTree(const Node* root, int indent = 0);

}  // namespace engine
