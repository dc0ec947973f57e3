#pragma once

#include "engine/Application.h"

// The application object: seeds the globals and settings at launch, starts the music and runs
// the title scene.
class AppController : public engine::Application {
 public:
  AppController() = default;
  ~AppController() override = default;

  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;
  void initGLContextAttrs() override;
};
