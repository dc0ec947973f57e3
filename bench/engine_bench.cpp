// The cost of the engine's loop: a frame of actions on a large tree, of animations, of
// scheduled callbacks and of a list of buttons under a dragging finger; building and tearing
// down sprites with their actions; a tap in a large scene; and the empty frame, with the heap
// allocations each of them makes.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "bench/BenchEngine.h"
#include "engine/Action.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/EventDispatcher.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"

// Every heap allocation of the program is counted, so a benchmark can report its own.
namespace {
std::atomic<long> allocations{0};
}  // namespace

// GCC takes the free() below for one that meets a new-expression's pointer.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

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

// The heap allocations made while the benchmark ran, per iteration.
class AllocationCount {
 public:
  AllocationCount() : before_(allocations.load()) {}
  void report(benchmark::State& state) const {
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations.load() - before_),
                                                  benchmark::Counter::kAvgIterations);
  }

 private:
  long before_;
};

// The time per item beside the time per iteration, to read the growth of a cost off.
void perItem(benchmark::State& state, const char* name, int items) {
  state.counters[name] =
      benchmark::Counter(static_cast<double>(items),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Each sprite runs a five-step loop; durations differ from sprite to sprite, so steps end
// and begin in most frames rather than all in one.
Action* fiveStepLoop(int i) {
  float f = 1.0f + 0.1f * static_cast<float>(i % 7);
  return RepeatForever::create(Sequence::create(
      MoveBy::create(0.5f * f, {30, -20}), ScaleTo::create(0.4f * f, 1.5f), RotateBy::create(0.3f * f, 90),
      FadeTo::create(0.2f * f, 128), DelayTime::create(0.1f * f)));
}

// N sprites in a holder node, each running its loop.
Node* spritesWithLoops(int sprites) {
  Node* holder = Node::create();
  for (int i = 0; i < sprites; ++i) {
    Sprite* sprite = Sprite::create();
    sprite->setPosition(static_cast<float>(i % 50) * 20, static_cast<float>(i / 50) * 15);
    sprite->runAction(fiveStepLoop(i));
    holder->addChild(sprite);
  }
  return holder;
}

// The argument is the number of sprites; the cost per sprite should not grow with it.
void BM_FrameOfSpritesWithActions(benchmark::State& state) {
  const int sprites = static_cast<int>(state.range(0));
  LayerBench bench;
  Node* holder = spritesWithLoops(sprites);
  bench.layer()->addChild(holder);
  bench.start();
  if (Engine::get().actions().totalCount() != static_cast<size_t>(sprites)) {
    state.SkipWithError("the sprites' actions are not running");
    return;
  }
  Node* first = holder->getChildren().front().get();
  Vec2 start = first->getPosition();
  AllocationCount allocs;
  for (auto _ : state) director().mainLoop();
  allocs.report(state);
  if (first->getPosition() == start) state.SkipWithError("the sprites did not move");
  perItem(state, "per sprite", sprites);
}
BENCHMARK(BM_FrameOfSpritesWithActions)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond);

// A running scene gains N sprites with their loops, then loses them with cleanup, as a scene
// that is built and left does. Each is measured alone, the other done outside the clock.
void BM_BuildSpritesWithActions(benchmark::State& state) {
  const int sprites = static_cast<int>(state.range(0));
  LayerBench bench;
  bench.start();
  for (auto _ : state) {
    Node* holder = spritesWithLoops(sprites);
    bench.layer()->addChild(holder);
    state.PauseTiming();
    if (Engine::get().actions().totalCount() != static_cast<size_t>(sprites))
      state.SkipWithError("the sprites' actions are not running");
    holder->removeFromParentAndCleanup(true);
    Engine::get().pool().drain();
    state.ResumeTiming();
  }
  perItem(state, "per sprite", sprites);
}
BENCHMARK(BM_BuildSpritesWithActions)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);

void BM_TearDownSpritesWithActions(benchmark::State& state) {
  const int sprites = static_cast<int>(state.range(0));
  LayerBench bench;
  bench.start();
  for (auto _ : state) {
    state.PauseTiming();
    Node* holder = spritesWithLoops(sprites);
    bench.layer()->addChild(holder);
    // A frame, so the holder and sprites are held by the tree and the actions alone.
    director().mainLoop();
    long before = Engine::liveNodes();
    state.ResumeTiming();
    holder->removeFromParentAndCleanup(true);
    state.PauseTiming();
    if (Engine::get().actions().totalCount() != 0 || Engine::liveNodes() != before - sprites - 1)
      state.SkipWithError("the sprites or their actions were not torn down");
    state.ResumeTiming();
  }
  perItem(state, "per sprite", sprites);
}
BENCHMARK(BM_TearDownSpritesWithActions)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);

// Each sprite flips through four pictures, at a pace of its own.
void BM_FrameOf2000Animations(benchmark::State& state) {
  const int sprites = 2000;
  LayerBench bench;
  std::vector<std::string> files;
  for (int k = 1; k <= 4; ++k) files.push_back("frame_" + std::to_string(k) + ".png");
  for (int i = 0; i < sprites; ++i) {
    Sprite* sprite = Sprite::create(files[0]);
    float perPicture = 0.05f + 0.01f * static_cast<float>(i % 9);
    sprite->runAction(RepeatForever::create(Animate::create(files, perPicture)));
    bench.layer()->addChild(sprite);
  }
  bench.start();
  AllocationCount allocs;
  for (auto _ : state) director().mainLoop();
  allocs.report(state);
  perItem(state, "per sprite", sprites);
}
BENCHMARK(BM_FrameOf2000Animations)->Unit(benchmark::kMicrosecond);

// A finger down and up on an empty spot of a scene of 1,000 nodes: 40 groups of 24 sprites,
// a menu of 30 items, and the layer's own listener, which the touch reaches.
void BM_TapInSceneOf1000Nodes(benchmark::State& state) {
  LayerBench bench;
  Layer* layer = bench.layer();
  for (int g = 0; g < 40; ++g) {
    Node* group = Node::create();
    group->setPosition(static_cast<float>(g % 8) * 140, static_cast<float>(g / 8) * 120);
    for (int i = 0; i < 24; ++i) {
      Sprite* sprite = Sprite::create();
      sprite->setPosition(static_cast<float>(i % 6) * 20, static_cast<float>(i / 6) * 20);
      group->addChild(sprite, i % 3);
    }
    layer->addChild(group);
  }
  Menu* menu = Menu::create();
  for (int i = 0; i < 30; ++i) {
    MenuItemImage* item = MenuItemImage::create("item.png", "item.png", [](Ref*) {});
    item->setPosition(static_cast<float>(i) * 30, 600);
    item->setScale(0.2f);
    menu->addChild(item);
  }
  layer->addChild(menu, 1);
  long heard = 0;
  auto* listener = EventListenerTouchAllAtOnce::create();
  listener->onTouchesBegan = [&heard](const std::vector<Touch*>&, Event*) { ++heard; };
  listener->onTouchesEnded = [&heard](const std::vector<Touch*>&, Event*) { ++heard; };
  Engine::get().events().addEventListenerWithSceneGraphPriority(listener, layer);
  bench.start();
  if (layer->getScene()->subtreeSize() < 1000) state.SkipWithError("fewer than 1,000 nodes");

  // Between the groups and under the menu: no item is hit.
  RefPtr<Touch> touch = adopt(new Touch(0, {1130, 630}, {1130, 630}, director().getWinSize().height));
  std::vector<Touch*> touches{touch.get()};
  EventDispatcher& events = Engine::get().events();
  AllocationCount allocs;
  for (auto _ : state) {
    events.dispatchTouches(TouchPhase::Began, touches);
    events.dispatchTouches(TouchPhase::Ended, touches);
  }
  allocs.report(state);
  if (heard != 2 * static_cast<long>(state.iterations()))
    state.SkipWithError("the layer did not hear every tap");
}
BENCHMARK(BM_TapInSceneOf1000Nodes)->Unit(benchmark::kMicrosecond);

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
  AllocationCount allocs;
  for (auto _ : state) director().mainLoop();
  allocs.report(state);
  if (calls - before != static_cast<long>(state.iterations()) * callbacks) {
    state.SkipWithError("not every callback ran in every frame");
  }
  state.counters["callbacks"] = callbacks;
}
BENCHMARK(BM_FrameOf100ScheduledCallbacks)->Arg(100)->Unit(benchmark::kMicrosecond);

// A sticker palette: a 600 x 600 view onto a 600 x 1520 list of 23 transparent buttons in
// rows of three, each with a sticker that loops through four pictures, while a finger drags
// the list up and down by 200 units and back, 4 units a frame.
void BM_FrameOfAScrollViewOf23ButtonsBeingDragged(benchmark::State& state) {
  const int buttons = static_cast<int>(state.range(0));
  LayerBench bench;
  bench.picture("button.png", 150, 150, false);
  std::vector<std::string> frames;
  for (int n = 1; n <= 4; ++n) {
    frames.push_back("sticker_" + std::to_string(n) + ".png");
    bench.picture(frames.back(), 120, 120, false);
  }
  ScrollView* palette = ScrollView::create();
  palette->setContentSize({600, 600});
  palette->setInnerContainerSize({600, 1520});
  palette->setPosition(500, 20);
  bench.layer()->addChild(palette);
  int pressed = 0;
  for (int i = 0; i < buttons; ++i) {
    Button* button = Button::create("button.png");
    button->setOpacity(0);
    button->setTag(i);
    button->setPosition(static_cast<float>(120 + 180 * (i % 3)), static_cast<float>(1340 - 175 * (i / 3)));
    button->addTouchEventListener([&pressed](Ref*, Button::TouchEventType type) {
      if (type == Button::TouchEventType::Ended) ++pressed;
    });
    Sprite* sticker = Sprite::create(frames.front());
    sticker->setTag(i);
    sticker->setPosition(75, 75);
    // Phases differ from button to button, so pictures change in most frames.
    float perPicture = 0.1f + 0.01f * static_cast<float>(i);
    sticker->runAction(RepeatForever::create(Sequence::create(Animate::create(frames, perPicture))));
    button->addChild(sticker);
    palette->addChild(button, 15);
  }
  bench.start();
  // Window points, origin at the lower left; the touch wants the view's, origin at the top.
  const float height = director().getWinSize().height;
  Vec2 last{800, 200};
  auto finger = [&](TouchPhase phase, Vec2 at) {
    Vec2 view{at.x, height - at.y}, previous{last.x, height - last.y};
    last = at;
    director().queueTouches(phase, {adopt(new Touch(1, view, previous, height))});
  };
  finger(TouchPhase::Began, last);
  director().mainLoop();
  int step = 0;
  AllocationCount allocs;
  for (auto _ : state) {
    ++step;
    float along = static_cast<float>(step % 100);
    finger(TouchPhase::Moved, {800, 200 + 4 * (along < 50 ? along : 100 - along)});
    director().mainLoop();
  }
  allocs.report(state);
  if (state.iterations() > 10 && !palette->isDragging())
    state.SkipWithError("the finger does not drag the list");
  if (pressed != 0) state.SkipWithError("a drag pressed a button");
  finger(TouchPhase::Ended, last);
  director().mainLoop();
  state.counters["buttons"] = buttons;
}
BENCHMARK(BM_FrameOfAScrollViewOf23ButtonsBeingDragged)->Arg(23)->Unit(benchmark::kMicrosecond);

// The frame loop's own cost, to read the others against; nothing is queued, so it should not
// touch the heap.
void BM_EmptyFrame(benchmark::State& state) {
  LayerBench bench;
  bench.start();
  AllocationCount allocs;
  for (auto _ : state) director().mainLoop();
  allocs.report(state);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
