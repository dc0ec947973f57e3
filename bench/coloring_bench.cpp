// The cost of one painting step of the colouring book, through its own touch handler: a finger
// step of 50 window units at the largest brush the slider gives (2.1), 50 stamps drawn into
// the paper. The argument is the brush picture's side.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/BenchEngine.h"
#include "engine/Engine.h"
#include "engine/EventDispatcher.h"
#include "pictures/Coloring_Fruit.h"

namespace {

using namespace engine;

void BM_PaintingStepOf50UnitsAtTheLargestBrush(benchmark::State& state) {
  BenchEngine bench;
  int side = static_cast<int>(state.range(0));
  bench.picture("brush.png", side, side, true);
  // A canvas as large as the painting area, so that the stamps are not clipped away.
  bench.picture("Playarea_canvas.png", 600, 700, false);
  Coloring_Fruit* book = Coloring_Fruit::create();
  bench.run(book);
  director().mainLoop();
  book->sizeSliderThumb->setPositionY(27);

  // Back and forth along a row of the canvas, rows apart each pass.
  float y = 150, x = 400;
  bool right = true;
  for (auto _ : state) {
    float to = right ? x + 50 : x - 50;
    RefPtr<Touch> touch = adopt(new Touch(0, Vec2(to, 640 - y), Vec2(x, 640 - y), 640));
    book->onTouchesMoved({touch.get()}, nullptr);
    Engine::get().pool().drain();
    x = to;
    if (x >= 750 || x <= 400) {
      right = !right;
      y = y >= 500 ? 150 : y + 7;
    }
  }

  if (book->brushSizeFactor != 2.1f || book->strokeStamps.size() != 50)
    state.SkipWithError("the step did not paint at the largest brush");
  state.counters["stamp px"] = std::pow(side * 2.1, 2);
}
BENCHMARK(BM_PaintingStepOf50UnitsAtTheLargestBrush)->Arg(32)->Arg(64)->Unit(benchmark::kMicrosecond);

}  // namespace
