/*
 * Owns the process's application object and handles launch, pause and resume. Launch ensures that
 * a view exists, resets shared state, starts the looping music and then runs the title scene. The
 * globals come first because the scenes read them, such as the chooser's page.
 */
#include "app/AppController.h"

#include <memory>

#include "app/MainMenu.h"
#include "engine/Engine.h"
#include "frame/Globals.h"

namespace {

// The one application object of the process.
std::unique_ptr<AppController> appController;

}  // namespace

void playroom_app_init(JNIEnv*) {
  engine::Engine::get().platform().log('D', "main", "playroom started");
  // The new object is made before the old one goes, so the engine always has one.
  std::unique_ptr<AppController> previous = std::move(appController);
  appController.reset(new AppController());
  previous.reset();
}

void AppController::initGLContextAttrs() {
  engine::GLContextAttrs attrs;
  attrs.redBits = 8;
  attrs.greenBits = 8;
  attrs.blueBits = 8;
  attrs.alphaBits = 8;
  attrs.depthBits = 24;
  attrs.stencilBits = 8;
  attrs.multisamplingCount = 0;
  engine::GLView::setGLContextAttrs(attrs);
}

bool AppController::applicationDidFinishLaunching() {
  engine::Engine& eng = engine::Engine::get();
  engine::Director& director = eng.director();
  // A view that is already set is kept, so a repeated launch does not replace it.
  if (!director.getOpenGLView()) director.setOpenGLView(engine::GLView::create("Playroom"));

  Level_Index_Pic_Fruit = 1;
  Color_Index = 1;
  LevelScreen_Status = 1;
  Memory_Level = 1;
  Next_Index_XMas = 1;
  Puzzle_Index = 1;
  Puzzle_4_6_Back = 1;

  director.setDisplayStats(false);
  director.setAnimationInterval(1.0f / 60);

  engine::Settings& settings = eng.settings();
  unsigned theme = eng.platform().arc4random();
  // The draw is unsigned, so the remainder cannot be negative: the range is 1 to 3, and a draw of
  // 7 stores 2.
  settings.setInt("MemoryTheam", static_cast<int>(theme % 3 + 1));
  unsigned sizeTheme = eng.platform().arc4random();
  // The low two bits give 0 to 3, stored as 1 to 4: a draw of 6 stores 3.
  settings.setInt("SortedBySize_Lvl_Index", static_cast<int>((sizeTheme & 3) + 1));
  settings.setBool("BG_Sound", true);

  eng.audio().playBackgroundMusic("BGSound_Drizzet.mp3", true);

  if (engine::Scene* scene = MainMenu::createScene()) director.runWithScene(scene);
  return true;
}

void AppController::applicationDidEnterBackground() { engine::director().stopAnimation(); }

void AppController::applicationWillEnterForeground() { engine::director().startAnimation(); }
