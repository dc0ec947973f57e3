/*
 * Checks behaviour that the sorting games share: the music and spoken task on opening, the
 * celebration at a round's end, and the reading of a stored index. The celebration is called
 * directly on a size game, so no round has to be played first.
 */
#include <functional>

#include "tests/sorting/SortingTest.h"

using engine::Sprite;
using engine::Vec2;

namespace {

class SortingHelpersTest : public SortingTest {};

TEST_F(SortingHelpersTest, EachGameStartsThePuzzleTrackOrStopsTheMusicAndSpeaksItsTask) {
  // The games are different types, so each open() call is wrapped in a function to let one loop
  // run them all.
  struct Game {
    const char* name;
    std::function<void()> open;
    const char* task;
  };
  const Game games[] = {
      {"colour", [this] { open<Sort_By_Color>(); }, "Dragthesamecolorobjectsintothebox.wav"},
      {"shape", [this] { open<Shape_Screen>(); }, "Matchtheshapes.wav"},
      {"size", [this] { open<Sorted_By_Size>(); }, "SortbySize.wav"},
  };
  for (const Game& game : games) {
    for (bool music : {true, false}) {
      SCOPED_TRACE(testing::Message() << game.name << (music ? " with music" : " without"));
      restartClean();
      if (music) settings().setBool("BG_Sound", true);
      game.open();
      // Comparing the whole list also rules out a second music event. The "without" pass leaves
      // BG_Sound unset rather than false.
      EXPECT_EQ(events("music"), std::vector<std::string>{music ? "play BGSound_Puzzle.mp3 loop" : "stop"});
      EXPECT_EQ(count(events("effect"), game.task), 1u);
    }
  }
}

TEST_F(SortingHelpersTest, TheCelebrationLaysTwoFadingOverlaysWithTheirBursts) {
  restartClean({2272, 1280});
  Sorted_By_Size* game = open<Sorted_By_Size>();
  clearLog();
  game->CallPartical_1();
  frame();
  EXPECT_EQ(events("effect"), std::vector<std::string>{"Claping.mp3"});
  EXPECT_EQ(events("particle"), (std::vector<std::string>{"endPart.plist at (1540, 540) z 5010",
                                                          "endPart.plist at (600, 740) z 5010"}));
  std::vector<Sprite*> overlays = findSprites("Black_Screen.png");
  ASSERT_EQ(overlays.size(), 2u);
  for (Sprite* overlay : overlays) {
    EXPECT_EQ(overlay->getLocalZOrder(), 5000);
    // A frame has already run, so the tolerance leaves room for the first step of the fade.
    EXPECT_NEAR(overlay->getOpacity(), 100, 2);
    EXPECT_EQ(overlay->getPosition(), Vec2(1136, 640));
    // The window is 2272 wide against a design width of 1136, hence 2.
    EXPECT_FLOAT_EQ(overlay->getScaleX(), 2);
  }
  ASSERT_NE(game->partical, nullptr);
  EXPECT_FLOAT_EQ(game->partical->getScale(), 3);
  advance(2.55);
  EXPECT_TRUE(findSprites("Black_Screen.png").empty());
  EXPECT_NE(game->partical, nullptr);
  advance(0.2);
  EXPECT_EQ(game->partical, nullptr);
  // partical can point to just one of the two bursts, so the search by z order checks that both
  // are gone.
  EXPECT_TRUE(findAll([](engine::Node* n) { return n->getLocalZOrder() == 5010; }).empty());
}

TEST_F(SortingHelpersTest, AStoredIndexOutsideItsTableReadsAsZero) {
  struct Case {
    bool stored;
    int value;
    int read;
  };
  // With a table of 5, index 4 is the last one accepted and 5 the first to fall back to 0.
  for (const Case& c : {Case{false, 0, 0}, Case{true, 0, 0}, Case{true, 4, 4}, Case{true, 5, 0},
                        Case{true, -1, 0}, Case{true, 1 << 30, 0}}) {
    SCOPED_TRACE(c.value);
    if (c.stored) {
      settings().setInt("SortedBySize_Lvl_Index", c.value);
    } else {
      // Settings carry over between these cases, so the key is removed explicitly, whatever the
      // order of the rows.
      settings().erase("SortedBySize_Lvl_Index");
    }
    EXPECT_EQ(storedIndex("SortedBySize_Lvl_Index", 5), c.read);
  }
}

}  // namespace
