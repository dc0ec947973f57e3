#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ObjectPool.h"
#include "engine/Ref.h"
#include "engine/Texture.h"
#include "engine/Types.h"

namespace engine {

class Node;

// A timed change of a node. Time is fed in whole microseconds; an action that ends
// inside a frame hands the rest of that frame's time to whatever follows it.
class Action : public Ref {
 public:
  static constexpr Micros kRunning = -1;

  // Binds the action to its node and resets it to its start.
  virtual void startWithTarget(Node* target);
  // Advances by dt; yields the unused rest of dt (>= 0) once done, kRunning while it goes on.
  virtual Micros advance(Micros dt) = 0;
  virtual Micros duration() const { return 0; }
  bool isDone() const { return done_; }
  Node* getTarget() const { return target_; }

  static void* operator new(std::size_t size) { return ObjectPool::allocate(size); }
  static void operator delete(void* p, std::size_t size) noexcept { ObjectPool::deallocate(p, size); }

 private:
  friend class ActionManager;
  // Where the manager keeps its latest run (in the room the count leaves: a frame reads
  // every running action, and small ones keep more of them in the cache).
  uint32_t slot_ = 0;

 protected:
  Node* target_ = nullptr;
  // The action this one hands its time to now, if any: the manager asks for it early.
  Action* current_ = nullptr;
  bool done_ = false;
};

// An action that changes its node over a duration. It takes its start values when it
// first steps.
class ActionInterval : public Action {
 public:
  explicit ActionInterval(float seconds) : duration_(toMicros(seconds)) {}
  void startWithTarget(Node* target) override;
  Micros advance(Micros dt) override;
  Micros duration() const override { return duration_; }
  Micros elapsed() const { return elapsed_; }

  // Takes the start values.
  virtual void begin() {}
  // Applies progress t in [0, 1].
  virtual void update(float t) = 0;
  // Applies progress by the exact elapsed time; the default maps it to update().
  virtual void updateElapsed(Micros elapsed);

 protected:
  Micros duration_;

 private:
  Micros elapsed_ = 0;
  bool begun_ = false;
};

class ActionInstant : public Action {
 public:
  Micros advance(Micros dt) override;

 protected:
  virtual void fire() = 0;
};

class MoveTo : public ActionInterval {
 public:
  static MoveTo* create(float seconds, const Vec2& to);
  MoveTo(float s, const Vec2& to) : ActionInterval(s), to_(to) {}

 protected:
  void begin() override;
  void update(float t) override;
  Vec2 from_, to_;
};

class MoveBy : public MoveTo {
 public:
  static MoveBy* create(float seconds, const Vec2& by);
  MoveBy(float s, const Vec2& by) : MoveTo(s, {}), by_(by) {}

 protected:
  void begin() override;
  Vec2 by_;
};

class ScaleTo : public ActionInterval {
 public:
  static ScaleTo* create(float seconds, float s);
  static ScaleTo* create(float seconds, float sx, float sy);
  ScaleTo(float s, float sx, float sy) : ActionInterval(s), toX_(sx), toY_(sy) {}

 protected:
  void begin() override;
  void update(float t) override;
  float fromX_ = 0, fromY_ = 0, toX_, toY_;
};

class ScaleBy : public ScaleTo {
 public:
  static ScaleBy* create(float seconds, float s);
  static ScaleBy* create(float seconds, float sx, float sy);
  ScaleBy(float s, float sx, float sy) : ScaleTo(s, 1, 1), byX_(sx), byY_(sy) {}

 protected:
  void begin() override;
  float byX_, byY_;
};

class RotateTo : public ActionInterval {
 public:
  static RotateTo* create(float seconds, float degrees);
  RotateTo(float s, float deg) : ActionInterval(s), to_(deg) {}

 protected:
  void begin() override;
  void update(float t) override;
  float from_ = 0, to_;
};

class RotateBy : public RotateTo {
 public:
  static RotateBy* create(float seconds, float degrees);
  RotateBy(float s, float deg) : RotateTo(s, 0), by_(deg) {}

 protected:
  void begin() override;
  float by_;
};

class JumpBy : public ActionInterval {
 public:
  static JumpBy* create(float seconds, const Vec2& by, float height, int jumps);
  JumpBy(float s, const Vec2& by, float height, int jumps)
      : ActionInterval(s), by_(by), height_(height), jumps_(jumps) {}

 protected:
  void begin() override;
  void update(float t) override;
  Vec2 from_, by_;
  float height_;
  int jumps_;
};

class JumpTo : public JumpBy {
 public:
  static JumpTo* create(float seconds, const Vec2& to, float height, int jumps);
  JumpTo(float s, const Vec2& to, float height, int jumps) : JumpBy(s, {}, height, jumps), to_(to) {}

 protected:
  void begin() override;
  Vec2 to_;
};

class FadeTo : public ActionInterval {
 public:
  static FadeTo* create(float seconds, uint8_t opacity);
  FadeTo(float s, uint8_t o) : ActionInterval(s), to_(o) {}

 protected:
  void begin() override;
  void update(float t) override;
  uint8_t from_ = 0, to_;
};

class FadeIn : public FadeTo {
 public:
  static FadeIn* create(float seconds);
  using FadeTo::FadeTo;
};

class FadeOut : public FadeTo {
 public:
  static FadeOut* create(float seconds);
  using FadeTo::FadeTo;
};

class TintTo : public ActionInterval {
 public:
  static TintTo* create(float seconds, uint8_t r, uint8_t g, uint8_t b);
  TintTo(float s, Color3B to) : ActionInterval(s), to_(to) {}

 protected:
  void begin() override;
  void update(float t) override;
  Color3B from_, to_;
};

class DelayTime : public ActionInterval {
 public:
  static DelayTime* create(float seconds);
  using ActionInterval::ActionInterval;

 protected:
  void update(float) override {}
};

// Shows picture i during [i*d, (i+1)*d) and stays on the last picture.
class Animate : public ActionInterval {
 public:
  static Animate* create(const std::vector<std::string>& files, float secondsPerPicture);
  Animate(const std::vector<std::string>& files, float perPicture);
  void begin() override;

 protected:
  void update(float) override {}
  void updateElapsed(Micros elapsed) override;

 private:
  std::vector<std::string> files_;
  std::vector<RefPtr<Texture>> textures_;
  Micros perPicture_;
  int shown_ = -1;
};

class Show : public ActionInstant {
 public:
  static Show* create();

 protected:
  void fire() override;
};

class Hide : public ActionInstant {
 public:
  static Hide* create();

 protected:
  void fire() override;
};

class FlipX : public ActionInstant {
 public:
  static FlipX* create(bool flip);
  explicit FlipX(bool f) : flip_(f) {}

 protected:
  void fire() override;
  bool flip_;
};

class FlipY : public FlipX {
 public:
  static FlipY* create(bool flip);
  using FlipX::FlipX;

 protected:
  void fire() override;
};

// Calls a callable. Bind the arguments by value when the action is made.
class CallFunc : public ActionInstant {
 public:
  static CallFunc* create(std::function<void()> fn);
  explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}

 protected:
  void fire() override;
  std::function<void()> fn_;
};

class RemoveSelf : public ActionInstant {
 public:
  static RemoveSelf* create();

 protected:
  void fire() override;
};

class Sequence : public Action {
 public:
  static Sequence* create(const std::vector<Action*>& steps);
  template <class... A>
  static Sequence* create(A*... steps) {
    return create(std::vector<Action*>{steps...});
  }
  explicit Sequence(const std::vector<Action*>& steps);
  void startWithTarget(Node* target) override;
  Micros advance(Micros dt) override;
  Micros duration() const override;

 private:
  // current_ is the step that runs, steps_[index_] (null once all ran): a frame steps it
  // without reading the list.
  bool stepStarted_ = false;
  size_t index_ = 0;
  std::vector<RefPtr<Action>> steps_;
};

// Runs its members side by side; it lasts as long as the longest.
class Spawn : public Action {
 public:
  static Spawn* create(const std::vector<Action*>& members);
  template <class... A>
  static Spawn* create(A*... members) {
    return create(std::vector<Action*>{members...});
  }
  explicit Spawn(const std::vector<Action*>& members);
  void startWithTarget(Node* target) override;
  Micros advance(Micros dt) override;
  Micros duration() const override;

 private:
  std::vector<RefPtr<Action>> members_;
};

class Repeat : public Action {
 public:
  static constexpr unsigned kForever = 0;
  static Repeat* create(Action* inner, unsigned times);
  Repeat(Action* inner, unsigned times) : inner_(inner), times_(times) { current_ = inner; }
  void startWithTarget(Node* target) override;
  Micros advance(Micros dt) override;
  Micros duration() const override { return times_ == kForever ? 0 : inner_->duration() * times_; }
  Action* inner() const { return inner_.get(); }

 private:
  RefPtr<Action> inner_;
  unsigned times_;
  unsigned passes_ = 0;
};

class RepeatForever : public Repeat {
 public:
  static RepeatForever* create(Action* inner);
  explicit RepeatForever(Action* inner) : Repeat(inner, kForever) {}
};

// Reshapes an interval action's progress curve.
class Ease : public ActionInterval {
 public:
  enum class Curve { In, Out, InOut };
  static Ease* create(ActionInterval* inner, Curve curve, float rate = 2);
  Ease(ActionInterval* inner, Curve curve, float rate);
  void startWithTarget(Node* target) override;
  static float shape(Curve curve, float rate, float t);
  void begin() override;
  void update(float t) override;

 private:
  RefPtr<ActionInterval> inner_;
  Curve curve_;
  float rate_;
};

inline Ease* EaseIn(ActionInterval* a, float rate) { return Ease::create(a, Ease::Curve::In, rate); }
inline Ease* EaseOut(ActionInterval* a, float rate) { return Ease::create(a, Ease::Curve::Out, rate); }
inline Ease* EaseInOut(ActionInterval* a, float rate) { return Ease::create(a, Ease::Curve::InOut, rate); }

// Steps the running actions of every node, in the order they were started. Adding, stopping
// and a frame in which nothing ends cost nothing that grows with the number of actions.
class ActionManager {
 public:
  // frame: the director's frame number now. An action added before the frame's action step
  // starts in it at 0; one added between frames steps in the next frame.
  void addAction(Action* action, Node* target, uint64_t frame);
  void removeAllActionsFromTarget(Node* target);
  size_t runningCount(const Node* target) const;
  size_t totalCount() const;
  // Steps the actions of running targets by dt in frame number `frame`.
  void update(Micros dt, uint64_t frame);
  void clear();

 private:
  struct Entry {
    RefPtr<Node> target;
    RefPtr<Action> action;
    uint64_t startedFrame;
    // Stopped runs stay until nothing steps them; the action itself can run again. A run
    // stopped between frames lets go of its node and action at once.
    bool stopped = false;
  };
  // Marks the run stopped and forgets it as its target's.
  void stop(Entry& e);
  void forget(const Node* target, const Action* action);
  void compact();
  std::vector<Entry> entries_;
  // The actions of each node's runs that are not stopped, in no order.
  std::unordered_map<const Node*, std::vector<Action*>> byTarget_;
  // Some run stopped or ended since the last compaction.
  bool dirty_ = false;
  bool updating_ = false;
};

}  // namespace engine
