/*
 * Exercises the activity chooser through simulated taps, key releases and clock steps, then reads
 * the outcome from its nodes, the globals, the scene stack and the event log. A test sets the page
 * and the pop-in flag through runChooser(), which writes LevelScreen_Status and Next_Index_XMas
 * before the layer is created. Those globals outlive a restarted engine, so cases in a loop set
 * them again. clearLog() comes after the setup and before the action, so the events compared
 * belong to that action alone. The layout runs to three pages of six, six and three icons, and
 * expectPage() is the shared check that everything showing the page agrees.
 */
#include "frame/NativeCallback.h"
#include "frame/SceneManager.h"
#include "tests/app/AppTest.h"

using engine::Vec2;

// An activity for the way back from the chooser.
class ChooserStandIn : public ActivityScene {
 public:
  static ChooserStandIn* create() { return createLayer<ChooserStandIn>(); }
  bool init() override { return initFrame(); }
};

namespace {

class LevelScreenTest : public AppTest {
 protected:
  // Returns icon numbers counted from 1, as in the picture files, while gameIcons is indexed from
  // 0: icon 7 is gameIcons[6].
  std::vector<int> visibleIcons(LevelScreen* levels) const {
    std::vector<int> shown;
    for (int i = 0; i < LevelScreen::kIconCount; ++i)
      if (levels->gameIcons[i]->isVisible()) shown.push_back(i + 1);
    return shown;
  }
  // The page as the chooser shows it: arrows, icons, tag and global agree.
  void expectPage(LevelScreen* levels, int page) {
    SCOPED_TRACE(testing::Message() << "page " << page);
    const std::vector<int> icons[] = {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}, {13, 14, 15}};
    // The page must be 1 to 3, since it indexes the table directly; callers with a stored page out
    // of range pass the clamped one.
    EXPECT_EQ(visibleIcons(levels), icons[page - 1]);
    // The next arrow's tag holds the page now shown, not the one it leads to.
    EXPECT_EQ(levels->nextPageArrow->getTag(), page);
    EXPECT_EQ(LevelScreen_Status, page);
    const engine::Color3B grey(166, 166, 166);
    // Grey at opacity 230 marks an arrow with nowhere to go: the previous one on page 1, the next
    // one on page 3. On page 2 both are white and opaque.
    EXPECT_EQ(levels->prevPageArrow->getOpacity(), page == 1 ? 230 : 255);
    EXPECT_EQ(levels->prevPageArrow->getColor(), page == 1 ? grey : engine::Color3B::WHITE);
    EXPECT_EQ(levels->nextPageArrow->getOpacity(), page == 3 ? 230 : 255);
    EXPECT_EQ(levels->nextPageArrow->getColor(), page == 3 ? grey : engine::Color3B::WHITE);
  }
};

TEST_F(LevelScreenTest, AFreshChooserShowsPageOneWithItsPopIn) {
  LevelScreen* levels = runChooser(1, 1);
  ASSERT_NE(levels, nullptr);
  expectPage(levels, 1);
  // Running the pop-in uses up the request: the flag goes from 1 to 2, so a later chooser on page
  // 1 appears at full size at once.
  EXPECT_EQ(Next_Index_XMas, 2);
  EXPECT_TRUE(levels->prevPageArrow->isFlippedX());
  EXPECT_FALSE(levels->nextPageArrow->isFlippedX());
  EXPECT_EQ(levels->gameIcons[0]->getParent(), levels->chooserTablet);
  EXPECT_EQ(levels->gameIcons[0]->getPosition(), Vec2(215, 465));
  // Icons of hidden pages are placed at creation too; icon 15 belongs to page 3.
  EXPECT_EQ(levels->gameIcons[14]->getPosition(), Vec2(665, 340));

  advance(0.28);  // the top row has overshot; the bottom row still waits
  EXPECT_GT(levels->gameIcons[0]->getScale(), 1.0f);
  EXPECT_EQ(levels->gameIcons[3]->getScale(), 0.0f);
  // 0.28 + 0.6 = 0.88 s, just past the 0.85 s the whole pop-in takes.
  advance(0.6);
  for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(levels->gameIcons[i]->getScale(), 1.0f) << i;
}

TEST_F(LevelScreenTest, TheTabletHoldsTheArrowsAndTheIconsInItsOwnUnits) {
  // This window gives a design scale of 1.5 across and 2 down. The two differ so that a mixed-up
  // axis shows: the home button at (90, 1160) is design point (60, 580).
  restartEngine({1704, 1280});
  LevelScreen* levels = runChooser(1, 2);
  EXPECT_EQ(levels->background->getScaleX(), 1.5f);
  EXPECT_EQ(levels->background->getScaleY(), 2.0f);
  EXPECT_EQ(levels->chooserTablet->getPosition(), Vec2(852, 620));
  // The tablet takes one scale for both axes, so its pictures keep their shape while the
  // background is stretched.
  EXPECT_EQ(levels->chooserTablet->getScale(), 1.5f);
  EXPECT_EQ(levels->homeButton->getPosition(), Vec2(90, 1160));
  EXPECT_EQ(levels->homeButton->getLocalZOrder(), 1000);
  // Children of the tablet keep unscaled positions and a scale of 1, because the tablet's own 1.5
  // already applies to them. Multiplying by the design scale here as well would scale them twice.
  EXPECT_EQ(levels->prevPageArrow->getPosition(), Vec2(-38, 340));
  EXPECT_EQ(levels->nextPageArrow->getPosition(), Vec2(920, 340));
  // Icons 7 to 12 reuse the six places of icons 1 to 6; the single row of page 3 sits at 340,
  // midway between 465 and 215.
  const Vec2 places[] = {{215, 465}, {440, 465}, {665, 465}, {215, 215}, {440, 215},
                         {665, 215}, {215, 465}, {440, 465}, {665, 465}, {215, 215},
                         {440, 215}, {665, 215}, {215, 340}, {440, 340}, {665, 340}};
  for (int i = 0; i < LevelScreen::kIconCount; ++i) {
    SCOPED_TRACE(testing::Message() << "icon " << i + 1);
    engine::Sprite* icon = levels->gameIcons[i];
    EXPECT_EQ(icon->getFile(), iconFile(i + 1));
    EXPECT_EQ(icon->getParent(), levels->chooserTablet);
    EXPECT_EQ(icon->getPosition(), places[i]);
    EXPECT_EQ(icon->getScale(), 1.0f);
  }
  for (engine::Sprite* arrow : {levels->prevPageArrow, levels->nextPageArrow}) {
    EXPECT_EQ(arrow->getParent(), levels->chooserTablet);
    EXPECT_EQ(arrow->getScale(), 1.0f);
  }
}

TEST_F(LevelScreenTest, TheStoredPageIsShownWithoutPopIn) {
  struct Case {
    int stored, popIn, page;
  };
  // Pages out of range are clamped; the pop-in runs only on page 1 when asked for.
  const Case cases[] = {{2, 1, 2}, {3, 1, 3}, {1, 2, 1}, {0, 2, 1}, {-5, 2, 1}, {4, 2, 3}, {99, 1, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stored " << c.stored);
    restartEngine(window);
    addAppImages();
    LevelScreen* levels = runChooser(c.stored, c.popIn);
    expectPage(levels, c.page);
    // A request is used up by page 1 alone: stored page 2 with flag 1 leaves the flag at 1.
    EXPECT_EQ(Next_Index_XMas, c.popIn);
    for (int icon : visibleIcons(levels)) EXPECT_EQ(levels->gameIcons[icon - 1]->getScale(), 1.0f);
  }
}

TEST_F(LevelScreenTest, ArrowsTurnPagesAndLockTouchForOneSecond) {
  LevelScreen* levels = runChooser(1, 2);
  clearLog();
  tapNode(levels->nextPageArrow);
  expectPage(levels, 2);
  EXPECT_EQ(events("effect"), std::vector<std::string>{"click.mp3"});
  EXPECT_FALSE(levels->touchListener->isEnabled());
  // The top row starts growing at once while the bottom row, from icon 10 on, is still waiting at
  // scale 0.
  EXPECT_LT(levels->gameIcons[6]->getScale(), 0.2f);
  EXPECT_EQ(levels->gameIcons[9]->getScale(), 0.0f);

  // The pop-in is over after 0.85 s, but touch stays locked until 1.0 s.
  advance(0.9);
  EXPECT_FLOAT_EQ(levels->gameIcons[9]->getScale(), 1.0f);
  // A tap during the lock is dropped, not queued: the page is still 2 after it and after the lock
  // ends.
  tapNode(levels->nextPageArrow);
  expectPage(levels, 2);
  advance(0.1);
  EXPECT_TRUE(levels->touchListener->isEnabled());

  tapNode(levels->nextPageArrow);
  expectPage(levels, 3);
  advance(0.1);
  // Page 3 pops its one row in at once.
  for (int i = 12; i < 15; ++i) EXPECT_GT(levels->gameIcons[i]->getScale(), 0.0f) << i;
  // Outlasts the lock of the last page turn; without it the next tap would be ignored.
  advance(1.0);
  tapNode(levels->prevPageArrow);
  expectPage(levels, 2);
  advance(1.0);
  tapNode(levels->prevPageArrow);
  expectPage(levels, 1);
  // Turning back to page 1 pops the icons in without touching the flag.
  EXPECT_EQ(Next_Index_XMas, 2);
}

TEST_F(LevelScreenTest, ADisabledArrowFallsThroughToTheIcons) {
  // Icons big enough to lie under the arrows.
  addImage(iconFile(1), 800, 800);
  addImage(iconFile(15), 800, 800);
  LevelScreen* levels = runChooser(1, 2);
  Level_Index = 0;
  clearLog();
  // The arrow's centre is (-38, 340) on the tablet. Icon 1, 800 wide and high around (215, 465),
  // covers x from -185 to 615 and y from 65 to 865, so the tap lands on both.
  tapNode(levels->prevPageArrow);
  expectPage(levels, 1);
  EXPECT_EQ(events("effect"), std::vector<std::string>{"click.mp3"});
  EXPECT_EQ(Level_Index, 1);  // icon 1 was opened
  EXPECT_TRUE(levels->touchListener->isEnabled());

  restartEngine(window);
  addAppImages();
  addImage(iconFile(15), 800, 800);
  levels = runChooser(3, 2);
  clearLog();
  tapNode(levels->nextPageArrow);
  expectPage(levels, 3);
  ASSERT_FALSE(events("effect").empty());
  // Compares the first effect alone, so sounds that follow the click do not matter.
  EXPECT_EQ(events("effect").front(), "click.mp3");  // icon 15 was opened
  EXPECT_TRUE(levels->touchListener->isEnabled());
}

TEST_F(LevelScreenTest, TheHomeButtonAndEnabledArrowsWinOverAnIconUnderThem) {
  enum Target { Home, Prev, Next };
  struct Case {
    Target target;
    const char* stack;
    int page;
  };
  const Case cases[] = {{Home, "MainMenu", 2}, {Prev, "LevelScreen", 1}, {Next, "LevelScreen", 3}};
  // Icon 9 covers the whole window, home button and arrows included.
  addImage(iconFile(9), 1600, 1600);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "target " << c.target);
    restartEngine(window);
    LevelScreen* levels = runChooser(2, 2);
    // No icon stores -1, so finding it unchanged proves that icon 9, which would store 3, did not
    // get the tap.
    Level_Index = -1;
    // The order must match enum Target, whose values index this array.
    engine::Sprite* targets[] = {levels->homeButton, levels->prevPageArrow, levels->nextPageArrow};
    tapNode(targets[c.target]);
    EXPECT_EQ(Level_Index, -1);
    EXPECT_EQ(stack(), c.stack);
    EXPECT_EQ(LevelScreen_Status, c.page);
  }
}

TEST_F(LevelScreenTest, EachIconClicksSetsItsBoardAndOpensItsActivity) {
  struct Case {
    int icon;
    int levelIndex;  // 0: left alone
    const char* activity;
  };
  const Case cases[] = {
      {1, 1, "PlayArea"},
      {2, 0, "Animal_Sound_Learn"},
      {3, 2, "PlayArea"},
      {4, 0, "VehicleLearn"},
      // The shape phone stores 5 itself when it is set up.
      {5, 5, "ShapeScreenLearing"},
      {6, 0, "Coloring_Fruit"},
      {7, 0, "Memory_Screen"},
      {8, 0, "Sorted_By_Size"},
      {9, 3, "PlayArea"},
      {10, 0, "JointPicture"},
      {11, 0, "Chat_Screen"},
      {12, 0, "MoleHoleScreen"},
      {13, 0, "Twinckle_LittleStar"},
      {14, 0, "Cnt_ChooseBunch"},
      {15, 0, "Parashoot"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "icon " << c.icon);
    restartEngine(window);
    addAppImages();
    // Page from icon number by integer division: icon 6 gives 5 / 6 + 1 = 1, icon 7 gives 2 and
    // icon 13 gives 3.
    LevelScreen* levels = runChooser((c.icon - 1) / 6 + 1, 2);
    Level_Index = -1;
    clearLog();
    tapNode(levels->gameIcons[c.icon - 1]);
    std::vector<std::string> effects = events("effect");
    ASSERT_FALSE(effects.empty());
    EXPECT_EQ(effects.front(), "click.mp3");
    EXPECT_EQ(Level_Index, c.levelIndex == 0 ? -1 : c.levelIndex);
    // An activity whose scene is not built opens nothing; a built one is pushed over the chooser.
    if (depth() == 1) {
      EXPECT_EQ(stack(), "LevelScreen");
      EXPECT_TRUE(events("scene").empty());
    } else {
      EXPECT_EQ(stack(), std::string("LevelScreen, ") + c.activity);
      EXPECT_EQ(events("purge").size(), 1u);
    }
  }
}

TEST_F(LevelScreenTest, IconsOnASharedPlaceOpenOnlyTheVisibleOne) {
  LevelScreen* levels = runChooser(2, 2);
  Level_Index = 0;
  tapNode(levels->gameIcons[0]);  // icon 1's place, where icon 7 shows: the memory cards
  // The hidden icon 1 would have stored 1 here.
  EXPECT_EQ(Level_Index, 0);
  EXPECT_EQ(stack(), "LevelScreen, Memory_Screen");
  runMyCppFunction();
  frame();
  tapNode(levels->gameIcons[2]);  // icon 3's place: icon 9
  // Icons 3 and 9 both open PlayArea, so the stored board tells them apart: 3 is icon 9's, 2 would
  // be icon 3's.
  EXPECT_EQ(Level_Index, 3);
}

TEST_F(LevelScreenTest, TheHomeButtonAndTheBackKeyShowANewTitle) {
  LevelScreen* levels = runChooser(2, 2);
  // Started before clearLog(), so its own log entry does not count among the effects compared
  // below.
  eng().audio().playEffect("loop.mp3", true);
  clearLog();
  tapNode(levels->homeButton);
  EXPECT_EQ(stack(), "MainMenu");
  EXPECT_EQ(events("effect"), std::vector<std::string>{"next.mp3"});
  // Going home leaves running effects alone, whereas the title's play button stops them.
  EXPECT_TRUE(events("effects").empty());
  EXPECT_EQ(events("purge").size(), 1u);
  EXPECT_EQ(events("scene"), std::vector<std::string>{"replace MainMenu [MainMenu]"});

  restartEngine(window);
  addAppImages();
  runChooser(2, 2);
  clearLog();
  pressKey(engine::kKeyBack);
  frame();
  // The key acts on release; pressing it changes nothing yet.
  EXPECT_EQ(stack(), "LevelScreen");
  releaseKey(engine::kKeyBack);
  frame();
  EXPECT_EQ(stack(), "MainMenu");
  EXPECT_TRUE(events("effect").empty());
  EXPECT_EQ(events("purge").size(), 1u);
  // From the new title the back key ends the app.
  backKey();
  EXPECT_TRUE(eng().director().hasEnded());
}

TEST_F(LevelScreenTest, ComingBackShowsThePageTheActivityWasOpenedFrom) {
  LevelScreen* levels = runChooser(1, 2);
  tapNode(levels->nextPageArrow);
  // Lets the page turn's pop-in and touch lock finish before another scene covers the chooser.
  advance(1.0);
  SceneManager::open(&ChooserStandIn::create);
  frame();
  EXPECT_EQ(stack(), "LevelScreen, ChooserStandIn");
  runMyCppFunction();
  frame();
  EXPECT_EQ(stack(), "LevelScreen");
  // The same layer comes back, not a rebuilt one: it stayed on the stack under the activity, which
  // is why its page and icon scales are kept.
  EXPECT_EQ(chooser(), levels);
  expectPage(levels, 2);
  for (int i = 6; i < 12; ++i) EXPECT_FLOAT_EQ(levels->gameIcons[i]->getScale(), 1.0f);
  // It still answers touches.
  tapNode(levels->nextPageArrow);
  expectPage(levels, 3);
}

}  // namespace
