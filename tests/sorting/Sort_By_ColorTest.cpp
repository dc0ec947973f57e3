#include <algorithm>
#include <climits>

#include "tests/sorting/SortingTest.h"

using engine::Sprite;
using engine::Vec2;

namespace {

// Variant draws in loader order (yellow, red, green) per round; a draw's low two bits are the
// variant, 0 meaning 4. Round 2 repeats yellow 1 and red 4 once each, which are drawn again.
const std::vector<uint32_t> kVisitDraws = {1, 4, 2,        // round 1: yellow 1, red 4, green 2
                                           5, 2, 8, 3, 4,  // round 2: yellow (1) 2, red (4) 3, green 4
                                           3, 6, 1,        // round 3: yellow 3, red 2, green 1
                                           0, 1, 7};       // round 4: yellow 4, red 1, green 3
const int kVariantsByRound[4][3] = {{1, 4, 2}, {2, 3, 4}, {3, 2, 1}, {4, 1, 3}};
// The rows seen, left to right, as colours (1 yellow, 2 red, 3 green).
const int kRows[4][3] = {{3, 1, 2}, {2, 1, 3}, {1, 3, 2}, {2, 1, 3}};

class Sort_By_ColorTest : public SortingTest {
 protected:
  Sort_By_Color* start(const std::vector<uint32_t>& draws = kVisitDraws) {
    return open<Sort_By_Color>(draws);
  }

  // The shown objects of the round, left to right.
  static std::vector<Sprite*> row(Sort_By_Color* game) {
    std::vector<Sprite*> shown;
    for (Sprite* object : game->trayObject) {
      if (object->isVisible() && object->getScale() > 0) shown.push_back(object);
    }
    std::sort(shown.begin(), shown.end(),
              [](Sprite* a, Sprite* b) { return a->getPositionX() < b->getPositionX(); });
    return shown;
  }
  // The shown object of a colour.
  static Sprite* shownOf(Sort_By_Color* game, int colour) {
    for (Sprite* object : row(game)) {
      if (object->getTag() % 10 == colour) return object;
    }
    return nullptr;
  }
  Vec2 boxTarget(Sort_By_Color* game, int colour) const {
    return game->boxes[colour - 1].dropMarker->getPosition();
  }
};

TEST_F(Sort_By_ColorTest, SetupBuildsBoxesAndTrayAndLoadsTrioA) {
  Sort_By_Color* game = start();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(settings().getInt("playCount"), 0);
  EXPECT_TRUE(settings().has("playCount"));
  const float boxX[3] = {293, 568, 843};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(game->boxes[k].boxBack->getPosition(), Vec2(boxX[k], 85));
    EXPECT_EQ(game->boxes[k].dropMarker->getPosition(), Vec2(boxX[k], 185));
    EXPECT_EQ(game->boxes[k].dropMarker->getOpacity(), 0);
    EXPECT_EQ(game->boxes[k].boxFront->getParent(), game->boxes[k].boxBack);
    EXPECT_EQ(game->boxes[k].boxFront->getLocalZOrder(), 10);
  }
  EXPECT_EQ(game->traySlots[0], Vec2(338, 520));
  EXPECT_EQ(game->traySlots[2], Vec2(798, 520));
  // loaderPhase and trayArrangement after round 1's loading.
  EXPECT_EQ(game->homeButton->getTag(), 7);
  EXPECT_EQ(game->boxes[0].boxBack->getTag(), 2);
  EXPECT_EQ(game->trayObject[0]->getTag(), 1);
  EXPECT_EQ(game->trayObject[2]->getTag(), 2222);
  EXPECT_EQ(game->trayObject[4]->getTag(), 33);
  EXPECT_EQ(game->trayObject[2]->getFile(), colourObject(2, 4));
  EXPECT_EQ(game->trayObject[4]->getFile(), colourObject(3, 2));
  EXPECT_EQ(game->boxes[2].boxContents[0]->getOpacity(), 255);
  EXPECT_EQ(count(events("effect"), "Dragthesamecolorobjectsintothebox.wav"), 1u);

  // Trio A pops in at once, 0.3 s apart.
  EXPECT_EQ(row(game).size(), 0u);
  advance(0.1);
  EXPECT_EQ(row(game).size(), 1u);
  advance(0.3);
  EXPECT_EQ(row(game).size(), 2u);
  advance(0.3);
  EXPECT_EQ(row(game).size(), 3u);
  advance(0.5);
  for (Sprite* object : row(game)) EXPECT_FLOAT_EQ(object->getScale(), 1.0f);
}

TEST_F(Sort_By_ColorTest, FourRoundsShowEveryVariantOnceAndHandOverToTheShapeGame) {
  Sort_By_Color* game = start();
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE(round + 1);
    // Rounds 2 and 4 show trio B, whose first object shows 0.9 s after the loading.
    if (round % 2 == 1) {
      advance(0.85);
      EXPECT_TRUE(row(game).empty());
    }
    advance(2.0);
    std::vector<Sprite*> shown = row(game);
    ASSERT_EQ(shown.size(), 3u);
    for (int i = 0; i < 3; ++i) {
      int colour = kRows[round][i];
      EXPECT_EQ(shown[i]->getTag() % 10, colour);
      int variant = kVariantsByRound[round][colour - 1];
      EXPECT_EQ(std::to_string(shown[i]->getTag()).size(), static_cast<size_t>(variant));
      EXPECT_EQ(shown[i]->getFile(), colourObject(colour, variant));
    }
    EXPECT_EQ(settings().getInt("playCount"), 0);
    // One at a time: the round ends when the third object's jump ends.
    for (Sprite* object : shown) {
      EXPECT_TRUE(touchOn(game));
      drag(on(object), boxTarget(game, object->getTag() % 10));
      advance(0.4);
    }
    EXPECT_FALSE(touchOn(game));
    if (round == 3) break;
    // The next round loads 0.2 s after the end and switches touch on.
    for (int frames = 0; !touchOn(game) && frames < 60; ++frames) frame();
    ASSERT_TRUE(touchOn(game));
  }
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(game->boxes[k].boxFillCount, 4);
    for (Sprite* content : game->boxes[k].boxContents) EXPECT_TRUE(content->isVisible());
  }
  EXPECT_EQ(game->boxes[0].variantBag.size(), 4u);
  EXPECT_EQ(count(events("effect"), "done.mp3"), 1u);
  EXPECT_EQ(count(events("effect"), "Claping.mp3"), 1u);

  // The game ended with the last jump, 0.05 s ago: "playCount" at 1.5 s, the hand-over 0.8 s later.
  advance(1.5);
  EXPECT_EQ(settings().getInt("playCount"), 1);
  EXPECT_NE(runningLayer<Sort_By_Color>(), nullptr);
  advance(0.8);
  EXPECT_NE(runningLayer<Shape_Screen>(), nullptr);
  EXPECT_EQ(events("scene").back(), "replace Shape_Screen [Shape_Screen]");
}

// The end stores the count read plus one, below 0 too; only a count with no next starts again.
TEST_F(Sort_By_ColorTest, TheEndStoresThePlayCountPlusOneAndTheTopCountsAgainFromNothing) {
  struct Case {
    int stored, after;
  };
  const Case cases[] = {{INT_MIN, INT_MIN + 1}, {-1, 0},     {0, 1}, {41, 42},
                        {INT_MAX - 1, INT_MAX}, {INT_MAX, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "playCount " << c.stored);
    restartClean();
    Sort_By_Color* game = start();
    settings().setInt("playCount", c.stored);
    game->Completed_Call_1();
    EXPECT_EQ(settings().getInt("playCount"), c.after);
  }
}

TEST_F(Sort_By_ColorTest, AnObjectJumpsIntoItsBoxWhileTheFingerMoves) {
  Sort_By_Color* game = start();
  advance(1.0);
  Sprite* red = shownOf(game, 2);
  ASSERT_NE(red, nullptr);
  clearLog();
  grab(on(red), boxTarget(game, 2));
  EXPECT_EQ(game->boxes[1].boxFillCount, 1);
  EXPECT_EQ(game->dragState, -1);
  EXPECT_EQ(game->dragCopy->getTag(), -1);
  EXPECT_EQ(game->dragCopy->getName(), "-1");
  EXPECT_FALSE(game->dragCopy->isVisible());
  EXPECT_FALSE(red->isVisible());
  Sprite* content = game->boxes[1].boxContents[3];
  EXPECT_TRUE(content->isVisible());
  EXPECT_EQ(content->getPosition(), Vec2(140 + 30, 145 + 40));
  EXPECT_EQ(events("effect"),
            (std::vector<std::string>{"button_general.mp3", "Awesome.wav", "Object_Tap.mp3"}));
  // The release of that touch does nothing.
  releaseWindow(boxTarget(game, 2));
  frame();
  EXPECT_EQ(count(events("effect"), "negative_ding_1.mp3"), 0u);

  advance(0.4);
  EXPECT_EQ(content->getPosition(), Vec2(140, 145));
  EXPECT_FLOAT_EQ(content->getScale(), 0.6f);
  EXPECT_EQ(events("particle"),
            std::vector<std::string>{"abcItemTouched_ShapeScreen.plist at (568, 190) z 50"});
  EXPECT_FLOAT_EQ(game->boxes[1].boxBack->getScale(), 1.0f);
  // Two of three in: the round goes on.
  EXPECT_TRUE(touchOn(game));
}

TEST_F(Sort_By_ColorTest, TheDragCopyKeepsItsOwnSizeWhateverObjectItShows) {
  // Round 1's red object, of another size than the copy's own picture.
  addImage(colourObject(2, 4), 60, 90);
  Sort_By_Color* game = start();
  advance(1.0);
  Sprite* red = shownOf(game, 2);
  ASSERT_NE(red, nullptr);
  pressWindow(on(red));
  frame();
  ASSERT_EQ(game->dragState, 1);
  EXPECT_EQ(game->dragCopy->getFile(), colourObject(2, 4));
  EXPECT_EQ(red->getContentSize(), engine::Size(60, 90));
  EXPECT_EQ(game->dragCopy->getContentSize(), engine::Size(120, 120));
}

TEST_F(Sort_By_ColorTest, AMissDingsAndALaterEmptyTapDingsAgain) {
  Sort_By_Color* game = start();
  advance(1.0);
  Sprite* yellow = shownOf(game, 1);
  Vec2 stood = yellow->getPosition();
  // Over the red box: not taken.
  grab(on(yellow), boxTarget(game, 2));
  EXPECT_EQ(game->dragState, 1);
  EXPECT_EQ(game->boxes[1].boxFillCount, 0);
  clearLog();
  releaseWindow(boxTarget(game, 2));
  frame();
  EXPECT_EQ(events("effect"), std::vector<std::string>{"negative_ding_1.mp3"});
  EXPECT_TRUE(yellow->isVisible());
  EXPECT_EQ(yellow->getPosition(), stood);
  EXPECT_FALSE(game->dragCopy->isVisible());
  EXPECT_EQ(game->dragState, -1);
  EXPECT_EQ(game->dragCopy->getName(), "1");

  clearLog();
  tapWindow(Vec2(568, 320));
  EXPECT_EQ(events("effect"), std::vector<std::string>{"negative_ding_1.mp3"});
  EXPECT_TRUE(yellow->isVisible());
}

TEST_F(Sort_By_ColorTest, ThreeQuickDropsEndTheRoundOnce) {
  Sort_By_Color* game = start();
  advance(1.0);
  size_t drawsLeft = eng().platform().scriptedLeft(engine::Platform::Source::Arc4);
  for (int colour = 1; colour <= 3; ++colour) drag(on(shownOf(game, colour)), boxTarget(game, colour));
  advance(1.0);
  // Round 2's loading ran once: trio B's three draws (two of them repeats drawn again).
  EXPECT_EQ(drawsLeft - eng().platform().scriptedLeft(engine::Platform::Source::Arc4), 5u);
  EXPECT_EQ(game->homeButton->getTag(), 1);
  EXPECT_EQ(game->boxes[0].boxBack->getTag(), 3);
  EXPECT_EQ(game->boxes[2].boxContents[0]->getOpacity(), 255);
}

TEST_F(Sort_By_ColorTest, ACancelledTouchIsAMissAndASecondFingerIsIgnored) {
  Sort_By_Color* game = start();
  advance(1.0);
  Sprite* yellow = shownOf(game, 1);
  Sprite* red = shownOf(game, 2);
  Vec2 redAt = on(red);
  grab(on(yellow), Vec2(568, 320));
  clearLog();
  grab(redAt, boxTarget(game, 2), 1);
  releaseWindow(boxTarget(game, 2), 1);
  frame();
  EXPECT_TRUE(events("effect").empty());
  EXPECT_TRUE(red->isVisible());
  EXPECT_EQ(game->dragCopy->getName(), "1");
  EXPECT_EQ(game->dragCopy->getPosition(), Vec2(568, 320));

  cancelWindow(Vec2(568, 320));
  EXPECT_EQ(events("effect"), std::vector<std::string>{"negative_ding_1.mp3"});
  EXPECT_TRUE(yellow->isVisible());
  EXPECT_EQ(game->dragState, -1);
  // Nothing is stranded: the whole game still plays through.
  playColours(game);
  EXPECT_EQ(count(events("effect"), "done.mp3"), 1u);
}

TEST_F(Sort_By_ColorTest, TheHomeButtonPlaysNoSoundAndStopsAnsweringAtTheGameEnd) {
  Sort_By_Color* game = start();
  Vec2 home = game->homeButton->getPosition();
  advance(1.0);
  clearLog();
  tapWindow(home);
  EXPECT_EQ(events("effects"), std::vector<std::string>{"stop"});
  EXPECT_TRUE(events("effect").empty());

  playColours(game);
  clearLog();
  tapWindow(home);
  EXPECT_TRUE(events("effects").empty());
  backKey();
  EXPECT_EQ(events("effects"), std::vector<std::string>{"stop"});
}

}  // namespace
