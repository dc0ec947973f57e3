/*
 * Runs the engine frame by frame and keeps the stack of scenes, whose last entry is the running
 * one. Scene calls, input and tasks are only queued when they arrive; mainLoop works through them
 * in a fixed order, with scene changes after timers and actions, so a scene is not switched in the
 * middle of a callback. Both applyRequests and getSceneAfterRequests take the meaning of a request
 * from changeOf, which keeps the forecast in step with what is done. The autorelease pool drains
 * last, after everything in the frame that may still use its objects.
 */
#include "engine/Director.h"

#include <cmath>

#include "engine/Action.h"
#include "engine/AutoreleasePool.h"
#include "engine/EventLog.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"

namespace engine {

namespace {
// One set of attributes for the whole process, not one for each view.
GLContextAttrs contextAttrs;
}

GLView* GLView::create(const std::string& title) {
  auto* v = new GLView();
  v->title_ = title;
  v->autorelease();
  return v;
}

void GLView::setGLContextAttrs(const GLContextAttrs& attrs) { contextAttrs = attrs; }
GLContextAttrs GLView::getGLContextAttrs() { return contextAttrs; }

// Restarts the frame count at the present time, because mainLoop multiplies the whole count by the
// interval. After 600 frames at 1/60 s (10 s), a change to 1/30 s without the restart would put
// the next frame at 601/30, about 20 s. The negated test also turns away NaN.
void Director::setAnimationInterval(double seconds) {
  if (!(seconds > 0)) return;
  interval_ = seconds;
  epoch_ = now_;
  framesSinceEpoch_ = 0;
}

void Director::stopAnimation() { animating_ = false; }

void Director::startAnimation() {
  if (animating_) return;
  animating_ = true;
  // The time spent stopped does not count: the next frame advances nothing.
  firstFrame_ = true;
}

void Director::runWithScene(Scene* scene) {
  if (scene) request({Request::Run, scene});
}
void Director::pushScene(Scene* scene) {
  if (scene) request({Request::Push, scene});
}
void Director::popScene() { request({Request::Pop, nullptr}); }
void Director::popToRootScene() { request({Request::PopToRoot, nullptr}); }
void Director::replaceScene(Scene* scene) {
  if (scene) request({Request::Replace, scene});
}
void Director::end() { request({Request::End, nullptr}); }

// asking_ keeps the scene that was running when the first request of the batch came in; later
// requests leave it alone until the batch is applied.
void Director::request(Request r) {
  if (requests_.empty()) asking_ = getRunningScene();
  requests_.push_back(std::move(r));
}

Scene* Director::getRunningScene() const { return stack_.empty() ? nullptr : stack_.back().get(); }

// Depth is the stack's size when the request's turn comes, not when it was made. A null name means
// the request is ignored. With depth 3, pop-to-root takes off 2; replace on an empty stack takes
// off nothing and just brings its scene in.
Director::Change Director::changeOf(Request::Kind kind, size_t depth) {
  switch (kind) {
    case Request::Run:
    case Request::Push:
      return {kind == Request::Run ? "run" : "push", 0, true, false};
    case Request::Pop:
      // The root stays: popping it would leave nothing on screen.
      if (depth <= 1) return {nullptr, 0, false, false};
      return {"pop", 1, false, false};
    case Request::PopToRoot:
      if (depth <= 1) return {nullptr, 0, false, false};
      return {"pop-to-root", depth - 1, false, false};
    case Request::Replace:
      return {"replace", depth > 0 ? 1u : 0u, true, false};
    case Request::End:
      return {"end", depth, false, true};
  }
  return {nullptr, 0, false, false};
}

// Replays the waiting requests on a copy of the stack, entering and leaving nothing. With A on the
// stack and push B, pop waiting, the answer is A.
Scene* Director::getSceneAfterRequests() const {
  if (ended_) return nullptr;
  std::vector<Scene*> stack;
  for (const auto& scene : stack_) stack.push_back(scene.get());
  for (const Request& r : requests_) {
    Change change = changeOf(r.kind, stack.size());
    if (change.ends) return nullptr;
    stack.resize(stack.size() - change.takesOff);
    if (change.bringsIn) stack.push_back(r.scene.get());
  }
  return stack.empty() ? nullptr : stack.back();
}

std::string Director::describeStack() const {
  std::string s;
  for (const auto& scene : stack_) {
    if (!s.empty()) s += ", ";
    s += scene->describe();
  }
  return s;
}

// The mutex guards tasks_ alone; the input, request and observer lists are used without a lock.
void Director::performOnEngineThread(std::function<void()> task) {
  std::lock_guard<std::mutex> lock(tasksMutex_);
  tasks_.push_back(std::move(task));
}

void Director::queueTouches(TouchPhase phase, std::vector<RefPtr<Touch>> touches) {
  Input in;
  in.phase = phase;
  in.touches = std::move(touches);
  input_.push_back(std::move(in));
}

void Director::queueKey(int keyCode, bool pressed) {
  Input in;
  in.isKey = true;
  in.keyCode = keyCode;
  in.pressed = pressed;
  input_.push_back(std::move(in));
}

void Director::addFrameObserver(std::function<void()> observer) { observers_.push_back(std::move(observer)); }

void Director::mainLoop() {
  if (!animating_ || ended_) return;
  Micros dt = 0;
  if (firstFrame_) {
    firstFrame_ = false;
    epoch_ = now_;
    framesSinceEpoch_ = 0;
  } else {
    // At 1/60 s from epoch 0, frames fall at 16667, 33333 and 50000 microseconds, so dt is 16667,
    // 16666, 16667.
    ++framesSinceEpoch_;
    // Frames sit at exact multiples of the interval from the epoch, so no rounding drifts.
    Micros t =
        epoch_ + static_cast<Micros>(std::llround(static_cast<double>(framesSinceEpoch_) * interval_ * 1e6));
    dt = t - now_;
    now_ = t;
  }
  ++frames_;

  // 1. Tasks for the engine thread; what they queue waits for the next frame. An empty list
  // costs no allocation.
  std::vector<std::function<void()>> tasks;
  {
    // The lock is released before the tasks run, so a task can call performOnEngineThread without
    // deadlocking.
    std::lock_guard<std::mutex> lock(tasksMutex_);
    tasks.swap(tasks_);
  }
  for (auto& task : tasks) task();

  // 2. Input.
  std::vector<Input> input;
  // Swapped out first, so input queued by a handler waits for the next frame.
  input.swap(input_);
  for (Input& in : input) {
    if (in.isKey) {
      events_.dispatchKey(in.keyCode, in.pressed);
    } else {
      std::vector<Touch*> touches;
      for (auto& t : in.touches) touches.push_back(t.get());
      events_.dispatchTouches(in.phase, touches);
    }
  }

  // 3. Timers, 4. actions.
  scheduler_.update(dt, frames_);
  actions_.update(dt, frames_);

  // 5. The switch point.
  applyRequests();

  // 6. Observers.
  for (size_t i = 0; i < observers_.size(); ++i) {
    // Called through a copy and found by index, since an observer may add another and make the
    // vector move its elements.
    auto observer = observers_[i];
    observer();
  }

  // 7. The pool.
  pool_.drain();
}

void Director::enter(Scene* s) {
  if (!s->isRunning()) s->onEnter();
}

// A covered scene leaves without cleanup, as it will be entered again when uncovered.
void Director::leave(Scene* s, bool cleanup) {
  if (s->isRunning()) s->onExit();
  if (cleanup) s->cleanup();
}

void Director::takeOff(size_t count, std::vector<RefPtr<Scene>>& gone) {
  for (size_t i = 0; i < count; ++i) {
    // gone holds a reference, so the scene outlives its removal from the stack. It is still on the
    // stack while it leaves.
    gone.push_back(stack_.back());
    leave(stack_.back().get(), true);
    stack_.pop_back();
  }
}

// Pushing B over A gives "push B [A, B]"; popping it again gives "pop [A]".
void Director::logStack(const char* what, bool comesIn) {
  // The scene that comes in is named before the stack; a pop brings none in.
  std::string line = what;
  if (comesIn && !stack_.empty()) line += " " + stack_.back()->describe();
  logEvent("scene", line + " [" + describeStack() + "]");
}

void Director::applyRequests() {
  // Scenes that leave are released only after every request of the frame is applied.
  std::vector<RefPtr<Scene>> gone;
  for (size_t i = 0; i < requests_.size() && !ended_; ++i) {
    const Request& r = requests_[i];
    Change change = changeOf(r.kind, stack_.size());
    if (!change.name) continue;
    takeOff(change.takesOff, gone);
    if (change.bringsIn) {
      // A scene that stays under the new one is covered: it stops running but is kept.
      if (change.takesOff == 0 && !stack_.empty()) leave(stack_.back().get(), false);
      stack_.push_back(r.scene);
      enter(r.scene.get());
    } else if (!change.ends) {
      // The stack cannot be empty here: changeOf ignores both kinds of pop at depth 1 or less, and
      // otherwise they leave at least the root.
      enter(stack_.back().get());
    }
    if (change.ends) ended_ = true;
    logStack(change.name, change.bringsIn);
  }
  requests_.clear();
  asking_ = nullptr;
}

void Director::shutdown() {
  requests_.clear();
  asking_ = nullptr;
  input_.clear();
  std::vector<RefPtr<Scene>> gone;
  takeOff(stack_.size(), gone);
  view_ = nullptr;
  observers_.clear();
  std::lock_guard<std::mutex> lock(tasksMutex_);
  tasks_.clear();
}

}  // namespace engine
