/*
 * Joins the script runner to the app: launchApp starts the app on the calling thread, and appHooks
 * bundles that launch, the Java answer controls and the globals by name.
 */
#include "host/Glue.h"

#include "engine/Application.h"
#include "frame/Globals.h"
#include "host/JavaHost.h"

namespace host {

void launchApp() {
  playroom_app_init(JavaHost::env());
  if (engine::Application* app = engine::Application::getInstance()) {
    app->initGLContextAttrs();
    app->applicationDidFinishLaunching();
  }
}

ScriptHooks appHooks() {
  ScriptHooks hooks;
  hooks.launch = &launchApp;
  hooks.holdJava = &JavaHost::holdAnswers;
  hooks.releaseJava = &JavaHost::releaseAnswers;
  // Addresses, not values, so a script reaches the live globals.
  hooks.globals = {
      {"Level_Index", &Level_Index},   {"Level_Index_Pic_Fruit", &Level_Index_Pic_Fruit},
      {"Color_Index", &Color_Index},   {"LevelScreen_Status", &LevelScreen_Status},
      {"Memory_Level", &Memory_Level}, {"Next_Index_XMas", &Next_Index_XMas},
      {"Puzzle_Index", &Puzzle_Index}, {"Puzzle_4_6_Back", &Puzzle_4_6_Back},
  };
  return hooks;
}

}  // namespace host
