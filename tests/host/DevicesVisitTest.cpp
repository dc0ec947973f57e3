// The example visit to the pretend-device scenes, run through the host's script with the real
// Java side.

#include <algorithm>

#include "tests/host/ExampleScript.h"
#include "tests/host/JvmEnvironment.h"
#include "tests/support/EngineTest.h"

namespace {

using Strings = std::vector<std::string>;

// No pictures: every one counts as 100 x 100, as the script expects.
class DevicesVisitTest : public WithJava<EngineTest> {};

TEST_F(DevicesVisitTest, TheExampleVisitsEachDeviceSceneFromTheChooserAndComesBack) {
  const Strings events = exampleEvents("devices.playroom");
  const Strings kept = eventsOf(events, {"scene ", "java ", "music "});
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
    EXPECT_TRUE(std::any_of(events.begin(), events.end(), [said](const std::string& event) {
      return event.rfind(said, 0) == 0;
    })) << said;
}

}  // namespace
