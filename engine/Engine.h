#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Action.h"
#include "engine/Audio.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventLog.h"
#include "engine/Node.h"
#include "engine/Platform.h"
#include "engine/Scheduler.h"
#include "engine/Settings.h"
#include "engine/Texture.h"

namespace engine {

struct EngineConfig {
  Size window{kDesignWidth, kDesignHeight};
  std::vector<std::string> assetDirs;
  // The writable directory; the settings store keeps its file here.
  std::string writableDir;
  // Log lines go to standard error too; set before the start, so that it holds for what the
  // start itself logs.
  bool logToStderr = true;
};

// The one engine: it builds every service of the layer and makes them reachable.
//
// How code reaches a service, by where it lives:
//   - Above the engine (the frame, the games, the shell, the host, tests and benchmarks):
//     Engine::get().audio() and the like; director() and eventLog() below are its short forms.
//   - In the engine, a service that needs another is built with it and keeps the reference
//     (the director's scheduler, actions, event dispatcher and pool; the dispatcher's director;
//     the texture cache's platform). Everything else there, the nodes and the application
//     base, reaches a service through Current<T>: need() where no engine running is a fault,
//     get() where it may be. Inside the engine only Engine itself calls Engine::get().
//   - Everything in the engine logs through logEvent, which does nothing while no engine runs;
//     EventLog::current() is for the log and for whoever makes a log current.
class Engine {
 public:
  static Engine& start(const EngineConfig& config);
  // Ends the scenes, drains every pool and forgets the engine.
  static void shutdown();
  static Engine& get();
  static bool exists();

  Director& director() { return director_; }
  Scheduler& scheduler() { return scheduler_; }
  ActionManager& actions() { return actions_; }
  EventDispatcher& events() { return dispatcher_; }
  Audio& audio() { return audio_; }
  Settings& settings() { return *settings_; }
  TextureCache& textures() { return textures_; }
  EventLog& log() { return log_; }
  Platform& platform() { return platform_; }
  const EngineConfig& config() const { return config_; }

  AutoreleasePool& pool() { return pool_; }
  // Nodes alive now (for tests that bound growth).
  static long liveNodes() { return Node::liveNodes(); }

 private:
  explicit Engine(const EngineConfig& config);
  ~Engine();
  // The services the nodes reach through Current<T>.
  void makeServicesCurrent(bool current);

  EngineConfig config_;
  EventLog log_;
  Platform platform_;
  Director director_;
  Scheduler scheduler_;
  ActionManager actions_;
  EventDispatcher dispatcher_;
  Audio audio_;
  std::unique_ptr<Settings> settings_;
  TextureCache textures_;
  AutoreleasePool pool_;
};

// Short forms.
inline Director& director() { return Engine::get().director(); }
inline EventLog& eventLog() { return Engine::get().log(); }

}  // namespace engine
