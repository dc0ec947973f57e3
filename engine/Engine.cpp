#include "engine/Engine.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "engine/Node.h"

namespace engine {

namespace {
// Read from any thread: a Java thread may log through the bridge.
std::atomic<Engine*> theEngine{nullptr};
}  // namespace

std::atomic<long> liveNodeCount{0};

Engine::Engine(const EngineConfig& config) : config_(config) {
  platform_.writable_ = config.writableDir;
  platform_.assets_ = config.assetDirs;
  director_.setWinSize(config.window);
  log_.setClock([this] { return director_.now(); });
}

Engine::~Engine() = default;

Engine& Engine::start(const EngineConfig& config) {
  if (theEngine) shutdown();
  theEngine = new Engine(config);
  // Opened once the engine is current, so what they log reaches its event log.
  Engine& e = *theEngine.load();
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
  e->drainPool();
  e->actions_.clear();
  e->scheduler_.clear();
  e->dispatcher_.clear();
  e->drainPool();
  theEngine = nullptr;
  delete e;
}

Engine& Engine::get() {
  if (!theEngine) {
    std::fprintf(stderr, "engine: used before Engine::start\n");
    std::abort();
  }
  return *theEngine.load();
}

bool Engine::exists() { return theEngine != nullptr; }

void Engine::drainPool() {
  // Releasing can free objects whose destructors autorelease more; drain until empty.
  while (!pool_.empty()) {
    std::vector<Ref*> pool;
    pool.swap(pool_);
    for (Ref* r : pool) r->release();
  }
}

long Engine::liveNodes() { return liveNodeCount.load(); }

}  // namespace engine
