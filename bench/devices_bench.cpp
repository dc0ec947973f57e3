// The cost of one frame of the busiest device scenes: the elephant, the animal with the most
// parts, breathing on the nine-key board with all its loops running; and the bus, the vehicle
// with the most parts, on its drive.
#include <benchmark/benchmark.h>

#include "bench/BenchEngine.h"
#include "devices/Animal_Sound_Learn.h"
#include "devices/VehicleLearn.h"
#include "engine/Engine.h"
#include "engine/Scene.h"

namespace {

using namespace engine;

// 100 s of frames: many rounds of every loop.
constexpr int kFrames = 6000;

void BM_FrameOfTheElephant(benchmark::State& state) {
  BenchEngine bench;
  // The first draw, % 9 + 1: the elephant.
  Engine::get().platform().script(Platform::Source::Arc4, {1});
  Animal_Sound_Learn* scene = Animal_Sound_Learn::create();
  bench.run(scene);
  // Past the pop-in: the animal breathes.
  while (director().now() < toMicros(1.0)) director().mainLoop();

  for (auto _ : state) director().mainLoop();

  if (scene->currentAnimal != 2 || scene->animalParts.size() != 16) state.SkipWithError("not the elephant");
  bench.count(state);
}
BENCHMARK(BM_FrameOfTheElephant)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

// One drive of 8.01 s: the voice plan, the drive, the bounce and the wheels all run.
constexpr int kDriveFrames = 480;

void BM_FrameOfTheBus(benchmark::State& state) {
  BenchEngine bench;
  VehicleLearn* scene = VehicleLearn::create();
  bench.run(scene);
  scene->currentVehicle = 3;
  scene->Call_Vehicle();

  for (auto _ : state) director().mainLoop();

  if (scene->vehicleSprite->getChildrenCount() != 3) state.SkipWithError("not the bus");
  bench.count(state);
}
BENCHMARK(BM_FrameOfTheBus)->Iterations(kDriveFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
