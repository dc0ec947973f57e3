// The cost of one frame of the messenger: all 23 palette stickers looping while the palette
// scrolls from end to end, the status loops, the typing dots and the stars running.
#include "bench/BenchEngine.h"
#include "devices/Chat_Screen.h"

namespace {

using namespace engine;

// 100 s of frames: many passes of every loop and many scrolls.
constexpr int kFrames = 6000;

void BM_FrameOfTheMessenger(benchmark::State& state) {
  BenchEngine bench;
  Chat_Screen* chat = ActivityScene::createLayer<Chat_Screen>();
  bench.run(chat);
  // Past the opening message: the stars have begun.
  while (director().now() < toMicros(2.0)) director().mainLoop();

  bool down = true;
  for (auto _ : state) {
    if (!chat->stickerPalette->isScrolling()) {
      if (down)
        chat->stickerPalette->scrollToBottom(1.5f, true);
      else
        chat->stickerPalette->scrollToTop(1.5f, true);
      down = !down;
    }
    director().mainLoop();
  }
  bench.count(state);
}
BENCHMARK(BM_FrameOfTheMessenger)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
