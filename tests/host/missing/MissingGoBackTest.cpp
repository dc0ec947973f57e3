#include "engine/Scene.h"
#include "frame/SceneManager.h"
#include "host/JavaHost.h"
#include "tests/host/JvmEnvironment.h"
#include "tests/support/EngineTest.h"

// This program's host class lacks "GoBack": the back key must still bring the child back.
namespace {

using host::JavaHost;
using Strings = std::vector<std::string>;

class MissingGoBackTest : public WithJava<EngineTest> {};

TEST_F(MissingGoBackTest, TheWayBackIsTakenNativelyAtTheNextFrame) {
  settings().setBool("BG_Sound", true);
  runScene();
  eng().director().pushScene(engine::Scene::create());
  frame();
  clearLog();

  SceneManager::GoBack();
  EXPECT_EQ(eng().director().getStackDepth(), 2u);
  EXPECT_TRUE(JavaHost::calls().empty());
  frame();
  EXPECT_EQ(eng().director().getStackDepth(), 1u);
  EXPECT_EQ(events("music"), (Strings{"stop", "play BGSound_Drizzet.mp3 loop"}));
  EXPECT_EQ(events("log"), Strings{std::string("W InterfaceJNI Java method missing: GoBack of ") +
                                   PLAYROOM_HOST_ACTIVITY_CLASS});

  // Again: the line is not repeated, and a way back on the root changes nothing.
  SceneManager::GoBack();
  frame();
  EXPECT_EQ(eng().director().getStackDepth(), 1u);
  EXPECT_EQ(events("log").size(), 1u);
}

}  // namespace
