// The cost of one frame of the busiest device scene: the elephant, the animal with the most
// parts, breathing on the nine-key board with all its loops running.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "devices/Animal_Sound_Learn.h"
#include "engine/Engine.h"
#include "engine/Scene.h"

namespace {

using namespace engine;

// 100 s of frames: many rounds of every loop.
constexpr int kFrames = 6000;

void BM_FrameOfTheElephant(benchmark::State& state) {
  char pattern[] = "/tmp/playroom-bench-XXXXXX";
  std::string dir = mkdtemp(pattern) ? pattern : "";
  EngineConfig config;
  config.writableDir = dir;
  Engine& engine = Engine::start(config);
  engine.platform().setLogToStderr(false);
  // The first draw, % 9 + 1: the elephant.
  engine.platform().script(Platform::Source::Arc4, {1});

  Animal_Sound_Learn* scene = Animal_Sound_Learn::create();
  Scene* holder = Scene::create();
  holder->addChild(scene);
  director().runWithScene(holder);
  // Past the pop-in: the animal breathes.
  while (director().now() < toMicros(1.0)) director().mainLoop();

  for (auto _ : state) director().mainLoop();

  if (scene->currentAnimal != 2 || scene->animalParts.size() != 16) state.SkipWithError("not the elephant");
  state.counters["actions"] = static_cast<double>(engine.actions().totalCount());
  state.counters["nodes"] = static_cast<double>(Engine::liveNodes());

  Engine::shutdown();
  std::error_code ignored;
  if (!dir.empty()) std::filesystem::remove_all(dir, ignored);
}
BENCHMARK(BM_FrameOfTheElephant)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
