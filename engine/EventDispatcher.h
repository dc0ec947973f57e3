#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {

class Director;
class Node;

// One finger. Locations are GL points (origin bottom-left); the view keeps origin top-left.
class Touch : public Ref {
 public:
  Touch(int id, Vec2 viewPoint, Vec2 previousViewPoint, float viewHeight);
  int getId() const { return id_; }
  Vec2 getLocation() const;
  Vec2 getPreviousLocation() const;
  Vec2 getLocationInView() const { return view_; }

 private:
  int id_;
  Vec2 view_, previousView_;
  float viewHeight_;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };
const char* toString(TouchPhase p);

// What a listener is handed beside the touches or key; it carries nothing yet.
class Event {};

// Base of the listeners. It delivers only when enabled, not paused, and its node is part of
// the running scene; enabled and paused are separate gates.
class EventListener : public Ref {
 public:
  void setEnabled(bool e) { enabled_ = e; }
  bool isEnabled() const { return enabled_; }
  void setPaused(bool p) { paused_ = p; }
  bool isPaused() const { return paused_; }
  Node* getNode() const { return node_; }
  bool isRegistered() const { return node_ != nullptr; }
  // Enabled, not paused, and its node is in the director's running scene, which has not asked
  // for a change of the stack.
  bool canDeliver(const Director& director) const;

 private:
  friend class EventDispatcher;
  bool enabled_ = true;
  bool paused_ = false;
  Node* node_ = nullptr;
};

// All the touches of an event at once: the scenes' listener.
class EventListenerTouchAllAtOnce : public EventListener {
 public:
  using Callback = std::function<void(const std::vector<Touch*>&, Event*)>;
  static EventListenerTouchAllAtOnce* create();
  Callback onTouchesBegan, onTouchesMoved, onTouchesEnded, onTouchesCancelled;
};

// One touch at a time, claimed by returning true from onTouchBegan: menus and widgets.
// A claimed touch reaches no other listener.
class EventListenerTouchOneByOne : public EventListener {
 public:
  static EventListenerTouchOneByOne* create();
  std::function<bool(Touch*, Event*)> onTouchBegan;
  std::function<void(Touch*, Event*)> onTouchMoved, onTouchEnded, onTouchCancelled;
};

class EventListenerKeyboard : public EventListener {
 public:
  static EventListenerKeyboard* create();
  std::function<void(int keyCode, Event*)> onKeyPressed, onKeyReleased;
};

// The Android back key.
constexpr int kKeyBack = 6;

class EventDispatcher {
 public:
  // Delivers to the listeners of the director's running scene.
  explicit EventDispatcher(const Director& director) : director_(director) {}
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;

  // Registers at scene-graph priority for node: nodes drawn on top are offered touches first.
  void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
  void removeEventListener(EventListener* listener);
  void removeEventListenersForTarget(const Node* node);
  // Pauses or resumes the listeners of exactly this node (not its descendants).
  void pauseEventListenersForTarget(const Node* node);
  void resumeEventListenersForTarget(const Node* node);
  size_t listenerCount() const;
  size_t listenerCount(const Node* node) const;

  void dispatchTouches(TouchPhase phase, const std::vector<Touch*>& touches);
  void dispatchKey(int keyCode, bool pressed);
  void clear();

 private:
  struct Entry {
    RefPtr<EventListener> listener;
    bool removed = false;
  };
  using Order = std::shared_ptr<const std::vector<Entry>>;
  // The listeners that can take touches (or keys), the node drawn on top first: worked out
  // again only once the running scene, its tree or the listeners changed. A dispatch holds its
  // order, so one worked out again meanwhile leaves it whole.
  Order ordered(bool touches);
  // Forgets the orders: the listeners changed.
  void listenersChanged() { touchOrder_ = keyOrder_ = nullptr; }
  void compact();
  const Director& director_;
  std::vector<Entry> listeners_;
  Order touchOrder_, keyOrder_;
  const Node* orderScene_ = nullptr;
  uint64_t orderTree_ = 0;
  // One-by-one listeners that claimed a finger, by touch id.
  std::vector<std::pair<int, RefPtr<EventListener>>> claims_;
  int dispatching_ = 0;
};

}  // namespace engine
