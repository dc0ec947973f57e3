// The example visit to the nursery rhymes, run through the host's script with the real Java
// side.

#include "tests/host/ExampleScript.h"
#include "tests/host/JvmEnvironment.h"
#include "tests/support/EngineTest.h"

namespace {

using Strings = std::vector<std::string>;

// No pictures: every one counts as 100 x 100, as the script expects.
class RhymesVisitTest : public WithJava<EngineTest> {};

TEST_F(RhymesVisitTest, TheExampleWalksTheRowOfRhymesAndComesBackTwice) {
  const Strings events = exampleEvents("rhymes.playroom");
  const std::string farmSong = "music play Old MacDonald had a farm E I E I O.mp3 loop";
  const std::string twinkleSong = "music play Twinkle Twinkle Full Mix w cheer.mp3 loop";
  const std::string click = "effect 10 - tools selcet.mp3";
  // Each arrow takes the place of its rhyme; the grey ones say nothing. Old MacDonald's home
  // button stops its song before the way back, Twinkle's back key stops no effects.
  EXPECT_EQ(eventsOf(events, {"scene ", "java ", "music ", "effect", "stack"}),
            (Strings{
                "music play BGSound_Drizzet.mp3 loop",
                "scene run MainMenu [MainMenu]",
                "effects stop",
                "effect next.mp3",
                "scene replace LevelScreen [LevelScreen]",
                "effect click.mp3",
                "effect click.mp3",
                "effect click.mp3",
                "music stop",
                twinkleSong,
                "scene push Twinckle_LittleStar [LevelScreen, Twinckle_LittleStar]",
                click,
                "music stop",
                farmSong,
                "scene replace OldmacDonal [LevelScreen, OldmacDonal]",
                click,
                "music stop",
                "music play jonyjony.mp3 loop",
                "scene replace Joney_Joney [LevelScreen, Joney_Joney]",
                "effect Latest_Voice_Toy_3.mp3",
                click,
                "music stop",
                farmSong,
                "scene replace OldmacDonal [LevelScreen, OldmacDonal]",
                "stack",
                "effects stop",
                "effect next.mp3",
                "music stop",
                "java GoBack",
                "music stop",
                "music play BGSound_Drizzet.mp3 loop",
                "scene pop-to-root [LevelScreen]",
                "stack",
                "effect click.mp3",
                "music stop",
                twinkleSong,
                "scene push Twinckle_LittleStar [LevelScreen, Twinckle_LittleStar]",
                "java GoBack",
                "music stop",
                "music play BGSound_Drizzet.mp3 loop",
                "scene pop-to-root [LevelScreen]",
                "stack",
            }));
}

}  // namespace
