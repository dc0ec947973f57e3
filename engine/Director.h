#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/EventDispatcher.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Types.h"

namespace engine {

class ActionManager;
class AutoreleasePool;
class Scheduler;

struct GLContextAttrs {
  int redBits = 8, greenBits = 8, blueBits = 8, alphaBits = 8, depthBits = 24, stencilBits = 8,
      multisamplingCount = 0;
};

// The window's stand-in: its frame is the window size.
class GLView : public Ref {
 public:
  static GLView* create(const std::string& title);
  static void setGLContextAttrs(const GLContextAttrs& attrs);
  static GLContextAttrs getGLContextAttrs();
  const std::string& title() const { return title_; }

 private:
  std::string title_;
};

// Owns the frame loop and the scene stack. Every change of the stack is a request, applied
// at the frame's switch point, never inside the caller.
//
// One frame, in this order:
//   1. tasks queued for the engine thread (the Java side's answers)
//   2. queued input (touches, keys). A scene that has asked for a change of the stack hears
//      none of it until it runs again (or is gone), so two fingers on two buttons, or a tap
//      and the back key, in one frame change scenes once.
//   3. scheduler (timers)
//   4. actions
//   5. scene-stack requests
//   6. drawing, only when a picture is asked for; the frame's observers run here (the
//      particle reports). A picture taken between frames sees the same tree.
//   7. the autorelease pool is drained
class Director {
 public:
  // The services a frame steps; the engine builds the director with its own.
  Director(Scheduler& scheduler, ActionManager& actions, EventDispatcher& events, AutoreleasePool& pool)
      : scheduler_(scheduler), actions_(actions), events_(events), pool_(pool) {}
  Director(const Director&) = delete;
  Director& operator=(const Director&) = delete;

  // --- window, view, loop settings
  Size getWinSize() const { return winSize_; }
  void setWinSize(const Size& s) { winSize_ = s; }
  GLView* getOpenGLView() const { return view_.get(); }
  void setOpenGLView(GLView* view) { view_ = view; }
  void setAnimationInterval(double seconds);
  double getAnimationInterval() const { return interval_; }
  void setDisplayStats(bool on) { displayStats_ = on; }
  bool isDisplayStats() const { return displayStats_; }
  // Background and foreground: no frames run while stopped, and the first frame after a
  // restart does not jump by the time spent stopped.
  void stopAnimation();
  void startAnimation();
  bool isAnimating() const { return animating_; }

  // --- scene stack (requests)
  void runWithScene(Scene* scene);
  void pushScene(Scene* scene);
  void popScene();
  void popToRootScene();
  void replaceScene(Scene* scene);
  void end();
  bool hasEnded() const { return ended_; }
  Scene* getRunningScene() const;
  // The scene that will run once the requests made so far in this frame apply (null when
  // they end the app or leave no scene).
  Scene* getSceneAfterRequests() const;
  // Whether the scene asked for a change of the stack that waits for the switch point. Such a
  // scene takes no more input until it runs again or is gone, so two fingers, or a tap and the
  // back key, landing in one frame never change scenes twice.
  bool hasAskedForChange(const Scene* scene) const { return scene && scene == asking_.get(); }
  size_t getStackDepth() const { return stack_.size(); }
  const std::vector<RefPtr<Scene>>& getStack() const { return stack_; }
  // "MainMenu, LevelScreen": the stack from the root up.
  std::string describeStack() const;

  // --- clock and loop
  // Read from any thread (the event log stamps calls made on Java threads).
  Micros now() const { return now_.load(std::memory_order_relaxed); }
  uint64_t frameCount() const { return frames_; }
  // Runs one frame (nothing while stopped or ended).
  void mainLoop();
  // Runs a callable on the engine thread at the start of the next frame; any thread may call it.
  void performOnEngineThread(std::function<void()> task);
  // Queues input for the next frame.
  void queueTouches(TouchPhase phase, std::vector<RefPtr<Touch>> touches);
  void queueKey(int keyCode, bool pressed);
  // Called at step 6 of every frame.
  void addFrameObserver(std::function<void()> observer);

 private:
  friend class Engine;
  struct Request {
    enum Kind { Run, Push, Pop, PopToRoot, Replace, End } kind;
    RefPtr<Scene> scene;
  };
  // What a request does to a stack of some depth. The switch point applies it and
  // getSceneAfterRequests forecasts with it, so the two cannot disagree.
  struct Change {
    // Null when the request leaves the stack as it is (a pop at the root).
    const char* name;
    // Scenes taken off the top for good.
    size_t takesOff;
    // The request's scene goes on top; over a scene that stays, that scene is covered.
    bool bringsIn;
    bool ends;
  };
  static Change changeOf(Request::Kind kind, size_t depth);
  struct Input {
    bool isKey = false;
    int keyCode = 0;
    bool pressed = false;
    TouchPhase phase = TouchPhase::Began;
    std::vector<RefPtr<Touch>> touches;
  };
  void request(Request r);
  void applyRequests();
  void enter(Scene* s);
  void leave(Scene* s, bool cleanup);
  // Takes scenes off the top, each leaving for good; they are kept in gone, so that none is
  // freed while the caller still walks the stack.
  void takeOff(size_t count, std::vector<RefPtr<Scene>>& gone);
  void logStack(const char* what, bool comesIn);
  void shutdown();

  Scheduler& scheduler_;
  ActionManager& actions_;
  EventDispatcher& events_;
  AutoreleasePool& pool_;
  Size winSize_;
  RefPtr<GLView> view_;
  double interval_ = 1.0 / 60;
  bool displayStats_ = false;
  bool animating_ = true;
  bool ended_ = false;
  // The clock: frames since the last (re)start are placed at exact multiples of the interval.
  std::atomic<Micros> now_{0};
  Micros epoch_ = 0;
  uint64_t framesSinceEpoch_ = 0, frames_ = 0;
  bool firstFrame_ = true;
  std::vector<RefPtr<Scene>> stack_;
  std::vector<Request> requests_;
  // The scene that ran when the frame's first request was made.
  RefPtr<Scene> asking_;
  std::vector<Input> input_;
  std::mutex tasksMutex_;
  std::vector<std::function<void()>> tasks_;
  std::vector<std::function<void()>> observers_;
};

}  // namespace engine
