#include "engine/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/Action.h"
#include "engine/Button.h"
#include "engine/Current.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"

namespace engine {

namespace {

// The fling's speed is read over this much of the finger's last path.
constexpr Micros kSpeedWindow = 100000;

// Moves one coordinate of the inner container to a value, evenly or slowing to a stop.
class InnerMove : public ActionInterval {
 public:
  InnerMove(float seconds, bool horizontal, float to, bool eased)
      : ActionInterval(seconds), horizontal_(horizontal), to_(to), eased_(eased) {}

 protected:
  void begin() override { from_ = horizontal_ ? target_->getPositionX() : target_->getPositionY(); }
  void update(float t) override {
    // An eased cubic: it sets off at three times the even pace and arrives at rest.
    float k = eased_ ? 1 - (1 - t) * (1 - t) * (1 - t) : t;
    float v = t >= 1 ? to_ : from_ + (to_ - from_) * k;
    if (horizontal_)
      target_->setPositionX(v);
    else
      target_->setPositionY(v);
  }

 private:
  bool horizontal_;
  float from_ = 0, to_;
  bool eased_;
};

InnerMove* innerMove(float seconds, bool horizontal, float to, bool eased) {
  auto* a = new InnerMove(seconds, horizontal, to, eased);
  a->autorelease();
  return a;
}

}  // namespace

ScrollView* ScrollView::create() { return makeNode<ScrollView>(); }

bool ScrollView::init() {
  setAnchorPoint({0, 0});
  inner_ = Node::create();
  inner_->setAnchorPoint({0, 0});
  Node::addChild(inner_, 0);
  listener_ = EventListenerTouchOneByOne::create();
  listener_->onTouchBegan = [this](Touch* touch, Event*) {
    if (!inView(touch->getLocation())) return false;
    fingerDown(touch, nullptr, listener_);
    return true;
  };
  listener_->onTouchMoved = [this](Touch* touch, Event*) { fingerMoved(touch); };
  listener_->onTouchEnded = [this](Touch* touch, Event*) { fingerUp(touch, false); };
  listener_->onTouchCancelled = [this](Touch* touch, Event*) { fingerUp(touch, true); };
  Current<EventDispatcher>::need().addEventListenerWithSceneGraphPriority(listener_, this);
  return true;
}

void ScrollView::onExit() {
  Node::onExit();
  // Fingers down now are never lifted here; a scroll under way resumes with the scene.
  fingers_.clear();
  dragId_ = -1;
}

void ScrollView::addChild(Node* child, int zOrder) {
  if (inner_)
    inner_->addChild(child, zOrder);
  else
    Node::addChild(child, zOrder);
}

void ScrollView::setContentSize(const Size& view) {
  Node::setContentSize(Size(std::max(view.width, 0.f), std::max(view.height, 0.f)));
  if (!inner_) return;
  stopScroll();
  inner_->setPosition(firstPosition());
}

void ScrollView::setInnerContainerSize(const Size& inner) {
  inner_->setContentSize(Size(std::max(inner.width, 0.f), std::max(inner.height, 0.f)));
  stopScroll();
  inner_->setPosition(firstPosition());
}

const Size& ScrollView::getInnerContainerSize() const { return inner_->getContentSize(); }

void ScrollView::setInnerContainerPosition(const Vec2& p) {
  stopScroll();
  inner_->setPosition(p);
}

const Vec2& ScrollView::getInnerContainerPosition() const { return inner_->getPosition(); }

Vec2 ScrollView::firstPosition() const {
  return {0, getContentSize().height - inner_->getContentSize().height};
}

std::pair<float, float> ScrollView::range(bool horizontal) const {
  const Size &view = getContentSize(), &inner = inner_->getContentSize();
  if (horizontal) return {std::min(0.f, view.width - inner.width), 0.f};
  float low = view.height - inner.height;
  return {low, std::max(low, 0.f)};
}

void ScrollView::scrollToLeft(float seconds, bool attenuated) {
  scrollAxis(true, range(true).second, seconds, attenuated);
}
void ScrollView::scrollToRight(float seconds, bool attenuated) {
  scrollAxis(true, range(true).first, seconds, attenuated);
}
void ScrollView::scrollToTop(float seconds, bool attenuated) {
  scrollAxis(false, range(false).first, seconds, attenuated);
}
void ScrollView::scrollToBottom(float seconds, bool attenuated) {
  scrollAxis(false, range(false).second, seconds, attenuated);
}

void ScrollView::scrollAxis(bool horizontal, float to, float seconds, bool attenuated) {
  stopScroll();
  if (!(seconds > 0)) {
    horizontal ? inner_->setPositionX(to) : inner_->setPositionY(to);
    return;
  }
  inner_->runAction(innerMove(seconds, horizontal, to, attenuated));
}

void ScrollView::stopScroll() { inner_->stopAllActions(); }

bool ScrollView::isScrolling() const { return inner_->getNumberOfRunningActions() > 0; }

bool ScrollView::insideViews(const Node* node, const Vec2& worldPoint) {
  for (const Node* p = node->getParent(); p; p = p->getParent()) {
    auto* view = dynamic_cast<const ScrollView*>(p);
    if (!view) continue;
    const Size& size = view->getContentSize();
    if (!Rect(0, 0, size.width, size.height).containsPoint(view->convertToNodeSpace(worldPoint)))
      return false;
  }
  return true;
}

bool ScrollView::inView(const Vec2& worldPoint) const {
  if (!isShown()) return false;
  const Size& size = getContentSize();
  return Rect(0, 0, size.width, size.height).containsPoint(convertToNodeSpace(worldPoint)) &&
         insideViews(this, worldPoint);
}

ScrollView::Finger* ScrollView::finger(int id) {
  for (Finger& f : fingers_)
    if (f.id == id) return &f;
  return nullptr;
}

void ScrollView::fingerDown(Touch* touch, Button* button, EventListener* owner) {
  // A finger whose listener went (its button was removed) is never lifted here.
  int id = touch->getId();
  fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(),
                                [id](const Finger& f) { return f.id == id || !f.owner->isRegistered(); }),
                 fingers_.end());
  if (dragId_ == id || (dragId_ >= 0 && !finger(dragId_))) dragId_ = -1;
  fingers_.push_back({id, convertToNodeSpace(touch->getLocation()), button, owner});
}

bool ScrollView::fingerMoved(Touch* touch) {
  int id = touch->getId();
  Finger* f = finger(id);
  if (!f) return false;
  Vec2 p = convertToNodeSpace(touch->getLocation());
  if (p.isNowhere()) return f->taken;
  if (!f->taken) {
    if (!(std::fabs(axis(p) - axis(f->start)) > kDragThreshold)) return false;
    f->taken = true;
    RefPtr<Button> button = std::move(f->button);
    if (dragId_ < 0) {
      dragId_ = id;
      stopScroll();
      dragOrigin_ = axis(inner_->getPosition());
      dragFrom_ = axis(f->start);
      samples_.clear();
    }
    // Its callback may do anything, to this view too.
    RefPtr<ScrollView> self(this);
    if (button) button->takenOver();
    if (!finger(id)) return true;
  }
  if (id == dragId_) {
    dragTo(axis(p));
    Micros now = Current<Director>::need().now();
    samples_.emplace_back(now, axis(p));
    while (samples_.size() > 2 && samples_[1].first <= now - kSpeedWindow) samples_.erase(samples_.begin());
  }
  return true;
}

void ScrollView::fingerUp(Touch* touch, bool cancelled) {
  int id = touch->getId();
  if (!finger(id)) return;
  fingers_.erase(
      std::remove_if(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; }),
      fingers_.end());
  if (id != dragId_) return;
  dragId_ = -1;
  float speed = 0;
  Vec2 p = convertToNodeSpace(touch->getLocation());
  if (!cancelled && !p.isNowhere()) {
    dragTo(axis(p));
    Micros now = Current<Director>::need().now();
    samples_.emplace_back(now, axis(p));
    auto first = std::find_if(samples_.begin(), samples_.end(),
                              [now](const auto& s) { return s.first >= now - kSpeedWindow; });
    Micros span = now - first->first;
    if (span > 0) speed = static_cast<float>((samples_.back().second - first->second) / toSeconds(span));
  }
  samples_.clear();
  letGo(speed);
}

void ScrollView::setAxis(float value) {
  if (direction_ == Direction::Horizontal)
    inner_->setPositionX(value);
  else
    inner_->setPositionY(value);
}

void ScrollView::dragTo(float fingerAxis) {
  bool horizontal = direction_ == Direction::Horizontal;
  auto [low, high] = range(horizontal);
  float v = dragOrigin_ + (fingerAxis - dragFrom_);
  if (bounce_) {
    float most = axis(Vec2(getContentSize().width, getContentSize().height)) / 4;
    if (v > high) v = high + std::min((v - high) / 2, most);
    if (v < low) v = low - std::min((low - v) / 2, most);
  } else {
    v = std::clamp(v, low, high);
  }
  setAxis(v);
}

void ScrollView::letGo(float speed) {
  bool horizontal = direction_ == Direction::Horizontal;
  auto [low, high] = range(horizontal);
  float at = axis(inner_->getPosition());
  if (at < low || at > high) {
    scrollAxis(horizontal, std::clamp(at, low, high), bounce_ ? kBounceBackSeconds : 0, true);
    return;
  }
  if (!(std::fabs(speed) >= kMinFlingSpeed)) return;
  float most = bounce_ ? axis(Vec2(getContentSize().width, getContentSize().height)) / 4 : 0;
  float to = std::clamp(at + speed * kFlingSeconds / 3, low - most, high + most);
  if (to == at) return;
  stopScroll();
  float end = std::clamp(to, low, high);
  Action* fling = innerMove(kFlingSeconds, horizontal, to, true);
  if (end != to) fling = Sequence::create(fling, innerMove(kBounceBackSeconds, horizontal, end, true));
  inner_->runAction(fling);
}

}  // namespace engine
