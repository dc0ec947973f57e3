/*
 * Implements the scene tree: transforms, child lists, and the enter, exit and cleanup passes. A
 * parent holds counted references to its children, while a child points back with a plain pointer
 * that is cleared on detaching and when the parent dies. Children are sorted lazily, when the list
 * is asked for. Actions, timers and listeners live in shared services and are tied to a node by
 * its address, so cleanup withdraws them for the whole subtree.
 */
#include "engine/Node.h"

#include <cxxabi.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <typeinfo>

#include "engine/Action.h"
#include "engine/Current.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"

namespace engine {

namespace {
// Numbers children in the order they are added, across all parents; it settles the order among
// equal z-orders.
unsigned nextArrival = 0;
constexpr float kPi = 3.14159265358979323846f;
}  // namespace

Node* Node::create() { return makeNode<Node>(); }

std::atomic<long> Node::live_{0};
// Goes up whenever a child is added or removed or a z-order is set, in any tree.
uint64_t Node::treeVersion_ = 0;

Node::Node() : anchor_(0.5f, 0.5f) { ++live_; }

Node::~Node() {
  // Children held by someone else outlive this node and must not keep a pointer to it.
  for (RefPtr<Node>& child : children_) child->parent_ = nullptr;
  // A node that dies without a cleanup must not leave a listener pointing at it.
  if (EventDispatcher* events = Current<EventDispatcher>::get()) events->removeEventListenersForTarget(this);
  --live_;
}

Affine Node::nodeToParentTransform() const {
  float rad = rotation_ * kPi / 180.f;
  float cs = std::cos(rad), sn = std::sin(rad);
  Affine m;
  // Clockwise rotation in a y-up space, after the per-axis scale.
  m.a = cs * scaleX_;
  // At 90 degrees cs is 0 and sn is 1, so the x axis (1, 0) turns to (0, -1), pointing down:
  // clockwise.
  m.b = -sn * scaleX_;
  m.c = sn * scaleY_;
  m.d = cs * scaleY_;
  float ax = anchor_.x * contentSize_.width, ay = anchor_.y * contentSize_.height;
  // Shifts the node so that its anchor lands on its position. Unrotated, with scale 2, size 100 x
  // 50, a centred anchor and position (200, 100), the origin goes to (100, 50).
  m.tx = position_.x - (m.a * ax + m.c * ay);
  m.ty = position_.y - (m.b * ax + m.d * ay);
  return m;
}

Affine Node::nodeToWorldTransform() const {
  Affine m = nodeToParentTransform();
  // Each parent multiplies from the left, so the node's own transform applies first and the root's
  // last.
  for (const Node* p = parent_; p; p = p->parent_) m = p->nodeToParentTransform() * m;
  return m;
}

Rect Node::getBoundingBox() const {
  return nodeToParentTransform().applyToRect(Rect(0, 0, contentSize_.width, contentSize_.height));
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
  Affine m = nodeToWorldTransform();
  // A scale of zero anywhere up the chain leaves no inverse. The check after it catches results
  // that overflow.
  if (!m.invertible()) return Vec2::nowhere();
  Vec2 p = m.inverted().apply(worldPoint);
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) return Vec2::nowhere();
  return p;
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
  return nodeToWorldTransform().apply(nodePoint);
}

bool Node::isShown() const {
  for (const Node* n = this; n; n = n->parent_)
    if (!n->visible_) return false;
  return true;
}

void Node::addChild(Node* child) { addChild(child, child ? child->zOrder_ : 0); }

void Node::addChild(Node* child, int zOrder) {
  // A child that already has a parent is ignored, not moved; it must be removed from the old
  // parent first.
  if (!child || child->parent_ || child == this) return;
  child->zOrder_ = zOrder;
  child->arrival_ = nextArrival++;
  child->parent_ = this;
  children_.emplace_back(child);
  childrenDirty_ = true;
  ++treeVersion_;
  // Comes last, so the child's own code finds it linked in and may change the tree.
  if (running_) child->onEnter();
}

void Node::addChild(Node* child, int zOrder, int tag) {
  if (child) child->setTag(tag);
  addChild(child, zOrder);
}

void Node::addChild(Node* child, int zOrder, const std::string& name) {
  if (child) child->setName(name);
  addChild(child, zOrder);
}

void Node::sortChildren() const {
  if (!childrenDirty_) return;
  // Z-orders 1, 0, 0 added in that order come out as second, third, first.
  std::stable_sort(children_.begin(), children_.end(), [](const RefPtr<Node>& l, const RefPtr<Node>& r) {
    if (l->zOrder_ != r->zOrder_) return l->zOrder_ < r->zOrder_;
    return l->arrival_ < r->arrival_;
  });
  childrenDirty_ = false;
}

// Returns the live list: adding or removing children while looping over it invalidates the
// iterators.
const std::vector<RefPtr<Node>>& Node::getChildren() const {
  sortChildren();
  return children_;
}

Node* Node::getChildByTag(int tag) const {
  for (const RefPtr<Node>& c : getChildren())
    if (c->tag_ == tag) return c.get();
  return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
  for (const RefPtr<Node>& c : getChildren())
    if (c->name_ == name) return c.get();
  return nullptr;
}

void Node::detachChild(size_t index, bool cleanup) {
  // Kept alive until the detach is done, even when the parent held the last reference.
  RefPtr<Node> child = children_[index];
  // Taken off the list before the exit and cleanup run, but the parent pointer stays until they
  // are done, so they can still reach the parent.
  children_.erase(children_.begin() + static_cast<long>(index));
  ++treeVersion_;
  if (child->running_) child->onExit();
  if (cleanup) child->cleanup();
  child->parent_ = nullptr;
}

void Node::removeChild(Node* child, bool cleanup) {
  for (size_t i = 0; i < children_.size(); ++i) {
    if (children_[i].get() == child) {
      detachChild(i, cleanup);
      return;
    }
  }
}

void Node::removeChildByTag(int tag, bool cleanup) {
  if (Node* c = getChildByTag(tag)) removeChild(c, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
  std::vector<RefPtr<Node>> children;
  // The list is emptied first, so code run by the exits and cleanups can add or remove children
  // without disturbing this loop.
  children.swap(children_);
  ++treeVersion_;
  for (RefPtr<Node>& c : children) {
    if (c->running_) c->onExit();
    if (cleanup) c->cleanup();
    c->parent_ = nullptr;
  }
}

void Node::removeFromParentAndCleanup(bool cleanup) {
  if (parent_) parent_->removeChild(this, cleanup);
}

void Node::setLocalZOrder(int z) {
  zOrder_ = z;
  if (parent_) parent_->childrenDirty_ = true;
  ++treeVersion_;
}

size_t Node::subtreeSize() const {
  size_t n = 1;
  for (const RefPtr<Node>& c : children_) n += c->subtreeSize();
  return n;
}

Scene* Node::getScene() const {
  const Node* n = this;
  while (n->parent_) n = n->parent_;
  // Null when the topmost node is not a scene, as in a tree that is not attached to one.
  return dynamic_cast<Scene*>(const_cast<Node*>(n));
}

Action* Node::runAction(Action* action) {
  if (action) Current<ActionManager>::need().addAction(action, this, Current<Director>::need().frameCount());
  return action;
}

void Node::stopAllActions() { Current<ActionManager>::need().removeAllActionsFromTarget(this); }
size_t Node::getNumberOfRunningActions() const { return Current<ActionManager>::need().runningCount(this); }

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key) {
  Current<Scheduler>::need().schedule(std::move(callback), this, interval, Scheduler::kRepeatForever, 0, key,
                                      Current<Director>::need().frameCount());
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
  // No interval and no repeats: the delay alone decides when the callback runs.
  Current<Scheduler>::need().schedule(std::move(callback), this, 0, 0, delay, key,
                                      Current<Director>::need().frameCount());
}

void Node::unschedule(const std::string& key) { Current<Scheduler>::need().unschedule(key, this); }
void Node::unscheduleAllCallbacks() { Current<Scheduler>::need().unscheduleAllForTarget(this); }
bool Node::isScheduled(const std::string& key) const {
  return Current<Scheduler>::need().isScheduled(key, this);
}

void Node::onEnter() {
  // Set before the children enter, so a child added meanwhile is entered by addChild.
  running_ = true;
  // A copy, since entering a child may change the list. The checks below pass over children that
  // were removed or have already entered.
  std::vector<RefPtr<Node>> children = children_;
  for (RefPtr<Node>& c : children)
    if (c->parent_ == this && !c->running_) c->onEnter();
}

void Node::onExit() {
  // Cleared first, so a child added during the exit is not entered.
  running_ = false;
  std::vector<RefPtr<Node>> children = children_;
  for (RefPtr<Node>& c : children)
    if (c->parent_ == this && c->running_) c->onExit();
}

void Node::cleanup() {
  Current<ActionManager>::need().removeAllActionsFromTarget(this);
  Current<Scheduler>::need().unscheduleAllForTarget(this);
  Current<EventDispatcher>::need().removeEventListenersForTarget(this);
  std::vector<RefPtr<Node>> children = children_;
  // Covers every child, running or not.
  for (RefPtr<Node>& c : children) c->cleanup();
}

std::string Node::className() const {
  int status = 0;
  const char* mangled = typeid(*this).name();
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : mangled;
  // The demangler allocates its result with malloc, so it is released with free; after a failure
  // the pointer is null and free does nothing.
  std::free(demangled);
  // The class's own name, without its namespaces.
  size_t colon = name.rfind("::");
  // Template names stay whole, because the last "::" may lie inside an argument: "a::Box<b::C>"
  // would be cut to "C>".
  if (colon != std::string::npos && name.find('<') == std::string::npos) name.erase(0, colon + 2);
  return name;
}

std::string Node::describe() const { return className(); }

}  // namespace engine
