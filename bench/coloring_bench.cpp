// The cost of one painting step of the colouring book, through its own touch handler: a finger
// step of 50 window units at the largest brush the slider gives (2.1), 50 stamps drawn into
// the paper.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/EventDispatcher.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "pictures/Coloring_Fruit.h"

namespace {

using namespace engine;

// A white disc whose edge fades out, as a brush's does.
void writeBrush(const std::string& path, int side) {
  std::vector<uint8_t> rgba;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      double r = std::hypot((x + 0.5) / side - 0.5, (y + 0.5) / side - 0.5) * 2;
      uint8_t a = static_cast<uint8_t>(std::clamp((1 - r) * 3, 0.0, 1.0) * 255);
      rgba.insert(rgba.end(), {255, 255, 255, a});
    }
  }
  png::write(path, side, side, rgba);
}

void BM_PaintingStepOf50UnitsAtTheLargestBrush(benchmark::State& state) {
  char pattern[] = "/tmp/playroom-coloring-bench-XXXXXX";
  std::string dir = mkdtemp(pattern) ? pattern : "";
  int side = static_cast<int>(state.range(0));
  writeBrush(dir + "/brush.png", side);
  // A canvas as large as the painting area, so that the stamps are not clipped away.
  png::write(dir + "/Playarea_canvas.png", 600, 700, std::vector<uint8_t>(600 * 700 * 4));
  EngineConfig config;
  config.assetDirs = {dir};
  config.writableDir = dir;
  Engine& engine = Engine::start(config);
  engine.platform().setLogToStderr(false);

  Coloring_Fruit* book = Coloring_Fruit::create();
  Scene* scene = Scene::create();
  scene->addChild(book);
  director().runWithScene(scene);
  director().mainLoop();
  book->sizeSliderThumb->setPositionY(27);

  // Back and forth along a row of the canvas, rows apart each pass.
  float y = 150, x = 400;
  bool right = true;
  for (auto _ : state) {
    float to = right ? x + 50 : x - 50;
    RefPtr<Touch> touch(new Touch(0, Vec2(to, 640 - y), Vec2(x, 640 - y), 640));
    touch->release();
    book->onTouchesMoved({touch.get()}, nullptr);
    engine.pool().drain();
    x = to;
    if (x >= 750 || x <= 400) {
      right = !right;
      y = y >= 500 ? 150 : y + 7;
    }
  }

  if (book->brushSizeFactor != 2.1f || book->strokeStamps.size() != 50)
    state.SkipWithError("the step did not paint at the largest brush");
  state.counters["stamp px"] = std::pow(side * 2.1, 2);

  Engine::shutdown();
  std::error_code ignored;
  if (!dir.empty()) std::filesystem::remove_all(dir, ignored);
}
BENCHMARK(BM_PaintingStepOf50UnitsAtTheLargestBrush)->Arg(32)->Arg(64)->Unit(benchmark::kMicrosecond);

}  // namespace
