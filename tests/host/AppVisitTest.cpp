// The app through the host's script with the real Java side: what a person running
// `playroom` reads, line by line.

#include <sstream>

#include "host/Glue.h"
#include "host/JavaHost.h"
#include "host/Script.h"
#include "tests/app/AppTest.h"
#include "tests/host/JvmEnvironment.h"
#include "tests/music/PlayAreaTest.h"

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

// The learning keyboard, opened from the chooser's icons, with its Java calls and the way back.
class KeyboardVisitTest : public WithKeyboardImages<AppVisitTest> {
 protected:
  void SetUp() override {
    AppVisitTest::SetUp();
    addKeyboardImages();
  }
  // From the title scene to the chooser, then the keyboard's icon (1, 3 or 9); the Java calls
  // and the printed lines start from there.
  PlayArea* openKeyboard(int icon) {
    say("launch\nwait 1.5");
    say("tap " + at(title()->playButton) + "\nwait 1");
    LevelScreen* levels = chooser();
    if (icon > 6) say("tap " + at(levels->nextPageArrow) + "\nwait 1.1");
    JavaHost::clearCalls();
    out.str("");
    say("tap " + at(levels->gameIcons[icon - 1]) + "\nframes 1");
    return runningLayer<PlayArea>();
  }
};

TEST_F(KeyboardVisitTest, TheChoosersThreeIconsOpenTheirBoardsAndAskForOneAdvertEach) {
  const struct {
    int icon, board, category;
  } cases[] = {{1, 1, PlayArea::kLetter}, {3, 2, PlayArea::kNumber}, {9, 3, PlayArea::kInstrument}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "icon " << c.icon);
    restartClean();
    resetJavaSide();
    script.reset();
    PlayArea* kb = openKeyboard(c.icon);
    ASSERT_NE(kb, nullptr);
    EXPECT_EQ(Level_Index, c.board);
    EXPECT_EQ(kb->itemCategory, c.category);
    EXPECT_EQ(stack(), "LevelScreen, PlayArea");
    EXPECT_EQ(JavaHost::calls(), Strings{"IntertialCall"});
    // The keyboard leaves the music as it found it.
    EXPECT_EQ(printed({"music", "java"}), Strings{"java IntertialCall"});
  }
}

TEST_F(KeyboardVisitTest, RateAndShareAskTheJavaSideAfterTheirClick) {
  PlayArea* kb = openKeyboard(1);
  say("tap " + at(kb->menuToggle) + "\nwait 1.3");
  out.str("");
  say("tap " + at(kb->rateButton) + "\nwait 1.6\ntap " + at(kb->menuToggle) + "\nwait 1.3");
  say("tap " + at(kb->shareButton) + "\nwait 1.6");
  EXPECT_EQ(printed({"effect", "effects", "java"}),
            (Strings{"effects stop", "effect PlayButton.mp3", "java RateGame", "effects stop",
                     "effect PlayButton.mp3", "effects stop", "effect PlayButton.mp3", "java Share"}));
  EXPECT_EQ(kb->menuOpen, 0);
  EXPECT_EQ(stack(), "LevelScreen, PlayArea");
}

// The exit item, the home button and the back key all take the way back through the Java side;
// only the back key leaves the effects playing.
TEST_F(KeyboardVisitTest, TheExitItemHomeButtonAndBackKeyGoBackToTheChooser) {
  const std::string ways[] = {"exit", "home", "back"};
  for (const std::string& way : ways) {
    SCOPED_TRACE(way);
    restartClean();
    resetJavaSide();
    script.reset();
    PlayArea* kb = openKeyboard(3);
    ASSERT_NE(kb, nullptr);
    if (way == "exit") say("tap " + at(kb->menuToggle) + "\nwait 1.3");
    out.str("");
    if (way == "exit") say("tap " + at(kb->exitButton) + "\nframes 1");
    if (way == "home") say("tap " + at(kb->homeButton) + "\nframes 1");
    if (way == "back") say("back\nframes 1");
    Strings expected;
    if (way != "back")
      expected = {"effects stop", way == "exit" ? "effect PlayButton.mp3" : "effect next.mp3"};
    for (const char* line : {"java GoBack", "music stop", "music play BGSound_Drizzet.mp3 loop",
                             "scene pop-to-root [LevelScreen]"})
      expected.push_back(line);
    EXPECT_EQ(printed({"effect", "effects", "java", "music", "scene"}), expected);
    EXPECT_EQ(stack(), "LevelScreen");
  }
}

// The back key is never locked: it goes back while the fold-out moves and while an instrument
// key holds touch off.
TEST_F(KeyboardVisitTest, TheBackKeyGoesBackWhileTouchIsLocked) {
  for (bool foldOut : {true, false}) {
    SCOPED_TRACE(foldOut ? "fold-out moving" : "instrument popping in");
    restartClean();
    resetJavaSide();
    script.reset();
    PlayArea* kb = openKeyboard(9);
    ASSERT_NE(kb, nullptr);
    say("tap " + at(foldOut ? kb->menuToggle : kb->boardKeys[2]) + "\nwait 0.2");
    ASSERT_FALSE(kb->touchListener->isEnabled());
    out.str("");
    say("back\nframes 1");
    EXPECT_EQ(printed({"java", "scene"}), (Strings{"java GoBack", "scene pop-to-root [LevelScreen]"}));
    EXPECT_EQ(stack(), "LevelScreen");
  }
}

}  // namespace
