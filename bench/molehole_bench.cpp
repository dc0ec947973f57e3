// The cost of one frame of a running whack-an-animal round: 16 rigs with their idle loops and
// the four hole cycles.
#include <benchmark/benchmark.h>

#include "bench/BenchEngine.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "molehole/MoleHoleScreen.h"

namespace {

using namespace engine;

// 100 s of frames: well inside one round at the top level, which lasts 240 s.
constexpr int kFrames = 6000;

void BM_FrameOfARunningRound(benchmark::State& state) {
  BenchEngine bench;
  Engine& engine = Engine::get();
  engine.platform().seed(1);
  engine.settings().setInt(MoleHoleScreen::kLevelKey, 5);

  MoleHoleScreen* game = MoleHoleScreen::create();
  bench.run(game);
  // Past the target popup and the start: the rigs are built and every hole cycles.
  while (director().now() < toMicros(3.0)) director().mainLoop();
  const int ticksBefore = game->secondsLeft;

  for (auto _ : state) director().mainLoop();

  if (game->gameResult != -1 || game->secondsLeft >= ticksBefore)
    state.SkipWithError("the round did not run");
  if (game->rigBase(1, 1) == nullptr) state.SkipWithError("the rigs were not built");
  bench.count(state);
}
BENCHMARK(BM_FrameOfARunningRound)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
