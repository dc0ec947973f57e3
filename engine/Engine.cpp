#include "engine/Engine.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "engine/Current.h"
#include "engine/Node.h"

namespace engine {

namespace {
// Read from any thread: a Java thread may log through the bridge.
std::atomic<Engine*> theEngine{nullptr};
}  // namespace

// The director keeps references to services built after it; it uses them only once frames run.
Engine::Engine(const EngineConfig& config)
    : config_(config),
      director_(scheduler_, actions_, dispatcher_, pool_),
      dispatcher_(director_),
      textures_(platform_) {
  platform_.writable_ = config.writableDir;
  platform_.assets_ = config.assetDirs;
  platform_.logToStderr_ = config.logToStderr;
  director_.setWinSize(config.window);
  log_.setClock([this] { return director_.now(); });
}

Engine::~Engine() = default;

Engine& Engine::start(const EngineConfig& config) {
  if (theEngine) shutdown();
  theEngine = new Engine(config);
  Engine& e = *theEngine.load();
  EventLog::setCurrent(&e.log_);
  AutoreleasePool::setCurrent(&e.pool_);
  e.makeServicesCurrent(true);
  // Opened once the engine is current, so what they log reaches its event log.
  e.platform_.checkAssetDirs();
  e.settings_ =
      std::make_unique<Settings>(config.writableDir + "/" + Settings::kFileName,
                                 [&e](const std::string& text) { e.platform_.log('W', "engine", text); });
  return e;
}

void Engine::shutdown() {
  if (!theEngine) return;
  Engine* e = theEngine.load();
  e->director_.shutdown();
  e->pool_.drain();
  e->actions_.clear();
  e->scheduler_.clear();
  e->dispatcher_.clear();
  e->pool_.drain();
  theEngine = nullptr;
  EventLog::setCurrent(nullptr);
  AutoreleasePool::setCurrent(nullptr);
  e->makeServicesCurrent(false);
  delete e;
}

Engine& Engine::get() {
  if (!theEngine) {
    std::fprintf(stderr, "engine: used before Engine::start\n");
    std::abort();
  }
  return *theEngine.load();
}

void Engine::makeServicesCurrent(bool current) {
  Current<Platform>::set(current ? &platform_ : nullptr);
  Current<Director>::set(current ? &director_ : nullptr);
  Current<Scheduler>::set(current ? &scheduler_ : nullptr);
  Current<ActionManager>::set(current ? &actions_ : nullptr);
  Current<EventDispatcher>::set(current ? &dispatcher_ : nullptr);
  Current<TextureCache>::set(current ? &textures_ : nullptr);
}

bool Engine::exists() { return theEngine != nullptr; }

}  // namespace engine
