// The example visit to the pretend-device scenes, run through the host's script with the real
// Java side.

#include <fstream>
#include <sstream>

#include "host/Glue.h"
#include "host/Script.h"
#include "tests/host/JvmEnvironment.h"
#include "tests/support/EngineTest.h"

namespace {

using Strings = std::vector<std::string>;

// No pictures: every one counts as 100 x 100, as the script expects.
class DevicesVisitTest : public WithJava<EngineTest> {};

std::string exampleScript(const std::string& name) {
  std::string here = __FILE__;
  std::ifstream in(here.substr(0, here.rfind("/tests/")) + "/examples/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST_F(DevicesVisitTest, TheExampleVisitsEachDeviceSceneFromTheChooserAndComesBack) {
  std::string script = exampleScript("devices.playroom");
  ASSERT_FALSE(script.empty());
  std::ostringstream out;
  {
    host::Script run(host::appHooks(), out);
    ASSERT_TRUE(run.execute(script, "devices.playroom")) << run.error();
  }
  Strings kept;
  std::istringstream printed(out.str());
  for (std::string line; std::getline(printed, line);) {
    std::string event = line.substr(line.find(' ') + 1);
    for (const char* kind : {"scene ", "java ", "music "})
      if (event.rfind(kind, 0) == 0) kept.push_back(event);
  }
  // Each scene calls the interstitial last in its setup, and leaves through the Java side.
  EXPECT_EQ(kept, (Strings{
                      "music play BGSound_Drizzet.mp3 loop",
                      "scene run MainMenu [MainMenu]",
                      "scene replace LevelScreen [LevelScreen]",
                      "music stop",
                      "music play BGSound_Drizzet.mp3 loop",
                      "java IntertialCall",
                      "scene push ShapeScreenLearing [LevelScreen, ShapeScreenLearing]",
                      "java GoBack",
                      "music stop",
                      "music play BGSound_Drizzet.mp3 loop",
                      "scene pop-to-root [LevelScreen]",
                      "java IntertialCall",
                      "scene push VehicleLearn [LevelScreen, VehicleLearn]",
                      "java GoBack",
                      "music stop",
                      "music play BGSound_Drizzet.mp3 loop",
                      "scene pop-to-root [LevelScreen]",
                      "music stop",
                      "java IntertialCall",
                      "scene push Animal_Sound_Learn [LevelScreen, Animal_Sound_Learn]",
                      "java GoBack",
                      "music stop",
                      "music play BGSound_Drizzet.mp3 loop",
                      "scene pop-to-root [LevelScreen]",
                  }));
  for (const char* said :
       {"effect Rectangle.wav", "effect Vehicle_Voice_1.mp3", "effect Vehicle_Voice_2.mp3 loop",
        "effect horse.mp3", "effect Latest_Voice_cat.mp3"})
    EXPECT_NE(out.str().find(said), std::string::npos) << said;
}

}  // namespace
