// The cost of one frame of the engine's loop: actions on a large tree, and scheduled callbacks.
#include <benchmark/benchmark.h>

#include "bench/BenchEngine.h"
#include "engine/Action.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace {

using namespace engine;

// A started engine and a scene with one layer to fill.
class LayerBench : public BenchEngine {
 public:
  LayerBench() {
    scene_ = Scene::create();
    layer_ = Layer::create();
    scene_->addChild(layer_);
  }

  Layer* layer() const { return layer_; }
  // Runs the scene and the frame that starts it, so the measured frames are steady ones.
  void start() {
    director().runWithScene(scene_);
    director().mainLoop();
  }

 private:
  Scene* scene_ = nullptr;
  Layer* layer_ = nullptr;
};

// Each sprite runs a five-step loop; durations differ from sprite to sprite, so steps end
// and begin in most frames rather than all in one.
Action* fiveStepLoop(int i) {
  float f = 1.0f + 0.1f * static_cast<float>(i % 7);
  return RepeatForever::create(Sequence::create(
      MoveBy::create(0.5f * f, {30, -20}), ScaleTo::create(0.4f * f, 1.5f), RotateBy::create(0.3f * f, 90),
      FadeTo::create(0.2f * f, 128), DelayTime::create(0.1f * f)));
}

void BM_FrameOf2000SpritesWithActions(benchmark::State& state) {
  const int sprites = static_cast<int>(state.range(0));
  LayerBench bench;
  Layer* layer = bench.layer();
  for (int i = 0; i < sprites; ++i) {
    Sprite* sprite = Sprite::create();
    sprite->setPosition(static_cast<float>(i % 50) * 20, static_cast<float>(i / 50) * 15);
    sprite->runAction(fiveStepLoop(i));
    layer->addChild(sprite);
  }
  bench.start();
  if (Engine::get().actions().totalCount() != static_cast<size_t>(sprites)) {
    state.SkipWithError("the sprites' actions are not running");
    return;
  }
  Node* first = layer->getChildren().front().get();
  Vec2 start = first->getPosition();
  for (auto _ : state) director().mainLoop();
  if (first->getPosition() == start) state.SkipWithError("the sprites did not move");
  state.counters["sprites"] = sprites;
}
BENCHMARK(BM_FrameOf2000SpritesWithActions)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_FrameOf100ScheduledCallbacks(benchmark::State& state) {
  const int callbacks = static_cast<int>(state.range(0));
  LayerBench bench;
  Layer* layer = bench.layer();
  long calls = 0;
  for (int i = 0; i < callbacks; ++i) {
    Node* node = Node::create();
    layer->addChild(node);
    // Interval 0: every frame.
    node->schedule([&calls](float) { benchmark::DoNotOptimize(++calls); }, 0, "tick");
  }
  bench.start();
  long before = calls;
  for (auto _ : state) director().mainLoop();
  if (calls - before != static_cast<long>(state.iterations()) * callbacks) {
    state.SkipWithError("not every callback ran in every frame");
  }
  state.counters["callbacks"] = callbacks;
}
BENCHMARK(BM_FrameOf100ScheduledCallbacks)->Arg(100)->Unit(benchmark::kMicrosecond);

// The frame loop's own cost, to read the two above against.
void BM_EmptyFrame(benchmark::State& state) {
  LayerBench bench;
  bench.start();
  for (auto _ : state) director().mainLoop();
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
