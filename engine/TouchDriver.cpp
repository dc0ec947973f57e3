/*
 * Turns window points into queued touches, keeping each finger's last view point until it ends or
 * is cancelled.
 */
#include "engine/TouchDriver.h"

#include "engine/Director.h"

namespace engine {

Vec2 TouchDriver::designToWindow(Vec2 design, Size window) {
  return {design.x * window.width / kDesignWidth, design.y * window.height / kDesignHeight};
}

void TouchDriver::touch(Director& director, TouchPhase phase, Vec2 window, int id) {
  float height = director.getWinSize().height;
  // In a window 640 high, y 600 becomes view y 40.
  Vec2 view(window.x, height - window.y);
  auto last = fingers_.find(id);
  // An unknown finger starts from its own point, so it shows no movement.
  Vec2 previous = phase == TouchPhase::Began || last == fingers_.end() ? view : last->second;
  if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
    fingers_.erase(id);
  } else {
    fingers_[id] = view;
  }
  director.queueTouches(phase, {adopt(new Touch(id, view, previous, height))});
}

}  // namespace engine
