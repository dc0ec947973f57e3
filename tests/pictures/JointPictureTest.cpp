#include <set>

#include "engine/ParticleSystem.h"
#include "pictures/JointPicture.h"
#include "tests/pictures/PuzzleTest.h"

using engine::Node;
using engine::Sprite;
using engine::Vec2;
using Strings = std::vector<std::string>;

namespace {

// Draws for a set: pictures first + 1 to first + 6 (a draw modulo 24, plus 1), then a layout
// (a draw modulo 6, 0 counting as 6).
std::vector<uint32_t> setDraws(uint32_t first, uint32_t layout) {
  std::vector<uint32_t> draws;
  for (uint32_t k = 0; k < 6; ++k) draws.push_back(first + k);
  draws.push_back(layout % 6);
  return draws;
}

const Vec2 kCells[] = {{368, 505}, {568, 505}, {768, 505}, {368, 320}, {568, 320}, {768, 320}};
const Vec2 kSlots[] = {{65, 70}, {168, 70}, {276, 70}, {374, 70}, {477, 70}, {580, 70}};

class JointPictureTest : public PuzzleTest {
 protected:
  JointPicture* open(const std::vector<uint32_t>& draws = setDraws(0, 1)) {
    runBase();
    return push<JointPicture>(draws);
  }
  // The same, once the pop-ins have ended.
  JointPicture* started(const std::vector<uint32_t>& draws = setDraws(0, 1)) {
    JointPicture* game = open(draws);
    advance(1.0);
    return game;
  }
  static Sprite* piece(JointPicture* game, int k) { return game->spot(k).trayPiece; }
  static Sprite* target(JointPicture* game, int k) { return game->spot(k).pictureTarget; }

  // Piece k carried onto spot `to` and let go there.
  void carry(JointPicture* game, int k, int to) {
    drag(windowPointOf(piece(game, k)), windowPointOf(target(game, to)));
  }
  void solve(JointPicture* game) {
    for (int k = 1; k <= JointPicture::kSpots; ++k) carry(game, k, k);
  }
  size_t bursts(const std::string& file) const {
    return findAll([&file](Node* n) {
             auto* p = dynamic_cast<engine::ParticleSystem*>(n);
             return p && p->getFile() == file;
           })
        .size();
  }
};

TEST_F(JointPictureTest, TheSetupBuildsTheBoardDressesSixPicturesAndStartsTheVisit) {
  for (bool music : {true, false}) {
    SCOPED_TRACE(music ? "with music" : "without");
    restartClean();
    if (music) settings().setBool("BG_Sound", true);
    // Pictures 5, 1, 24, 9, 10, 11.
    JointPicture* game = open({4, 0, 23, 8, 9, 10, 1});
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(events("music"), Strings{music ? "play BGSound_Puzzle.mp3 loop" : "stop"});
    EXPECT_EQ(count(events("effect"), "completeThePicture.mp3"), 1u);
    EXPECT_EQ(game->background->getTag(), 1);
    EXPECT_EQ(game->homeButton->getLocalZOrder(), 1000);
    EXPECT_EQ(game->pieceTray->getPosition(), Vec2(568, 145));
    EXPECT_EQ(game->pieceTray->getLocalZOrder(), 1);
    EXPECT_EQ(game->dragProxy->getOpacity(), 0);
    EXPECT_EQ(game->dragProxy->getColor(), engine::Color3B(0, 0, 0));
    EXPECT_FLOAT_EQ(game->dragProxy->getScale(), 0.5f);
    const int pictures[] = {5, 1, 24, 9, 10, 11};
    for (int k = 1; k <= 6; ++k) {
      SCOPED_TRACE(k);
      int n = pictures[k - 1];
      EXPECT_EQ(target(game, k)->getTag(), k);
      EXPECT_EQ(piece(game, k)->getTag(), k);
      EXPECT_EQ(target(game, k)->getName(), numbered("Complete_Picture_Object_%d.png", n));
      EXPECT_EQ(filesOf(target(game, k)), (Strings{numbered("Complete_Picture_Object_Black_%d.png", n),
                                                   numbered("Complete_Picture_Object_L_%d.png", n)}));
      EXPECT_EQ(filesOf(piece(game, k)), Strings{numbered("Complete_Picture_Object_R_%d.png", n)});
      EXPECT_EQ(piece(game, k)->getOpacity(), 0);
      EXPECT_EQ(game->spot(k).dropMarker->getLocalZOrder(), 100);
      EXPECT_EQ(game->spot(k).dropMarker->getOpacity(), 0);
    }
    EXPECT_EQ(game->usedObjects, (std::vector<int>{5, 1, 24, 9, 10, 11}));
    EXPECT_EQ(game->usedLayouts, std::vector<int>{1});
    EXPECT_EQ(eng().platform().scriptedLeft(engine::Platform::Source::Arc4), 0u);
  }
}

TEST_F(JointPictureTest, ASetFlashesAndPopsItsSpotsAndPiecesIn) {
  JointPicture* game = open();
  double opened = now();
  Sprite* flash = findSprite("Black_Screen.png");
  ASSERT_NE(flash, nullptr);
  EXPECT_EQ(flash->getLocalZOrder(), 1000);
  EXPECT_NEAR(flash->getOpacity(), 200, 4);
  EXPECT_LT(target(game, 1)->getScale(), 0.1f);
  EXPECT_LT(piece(game, 1)->getScale(), 0.1f);
  advance(1.0);
  EXPECT_EQ(findSprite("Black_Screen.png"), nullptr);
  for (int k = 1; k <= 6; ++k) {
    EXPECT_FLOAT_EQ(target(game, k)->getScale(), 1.0f) << k;
    EXPECT_FLOAT_EQ(piece(game, k)->getScale(), 0.7f) << k;
  }
  std::vector<double> ticks = timesOf("button_touch.mp3");
  ASSERT_EQ(ticks.size(), 2u);
  EXPECT_NEAR(ticks[1] - ticks[0], 0.8, 0.02);
  EXPECT_NEAR(ticks[0], opened, 0.02);
}

TEST_F(JointPictureTest, EachLayoutPlacesTheSpotsThePiecesAndTheMarkers) {
  // Each spot's cell and each piece's tray place, layout by layout (cells as in kCells).
  const int cells[6][6] = {{0, 1, 2, 3, 4, 5}, {2, 1, 0, 4, 5, 3}, {1, 0, 2, 4, 3, 5},
                           {1, 2, 0, 4, 5, 3}, {3, 5, 4, 1, 2, 0}, {4, 3, 5, 2, 0, 1}};
  const int places[6][6] = {{1, 2, 3, 4, 5, 6}, {4, 3, 5, 2, 6, 1}, {3, 6, 1, 4, 2, 5},
                            {4, 1, 5, 2, 6, 3}, {3, 1, 2, 5, 4, 6}, {6, 3, 1, 4, 2, 5}};
  for (uint32_t v = 1; v <= 6; ++v) {
    SCOPED_TRACE("layout " + std::to_string(v));
    // A window twice the design size: the cells follow designScale, the tray places do not.
    restartClean({2272, 1280});
    // A draw with higher bits set: only the draw modulo 6 counts.
    JointPicture* game = open(setDraws(0, v + 6 * 1000));
    EXPECT_EQ(game->usedLayouts, std::vector<int>{static_cast<int>(v)});
    for (int k = 1; k <= 6; ++k) {
      SCOPED_TRACE(k);
      EXPECT_EQ(target(game, k)->getPosition(), kCells[cells[v - 1][k - 1]] * 2.0f);
      EXPECT_EQ(piece(game, k)->getPosition(), kSlots[places[v - 1][k - 1] - 1]);
      EXPECT_EQ(game->spot(k).dropMarker->getPosition(), target(game, k)->getPosition());
    }
  }
}

TEST_F(JointPictureTest, PicturesAndLayoutsDoNotRepeatWithinAVisit) {
  JointPicture* game = open(setDraws(0, 1));
  // Sets 2 to 4: each repeat is drawn again, a long run of them too, without recursion.
  std::vector<uint32_t> draws = {0, 30, 7, 8, 9, 10, 11};  // picture 1 again, then 7 to 12
  draws.insert(draws.end(), {1, 2});                       // layout 1 again, then 2
  draws.insert(draws.end(), 100000, 5);                    // picture 6, over and over
  draws.insert(draws.end(), {12, 13, 14, 15, 16, 17, 3});  // pictures 13 to 18, layout 3
  draws.insert(draws.end(), {18, 19, 20, 21, 22, 23, 4});  // pictures 19 to 24, layout 4
  scriptArc4(draws);
  for (int set = 2; set <= 4; ++set) game->Load_All_Item();
  EXPECT_EQ(eng().platform().scriptedLeft(engine::Platform::Source::Arc4), 0u);
  EXPECT_EQ(std::set<int>(game->usedObjects.begin(), game->usedObjects.end()).size(), 24u);
  EXPECT_EQ(game->usedLayouts, (std::vector<int>{1, 2, 3, 4}));

  // The fifth set: the draw that finds all 24 used is kept after the clear.
  scriptArc4({6, 6, 7, 8, 9, 10, 11, 5});
  game->Load_All_Item();
  EXPECT_EQ(game->usedObjects, (std::vector<int>{7, 8, 9, 10, 11, 12}));
  // Layouts 5 and then 6 (a draw of 0) use up all six; the seventh set starts afresh.
  scriptArc4({0, 1, 2, 3, 4, 5, 0});
  game->Load_All_Item();
  scriptArc4({12, 13, 14, 15, 16, 17, 3});
  game->Load_All_Item();
  EXPECT_EQ(game->usedLayouts, std::vector<int>{3});

  // A new visit starts both histories afresh.
  push<JointPicture>(setDraws(0, 3));
  JointPicture* again = runningLayer<JointPicture>();
  ASSERT_NE(again, game);
  EXPECT_EQ(again->usedObjects, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(again->usedLayouts, std::vector<int>{3});
}

TEST_F(JointPictureTest, APieceOverItsOwnSpotIsTakenBeforeTheFingerIsLifted) {
  // Layout 2: spot 3 stands on T1, spot 2 on T2; piece 3 waits in tray place 5.
  JointPicture* game = started(setDraws(0, 2));
  Sprite* held = piece(game, 3);
  Vec2 home = held->getPosition();
  clearLog();
  pressWindow(windowPointOf(held));
  frame();
  EXPECT_EQ(events("effect"), Strings{"button_general.mp3"});
  EXPECT_EQ(game->selectedItem, 3);
  EXPECT_EQ(game->isDragging, 1);
  EXPECT_EQ(game->dragProxy->getTag(), 3);
  EXPECT_EQ(game->grabStart, home);
  EXPECT_FLOAT_EQ(held->getScale(), 0.775f);
  advance(0.25);
  EXPECT_NEAR(held->getScale(), 0.6975f, 0.01f);

  // Over another spot: not taken.
  moveWindow(windowPointOf(target(game, 2)));
  frame();
  EXPECT_TRUE(held->isVisible());
  EXPECT_EQ(filesOf(target(game, 2)).size(), 2u);
  expectNear(windowPointOf(held), windowPointOf(target(game, 2)));
  expectNear(game->dragProxy->getPosition(), target(game, 2)->getPosition());

  moveWindow(windowPointOf(target(game, 3)));
  frame();
  EXPECT_FALSE(held->isVisible());
  EXPECT_TRUE(held->getChildren().empty());
  EXPECT_EQ(filesOf(target(game, 3)), Strings{"Complete_Picture_Object_3.png"});
  EXPECT_EQ(game->selectedItem, -1);
  EXPECT_EQ(game->isDragging, -1);
  EXPECT_EQ(events("effect"), (Strings{"button_general.mp3", "Awesome.wav"}));
  EXPECT_EQ(events("particle"), Strings{"abcItemTouched_ShapeScreen.plist at (368, 505) z 1001"});
  // Lifting the finger afterwards plays nothing.
  releaseWindow(windowPointOf(target(game, 3)));
  frame();
  EXPECT_EQ(events("effect").size(), 2u);
  // The whole picture bounces once; the burst goes after 2.25 s.
  advance(0.6);
  EXPECT_FLOAT_EQ(static_cast<Node*>(target(game, 3)->getChildren().front().get())->getScale(), 1.0f);
  EXPECT_EQ(bursts("abcItemTouched_ShapeScreen.plist"), 1u);
  advance(1.7);
  EXPECT_EQ(bursts("abcItemTouched_ShapeScreen.plist"), 0u);
}

TEST_F(JointPictureTest, APieceLetGoAnywhereElseGoesBackAtOnceAtItsTrayScale) {
  struct Case {
    const char* name;
    bool moves;
    Vec2 to;  // window point; spot 2's place when (0, 0)
  };
  for (Case c : {Case{"over another spot", true, {}}, Case{"on the empty board", true, {1000, 412}},
                 Case{"a tap", false, {}}}) {
    SCOPED_TRACE(c.name);
    restartClean();
    JointPicture* game = started();
    Sprite* held = piece(game, 1);
    Vec2 home = held->getPosition();
    Vec2 to = c.to == Vec2() ? windowPointOf(target(game, 2)) : c.to;
    clearLog();
    pressWindow(windowPointOf(held));
    frame();
    EXPECT_FLOAT_EQ(held->getScale(), 0.775f);
    if (c.moves) {
      moveWindow(to);
      frame();
    }
    releaseWindow(c.moves ? to : windowPointOf(held));
    frame();
    EXPECT_EQ(events("effect"), (Strings{"button_general.mp3", "negative_ding_1.mp3"}));
    EXPECT_EQ(held->getPosition(), home);
    EXPECT_FLOAT_EQ(held->getScale(), 0.7f);
    EXPECT_EQ(held->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(held->isVisible());
    EXPECT_EQ(game->selectedItem, -1);
    EXPECT_EQ(game->isDragging, -1);

    // A touch that starts outside the pieces then moves nothing and places nothing.
    clearLog();
    drag(Vec2(1000, 412), windowPointOf(target(game, 1)));
    EXPECT_EQ(held->getPosition(), home);
    EXPECT_TRUE(held->isVisible());
    EXPECT_TRUE(events("effect").empty());
  }
}

TEST_F(JointPictureTest, APieceTakenDuringThePopInStopsIt) {
  JointPicture* game = open();
  advance(0.3);
  Sprite* held = piece(game, 2);
  ASSERT_GT(held->getScale(), 0.2f);
  ASSERT_LT(held->getScale(), 0.6f);
  grab(windowPointOf(held), Vec2(568, 400));
  advance(0.6);
  // Its own bounce ran, not the rest of the pop-in.
  EXPECT_FLOAT_EQ(held->getScale(), 0.775f);
  EXPECT_EQ(held->getNumberOfRunningActions(), 0u);
  releaseWindow(Vec2(568, 400));
  frame();
  EXPECT_FLOAT_EQ(held->getScale(), 0.7f);
  EXPECT_FLOAT_EQ(piece(game, 3)->getScale(), 0.7f);
}

TEST_F(JointPictureTest, WhileAPieceIsHeldOtherFingersTakeNothing) {
  JointPicture* game = started();
  // Two fingers in one frame: the first takes its piece, the second nothing.
  pressWindow(windowPointOf(piece(game, 1)), 0);
  pressWindow(windowPointOf(piece(game, 2)), 1);
  frame();
  EXPECT_EQ(game->selectedItem, 1);
  EXPECT_FLOAT_EQ(piece(game, 2)->getScale(), 0.7f);
  // The second finger carried to spot 2 and lifted moves nothing and drops nothing.
  Vec2 home2 = piece(game, 2)->getPosition();
  moveWindow(windowPointOf(target(game, 2)), 1);
  frame();
  releaseWindow(windowPointOf(target(game, 2)), 1);
  frame();
  EXPECT_EQ(piece(game, 2)->getPosition(), home2);
  EXPECT_TRUE(piece(game, 2)->isVisible());
  EXPECT_EQ(game->selectedItem, 1);
  // A third finger on piece 3 while piece 1 is still held takes nothing either.
  pressWindow(windowPointOf(piece(game, 3)), 2);
  frame();
  EXPECT_EQ(game->selectedItem, 1);
  releaseWindow(windowPointOf(piece(game, 3)), 2);
  frame();
  // The first finger still carries its piece to its spot.
  moveWindow(windowPointOf(target(game, 1)), 0);
  frame();
  EXPECT_FALSE(piece(game, 1)->isVisible());
  releaseWindow(windowPointOf(target(game, 1)), 0);
  frame();
  EXPECT_EQ(count(events("effect"), "negative_ding_1.mp3"), 0u);
}

TEST_F(JointPictureTest, ASolvedSetIsCelebratedAndTheNextSetFollowsWithOtherPictures) {
  JointPicture* game = started(setDraws(0, 1));
  for (int k = 1; k < 6; ++k) carry(game, k, k);
  EXPECT_EQ(events("particle").size(), 5u);
  scriptArc4(setDraws(6, 4));
  clearLog();
  carry(game, 6, 6);
  double done = now();
  // The sixth praise of the visit.
  EXPECT_EQ(events("effect"), (Strings{"button_general.mp3", "fix_success.mp3"}));
  // Nothing is left in the tray: touches find nothing during the wait.
  advance(0.5);
  tapWindow(windowPointOf(piece(game, 2)));
  EXPECT_EQ(game->selectedItem, -1);
  EXPECT_EQ(events("particle").size(), 1u);

  advanceTo(done + 0.7);
  EXPECT_EQ(count(events("effect"), "random_effect_sparkle.mp3"), 1u);
  EXPECT_EQ(count(events("particle"), "explosion_3.plist at (568, 320) z 5010"), 1u);
  expectDimmer(180);
  EXPECT_EQ(game->usedObjects.size(), 6u);

  // 3.25 s after the celebration began, the next set.
  advanceTo(done + 0.65 + 3.2);
  EXPECT_EQ(game->usedObjects.size(), 6u);
  EXPECT_EQ(bursts("explosion_3.plist"), 0u);
  advance(0.1);
  EXPECT_EQ(game->usedObjects, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  EXPECT_EQ(game->usedLayouts, (std::vector<int>{1, 4}));
  EXPECT_EQ(count(events("effect"), "button_touch.mp3"), 1u);
  advance(1.0);
  for (int k = 1; k <= 6; ++k) {
    SCOPED_TRACE(k);
    EXPECT_TRUE(piece(game, k)->isVisible());
    EXPECT_FLOAT_EQ(piece(game, k)->getScale(), 0.7f);
    EXPECT_EQ(filesOf(target(game, k)).back(), numbered("Complete_Picture_Object_L_%d.png", 6 + k));
  }
  // The second set plays like the first.
  clearLog();
  solve(game);
  EXPECT_EQ(events("particle").size(), 6u);
  EXPECT_EQ(count(events("effect"), "negative_ding_1.mp3"), 0u);
}

TEST_F(JointPictureTest, HomeAndTheBackKeyStopTheEffectsWithoutAClick) {
  JointPicture* game = started();
  eng().audio().playEffect("loop.mp3", true);
  clearLog();
  tapNode(game->homeButton);
  EXPECT_EQ(events("effects"), Strings{"stop"});
  EXPECT_TRUE(events("effect").empty());
  // The Java side answers the way back; here there is none, so the scene stays.
  EXPECT_EQ(stack(), "Scene, JointPicture");

  clearLog();
  backKey();
  EXPECT_EQ(events("effects"), Strings{"stop"});
  EXPECT_TRUE(events("effect").empty());
}

}  // namespace
