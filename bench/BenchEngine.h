#pragma once

// The engine that every benchmark runs on: started on a fresh directory that serves as the
// writable directory and as the one asset directory, with its log kept off stderr; shut down
// and removed when the benchmark ends.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Scene.h"

class BenchEngine {
 public:
  BenchEngine() {
    char pattern[] = "/tmp/playroom-bench-XXXXXX";
    if (mkdtemp(pattern)) dir_ = pattern;
    engine::EngineConfig config;
    config.assetDirs = {dir_};
    config.writableDir = dir_;
    engine::Engine::start(config).platform().setLogToStderr(false);
  }
  ~BenchEngine() {
    engine::Engine::shutdown();
    std::error_code ignored;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
  }
  BenchEngine(const BenchEngine&) = delete;
  BenchEngine& operator=(const BenchEngine&) = delete;

  // Where pictures written for the benchmark are found.
  const std::string& dir() const { return dir_; }
  // The RGBA rows, top first, of an opaque picture, or of a white disc whose edge fades out, as
  // a brush's does.
  static std::vector<uint8_t> pictureTexels(int w, int h, bool disc) {
    std::vector<uint8_t> rgba;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        double r = std::hypot((x + 0.5) / w - 0.5, (y + 0.5) / h - 0.5) * 2;
        uint8_t a = disc ? static_cast<uint8_t>(std::clamp((1 - r) * 3, 0.0, 1.0) * 255) : 255;
        uint8_t shade = disc ? 255 : static_cast<uint8_t>((x * 7 + y * 3) & 0xff);
        rgba.insert(rgba.end(), {shade, 255, shade, a});
      }
    }
    return rgba;
  }
  // That picture as a PNG file in the asset directory.
  void picture(const std::string& file, int w, int h, bool disc) const {
    engine::png::write(dir() + "/" + file, w, h, pictureTexels(w, h, disc));
  }
  // A layer in a new scene, run as the first scene.
  static void run(engine::Layer* layer) {
    engine::Scene* holder = engine::Scene::create();
    holder->addChild(layer);
    engine::director().runWithScene(holder);
  }
  // The actions and nodes alive at the end, beside the time.
  static void count(benchmark::State& state) {
    state.counters["actions"] = static_cast<double>(engine::Engine::get().actions().totalCount());
    state.counters["nodes"] = static_cast<double>(engine::Engine::liveNodes());
  }

 private:
  std::string dir_;
};
