#pragma once

#include <map>

#include "engine/EventDispatcher.h"
#include "engine/Types.h"

namespace engine {

class Director;

// Feeds touches to a director as a screen does: a window point (origin bottom left) becomes a
// view point (origin top left), and each finger carries its own previous location from its
// last event, so two fingers never share one. The desktop host's script and the tests use it.
class TouchDriver {
 public:
  // A design point in a window of this size.
  static Vec2 designToWindow(Vec2 design, Size window);

  // One touch event of finger id, queued for the director's next frame.
  void touch(Director& director, TouchPhase phase, Vec2 window, int id);
  // Forgets every finger (a new engine has none down).
  void clear() { fingers_.clear(); }

 private:
  std::map<int, Vec2> fingers_;
};

}  // namespace engine
