#pragma once

// The engine that every benchmark runs on: started on a fresh directory that serves as the
// writable directory and as the one asset directory, with its log kept off stderr; shut down
// and removed when the benchmark ends.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/Engine.h"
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
