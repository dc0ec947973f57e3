/*
 * Hands queued touches and keys to listeners whose node belongs to the running scene, topmost node
 * first. Both dispatch calls walk a cached order built by ordered(), and ask canDeliver before
 * calling a listener, so a callback that removes a listener or asks for a scene change affects the
 * rest of the same event. A one-by-one listener that accepts a finger is kept in claims_ and owns
 * it until it ends or is cancelled; unclaimed touches go on to the all-at-once listeners. Removal
 * only marks entries while a dispatch runs, and compact() erases them once the outermost one has
 * finished.
 */
#include "engine/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scene.h"

namespace engine {

Touch::Touch(int id, Vec2 viewPoint, Vec2 previousViewPoint, float viewHeight)
    : id_(id), view_(viewPoint), previousView_(previousViewPoint), viewHeight_(viewHeight) {}

// Flips y between the two origins: with a view 320 high, a finger at view y 100 is at GL y 220.
Vec2 Touch::getLocation() const { return {view_.x, viewHeight_ - view_.y}; }
Vec2 Touch::getPreviousLocation() const { return {previousView_.x, viewHeight_ - previousView_.y}; }

const char* toString(TouchPhase p) {
  switch (p) {
    case TouchPhase::Began:
      return "began";
    case TouchPhase::Moved:
      return "moved";
    case TouchPhase::Ended:
      return "ended";
    case TouchPhase::Cancelled:
      return "cancelled";
  }
  // Reached only by a value outside the four enumerators.
  return "?";
}

// Asked again before each callback, so once one of them requests a scene change, the later
// listeners of that event get nothing.
bool EventListener::canDeliver(const Director& director) const {
  if (!enabled_ || paused_ || !node_ || !node_->isRunning()) return false;
  Scene* running = director.getRunningScene();
  return node_->getScene() == running && !director.hasAskedForChange(running);
}

// The autorelease pool owns the new listener, so a caller must hold it or register it before the
// pool drains; registering stores a RefPtr. The other two create methods work the same way.
EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::create() {
  auto* l = new EventListenerTouchAllAtOnce();
  l->autorelease();
  return l;
}

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
  auto* l = new EventListenerTouchOneByOne();
  l->autorelease();
  return l;
}

EventListenerKeyboard* EventListenerKeyboard::create() {
  auto* l = new EventListenerKeyboard();
  l->autorelease();
  return l;
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
  // A listener serves one node at a time: adding one that still has a node changes nothing, so it
  // must be removed before it can move to another node.
  if (!listener || !node || listener->node_) return;
  // This is a plain pointer that owns nothing, so the node's listeners have to be removed before
  // the node is freed.
  listener->node_ = node;
  listeners_.push_back({RefPtr<EventListener>(listener)});
  listenersChanged();
}

void EventDispatcher::removeEventListener(EventListener* listener) {
  for (Entry& e : listeners_) {
    if (e.listener.get() == listener) {
      e.removed = true;
      // Clearing the node is what silences the listener during a dispatch. The order being walked
      // holds copies of the entries, which never see the removed flag set here, but canDeliver
      // refuses a listener without a node.
      e.listener->node_ = nullptr;
    }
  }
  listenersChanged();
  if (!dispatching_) compact();
}

void EventDispatcher::removeEventListenersForTarget(const Node* node) {
  bool any = false;
  for (Entry& e : listeners_) {
    if (!e.removed && e.listener->node_ == node) {
      e.removed = true;
      e.listener->node_ = nullptr;
      any = true;
    }
  }
  if (!any) return;
  listenersChanged();
  if (!dispatching_) compact();
}

// Marks only listeners registered at this moment; one added to the node later starts with its own
// flag. The cached orders stay valid because canDeliver reads the flag at delivery.
void EventDispatcher::pauseEventListenersForTarget(const Node* node) {
  for (Entry& e : listeners_)
    if (!e.removed && e.listener->node_ == node) e.listener->paused_ = true;
}

void EventDispatcher::resumeEventListenersForTarget(const Node* node) {
  for (Entry& e : listeners_)
    if (!e.removed && e.listener->node_ == node) e.listener->paused_ = false;
}

// Entries removed during a dispatch stay in the list until it ends, so they are left out of the
// count.
size_t EventDispatcher::listenerCount() const {
  return static_cast<size_t>(
      std::count_if(listeners_.begin(), listeners_.end(), [](const Entry& e) { return !e.removed; }));
}

size_t EventDispatcher::listenerCount(const Node* node) const {
  return static_cast<size_t>(std::count_if(listeners_.begin(), listeners_.end(), [node](const Entry& e) {
    return !e.removed && e.listener->node_ == node;
  }));
}

namespace {

// Drawing rank of every node of the running scene: later drawn, higher rank.
void rank(const Node* n, std::unordered_map<const Node*, size_t>* ranks) {
  // Walks in drawing order: children below zero, the node itself, then the rest. A node P with
  // children A at -1 and B at 0 ranks as A, P, B. The first loop stops at the first child not
  // below zero, so the children must already be sorted by z order.
  const auto& children = n->getChildren();
  size_t i = 0;
  for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) rank(children[i].get(), ranks);
  (*ranks)[n] = ranks->size();
  for (; i < children.size(); ++i) rank(children[i].get(), ranks);
}

}  // namespace

// Listeners added during the dispatch wait for the next event; removed ones get nothing more.
EventDispatcher::Order EventDispatcher::ordered(bool touches) {
  Scene* scene = director_.getRunningScene();
  // Both orders share one recorded scene and tree version, so a change in either drops both;
  // otherwise the second could pass as fresh after the first was rebuilt.
  if (scene != orderScene_ || Node::treeVersion() != orderTree_) listenersChanged();
  Order& order = touches ? touchOrder_ : keyOrder_;
  if (order) return order;
  orderScene_ = scene;
  orderTree_ = Node::treeVersion();
  auto out = std::make_shared<std::vector<Entry>>();
  if (scene) {
    std::unordered_map<const Node*, size_t> ranks;
    rank(scene, &ranks);
    for (const Entry& e : listeners_) {
      if (e.removed || !e.listener->node_) continue;
      // Whatever is not a keyboard listener counts as a touch listener, so the touch order mixes
      // one-by-one and all-at-once ones and dispatchTouches has to tell them apart.
      bool isTouch = dynamic_cast<EventListenerKeyboard*>(e.listener.get()) == nullptr;
      if (isTouch != touches) continue;
      // Nodes outside the running scene have no rank. Leaving them out here also ensures that the
      // lookups in the sort find their key.
      if (ranks.count(e.listener->node_)) out->push_back(e);
    }
    // Stable, so listeners on the same node keep the order in which they were registered.
    std::stable_sort(out->begin(), out->end(), [&ranks](const Entry& l, const Entry& r) {
      return ranks.at(l.listener->node_) > ranks.at(r.listener->node_);
    });
  }
  order = std::move(out);
  return order;
}

void EventDispatcher::dispatchTouches(TouchPhase phase, const std::vector<Touch*>& touches) {
  if (touches.empty()) return;
  ++dispatching_;
  Order order = ordered(true);
  const std::vector<Entry>& listeners = *order;
  // Keeps the touches alive even if a callback lets go of the caller's references.
  std::vector<RefPtr<Touch>> held(touches.begin(), touches.end());
  std::vector<Touch*> unclaimed;
  for (Touch* touch : touches) {
    auto claim = std::find_if(claims_.begin(), claims_.end(),
                              [touch](const auto& c) { return c.first == touch->getId(); });
    if (phase == TouchPhase::Began) {
      // A finger that goes down again starts afresh.
      if (claim != claims_.end()) claims_.erase(claim);
      bool claimed = false;
      for (const Entry& e : listeners) {
        auto* one = dynamic_cast<EventListenerTouchOneByOne*>(e.listener.get());
        if (!one || !one->canDeliver(director_) || !one->onTouchBegan) continue;
        // Holds the node through the callback, which may take it out of the tree.
        RefPtr<Node> node(one->getNode());
        if (one->onTouchBegan(touch, nullptr)) {
          claims_.emplace_back(touch->getId(), e.listener);
          claimed = true;
          break;
        }
      }
      if (!claimed) unclaimed.push_back(touch);
      continue;
    }
    if (claim == claims_.end()) {
      unclaimed.push_back(touch);
      continue;
    }
    // The claim is erased next for an ended or cancelled touch, so this reference keeps the
    // listener alive through its callback.
    RefPtr<EventListener> owner = claim->second;
    if (phase != TouchPhase::Moved) claims_.erase(claim);
    auto* one = static_cast<EventListenerTouchOneByOne*>(owner.get());
    // The touch is dropped rather than offered to others: a claimed finger stays with its owner
    // even when that owner is paused or disabled.
    if (!one->canDeliver(director_)) continue;
    RefPtr<Node> node(one->getNode());
    if (phase == TouchPhase::Moved && one->onTouchMoved) one->onTouchMoved(touch, nullptr);
    if (phase == TouchPhase::Ended && one->onTouchEnded) one->onTouchEnded(touch, nullptr);
    if (phase == TouchPhase::Cancelled && one->onTouchCancelled) one->onTouchCancelled(touch, nullptr);
  }
  // These listeners get the leftover touches in one call, and none can claim them. If fingers 1
  // and 2 go down and a button claims 1, each receives just finger 2.
  if (!unclaimed.empty()) {
    for (const Entry& e : listeners) {
      auto* all = dynamic_cast<EventListenerTouchAllAtOnce*>(e.listener.get());
      if (!all || !all->canDeliver(director_)) continue;
      RefPtr<Node> node(all->getNode());
      const auto& cb = phase == TouchPhase::Began   ? all->onTouchesBegan
                       : phase == TouchPhase::Moved ? all->onTouchesMoved
                       : phase == TouchPhase::Ended ? all->onTouchesEnded
                                                    : all->onTouchesCancelled;
      if (cb) {
        // The copy keeps the running callable whole if it replaces the listener's own callback.
        auto call = cb;
        call(unclaimed, nullptr);
      }
    }
  }
  --dispatching_;
  if (!dispatching_) compact();
}

void EventDispatcher::dispatchKey(int keyCode, bool pressed) {
  ++dispatching_;
  Order order = ordered(false);
  for (const Entry& e : *order) {
    // The cast holds because ordered(false) admits keyboard listeners alone. Keys have no claims,
    // so each listener that can deliver hears the key.
    auto* key = static_cast<EventListenerKeyboard*>(e.listener.get());
    if (!key->canDeliver(director_)) continue;
    RefPtr<Node> node(key->getNode());
    auto cb = pressed ? key->onKeyPressed : key->onKeyReleased;
    if (cb) cb(keyCode, nullptr);
  }
  --dispatching_;
  if (!dispatching_) compact();
}

void EventDispatcher::compact() {
  listeners_.erase(
      std::remove_if(listeners_.begin(), listeners_.end(), [](const Entry& e) { return e.removed; }),
      listeners_.end());
  // Once its claimant is unregistered, a finger still down counts as unclaimed in later events.
  claims_.erase(
      std::remove_if(claims_.begin(), claims_.end(), [](const auto& c) { return !c.second->isRegistered(); }),
      claims_.end());
}

void EventDispatcher::clear() {
  listenersChanged();
  // Listeners held elsewhere outlive this list; without a node they read as unregistered and can
  // be added again.
  for (Entry& e : listeners_) e.listener->node_ = nullptr;
  listeners_.clear();
  claims_.clear();
}

}  // namespace engine
