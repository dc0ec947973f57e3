#pragma once

#include <functional>
#include <string>

#include "engine/Sprite.h"

namespace engine {

class EventListenerTouchOneByOne;
class ScrollView;
class Touch;

// An image button: one normal picture, no pressed or disabled one. It takes its touches
// itself, before the scene's all-at-once listeners, and a touch it takes reaches none of
// them. Its box is its picture; opacity does not matter (an opacity-0 button still answers),
// but a hidden button, or one under a hidden node, takes nothing. Inside a scroll view it
// takes only touches that fall inside the view's visible rectangle.
//
// One finger presses it at a time; another finger on a pressed button is not its own and
// goes on to whatever lies under it. The callback hears, with the button as sender:
//   Began      the finger went down on it;
//   Moved      the finger moved while pressing it (wherever it is now);
//   Ended      the finger was lifted on it (inside its box and its views);
//   Cancelled  the finger was lifted elsewhere, the touch was cancelled, the button was
//              hidden meanwhile, or its scroll view took the finger over for a drag (see
//              ScrollView::kDragThreshold); nothing more comes for that finger.
// A button taken out of the running scene while pressed hears nothing more of that press.
class Button : public Sprite {
 public:
  enum class TouchEventType { Began, Moved, Ended, Cancelled };
  using TouchCallback = std::function<void(Ref* sender, TouchEventType type)>;

  // Without a picture (an empty name) it has no box, takes nothing and logs a line.
  static Button* create(const std::string& normalImage);
  bool init() override;
  void onExit() override;

  void addTouchEventListener(TouchCallback callback) { callback_ = std::move(callback); }
  bool isPressed() const { return finger_ >= 0; }

 private:
  friend class ScrollView;
  bool hits(const Vec2& worldPoint) const;
  void report(TouchEventType type);
  // The scroll view took the finger: Cancelled now, nothing more for that finger.
  void takenOver();

  EventListenerTouchOneByOne* listener_ = nullptr;
  TouchCallback callback_;
  int finger_ = -1;
  // The nearest scroll view above the button when the press began; it may take the finger.
  RefPtr<ScrollView> view_;
};

const char* toString(Button::TouchEventType type);

}  // namespace engine
