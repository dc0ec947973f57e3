#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TouchDriver.h"

// A fresh engine per test: a window, an empty writable directory and an asset directory
// for fixture images. Points are design units (engine::kDesignWidth x kDesignHeight) unless a
// name says window.
class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Restarts the engine with another window size (the directories stay).
  void restartEngine(engine::Size window);

  // A real PNG of a known size (and one colour) in the asset directory.
  void addImage(const std::string& file, int width, int height, engine::Color4B fill = {255, 255, 255, 255});
  // A file with these bytes in the asset directory (property lists, fonts, broken files).
  void addAsset(const std::string& file, const std::string& bytes);
  // A damaged input from the repository's test fixtures, under this name in the asset directory.
  void addFixture(const std::string& file, const std::string& fixture);
  // A small particle list, 30 particles for half a second, under each of these names.
  void addParticleLists(std::initializer_list<const char*> files);

  void scriptArc4(const std::vector<uint32_t>& values);
  void scriptRand(const std::vector<uint32_t>& values);

  // One frame of the frame interval.
  void frame();
  // Frames of the frame interval until the clock has advanced by the seconds.
  void advance(double seconds);
  double now() const;

  // Input at a design point (x designScale of the window), delivered at the next frame.
  void press(engine::Vec2 design, int id = 0);
  void move(engine::Vec2 design, int id = 0);
  void release(engine::Vec2 design, int id = 0);
  void cancel(engine::Vec2 design, int id = 0);
  // Press, one frame, release at the same point, one frame.
  void tap(engine::Vec2 design);
  // The same at a window point (origin bottom-left).
  void pressWindow(engine::Vec2 window, int id = 0);
  void moveWindow(engine::Vec2 window, int id = 0);
  void releaseWindow(engine::Vec2 window, int id = 0);
  void tapWindow(engine::Vec2 window);
  void pressKey(int code);
  void releaseKey(int code);
  // The back key pressed and released, a frame each.
  void backKey();

  // The event log: every line, or the texts of one kind.
  std::vector<std::string> lines() const;
  std::vector<std::string> events(const std::string& kind) const;
  // How many of the texts are this one.
  static size_t count(const std::vector<std::string>& texts, const std::string& text);
  // The events of these kinds in order, each as "kind text".
  std::vector<std::string> eventsOfKinds(std::initializer_list<const char*> kinds) const;
  void clearLog();

  // A new scene (holding the node, when one is given) run as the first scene, and one frame.
  engine::Scene* runScene(engine::Node* content = nullptr);
  engine::Scene* running() const;
  // Depth-first, in drawing order, from the running scene (or a given root).
  std::vector<engine::Node*> findAll(const std::function<bool(engine::Node*)>& pred,
                                     engine::Node* root = nullptr) const;
  engine::Sprite* findSprite(const std::string& file, engine::Node* root = nullptr) const;
  std::vector<engine::Sprite*> findSprites(const std::string& file, engine::Node* root = nullptr) const;
  engine::Node* findByName(const std::string& name, engine::Node* root = nullptr) const;
  size_t nodeCount() const;
  // The files of a node's children in drawing order; a child that is no sprite by its class.
  static std::vector<std::string> filesOf(const engine::Node* parent);
  // The tree from the running scene (or a given root), one line a node: for failure messages.
  std::string tree(const engine::Node* root = nullptr) const;

  // The layer of the running scene, if it is of class T.
  template <class T>
  T* runningLayer() const {
    engine::Scene* scene = running();
    if (!scene || scene->getChildrenCount() == 0) return nullptr;
    return dynamic_cast<T*>(scene->getChildren().front().get());
  }
  // The scene stack from the root up, by class, and its depth.
  std::string stack() const;
  size_t depth() const;
  // A node's place (moved by an offset in its parent's units) in window points, wherever it
  // sits in the tree.
  static engine::Vec2 windowPointOf(const engine::Node* node, engine::Vec2 offset = {});
  // A node's box, in window points, and its centre.
  static engine::Rect windowBox(const engine::Node* node);
  static engine::Vec2 windowCentre(const engine::Node* node);
  // A tap at the centre of a node's box, wherever it sits in the tree.
  void tapNode(const engine::Node* node);
  // Frames until the clock reads t (frames fall on multiples of 1/60 s).
  void advanceTo(double t);
  // Frames until the condition holds; false if it does not within the time.
  bool advanceUntil(const std::function<bool()>& done, double limit = 10);
  // A new engine on an empty writable directory, so no setting of an earlier case is left;
  // the pictures stay.
  void restartClean(engine::Size w = {engine::kDesignWidth, engine::kDesignHeight});

  engine::Engine& eng() const { return engine::Engine::get(); }
  engine::Settings& settings() const { return eng().settings(); }

  engine::Size window{engine::kDesignWidth, engine::kDesignHeight};
  std::string assetDir;
  std::string writableDir;

 private:
  void touch(engine::TouchPhase phase, engine::Vec2 window, int id);
  engine::TouchDriver touches_;
  std::string root_;
};
