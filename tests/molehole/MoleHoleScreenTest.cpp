/*
 * Checks how the whack-an-animal screen looks when it opens and how it behaves in its first
 * seconds, before any animal is hit. The alias gives the suite a name of its own on the shared
 * MoleHoleTest fixture. A test opens the screen as the running scene, then reads its node fields
 * directly, or moves the engine's clock with advance and looks again. The window size and the
 * stored level have to be in place before openGame. Sounds are judged through the event log, which
 * is cleared just before the action under test.
 */
#include "tests/molehole/MoleHoleTest.h"

using engine::Color3B;
using engine::Sprite;
using engine::Vec2;

namespace {

using MoleHoleScreenTest = MoleHoleTest;

TEST_F(MoleHoleScreenTest, TheSetupLaysOutTheBoardPanelsAndPopups) {
  MoleHoleScreen* game = openGame();
  ASSERT_NE(game, nullptr);
  // The window here matches the design size, so the positions below are plain design points: (568,
  // 320) is the centre of 1136 x 640.
  EXPECT_EQ(game->designScale, Vec2(1, 1));

  // On the layer, in drawing order.
  EXPECT_EQ(filesOf(game), (std::vector<std::string>{
                               "Level_Screen_bg.png", "MoleHole_Screen_Tablet.png", "ChatScreen_tab_2.png",
                               "Black_Screen.png", "MoleHoleGame_popup.png", "Black_Screen.png",
                               "MoleHoleScreen_Target_popup.png", "Level_Screennext_button.png"}));
  EXPECT_EQ(game->backdrop->getPosition(), Vec2(568, 320));
  // One step above the result overlay's 500, so the target popup's dimming is drawn over it. The
  // home button's 1000 puts it above both, which is why its picture ends the list above.
  EXPECT_EQ(game->targetOverlay->getLocalZOrder(), 501);
  EXPECT_EQ(game->targetOverlay->getOpacity(), 140);
  EXPECT_EQ(game->resultOverlay->getLocalZOrder(), 500);
  EXPECT_EQ(game->resultOverlay->getOpacity(), 180);
  EXPECT_EQ(game->resultOverlay->getColor(), Color3B::BLACK);
  EXPECT_EQ(game->homeButton->getPosition(), Vec2(60, 580));
  EXPECT_EQ(game->homeButton->getLocalZOrder(), 1000);
  // Anchored at the middle of its lower edge, so y = -30 puts that edge 30 points below the bottom
  // of the window.
  EXPECT_EQ(game->boardFrame->getAnchorPoint(), Vec2(0.5f, 0));
  EXPECT_EQ(game->boardFrame->getPosition(), Vec2(568, -30));
  EXPECT_EQ(game->boardCover->getLocalZOrder(), 500);

  // The target popup is open; the result popup waits hidden.
  EXPECT_TRUE(game->targetOverlay->isVisible());
  EXPECT_TRUE(game->targetPopup->isVisible());
  EXPECT_FALSE(game->resultOverlay->isVisible());
  EXPECT_FALSE(game->resultPopup->isVisible());
  EXPECT_EQ(game->targetCountLabel->getParent(), game->targetPopup);
  EXPECT_EQ(game->targetCountLabel->getPosition(), Vec2(470, 170));
  EXPECT_EQ(game->targetCountLabel->getFontSize(), 95);
  EXPECT_EQ(game->targetCountLabel->getTextColor(), engine::Color4B(200, 100, 50, 255));

  // The lawn: holes, anchors, grass and rims, the panels, then the hammers on top.
  const std::string small = "MoleHole_Screen_Hol_Small_Small.png", big = "MoleHole_Screen_Hol_Small_Big.png";
  const std::string panel = "MoleHole_Screen_Target_Animal_Penal.png", dummy = "Dummy_MoleHole.png";
  const std::string hammer = "MoleHoleGame_hammer.png";
  // Each row's two anchors come before that row's grass strip and rims, so whatever is drawn with
  // an anchor ends up behind them. The hammers come last, in front of everything else on the lawn.
  EXPECT_EQ(filesOf(game->lawnBoard), (std::vector<std::string>{"MoleHole_Screen_Hol_Full_Small.png",
                                                                "MoleHole_Screen_Hol_Full_Small.png",
                                                                dummy,
                                                                dummy,
                                                                "MoleHole_Screen_GreenPartUp.png",
                                                                small,
                                                                small,
                                                                "MoleHole_Screen_Hol_Full_Big.png",
                                                                "MoleHole_Screen_Hol_Full_Big.png",
                                                                panel,
                                                                panel,
                                                                dummy,
                                                                dummy,
                                                                "MoleHole_Screen_GreenPartDown.png",
                                                                big,
                                                                big,
                                                                hammer,
                                                                hammer,
                                                                hammer,
                                                                hammer}));
  // These tables are indexed by hole - 1. Holes 1 and 2 form the upper row at z 0; holes 3 and 4
  // form the lower row at z 3, which is drawn in front.
  const Vec2 anchors[] = {{285, 365}, {585, 365}, {260, 145}, {620, 155}};
  const float anchorScales[] = {0.95f, 0.95f, 0.95f, 0.935f};
  const int anchorZ[] = {0, 0, 3, 3};
  for (int hole = 1; hole <= 4; ++hole) {
    SCOPED_TRACE(testing::Message() << "hole " << hole);
    Sprite* anchor = game->holeAt(hole).holeAnchor;
    EXPECT_EQ(anchor->getPosition(), anchors[hole - 1]);
    EXPECT_EQ(anchor->getScale(), anchorScales[hole - 1]);
    EXPECT_EQ(anchor->getLocalZOrder(), anchorZ[hole - 1]);
    // Opacity 0 keeps the dummy picture from being seen, while the node keeps its position, scale
    // and size.
    EXPECT_EQ(anchor->getOpacity(), 0);
    EXPECT_EQ(anchor->getAnchorPoint(), Vec2(0.5f, 0));
    EXPECT_FALSE(game->holeAt(hole).hammer->isVisible());
    EXPECT_EQ(game->holeAt(hole).hammer->getAnchorPoint(), Vec2(0.95f, 0.05f));
  }
  // holeAt counts from 1, as in the loop above, while this reads the array by its own index.
  EXPECT_EQ(game->holes[3].hammer->getPosition(), Vec2(785, 245));

  // This is the text before the first tick and does not depend on the level: with nothing stored
  // the round lasts 60 s, yet the label starts at 02:00.
  EXPECT_EQ(game->clockLabel->getString(), "02:00");
  EXPECT_EQ(game->clockLabel->getFontFile(), "Arial Bold.ttf");
  EXPECT_EQ(game->clockLabel->getOutlineWidth(), 1);
  EXPECT_EQ(game->hitsLabel->getString(), "0");
  EXPECT_EQ(game->hitsLabel->getLocalZOrder(), 1);
  EXPECT_EQ(game->goalLabel->getPosition(), Vec2(232, 60));

  // The result popup's buttons share one place; restart starts hidden.
  EXPECT_EQ(game->nextButton->getPosition(), game->restartButton->getPosition());
  // Since both buttons sit on one spot, only one of them may be visible at a time.
  EXPECT_TRUE(game->nextButton->isVisible());
  EXPECT_FALSE(game->restartButton->isVisible());
  EXPECT_EQ(game->ribbonLabel->getParent(), game->resultAnimal);
  EXPECT_EQ(game->ribbonLabel->getOutlineColor(), engine::Color4B(225, 126, 0, 255));
  EXPECT_EQ(game->popupHammer->getAnchorPoint(), Vec2(1, 0.1f));
}

TEST_F(MoleHoleScreenTest, BothClocksTurnTheirHandsWhileTheSceneLives) {
  MoleHoleScreen* game = openGame();
  Sprite* bigHand = findSprite("MoleHole_Screen_Clock_KatoBig.png");
  Sprite* redHand = findSprite("MoleHoleGame_red_point.png");
  ASSERT_NE(bigHand, nullptr);
  ASSERT_NE(redHand, nullptr);
  EXPECT_EQ(findSprite("MoleHole_Screen_Clock_KatoSmall.png")->getRotation(), -7);
  EXPECT_EQ(findSprite("MoleHoleGame_black_point.png")->getRotation(), 90);
  // The red hand's clock is hidden in a hidden popup, and it turns all the same.
  advance(2.75);
  EXPECT_FALSE(game->resultPopup->isVisible());
  // At 2.75 s the red hand is half a turn round while the big hand still reads 0; by 4.25 s the
  // big hand is half a turn round too. The tolerance of 5 degrees leaves room for a frame that
  // does not land exactly on the half turn.
  EXPECT_NEAR(redHand->getRotation(), 180, 5);
  EXPECT_EQ(bigHand->getRotation(), 0);
  advance(1.5);
  EXPECT_NEAR(bigHand->getRotation(), 180, 5);
}

TEST_F(MoleHoleScreenTest, OnAWideWindowTheBoardAndButtonsFollowTheDesignScale) {
  // The wide window has to be there before the screen is built. It gives 1704 / 1136 = 1.5 across
  // and 1280 / 640 = 2 up.
  restartEngine({1704, 1280});
  MoleHoleScreen* game = openGame();
  EXPECT_EQ(game->designScale, Vec2(1.5f, 2));
  // Positions follow each axis separately, while sizes take the smaller scale so that pictures
  // keep their proportions: the board's (568, -30) becomes (568 * 1.5, -30 * 2) = (852, -60) at
  // scale 1.5.
  EXPECT_EQ(game->minScale, 1.5f);
  EXPECT_EQ(game->boardFrame->getPosition(), Vec2(852, -60));
  EXPECT_EQ(game->boardFrame->getScale(), 1.5f);
  EXPECT_EQ(game->homeButton->getPosition(), Vec2(90, 1160));
  EXPECT_EQ(game->homeButton->getScale(), 1.5f);
  // The backdrop is the exception: it is stretched by each axis's own factor and gives up its
  // proportions.
  EXPECT_EQ(game->backdrop->getScaleX(), 1.5f);
  EXPECT_EQ(game->backdrop->getScaleY(), 2);
  EXPECT_EQ(game->targetPopup->getPosition(), Vec2(852, 640));
  EXPECT_EQ(game->targetPopup->getScale(), 1.5f);
  EXPECT_EQ(game->resultPopup->getScale(), 1.5f);
}

TEST_F(MoleHoleScreenTest, TheStoredLevelSetsTheGoalAndTheTime) {
  // The stored flag separates a missing setting from a stored 0; both must give 8 hits in 60 s.
  // Values outside 0 to 5, here 6, -1 and 99, fall back to that same pair and not to the nearest
  // level.
  struct Case {
    bool stored;
    int level, hits, seconds;
    const char* firstTick;
  };
  // A level this game never writes is read as level 0.
  const Case cases[] = {{false, 0, 8, 60, "01:00"},  {true, 0, 8, 60, "01:00"},   {true, 1, 10, 90, "01:30"},
                        {true, 2, 12, 120, "02:00"}, {true, 3, 15, 150, "02:30"}, {true, 4, 18, 180, "03:00"},
                        {true, 5, 20, 240, "04:00"}, {true, 6, 8, 60, "01:00"},   {true, -1, 8, 60, "01:00"},
                        {true, 99, 8, 60, "01:00"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stored level " << (c.stored ? std::to_string(c.level) : "none"));
    restartEngine(window);
    // Written after the restart and before openGame, because the goal and the time are already
    // fixed once the screen has opened.
    if (c.stored) settings().setInt("MoleHoleScreen_Level", c.level);
    MoleHoleScreen* game = openGame();
    EXPECT_EQ(game->hitsNeeded, c.hits);
    EXPECT_EQ(game->secondsLeft, c.seconds);
    EXPECT_EQ(game->goalLabel->getString(), "/" + std::to_string(c.hits));
    EXPECT_EQ(game->targetCountLabel->getString(), std::to_string(c.hits));
    // The first tick falls between 2.9 and 3.1 s. It writes the full time, not one second less:
    // level 1 goes from 02:00 to 01:30.
    advance(2.9);
    EXPECT_EQ(game->clockLabel->getString(), "02:00");
    advance(0.2);
    EXPECT_EQ(game->clockLabel->getString(), c.firstTick);
  }
}

TEST_F(MoleHoleScreenTest, TheTargetPopupShowsTheDrawnKindForTwoSecondsWithTouchOff) {
  // kind(3) is the rand value 2, and 2 % 4 + 1 = 3. The target is drawn first, so one scripted
  // value is enough to fix it.
  MoleHoleScreen* game = openGame({kind(3)});
  EXPECT_EQ(game->targetKind, 3);
  EXPECT_EQ(game->targetPicture->getFile(), "Target_Animal_Alert_3.png");
  EXPECT_EQ(game->targetFace->getFile(), "MoleHoleGame_Target_3.png");
  EXPECT_FALSE(game->touchListener->isEnabled());

  // The home button does nothing while the popup shows and the round starts; the back key works.
  clearLog();
  tapNode(game->homeButton);
  advance(1.0);
  EXPECT_TRUE(events("effect").empty());
  EXPECT_TRUE(events("effects").empty());
  // The log held no such event up to here, so the single stop comes from the key.
  backKey();
  EXPECT_EQ(events("effects"), std::vector<std::string>{"stop"});

  // Subtracting now() lands on 1.95 s however much time has passed already; 0.1 s more then
  // crosses the 2 s mark. The popup closes on time even after the back key.
  advance(1.95 - now());
  EXPECT_TRUE(game->targetPopup->isVisible());
  advance(0.1);
  EXPECT_FALSE(game->targetPopup->isVisible());
  EXPECT_FALSE(game->targetOverlay->isVisible());
  clearLog();
  // At 2.05 s the popup is gone, but the start's 0.55 s runs on until 2.55 s, so this tap must
  // stay silent too.
  tapNode(game->homeButton);
  EXPECT_TRUE(events("effect").empty());
}

}  // namespace
