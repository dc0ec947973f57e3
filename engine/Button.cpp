/*
 * Turns one finger's touch into Began, Moved, Ended or Cancelled reports for a single callback.
 * The listener set up in init claims a touch that hits the button and keeps its id in finger_,
 * where -1 means unpressed. Moves and lifts go first to the scroll view found at the press, which
 * may take the finger away through takenOver; other fingers' touches are passed to that view but
 * not reported.
 */
#include "engine/Button.h"

#include "engine/Current.h"
#include "engine/EventDispatcher.h"
#include "engine/Platform.h"
#include "engine/ScrollView.h"

namespace engine {

Button* Button::create(const std::string& normalImage) {
  Button* b = makeNode<Button>();
  if (!b) return nullptr;
  if (normalImage.empty())
    Current<Platform>::need().log('W', "engine", "button without a picture");
  else
    b->setTexture(normalImage);
  return b;
}

bool Button::init() {
  listener_ = EventListenerTouchOneByOne::create();
  listener_->onTouchBegan = [this](Touch* touch, Event*) {
    if (finger_ >= 0 || !hits(touch->getLocation())) return false;
    finger_ = touch->getId();
    view_ = nullptr;
    for (Node* p = getParent(); p && !view_; p = p->getParent()) view_ = dynamic_cast<ScrollView*>(p);
    // The callback may drop the last other reference to this button, so self keeps it alive until
    // the handler returns.
    RefPtr<Button> self(this);
    if (view_) view_->fingerDown(touch, this, listener_);
    report(TouchEventType::Began);
    return true;
  };
  // Fingers other than the pressing one are those the scroll view took over: they are its.
  listener_->onTouchMoved = [this](Touch* touch, Event*) {
    RefPtr<Button> self(this);
    RefPtr<ScrollView> view = view_;
    bool taken = view && view->fingerMoved(touch);
    if (!taken && touch->getId() == finger_) report(TouchEventType::Moved);
  };
  auto lifted = [this](Touch* touch, bool cancelled) {
    RefPtr<Button> self(this);
    RefPtr<ScrollView> view = view_;
    bool mine = touch->getId() == finger_;
    bool on = mine && !cancelled && hits(touch->getLocation());
    // Cleared before the view and the callback run: isPressed() is already false in the callback,
    // and a takenOver() call made during fingerUp returns at once instead of adding a second
    // report.
    if (mine) finger_ = -1;
    if (view) view->fingerUp(touch, cancelled);
    if (mine) report(on ? TouchEventType::Ended : TouchEventType::Cancelled);
  };
  listener_->onTouchEnded = [lifted](Touch* touch, Event*) { lifted(touch, false); };
  listener_->onTouchCancelled = [lifted](Touch* touch, Event*) { lifted(touch, true); };
  Current<EventDispatcher>::need().addEventListenerWithSceneGraphPriority(listener_, this);
  return true;
}

// With finger_ back at -1, a later move or lift of the same finger fails the id test and is not
// reported.
void Button::onExit() {
  Sprite::onExit();
  finger_ = -1;
  view_ = nullptr;
}

// A button hidden during a press fails here at the lift, which turns Ended into Cancelled.
bool Button::hits(const Vec2& worldPoint) const {
  if (!isShown()) return false;
  const Size& size = getContentSize();
  return Rect(0, 0, size.width, size.height).containsPoint(convertToNodeSpace(worldPoint)) &&
         ScrollView::insideViews(this, worldPoint);
}

void Button::report(TouchEventType type) {
  if (!callback_) return;
  // The callback may replace itself or remove this button.
  TouchCallback cb = callback_;
  cb(this, type);
}

void Button::takenOver() {
  if (finger_ < 0) return;
  finger_ = -1;
  report(TouchEventType::Cancelled);
}

const char* toString(Button::TouchEventType type) {
  switch (type) {
    case Button::TouchEventType::Began:
      return "began";
    case Button::TouchEventType::Moved:
      return "moved";
    case Button::TouchEventType::Ended:
      return "ended";
    case Button::TouchEventType::Cancelled:
      return "cancelled";
  }
  return "?";
}

}  // namespace engine
