#include <algorithm>

#include "tests/app/AppTest.h"

using engine::Application;

namespace {

class AppControllerTest : public AppTest {};

TEST_F(AppControllerTest, LaunchSeedsGlobalsAndRunsTheTitleWithMusic) {
  Level_Index = 7;
  LevelScreen_Status = 3;
  launch();

  EXPECT_EQ(Level_Index_Pic_Fruit, 1);
  EXPECT_EQ(Color_Index, 1);
  EXPECT_EQ(LevelScreen_Status, 1);
  EXPECT_EQ(Memory_Level, 1);
  EXPECT_EQ(Next_Index_XMas, 1);
  EXPECT_EQ(Puzzle_Index, 1);
  EXPECT_EQ(Puzzle_4_6_Back, 1);
  // Level_Index is the scenes' to set, never the launch's.
  EXPECT_EQ(Level_Index, 7);

  engine::Director& director = eng().director();
  EXPECT_FALSE(director.isDisplayStats());
  EXPECT_DOUBLE_EQ(director.getAnimationInterval(), double(1.0f / 60));
  ASSERT_NE(director.getOpenGLView(), nullptr);
  EXPECT_EQ(director.getOpenGLView()->title(), "Playroom");

  engine::GLContextAttrs attrs = engine::GLView::getGLContextAttrs();
  EXPECT_EQ(attrs.redBits, 8);
  EXPECT_EQ(attrs.greenBits, 8);
  EXPECT_EQ(attrs.blueBits, 8);
  EXPECT_EQ(attrs.alphaBits, 8);
  EXPECT_EQ(attrs.depthBits, 24);
  EXPECT_EQ(attrs.stencilBits, 8);
  EXPECT_EQ(attrs.multisamplingCount, 0);

  // The settings, then the music, then the title scene.
  const std::vector<std::string> steps = eventsOfKinds({"setting", "music", "scene"});
  ASSERT_EQ(steps.size(), 5u);
  EXPECT_EQ(steps[0].rfind("setting MemoryTheam = ", 0), 0u);
  EXPECT_EQ(steps[1].rfind("setting SortedBySize_Lvl_Index = ", 0), 0u);
  EXPECT_EQ(steps[2], "setting BG_Sound = true");
  EXPECT_EQ(steps[3], "music play BGSound_Drizzet.mp3 loop");
  EXPECT_EQ(steps[4], "scene run MainMenu [MainMenu]");
  EXPECT_EQ(stack(), "MainMenu");
  ASSERT_NE(title(), nullptr);

  // One debug line under "main" and no other log line of the app.
  std::vector<std::string> logs = events("log");
  EXPECT_EQ(std::count_if(logs.begin(), logs.end(),
                          [](const std::string& l) { return l.rfind("D main ", 0) == 0; }),
            1);
}

TEST_F(AppControllerTest, AViewTheEngineHoldsStaysInUse) {
  engine::GLView* view = engine::GLView::create("glue's view");
  eng().director().setOpenGLView(view);
  launch();
  EXPECT_EQ(eng().director().getOpenGLView(), view);
}

TEST_F(AppControllerTest, LaunchDrawsThemesAfreshAndAlwaysSwitchesMusicOn) {
  struct Case {
    uint32_t r1, r2;
    int memoryTheme, sizeTheme;
  };
  // Values with the top bit set would turn negative if taken as signed.
  const Case cases[] = {
      {0, 0, 1, 1},
      {1, 1, 2, 2},
      {2, 2, 3, 3},
      {3, 3, 1, 4},
      {0xFFFFFFFF, 0xFFFFFFFF, 1, 4},
      {0x80000000, 0x80000000, 3, 1},
      {0xFFFFFFFE, 0x7FFFFFFE, 3, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.r1 << ", " << c.r2);
    // What the previous run left: the keyboard's music switch off, themes out of range.
    settings().setBool("BG_Sound", false);
    settings().setInt("MemoryTheam", 0);
    settings().setInt("SortedBySize_Lvl_Index", 9);
    scriptArc4({c.r1, c.r2});
    launch();
    EXPECT_EQ(settings().getInt("MemoryTheam"), c.memoryTheme);
    EXPECT_EQ(settings().getInt("SortedBySize_Lvl_Index"), c.sizeTheme);
    EXPECT_TRUE(settings().getBool("BG_Sound"));
    restartEngine(window);
  }
}

TEST_F(AppControllerTest, BackgroundAndForegroundOnlyStopAndRestartTheLoop) {
  launch();
  advance(2.0);
  engine::Scene* scene = running();
  MainMenu* layer = title();
  engine::Vec2 penAt = layer->pen->getPosition();
  clearLog();

  Application::getInstance()->applicationDidEnterBackground();
  EXPECT_FALSE(eng().director().isAnimating());
  double stoppedAt = now();
  for (int i = 0; i < 10; ++i) frame();
  EXPECT_EQ(now(), stoppedAt);

  Application::getInstance()->applicationWillEnterForeground();
  EXPECT_TRUE(eng().director().isAnimating());
  frame();
  // The first frame after the restart does not jump by the time spent away.
  EXPECT_LT(now(), stoppedAt + 0.1);
  advance(1.0);

  EXPECT_EQ(running(), scene);
  EXPECT_EQ(title(), layer);
  EXPECT_TRUE(events("music").empty());
  EXPECT_TRUE(events("scene").empty());
  EXPECT_TRUE(eng().audio().isBackgroundMusicPlaying());
  // The idle loops go on where they were.
  EXPECT_GT(layer->pen->getNumberOfRunningActions(), 0u);
  EXPECT_NE(layer->pen->getRotation(), 0.0f);
  EXPECT_EQ(layer->pen->getPosition(), penAt);
}

TEST_F(AppControllerTest, ASecondAppInitReplacesTheObjectAndTheEngineKeepsOne) {
  playroom_app_init(nullptr);
  Application* first = Application::getInstance();
  ASSERT_NE(dynamic_cast<AppController*>(first), nullptr);
  playroom_app_init(nullptr);
  Application* second = Application::getInstance();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_NE(dynamic_cast<AppController*>(second), nullptr);
  // The replacement works as the first did.
  EXPECT_TRUE(second->applicationDidFinishLaunching());
  frame();
  EXPECT_EQ(stack(), "MainMenu");
}

}  // namespace
