// This program holds the library as the phone does: a shared object that the host class loads
// with System.load. Nothing registers myCppFunction; the JVM finds it by its exported name, so
// a wrong name fails here.

#include <dlfcn.h>

#include "engine/Scene.h"
#include "frame/NativeCallback.h"
#include "frame/SceneManager.h"
#include "host/JavaHost.h"
#include "tests/host/JvmEnvironment.h"
#include "tests/support/EngineTest.h"

namespace {

using host::JavaHost;
using Strings = std::vector<std::string>;

class LibraryLoadTest : public WithJava<EngineTest> {};

TEST_F(LibraryLoadTest, TheLibraryExportsMyCppFunctionAndThisProgramDoesNot) {
  void* library = dlopen(PLAYROOM_LIBRARY, RTLD_NOW | RTLD_NOLOAD);
  ASSERT_NE(library, nullptr) << "the library is not loaded: " << PLAYROOM_LIBRARY;
  void* exported = dlsym(library, PLAYROOM_MY_CPP_FUNCTION_NAME);
  EXPECT_NE(exported, nullptr);
  EXPECT_EQ(exported, reinterpret_cast<void*>(&PLAYROOM_MY_CPP_FUNCTION));
  dlclose(library);
  EXPECT_EQ(dlsym(RTLD_DEFAULT, PLAYROOM_MY_CPP_FUNCTION_NAME), exported);
}

TEST_F(LibraryLoadTest, TheWayBackReachesMyCppFunctionThroughTheJvmsOwnBinding) {
  settings().setBool("BG_Sound", true);
  runScene();
  eng().director().pushScene(engine::Scene::create());
  eng().director().pushScene(engine::Scene::create());
  frame();
  ASSERT_EQ(eng().director().getStackDepth(), 3u);
  clearLog();

  SceneManager::GoBack();
  EXPECT_EQ(JavaHost::calls(), Strings{"GoBack"});
  frame();
  EXPECT_EQ(events("music"), (Strings{"stop", "play BGSound_Drizzet.mp3 loop"}));
  EXPECT_EQ(eng().director().getStackDepth(), 1u);
  EXPECT_TRUE(events("log").empty());
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new JvmEnvironment(
      HOST_TEST_CLASS_PATH, {"-Dplayroom.library=" PLAYROOM_LIBRARY}, host::JavaHost::Binding::ByName));
  return RUN_ALL_TESTS();
}
