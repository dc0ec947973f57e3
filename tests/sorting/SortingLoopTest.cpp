#include "app/LevelScreen.h"
#include "frame/NativeCallback.h"
#include "frame/SceneManager.h"
#include "tests/sorting/SortingTest.h"

namespace {

class SortingLoopTest : public SortingTest {
 protected:
  size_t depth() const { return eng().director().getStackDepth(); }

  // The chooser at the root, and the size game opened from its icon 8.
  engine::Scene* openFromTheChooser() {
    engine::Scene* root = runScene(LevelScreen::create());
    SceneManager::OnSorted_By_Size();
    frame();
    return root;
  }
};

// Size, colour and shape hand over to one another; each hand-over takes the place of the game
// that made it, so the stack stays at the chooser and one game however long the child plays.
TEST_F(SortingLoopTest, TheLoopRunsTenTimesOnAStackOfTwoWithoutGrowing) {
  eng().platform().seed(7);
  engine::Scene* root = openFromTheChooser();

  std::vector<long> nodesAtSizeGame;
  int theme = settings().getInt("SortedBySize_Lvl_Index");
  for (int lap = 0; lap < 10; ++lap) {
    SCOPED_TRACE(lap);
    Sorted_By_Size* size = runningLayer<Sorted_By_Size>();
    ASSERT_NE(size, nullptr);
    EXPECT_EQ(size->sizeTheme, theme);
    EXPECT_EQ(depth(), 2u);
    nodesAtSizeGame.push_back(engine::Engine::liveNodes());
    playSizes(size);
    advance(1.6);

    Sort_By_Color* colour = runningLayer<Sort_By_Color>();
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(depth(), 2u);
    playColours(colour);
    advance(2.5);

    Shape_Screen* shape = runningLayer<Shape_Screen>();
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(depth(), 2u);
    playShapes(shape);
    advance(3.6);
    theme = (theme + 1) % Sorted_By_Size::kThemeCount;
    EXPECT_EQ(eng().director().describeStack(), "LevelScreen, Sorted_By_Size");
  }
  // The themes come round every five laps, and so does the same scene.
  for (size_t lap = 5; lap < nodesAtSizeGame.size(); ++lap) {
    EXPECT_EQ(nodesAtSizeGame[lap], nodesAtSizeGame[lap - 5]) << lap;
  }

  // One way back ends on the chooser.
  runMyCppFunction();
  frame();
  EXPECT_EQ(depth(), 1u);
  EXPECT_EQ(running(), root);
}

// The hit boxes and places follow the window: one lap on a window of another shape.
TEST_F(SortingLoopTest, OneLapPlaysOnAWiderScaledWindow) {
  restartClean({1704, 1280});
  eng().platform().seed(11);
  openFromTheChooser();
  Sorted_By_Size* size = runningLayer<Sorted_By_Size>();
  ASSERT_NE(size, nullptr);
  ASSERT_FLOAT_EQ(size->minScale, 1.5f);
  playSizes(size);
  advance(1.6);
  Sort_By_Color* colour = runningLayer<Sort_By_Color>();
  ASSERT_NE(colour, nullptr);
  playColours(colour);
  advance(2.5);
  Shape_Screen* shape = runningLayer<Shape_Screen>();
  ASSERT_NE(shape, nullptr);
  playShapes(shape);
  advance(3.6);
  EXPECT_NE(runningLayer<Sorted_By_Size>(), nullptr);
  EXPECT_EQ(depth(), 2u);
}

}  // namespace
