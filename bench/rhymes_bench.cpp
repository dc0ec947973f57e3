// The cost of one frame of each nursery rhyme with all its rigs animating; Twinkle, with its
// four stars' frame animations, squash and moves, is the busiest.
#include <benchmark/benchmark.h>

#include "bench/BenchEngine.h"
#include "engine/Director.h"
#include "frame/SceneManager.h"
#include "music/RhymeScene.h"

namespace {

using namespace engine;

// 100 s of frames: many rounds of every loop, Twinkle's 56 s arrangement and Old MacDonald's
// last verse included.
constexpr int kFrames = 6000;

void frameOfARhyme(benchmark::State& state, void (*opener)()) {
  BenchEngine bench;
  opener();
  // Past the first verse change and a few star moves.
  while (director().now() < toMicros(25.0)) director().mainLoop();

  for (auto _ : state) director().mainLoop();

  Scene* scene = director().getRunningScene();
  if (!scene || scene->getChildrenCount() == 0 ||
      !dynamic_cast<RhymeScene*>(scene->getChildren().front().get()))
    state.SkipWithError("no rhyme ran");
  bench.count(state);
}

void BM_FrameOfJohny(benchmark::State& state) { frameOfARhyme(state, &SceneManager::OnJoney_Joney); }
void BM_FrameOfOldMacDonald(benchmark::State& state) { frameOfARhyme(state, &SceneManager::OnOldmacDonal); }
void BM_FrameOfTwinkle(benchmark::State& state) {
  frameOfARhyme(state, &SceneManager::OnTwinckle_LittleStar);
}
BENCHMARK(BM_FrameOfJohny)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameOfOldMacDonald)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameOfTwinkle)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
