/*
 * Drives the size and level chooser through a simulated engine: a case sets the globals and stored
 * settings, pushes the layer, sends touches or a back key, moves the clock on, and then reads node
 * state, the event log and the scene stack. What the layer shows first depends on Puzzle_4_6_Back,
 * Puzzle_Index, Level_Index and the AfterComeLevel setting, so these must be set before it is
 * pushed. Picking a size leads from the board to that size's list, the toggle leads back, and a
 * level button pushes the jigsaw on top. Many checks come in pairs just before and just after a
 * moment, which pins down delays as well as results.
 */
#include <climits>

#include "pictures/Cnt_ChooseBunch.h"
#include "tests/pictures/PuzzleTest.h"

using engine::Button;
using engine::ScrollView;
using engine::Sprite;
using engine::Vec2;
using Strings = std::vector<std::string>;

namespace {

// Holds the ways of opening the chooser. The helpers differ in the state they leave before the
// push, since the layer picks its opening view from that state.
class Cnt_ChooseBunchTest : public PuzzleTest {
 protected:
  // The base scene goes on the stack first, which is why the stack checks below read "Scene,
  // Cnt_ChooseBunch". Globals and settings are left as they stand, so a caller sets them
  // beforehand.
  Cnt_ChooseBunch* open() {
    runBase();
    return push<Cnt_ChooseBunch>();
  }
  // A visit after a size was picked, on a device that has seen both lists: the third way.
  Cnt_ChooseBunch* openOnList(int pieces, int level) {
    Puzzle_4_6_Back = 0;
    // AfterComeLevel at 1 lets the layer open on a list instead of the board. Load_4 and Load_6 at
    // 1 mark both lists as already seen, which keeps the introductory slide away.
    for (const char* key : {"AfterComeLevel", "Load_4", "Load_6"}) settings().setInt(key, 1);
    Puzzle_Index = pieces;
    Level_Index = level;
    return open();
  }
  // Opened on the size board without the lock, once the icons have grown in.
  Cnt_ChooseBunch* openOnBoard() {
    Puzzle_4_6_Back = 0;
    Cnt_ChooseBunch* chooser = open();
    // The icons need 0.45 s to reach full size, so half a second is enough.
    advance(0.5);
    return chooser;
  }

  // 0 is the left end; the value turns negative as the list moves on to later buttons.
  static float innerX(const ScrollView* list) { return list->getInnerContainerPosition().x; }
  size_t puzzlesVoices() const { return count(events("effect"), "puzzles.mp3"); }
};

TEST_F(Cnt_ChooseBunchTest, TheSetupBuildsTheBoardTheToggleAndBothLevelLists) {
  Cnt_ChooseBunch* chooser = open();
  ASSERT_NE(chooser, nullptr);
  EXPECT_EQ(chooser->background->getFile(), "Shape_BG.png");
  EXPECT_EQ(chooser->sizeBoard->getPosition(), Vec2(568, 320));
  EXPECT_EQ(chooser->sizeBoard->getLocalZOrder(), 100);
  EXPECT_EQ(chooser->sizeIcon4->getPosition(), Vec2(200, 230));
  EXPECT_EQ(chooser->sizeIcon6->getPosition(), Vec2(570, 230));
  EXPECT_EQ(chooser->sizeIcon6->getLocalZOrder(), 100);
  EXPECT_EQ(chooser->listToggle->getPosition(), Vec2(1086, 590));
  EXPECT_FLOAT_EQ(chooser->listToggle->getScale(), 0.75f);
  EXPECT_EQ(chooser->homeButton->getPosition(), Vec2(60, 580));
  EXPECT_EQ(chooser->homeButton->getLocalZOrder(), 100);

  struct Case {
    ScrollView* list;
    const std::vector<Button*>& buttons;
    const char* format;
    size_t levels;
  };
  // The buttons member is a reference to the chooser's own vector, so the chooser has to outlive
  // the loop.
  for (const Case& c : {Case{chooser->levelList4, chooser->levelButtons4, "Level_Icon_4_%d.png", 12},
                        Case{chooser->levelList6, chooser->levelButtons6, "Level_Icon_6_%d.png", 9}}) {
    SCOPED_TRACE(c.format);
    EXPECT_FALSE(c.list->isVisible());
    EXPECT_EQ(c.list->getDirection(), ScrollView::Direction::Horizontal);
    EXPECT_TRUE(c.list->isBounceEnabled());
    EXPECT_EQ(c.list->getPosition(), Vec2(10, 20));
    EXPECT_EQ(c.list->getContentSize(), engine::Size(1136, 512));
    ASSERT_EQ(c.buttons.size(), c.levels);
    for (size_t i = 0; i < c.levels; ++i) {
      // File numbers start at 1 while the vector starts at 0: buttons[0] of the four-piece list
      // shows Level_Icon_4_1.png.
      EXPECT_EQ(c.buttons[i]->getFile(), numbered(c.format, static_cast<int>(i) + 1));
      // 300 wide, 50 apart, from 450 on, in the middle of the list's height.
      EXPECT_EQ(c.buttons[i]->getPosition(), Vec2(450 + 350 * i, 256)) << i;
      EXPECT_EQ(c.buttons[i]->getScale(), 1.0f);
    }
    // Up to 50 past the last button's right edge, so the last button can be scrolled to.
    EXPECT_EQ(c.list->getInnerContainerSize(), engine::Size(450 + 350 * (c.levels - 1) + 150 + 50, 512));
    EXPECT_EQ(innerX(c.list), 0);
  }
}

TEST_F(Cnt_ChooseBunchTest, TheFirstVisitAfterLaunchGrowsTheSizeIconsInAndIgnoresTouchesForASecond) {
  Cnt_ChooseBunch* chooser = open();
  // Later moments are given relative to this one, so time spent on the taps in between does not
  // shift them.
  double opened = now();
  EXPECT_TRUE(chooser->sizeBoard->isVisible());
  EXPECT_FALSE(chooser->listToggle->isVisible());
  EXPECT_FALSE(chooser->levelList4->isVisible());
  EXPECT_FALSE(chooser->levelList6->isVisible());
  EXPECT_EQ(chooser->sizeIcon4->getScale(), 0);
  EXPECT_FALSE(chooser->touchListener->isEnabled());

  advanceTo(opened + 0.55);
  EXPECT_EQ(puzzlesVoices(), 1u);
  tapNode(chooser->homeButton);
  tapNode(chooser->sizeIcon4);
  EXPECT_TRUE(chooser->sizeBoard->isVisible());
  // Both the home button and a size icon play next.mp3 when they act, so a count of zero shows
  // that neither tap got through.
  EXPECT_EQ(count(events("effect"), "next.mp3"), 0u);
  // The back key works meanwhile.
  clearLog();
  backKey();
  EXPECT_EQ(events("effects"), Strings{"stop"});

  // The checks at 0.98 and 1.02 s enclose the moment the lock ends, one second after opening.
  advanceTo(opened + 0.98);
  EXPECT_FALSE(chooser->touchListener->isEnabled());
  advanceTo(opened + 1.02);
  EXPECT_TRUE(chooser->touchListener->isEnabled());
  EXPECT_FLOAT_EQ(chooser->sizeIcon4->getScale(), 1.0f);
  EXPECT_FLOAT_EQ(chooser->sizeIcon6->getScale(), 1.0f);
  tapNode(chooser->sizeIcon4);
  EXPECT_TRUE(chooser->levelList4->isVisible());
  // With this at 0 a later visit no longer gets the locked opening.
  EXPECT_EQ(Puzzle_4_6_Back, 0);
}

TEST_F(Cnt_ChooseBunchTest, TheFirstVisitAfterAPickOnADeviceShowsTheBoardOnceMoreUnlocked) {
  Puzzle_4_6_Back = 0;
  Puzzle_Index = 4;
  Cnt_ChooseBunch* chooser = open();
  // Opening the layer writes this setting, before any tap. That is what limits this extra showing
  // of the board to one visit.
  EXPECT_EQ(settings().getInt("AfterComeLevel"), 1);
  EXPECT_TRUE(chooser->sizeBoard->isVisible());
  EXPECT_FALSE(chooser->levelList4->isVisible());
  EXPECT_FALSE(chooser->listToggle->isVisible());
  EXPECT_TRUE(chooser->touchListener->isEnabled());
  // The icons grow in at once, in 0.45 s; one can be picked while they grow.
  advance(0.2);
  EXPECT_GT(chooser->sizeIcon6->getScale(), 0.5f);
  tapNode(chooser->sizeIcon6);
  EXPECT_TRUE(chooser->levelList6->isVisible());
  // About 0.7 s after opening the voice has played exactly once: a pick during the growth neither
  // silences nor repeats it.
  advance(0.5);
  EXPECT_EQ(puzzlesVoices(), 1u);

  // The next visit opens on the list.
  Level_Index = 0;
  // Pushed without touching the settings, so the list comes from what the first visit left behind:
  // AfterComeLevel at 1 and the picked size 6.
  chooser = push<Cnt_ChooseBunch>();
  EXPECT_FALSE(chooser->sizeBoard->isVisible());
  EXPECT_TRUE(chooser->levelList6->isVisible());
  EXPECT_TRUE(chooser->listToggle->isVisible());
}

TEST_F(Cnt_ChooseBunchTest, ALaterVisitOpensTheListOnThePageOfThePictureLastPlayed) {
  struct Case {
    int puzzleIndex, levelIndex;
    bool fourPieces;
    float x;
  };
  // Levels go in pages of three: for four pieces 1 and 3 share -100, 4 starts the next page at
  // -2050, and 10 and 12 share -6150. A level of 0, below 0 or past the last button gives 0.
  // INT_MIN is there because subtracting 1 from it before a range check would overflow. A
  // Puzzle_Index other than 4, such as 1, shows the six-piece list.
  const Case cases[] = {
      {4, 0, true, 0},       {4, 1, true, -100},     {4, 3, true, -100},     {4, 4, true, -2050},
      {4, 9, true, -4100},   {4, 10, true, -6150},   {4, 12, true, -6150},   {4, 13, true, 0},
      {6, 0, false, 0},      {6, 1, false, -250},    {6, 6, false, -2450},   {6, 7, false, -4900},
      {6, 10, false, 0},     {1, 2, false, -250},    {6, -1, false, 0},      {4, INT_MIN, true, 0},
      {4, INT_MAX, true, 0}, {6, INT_MIN, false, 0}, {6, INT_MAX, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "Puzzle_Index " << c.puzzleIndex << ", Level_Index " << c.levelIndex);
    // Every row needs a fresh start, as the voice count below has to begin at zero.
    restartClean();
    Cnt_ChooseBunch* chooser = openOnList(c.puzzleIndex, c.levelIndex);
    ScrollView* shown = c.fourPieces ? chooser->levelList4 : chooser->levelList6;
    ScrollView* other = c.fourPieces ? chooser->levelList6 : chooser->levelList4;
    EXPECT_TRUE(shown->isVisible());
    EXPECT_FALSE(other->isVisible());
    EXPECT_EQ(shown->getInnerContainerPosition(), Vec2(c.x, 0));
    EXPECT_TRUE(chooser->listToggle->isVisible());
    EXPECT_FALSE(chooser->sizeBoard->isVisible());
    EXPECT_TRUE(chooser->touchListener->isEnabled());
    // 0.45 and 0.55 s enclose the voice's start, half a second after opening.
    advance(0.45);
    EXPECT_EQ(puzzlesVoices(), 0u);
    advance(0.1);
    EXPECT_EQ(puzzlesVoices(), 1u);
  }
}

TEST_F(Cnt_ChooseBunchTest, ASizeTheFirstTimeOnADeviceSlidesItsListPastAndAfterThatKeepsItsPlace) {
  for (int pieces : {4, 6}) {
    SCOPED_TRACE(pieces);
    restartClean();
    Cnt_ChooseBunch* chooser = openOnBoard();
    ScrollView* list = pieces == 4 ? chooser->levelList4 : chooser->levelList6;
    ScrollView* other = pieces == 4 ? chooser->levelList6 : chooser->levelList4;
    // The inner position at which the last button's end meets the view's right edge: 1136 - 4500 =
    // -3364 for four pieces, 1136 - 3450 = -2314 for six.
    float rightEnd = 1136 - list->getInnerContainerSize().width;
    clearLog();
    tapNode(pieces == 4 ? chooser->sizeIcon4 : chooser->sizeIcon6);
    double picked = now();
    EXPECT_EQ(events("effect"), Strings{"next.mp3"});
    EXPECT_TRUE(list->isVisible());
    EXPECT_FALSE(other->isVisible());
    EXPECT_TRUE(chooser->listToggle->isVisible());
    EXPECT_FALSE(chooser->sizeBoard->isVisible());
    EXPECT_EQ(Puzzle_4_6_Back, 0);
    EXPECT_EQ(Puzzle_Index, pieces);
    EXPECT_EQ(settings().getInt(pieces == 4 ? "Load_4" : "Load_6"), 1);
    // The mark is kept per size, so the other list still has its own first slide to come.
    EXPECT_EQ(settings().getInt(pieces == 4 ? "Load_6" : "Load_4"), 0);
    // At the right end at once, back at the left end 1.5 s after a 0.15 s wait.
    advanceTo(picked + 0.1);
    EXPECT_FLOAT_EQ(innerX(list), rightEnd);
    advanceTo(picked + 0.9);
    // rightEnd is negative, so greater means further left: for four pieces the position must lie
    // between -1682 and 0, which shows a gradual slide and not a jump.
    EXPECT_GT(innerX(list), rightEnd / 2);
    EXPECT_LT(innerX(list), 0);
    advanceTo(picked + 1.7);
    EXPECT_FLOAT_EQ(innerX(list), 0);

    // Dragged along, back to the board and picked again: where it was, with no slide.
    dragList(list, -600);
    float left = innerX(list);
    // Without a real move here, left could be 0, the very place where a slide ends, and the last
    // position check would prove nothing.
    ASSERT_LT(left, -500);
    clearLog();
    tapNode(chooser->listToggle);
    EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(chooser->sizeBoard->isVisible());
    EXPECT_TRUE(chooser->listToggle->isVisible());
    EXPECT_EQ(events("effect"), Strings{"10 - tools selcet.mp3"});
    // Grown in again from nothing.
    EXPECT_LT(chooser->sizeIcon4->getScale(), 0.2f);
    advance(0.5);
    EXPECT_FLOAT_EQ(chooser->sizeIcon4->getScale(), 1.0f);
    // Spoils the value from the first pick, so the check at the end can pass only if the second
    // pick writes it again.
    Puzzle_Index = 1;
    tapNode(pieces == 4 ? chooser->sizeIcon4 : chooser->sizeIcon6);
    // Longer than the 0.15 s wait and 1.5 s slide together; a repeated slide would have ended at 0
    // by now instead of at left.
    advance(2.0);
    EXPECT_EQ(innerX(list), left);
    // Every pick sets the size, so the next visit opens on it.
    EXPECT_EQ(Puzzle_Index, pieces);
  }
}

TEST_F(Cnt_ChooseBunchTest, TheToggleActsOnlyWhileAListIsUp) {
  Cnt_ChooseBunch* chooser = openOnBoard();
  clearLog();
  tapNode(chooser->listToggle);
  EXPECT_TRUE(events("effect").empty());
  EXPECT_TRUE(chooser->sizeBoard->isVisible());
  // A size icon tapped twice in one frame shows its list once; the other finger then finds
  // the toggle's test, not the board's.
  Vec2 icon4 = windowCentre(chooser->sizeIcon4);
  // Both presses are queued before a single frame, so the second is handled when the first has
  // already replaced the board with a list.
  pressWindow(icon4, 0);
  pressWindow(windowCentre(chooser->sizeIcon6), 1);
  frame();
  EXPECT_TRUE(chooser->levelList4->isVisible());
  EXPECT_FALSE(chooser->levelList6->isVisible());
  EXPECT_EQ(count(events("effect"), "next.mp3"), 1u);
}

TEST_F(Cnt_ChooseBunchTest, ALevelButtonOpensTheJigsawOnItsPictureWhenTheFingerLifts) {
  Cnt_ChooseBunch* chooser = openOnList(6, 0);
  advance(1.0);
  clearLog();
  // Index 4 is the fifth button, because the vector starts at 0.
  Button* fifth = chooser->levelButtons6[4];
  dragList(chooser->levelList6, -1000);
  // Button 5 has come into view.
  ASSERT_NEAR(windowCentre(fifth).x, 10 + 450 + 4 * 350 - 1000, 1);
  pressWindow(windowCentre(fifth));
  frame();
  // The press alone must not open anything; the jigsaw comes with the lift.
  EXPECT_EQ(stack(), "Scene, Cnt_ChooseBunch");
  releaseWindow(windowCentre(fifth));
  frame();
  frame();
  ASSERT_EQ(stack(), "Scene, Cnt_ChooseBunch, Puzzle_4_6_Screen");
  EXPECT_EQ(Puzzle_Index, 6);
  // Button 5 hands on 4, which the jigsaw raises to its first picture.
  EXPECT_EQ(Level_Index, 5);
  auto* jigsaw = runningLayer<Puzzle_4_6_Screen>();
  ASSERT_NE(jigsaw, nullptr);
  // Pieces are numbered from 1 in the file names, so pieces[0] shows piece 1.
  EXPECT_EQ(jigsaw->board6.pieces[0].sprite->getFile(), jigsawPiece(6, 5, 1));
  // The press itself plays nothing.
  EXPECT_TRUE(events("effect").empty());
}

TEST_F(Cnt_ChooseBunchTest, ADragOfTheListPressesNothingAndTwoButtonsInOneFrameOpenOneJigsaw) {
  Cnt_ChooseBunch* chooser = openOnList(4, 0);
  advance(1.0);
  // A value no level button hands on: button 1 hands on 0, the next one 1. Had it stayed at 0, a
  // press of the first button could go unnoticed.
  Level_Index = -1;
  Button* first = chooser->levelButtons4[0];
  Vec2 from = windowCentre(first);
  pressWindow(from);
  frame();
  // One move per frame, 40 units each, so the list sees a drag of 200 units and not a single leap.
  for (int step = 1; step <= 5; ++step) {
    moveWindow(from - Vec2(40 * step, 0));
    frame();
  }
  releaseWindow(from - Vec2(200, 0));
  frame();
  frame();
  EXPECT_EQ(stack(), "Scene, Cnt_ChooseBunch");
  EXPECT_EQ(Level_Index, -1);
  EXPECT_LT(innerX(chooser->levelList4), -100);

  // Gives the list time to come to rest before the buttons' centres are read.
  advance(2.0);
  Button* a = chooser->levelButtons4[1];
  Button* b = chooser->levelButtons4[2];
  pressWindow(windowCentre(a), 0);
  pressWindow(windowCentre(b), 1);
  frame();
  releaseWindow(windowCentre(a), 0);
  releaseWindow(windowCentre(b), 1);
  frame();
  frame();
  EXPECT_EQ(stack(), "Scene, Cnt_ChooseBunch, Puzzle_4_6_Screen");
  // Index 1 is button 2, which hands on 1, raised to 2 by the jigsaw. Had the second finger's
  // button acted as well, this would be 3.
  EXPECT_EQ(Level_Index, 2);
}

TEST_F(Cnt_ChooseBunchTest, ABackKeyInTheFrameOfALevelButtonAsksForNoWayBack) {
  Cnt_ChooseBunch* chooser = openOnList(6, 0);
  advance(1.0);
  clearLog();
  Vec2 button = windowCentre(chooser->levelButtons6[0]);
  pressWindow(button);
  frame();
  releaseWindow(button);
  // Sent before the frame runs, so the lift and the back key arrive together. The button wins, and
  // the chooser must not also ask the Java side for the way back.
  releaseKey(engine::kKeyBack);
  frame();
  frame();
  EXPECT_EQ(stack(), "Scene, Cnt_ChooseBunch, Puzzle_4_6_Screen");
  EXPECT_TRUE(events("java").empty());
  // The jigsaw's own back key then takes it back to the chooser.
  backKey();
  EXPECT_EQ(stack(), "Scene, Cnt_ChooseBunch");
  // The same object as before: the chooser stayed on the stack under the jigsaw and was not built
  // anew.
  EXPECT_EQ(runningLayer<Cnt_ChooseBunch>(), chooser);
}

TEST_F(Cnt_ChooseBunchTest, HomeAndTheBackKeyTakeTheWayBack) {
  Cnt_ChooseBunch* chooser = openOnList(4, 0);
  eng().audio().playEffect("loop.mp3", true);
  clearLog();
  tapNode(chooser->homeButton);
  EXPECT_EQ(events("effects"), Strings{"stop"});
  // Home adds a sound to the way back; the back key below stops the effects in the same way but
  // plays none.
  EXPECT_EQ(events("effect"), Strings{"next.mp3"});
  clearLog();
  backKey();
  EXPECT_EQ(events("effects"), Strings{"stop"});
  EXPECT_TRUE(events("effect").empty());
  // The Java side answers; without one the chooser stays.
  EXPECT_EQ(stack(), "Scene, Cnt_ChooseBunch");
}

TEST_F(Cnt_ChooseBunchTest, OnWindowsWithASideOf1024Or2048TheSceneStandsOff) {
  struct Case {
    engine::Size window;
    bool shifted;
  };
  // One matching side is enough: 1024 x 600 is shifted, while 1920 x 1080 has neither length and
  // is not.
  for (Case c : {Case{{2048, 1536}, true}, Case{{1024, 768}, true}, Case{{1024, 600}, true},
                 Case{{1920, 1080}, false}, Case{{1136, 640}, false}}) {
    SCOPED_TRACE(testing::Message() << c.window);
    restartClean(c.window);
    Cnt_ChooseBunch* chooser = openOnList(4, 0);
    Vec2 scale(c.window.width / 1136, c.window.height / 640);
    Vec2 shift = c.shifted ? Vec2(100, -70) : Vec2();
    // Each axis is stretched on its own from 1136 x 640, and the shift is added afterwards in
    // window units, unscaled. At 2048 x 1536 the design centre (568, 320) becomes (1024, 768) and
    // then (1124, 698).
    auto design = [&](float x, float y) { return Vec2(x * scale.x, y * scale.y) + shift; };
    expectNear(chooser->background->getPosition(), design(568, 320));
    expectNear(chooser->sizeBoard->getPosition(), design(568, 320));
    expectNear(chooser->listToggle->getPosition(), design(1086, 590));
    expectNear(chooser->homeButton->getPosition(), design(60, 580));
    expectNear(chooser->levelList4->getPosition(), design(10, 20));
    expectNear(chooser->levelList6->getPosition(), design(10, 20));
    // Inside their containers nothing moves.
    EXPECT_EQ(chooser->sizeIcon4->getPosition(), Vec2(200, 230));
    // The x is fixed at 450, but the y follows the window's height: 256 at 640, 614.4 at 1536.
    EXPECT_EQ(chooser->levelButtons4[0]->getPosition(), Vec2(450, 0.4f * c.window.height));
    // The home button still answers where it stands.
    clearLog();
    tapNode(chooser->homeButton);
    EXPECT_EQ(events("effect"), Strings{"next.mp3"});
  }
}

}  // namespace
