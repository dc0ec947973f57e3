#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Node.h"

namespace engine {

class Button;
class EventListener;
class EventListenerTouchOneByOne;
class Touch;

// A window onto a larger content area, the inner container, which a finger drags along one
// axis. The view is the node's content size, from its lower-left corner (anchor (0, 0)); it
// draws no background and no scroll bar. Children added to the scroll view land in the
// inner container (look them up there); only what lies inside the view is drawn, and only
// there do its buttons take touches. A hidden scroll view takes nothing.
//
// The inner container's position is its lower-left corner in the view's units. Its ends:
// left x = 0, right x = view width - inner width, top y = view height - inner height,
// bottom y = 0; a content area smaller than the view stays at the left and top ends.
//
// Fingers: a touch inside the view that no button of it takes is the view's own (the
// scene's all-at-once listeners do not see it either). A finger that moves further than
// kDragThreshold along the scroll axis from where it went down drags the list: from then on
// the inner container follows it from where it went down, and a button it pressed reports
// Cancelled, never Ended. One finger drags at a time; other fingers that pass the threshold
// meanwhile are taken from their buttons too but move nothing. A drag stops a running
// scroll. A finger lifted while moving (its speed over its last 0.1 s) flings the list on: it slows to a stop
// over kFlingSeconds, as far as a third of its last speed times kFlingSeconds, held to the ends. With bounce
// on, a finger pulls the list past an end by half its movement beyond it, at most a quarter of the view; a
// fling may overshoot as far; either comes back to the end in kBounceBackSeconds. Scrolls, flings and bounces
// are actions of the inner container on the engine clock, so they pause with the scene; the inner container's
// actions are the view's.
class ScrollView : public Node {
 public:
  enum class Direction { Vertical, Horizontal };
  // In the view's own units.
  static constexpr float kDragThreshold = 10;
  static constexpr float kFlingSeconds = 0.8f;
  // Units a second; a finger lifted slower leaves the list where it is.
  static constexpr float kMinFlingSpeed = 50;
  static constexpr float kBounceBackSeconds = 0.3f;

  static ScrollView* create();
  bool init() override;
  void onExit() override;

  // Vertical by default.
  void setDirection(Direction d) { direction_ = d; }
  Direction getDirection() const { return direction_; }
  // Off by default.
  void setBounceEnabled(bool on) { bounce_ = on; }
  bool isBounceEnabled() const { return bounce_; }
  // Kept for the scenes that set it; no scroll bar is drawn.
  void setScrollBarOpacity(uint8_t o) { scrollBarOpacity_ = o; }
  uint8_t getScrollBarOpacity() const { return scrollBarOpacity_; }

  // The view's size. Sizing the view or the inner container puts the inner container at
  // its first position: its top-left corner on the view's top-left corner, so a horizontal
  // list shows its left end and a vertical list its top.
  void setContentSize(const Size& view) override;
  void setInnerContainerSize(const Size& inner);
  const Size& getInnerContainerSize() const;
  // Placed as given, even past an end; the next drag or fling brings it back.
  void setInnerContainerPosition(const Vec2& p);
  const Vec2& getInnerContainerPosition() const;
  Node* getInnerContainer() const { return inner_; }
  Vec2 firstPosition() const;

  // Moves the inner container to an end over the time (at once for 0), at an even pace or,
  // attenuated, slowing down towards the end. Each moves one axis; a new one replaces a
  // running one.
  void scrollToLeft(float seconds, bool attenuated);
  void scrollToRight(float seconds, bool attenuated);
  void scrollToTop(float seconds, bool attenuated);
  void scrollToBottom(float seconds, bool attenuated);
  // A scroll, fling or bounce is under way.
  bool isScrolling() const;
  bool isDragging() const { return dragId_ >= 0; }

  // Whether a window point lies inside the view of every scroll view above the node.
  static bool insideViews(const Node* node, const Vec2& worldPoint);

  void addChild(Node* child, int zOrder) override;
  using Node::addChild;

 private:
  friend class Button;
  struct Finger {
    int id;
    Vec2 start;  // in the view's units
    RefPtr<Button> button;
    RefPtr<EventListener> owner;
    bool taken = false;
  };
  bool inView(const Vec2& worldPoint) const;
  void fingerDown(Touch* touch, Button* button, EventListener* owner);
  // Whether the finger is now the view's (its button must let go).
  bool fingerMoved(Touch* touch);
  void fingerUp(Touch* touch, bool cancelled);
  Finger* finger(int id);
  float axis(const Vec2& v) const { return direction_ == Direction::Horizontal ? v.x : v.y; }
  // The inner container's range along an axis.
  std::pair<float, float> range(bool horizontal) const;
  void setAxis(float value);
  void dragTo(float fingerAxis);
  void letGo(float speed);
  void scrollAxis(bool horizontal, float to, float seconds, bool attenuated);
  void stopScroll();

  Node* inner_ = nullptr;
  Direction direction_ = Direction::Vertical;
  bool bounce_ = false;
  uint8_t scrollBarOpacity_ = 255;
  EventListenerTouchOneByOne* listener_ = nullptr;
  std::vector<Finger> fingers_;
  int dragId_ = -1;
  float dragFrom_ = 0, dragOrigin_ = 0;
  // The dragging finger's recent (time, axis) points, for the fling.
  std::vector<std::pair<Micros, float>> samples_;
};

}  // namespace engine
