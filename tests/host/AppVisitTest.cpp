// The app through the host's script with the real Java side: what a person running
// `playroom` reads, line by line.

#include <sstream>

#include "host/Glue.h"
#include "host/JavaHost.h"
#include "host/Script.h"
#include "tests/app/AppTest.h"
#include "tests/host/JvmEnvironment.h"

namespace {

using host::JavaHost;
using Strings = std::vector<std::string>;

class AppVisitTest : public WithJava<AppTest> {
 protected:
  void TearDown() override {
    script.reset();
    WithJava<AppTest>::TearDown();
  }

  void say(const std::string& lines) {
    if (!script) script = std::make_unique<host::Script>(host::appHooks(), out);
    ASSERT_TRUE(script->execute(lines)) << script->error();
  }
  static std::string at(const engine::Node* node) {
    engine::Vec2 p = windowPointOf(node);
    return "@" + std::to_string(p.x) + " " + std::to_string(p.y);
  }
  // The printed lines of these kinds, without their times.
  Strings printed(const Strings& kinds) const {
    Strings kept;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) {
      std::string event = line.substr(line.find(' ') + 1);
      for (const std::string& kind : kinds) {
        if (event.rfind(kind + " ", 0) == 0) kept.push_back(event);
      }
    }
    return kept;
  }

  std::ostringstream out;
  std::unique_ptr<host::Script> script;
};

TEST_F(AppVisitTest, TheLaunchPrintsTheStartUpLineMusicAndTheTitle) {
  say("launch\nframes 1");
  std::string all = out.str();
  EXPECT_EQ(all.rfind("t=0.000 log D main playroom started\n", 0), 0u) << all;
  EXPECT_EQ(printed({"music", "scene"}),
            (Strings{"music play BGSound_Drizzet.mp3 loop", "scene run MainMenu [MainMenu]"}));
}

TEST_F(AppVisitTest, MoreAsksTheJavaSideOnEachTap) {
  say("launch\nwait 2");
  ASSERT_NE(title(), nullptr);
  std::string more = "tap " + at(title()->moreGamesButton);
  say(more + "\n" + more);
  EXPECT_EQ(JavaHost::calls(), (Strings{"MoreGame", "MoreGame"}));
  EXPECT_EQ(printed({"java"}), (Strings{"java MoreGame", "java MoreGame"}));
  EXPECT_EQ(stack(), "MainMenu");
}

TEST_F(AppVisitTest, AnActivityLeftByItsBackKeyComesBackToTheChooserOnItsPage) {
  say("launch\nwait 1.5");
  say("tap " + at(title()->playButton) + "\nwait 1");
  LevelScreen* levels = chooser();
  ASSERT_NE(levels, nullptr);
  say("tap " + at(levels->nextPageArrow) + "\nwait 1.1");
  ASSERT_EQ(LevelScreen_Status, 2);
  out.str("");

  say("tap " + at(levels->gameIcons[7]) + "\nwait 1");  // icon 8: sorting by size
  ASSERT_EQ(stack(), "LevelScreen, Sorted_By_Size");
  say("back\nframes 1");
  EXPECT_EQ(printed({"scene", "java", "music"}),
            (Strings{
                "music play BGSound_Puzzle.mp3 loop",
                "scene push Sorted_By_Size [LevelScreen, Sorted_By_Size]",
                "java GoBack",
                "music stop",
                "music play BGSound_Drizzet.mp3 loop",
                "scene pop-to-root [LevelScreen]",
            }));
  EXPECT_EQ(chooser(), levels);
  EXPECT_EQ(levels->nextPageArrow->getTag(), 2);
  EXPECT_TRUE(levels->gameIcons[7]->isVisible());
}

}  // namespace
