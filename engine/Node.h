#pragma once

#include <atomic>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {

class Action;
class Scene;

// A node of the scene graph. Position is in the parent's own units (its unscaled picture,
// from the lower-left corner); rotation is in degrees, positive clockwise.
class Node : public Ref {
 public:
  static Node* create();
  ~Node() override;

  // The setup a subclass extends; a failed setup makes its factory yield nothing.
  virtual bool init() { return true; }

  // --- geometry
  void setPosition(const Vec2& p) { position_ = p; }
  void setPosition(float x, float y) { position_ = {x, y}; }
  const Vec2& getPosition() const { return position_; }
  float getPositionX() const { return position_.x; }
  float getPositionY() const { return position_.y; }
  void setPositionX(float x) { position_.x = x; }
  void setPositionY(float y) { position_.y = y; }
  void setAnchorPoint(const Vec2& a) { anchor_ = a; }
  const Vec2& getAnchorPoint() const { return anchor_; }
  virtual void setContentSize(const Size& s) { contentSize_ = s; }
  const Size& getContentSize() const { return contentSize_; }
  void setScale(float s) { scaleX_ = scaleY_ = s; }
  void setScale(float sx, float sy) { scaleX_ = sx, scaleY_ = sy; }
  void setScaleX(float s) { scaleX_ = s; }
  void setScaleY(float s) { scaleY_ = s; }
  // The uniform scale; with different axes it is the x factor.
  float getScale() const { return scaleX_; }
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }
  void setRotation(float degrees) { rotation_ = degrees; }
  float getRotation() const { return rotation_; }

  // Transform from this node's space into its parent's.
  Affine nodeToParentTransform() const;
  // Transform from this node's space into the scene's (window, GL) space.
  Affine nodeToWorldTransform() const;
  // The box, in the parent's space, of the content after anchor, scale and rotation.
  Rect getBoundingBox() const;
  // A window (GL) point into this node's space; a non-invertible chain yields Vec2::nowhere().
  Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
  Vec2 convertToWorldSpace(const Vec2& nodePoint) const;

  // --- appearance (a node's own: not passed to children)
  virtual void setOpacity(uint8_t o) { opacity_ = o; }
  uint8_t getOpacity() const { return opacity_; }
  virtual void setColor(const Color3B& c) { color_ = c; }
  const Color3B& getColor() const { return color_; }
  void setVisible(bool v) { visible_ = v; }
  bool isVisible() const { return visible_; }
  // Visible, and every ancestor too.
  bool isShown() const;

  // --- state carriers
  void setTag(int t) { tag_ = t; }
  int getTag() const { return tag_; }
  void setName(const std::string& n) { name_ = n; }
  const std::string& getName() const { return name_; }

  // --- children
  void addChild(Node* child);
  // The one the others go through; a container may put the child elsewhere.
  virtual void addChild(Node* child, int zOrder);
  void addChild(Node* child, int zOrder, int tag);
  void addChild(Node* child, int zOrder, const std::string& name);
  Node* getParent() const { return parent_; }
  // In drawing order: z-order, then order of adding.
  const std::vector<RefPtr<Node>>& getChildren() const;
  size_t getChildrenCount() const { return children_.size(); }
  Node* getChildByTag(int tag) const;
  Node* getChildByName(const std::string& name) const;
  void removeChild(Node* child, bool cleanup = true);
  void removeChildByTag(int tag, bool cleanup = true);
  void removeAllChildren() { removeAllChildrenWithCleanup(true); }
  void removeAllChildrenWithCleanup(bool cleanup);
  void removeFromParent() { removeFromParentAndCleanup(true); }
  void removeFromParentAndCleanup(bool cleanup);
  void setLocalZOrder(int z);
  int getLocalZOrder() const { return zOrder_; }
  // Nodes in this subtree, this one included.
  size_t subtreeSize() const;
  // The scene this node belongs to, or null.
  Scene* getScene() const;

  // --- actions
  Action* runAction(Action* action);
  void stopAllActions();
  size_t getNumberOfRunningActions() const;

  // --- scheduler (keyed by name per node)
  void schedule(std::function<void(float)> callback, float interval, const std::string& key);
  void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
  void unschedule(const std::string& key);
  void unscheduleAllCallbacks();
  bool isScheduled(const std::string& key) const;

  // --- life in the running scene
  // Entered: part of the scene that runs. Actions, schedules and listeners act only then.
  bool isRunning() const { return running_; }
  virtual void onEnter();
  virtual void onExit();
  // Stops this subtree's actions and schedules (and its listeners go with the node).
  virtual void cleanup();

  // The type's display name (demangled class name), for logs and dumps.
  virtual std::string describe() const;
  std::string className() const;

  // Nodes alive now (for tests that bound growth).
  static long liveNodes() { return live_.load(); }
  // Changes whenever a child is added, removed or given a z-order, in any tree: what is drawn
  // over what may have changed.
  static uint64_t treeVersion() { return treeVersion_; }

 public:
  Node();

 private:
  void sortChildren() const;
  void detachChild(size_t index, bool cleanup);

  Vec2 position_;
  Vec2 anchor_;
  Size contentSize_;
  float scaleX_ = 1, scaleY_ = 1;
  float rotation_ = 0;
  uint8_t opacity_ = 255;
  Color3B color_;
  bool visible_ = true;
  // Beside the geometry the actions write, so a frame's step reads one line of the node.
  bool running_ = false;
  int tag_ = -1;
  std::string name_;
  int zOrder_ = 0;
  unsigned arrival_ = 0;
  Node* parent_ = nullptr;
  mutable std::vector<RefPtr<Node>> children_;
  mutable bool childrenDirty_ = false;

  static std::atomic<long> live_;
  static uint64_t treeVersion_;
};

// Builds a node of type T with its setup; yields nothing when the memory or the setup fails.
template <class T, class... Args>
T* makeNode(Args&&... args) {
  T* n = new (std::nothrow) T(std::forward<Args>(args)...);
  if (!n) return nullptr;
  if (!n->init()) {
    // What the setup started holds the node: stop it, or the node and its subtree never go.
    n->cleanup();
    n->release();
    return nullptr;
  }
  n->autorelease();
  return n;
}

}  // namespace engine
