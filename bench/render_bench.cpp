// The cost of drawing: a whole window of sprites, and one brush stroke into a render texture.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/DrawingBench.h"
#include "devices/Animal_Sound_Learn.h"
#include "devices/VehicleLearn.h"
#include "engine/ClippingNode.h"
#include "engine/Engine.h"
#include "engine/RenderTexture.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace {

using namespace engine;

void drawFrames(benchmark::State& state, Scene* scene) {
  for (auto _ : state) {
    Bitmap frame(1136, 640, {0, 0, 0, 255});
    Renderer(&frame).draw(scene);
    benchmark::DoNotOptimize(frame.data().data());
  }
}

// The 300 sprites drawn into a fresh picture of the window, each tinted as it is drawn.
void BM_FullFrameOf300Sprites(benchmark::State& state) {
  DrawingBench bench;
  RefPtr<Scene> scene(Scene::create());
  bench.add300Sprites(scene.get());
  drawFrames(state, scene.get());
}
BENCHMARK(BM_FullFrameOf300Sprites)->Unit(benchmark::kMillisecond);

// The same frame seen through one clipping node whose stencil, a soft-edged disc over the
// whole window, lets through what lies above an alpha of 0.1, as a vehicle display does.
void BM_FullFrameOf300SpritesThroughAClippingNode(benchmark::State& state) {
  DrawingBench bench;
  bench.picture("mask.png", 1136, 640, true);
  RefPtr<Scene> scene(Scene::create());
  Sprite* mask = Sprite::create("mask.png");
  mask->setPosition(568, 320);
  ClippingNode* clip = ClippingNode::create(mask);
  clip->setAlphaThreshold(0.1f);
  scene->addChild(clip);
  bench.add300Sprites(clip);
  drawFrames(state, scene.get());
}
BENCHMARK(BM_FullFrameOf300SpritesThroughAClippingNode)->Unit(benchmark::kMillisecond);

// One painting step of the colouring book: 50 stamps made, tinted, scaled, placed one unit
// apart and drawn into the window-sized paper. The argument is the brush picture's side;
// the stamps are drawn at 1.5 times it.
void BM_BrushStrokeOf50Stamps(benchmark::State& state) {
  DrawingBench bench;
  int side = static_cast<int>(state.range(0));
  bench.picture("brush.png", side, side, true);
  RefPtr<RenderTexture> paper(RenderTexture::create());
  paper->clear(1, 1, 1, 1);
  float y = 320;
  for (auto _ : state) {
    paper->begin();
    for (int i = 0; i < DrawingBench::kStamps; ++i) {
      Sprite* stamp = Sprite::create("brush.png");
      stamp->setColor(DrawingBench::kBrushColor);
      stamp->setScale(DrawingBench::kStampScale);
      stamp->setPosition(DrawingBench::stampAt(i, y));
      paper->visit(stamp);
    }
    paper->end();
    // The stamps go as the next step's do.
    Engine::get().pool().drain();
    y = DrawingBench::nextStroke(y);
  }
  state.counters["stamp px"] = static_cast<double>(side) * 1.5 * side * 1.5;
}
BENCHMARK(BM_BrushStrokeOf50Stamps)->Arg(32)->Arg(64)->Unit(benchmark::kMicrosecond);

// The busiest device scene as the window shows it: the board, its nine keys and the elephant's
// 16 parts, mid-breath.
void BM_FrameOfTheElephantOnItsBoard(benchmark::State& state) {
  DrawingBench bench;
  bench.laptopBoard("Animal_icon_");
  bench.picture("Animal_Deiplay.png", 700, 400, false);
  bench.picture("animal_11_full.png", 400, 300, false);
  for (int k = 1; k <= 15; ++k) bench.picture("animal_11_part_" + std::to_string(k) + ".png", 120, 100, true);
  // The first draw, % 9 + 1: the elephant.
  Engine::get().platform().script(Platform::Source::Arc4, {1});
  bench.run(Animal_Sound_Learn::create());
  while (director().now() < toMicros(1.0)) director().mainLoop();
  for (auto _ : state) {
    Bitmap frame = Renderer::pictureOfRunningScene();
    benchmark::DoNotOptimize(frame.data().data());
  }
}
BENCHMARK(BM_FrameOfTheElephantOnItsBoard)->Unit(benchmark::kMillisecond);

// The vehicle with the most parts, the bus, at its middle point on its board: the bus and its
// two wheels and second copy drawn through the clipping node, whose mask is the scene's picture.
void BM_FrameOfTheBusThroughTheClippingNode(benchmark::State& state) {
  DrawingBench bench;
  bench.laptopBoard("VehicleScreen_icon_");
  bench.picture("Shape_1.png", 100, 100, false);
  // A scene whose edge fades out, so the threshold decides where the bus shows.
  bench.picture("VehicleScreen_BGMask1.png", 572, 300, true);
  bench.picture("VehicleScreen_BGMask2.png", 600, 320, true);
  bench.picture("VehicleScreen_Vehicle_1.png", 300, 160, false);
  bench.picture("VehicleScreen_Vehicle_3.png", 320, 180, false);
  bench.picture("VehicleScreen_Vehicle_3_part_1.png", 70, 70, true);
  bench.picture("VehicleScreen_Vehicle_3_part_2.png", 70, 70, true);
  VehicleLearn* vehicles = VehicleLearn::create();
  bench.run(vehicles);
  vehicles->currentVehicle = 3;
  vehicles->Call_Vehicle();
  // At its middle point, waiting to drive out.
  Micros middle = director().now() + toMicros(3.0);
  while (director().now() < middle) director().mainLoop();
  if (vehicles->vehicleSprite->getChildrenCount() != 3) state.SkipWithError("not the bus");
  for (auto _ : state) {
    Bitmap frame = Renderer::pictureOfRunningScene();
    benchmark::DoNotOptimize(frame.data().data());
  }
}
BENCHMARK(BM_FrameOfTheBusThroughTheClippingNode)->Unit(benchmark::kMillisecond);

}  // namespace
