// The cost of one frame of the engine's loop: actions on a large tree, scheduled callbacks,
// and a list of buttons under a dragging finger.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchEngine.h"
#include "engine/Action.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/EventDispatcher.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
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
  // A small opaque picture in the asset directory.
  void picture(const std::string& file, int w, int h) const {
    png::write(dir() + "/" + file, w, h, std::vector<uint8_t>(static_cast<size_t>(w * h) * 4, 255));
  }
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

// A sticker palette: a 600 x 600 view onto a 600 x 1520 list of 23 transparent buttons in
// rows of three, each with a sticker that loops through four pictures, while a finger drags
// the list up and down by 200 units and back, 4 units a frame.
void BM_FrameOfAScrollViewOf23ButtonsBeingDragged(benchmark::State& state) {
  const int buttons = static_cast<int>(state.range(0));
  LayerBench bench;
  bench.picture("button.png", 150, 150);
  std::vector<std::string> frames;
  for (int n = 1; n <= 4; ++n) {
    frames.push_back("sticker_" + std::to_string(n) + ".png");
    bench.picture(frames.back(), 120, 120);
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
  for (auto _ : state) {
    ++step;
    float along = static_cast<float>(step % 100);
    finger(TouchPhase::Moved, {800, 200 + 4 * (along < 50 ? along : 100 - along)});
    director().mainLoop();
  }
  if (state.iterations() > 10 && !palette->isDragging())
    state.SkipWithError("the finger does not drag the list");
  if (pressed != 0) state.SkipWithError("a drag pressed a button");
  finger(TouchPhase::Ended, last);
  director().mainLoop();
  state.counters["buttons"] = buttons;
}
BENCHMARK(BM_FrameOfAScrollViewOf23ButtonsBeingDragged)->Arg(23)->Unit(benchmark::kMicrosecond);

// The frame loop's own cost, to read the others against.
void BM_EmptyFrame(benchmark::State& state) {
  LayerBench bench;
  bench.start();
  for (auto _ : state) director().mainLoop();
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
