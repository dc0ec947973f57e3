// What a scene's opening costs in its pictures: the chooser and the memory cards, opened as
// every opening is (the texture cache purged, the layer built, the scene switched in one
// frame), on pictures of the sizes their layout is drawn for; and the pixels the opened scene
// then holds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/LevelScreen.h"
#include "bench/BenchEngine.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "frame/Globals.h"
#include "pictures/MemoryDeal.h"
#include "pictures/Memory_Screen.h"

namespace {

using namespace engine;

struct Picture {
  std::string file;
  int width, height;
  bool opaque;  // a background; the others are shapes on a transparent ground
};

// The full-window pictures are drawn at the design size; the others at the sizes the scenes'
// positions in their units are laid out for.
std::vector<Picture> chooserPictures() {
  std::vector<Picture> p{{"Level_Screen_bg.png", 1136, 640, true},
                         {"Level_Screen_Tablet.png", 900, 600, false},
                         {"Level_Screennext_button.png", 80, 80, false},
                         {"Level_Screen_nextprive.png", 60, 100, false}};
  for (int i = 1; i <= LevelScreen::kIconCount; ++i)
    p.push_back({"Level_Screen_icon_" + std::to_string(i) + ".png", 150, 150, false});
  return p;
}

std::vector<Picture> memoryPictures() {
  std::vector<Picture> p{
      {"BG_Playarea.png", 1136, 640, true},           {"Main_Screen_tabler.png", 1136, 640, false},
      {"Level_Screennext_button.png", 80, 80, false}, {"MemoryGame_Big_Box.png", 920, 660, false},
      {"MemoryGame_BoxWhite.png", 208, 216, false},   {"MemoryGame_Questionmark.png", 180, 180, false}};
  for (int t = 1; t <= 3; ++t) {
    p.push_back({memory::themeOf(t).card, 208, 216, false});
    p.push_back({memory::themeOf(t).cover, 180, 180, false});
  }
  for (int n = 1; n <= 19; ++n) p.push_back({memory::faceFile(n), 180, 180, false});
  return p;
}

// Painted-looking texels: smooth shading with a little grain, which compresses about as well
// as drawn art does; shapes fade out to a transparent ground at their edges.
std::vector<uint8_t> paintedTexels(const Picture& p) {
  std::vector<uint8_t> rgba;
  rgba.reserve(size_t(p.width) * p.height * 4);
  uint32_t grain = 2463534242u;
  for (int y = 0; y < p.height; ++y) {
    for (int x = 0; x < p.width; ++x) {
      grain ^= grain << 13, grain ^= grain >> 17, grain ^= grain << 5;
      double u = (x + 0.5) / p.width - 0.5, v = (y + 0.5) / p.height - 0.5;
      double edge = 1 - 4 * (u * u + v * v);
      uint8_t a = p.opaque ? 255 : static_cast<uint8_t>(std::clamp(edge * 6, 0.0, 1.0) * 255);
      auto shade = [&](int base, int dx, int dy) {
        return static_cast<uint8_t>(
            std::clamp(base + dx * x / p.width + dy * y / p.height + int(grain & 3), 0, 255));
      };
      rgba.insert(rgba.end(), {shade(200, -80, 30), shade(120, 60, 60), shade(60, 20, -40), a});
    }
  }
  return rgba;
}

void writePictures(const BenchEngine& bench, const std::vector<Picture>& pictures) {
  for (const Picture& p : pictures)
    png::write(bench.dir() + "/" + p.file, p.width, p.height, paintedTexels(p));
}

void collectTextures(const Node* node, std::set<const Texture*>* textures) {
  if (const auto* sprite = dynamic_cast<const Sprite*>(node))
    if (sprite->getTexture()) textures->insert(sprite->getTexture());
  for (const auto& child : node->getChildren()) collectTextures(child.get(), textures);
}

// The pictures the running scene shows, their files' size and their pixels' in memory.
void countPictures(benchmark::State& state) {
  std::set<const Texture*> textures;
  collectTextures(director().getRunningScene(), &textures);
  double files = 0, held = 0;
  for (const Texture* t : textures) {
    if (t->found()) files += static_cast<double>(std::filesystem::file_size(t->path()));
    held += static_cast<double>(t->pixels().size());
  }
  state.counters["pictures"] = static_cast<double>(textures.size());
  state.counters["files_MB"] = files / 1e6;
  state.counters["pixels_MB"] = held / 1e6;
}

// An opening as the scenes' openers make it: purge, build, switch in one frame.
template <class Make>
void open(Make make) {
  Engine::get().textures().removeAllTextures();
  Scene* holder = Scene::create();
  holder->addChild(make());
  if (director().getRunningScene())
    director().replaceScene(holder);
  else
    director().runWithScene(holder);
  director().mainLoop();
}

void BM_OpeningTheChooser(benchmark::State& state) {
  BenchEngine bench;
  writePictures(bench, chooserPictures());
  for (auto _ : state) open([] { return LevelScreen::create(); });
  countPictures(state);
}
BENCHMARK(BM_OpeningTheChooser)->Unit(benchmark::kMillisecond);

// Level 1 is what the chooser opens; level 3 deals the most pictures.
void BM_OpeningTheMemoryCards(benchmark::State& state) {
  BenchEngine bench;
  Engine::get().platform().seed(1);
  writePictures(bench, memoryPictures());
  for (auto _ : state) {
    Memory_Level = static_cast<int>(state.range(0));
    open([] { return Memory_Screen::create(); });
  }
  countPictures(state);
}
BENCHMARK(BM_OpeningTheMemoryCards)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
