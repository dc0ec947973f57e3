/*
 * Feeds scripted random draws to noRepeatPick and checks its picks, the history it keeps and how
 * many draws it uses up.
 */
#include "frame/RandomPick.h"
#include "tests/support/EngineTest.h"

namespace {

class RandomPickTest : public EngineTest {
 protected:
  size_t drawsLeft() const { return eng().platform().scriptedLeft(engine::Platform::Source::Arc4); }
};

TEST_F(RandomPickTest, NoRepeatPickDrawsAgainOnARepeatAndStartsOverWhenFull) {
  std::vector<int> history;
  auto mod3 = [](uint32_t draw) { return static_cast<int>(draw % 3); };
  // Modulo 3 these give 2, 2, 2, 1, 1, 0, 0, 0. The third pick skips 4, a repeat of 1, and takes
  // 0; the fourth uses 3, leaving only the 6 undrawn.
  scriptArc4({2, 2, 5, 1, 4, 0, 3, 6});
  EXPECT_EQ(noRepeatPick(history, 3, mod3), 2);
  // 2 and 5 repeat 2.
  EXPECT_EQ(noRepeatPick(history, 3, mod3), 1);
  EXPECT_EQ(noRepeatPick(history, 3, mod3), 0);
  EXPECT_EQ(history, (std::vector<int>{2, 1, 0}));
  // Full: the next draw is kept, so 0 may come again.
  EXPECT_EQ(noRepeatPick(history, 3, mod3), 0);
  EXPECT_EQ(history, std::vector<int>{0});
  EXPECT_EQ(drawsLeft(), 1u);
}

TEST_F(RandomPickTest, ALongRunOfRepeatsIsDrawnThroughWithoutGrowingTheStack) {
  std::vector<int> history{1};
  // A million draws repeat the 1 in the history before the 2 ends the run, all within one call.
  std::vector<uint32_t> draws(1000000, 1);
  draws.push_back(2);
  scriptArc4(draws);
  EXPECT_EQ(noRepeatPick(history, 5, [](uint32_t draw) { return static_cast<int>(draw % 5); }), 2);
  EXPECT_EQ(drawsLeft(), 0u);
}

}  // namespace
