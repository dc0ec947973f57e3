#include "app/LevelScreen.h"
#include "frame/NativeCallback.h"
#include "pictures/Cnt_ChooseBunch.h"
#include "pictures/JointPicture.h"
#include "tests/pictures/PuzzleTest.h"

namespace {

class PicturesVisitTest : public PuzzleTest {
 protected:
  // The activity chooser at the root, on the page of an icon, with that icon's picture.
  LevelScreen* chooserOn(int icon) {
    addImage("Level_Screen_Tablet.png", 900, 600);
    addImage("Level_Screen_icon_" + std::to_string(icon) + ".png", 150, 150);
    LevelScreen_Status = (icon - 1) / 6 + 1;
    Next_Index_XMas = 2;
    LevelScreen* chooser = LevelScreen::create();
    runScene(chooser);
    return chooser;
  }
  // The Java side's answer to the way back, and the frame that applies it.
  void javaAnswers() {
    runMyCppFunction();
    frame();
  }
};

TEST_F(PicturesVisitTest, CompleteThePictureOpensFromIcon10PlaysASetIntoTheNextAndLeavesByTheWayBack) {
  LevelScreen* chooser = chooserOn(10);
  // Pictures 1 to 6 on layout 1, then 7 to 12 on layout 2.
  scriptArc4({0, 1, 2, 3, 4, 5, 1, 6, 7, 8, 9, 10, 11, 2});
  tapNode(chooser->gameIcons[9]);
  ASSERT_EQ(stack(), "LevelScreen, JointPicture");
  auto* game = runningLayer<JointPicture>();
  ASSERT_NE(game, nullptr);
  advance(1.0);
  for (int k = 1; k <= JointPicture::kSpots; ++k) {
    drag(windowPointOf(game->spot(k).trayPiece), windowPointOf(game->spot(k).pictureTarget));
  }
  advance(4.0);
  EXPECT_EQ(game->usedObjects.size(), 12u);
  EXPECT_EQ(game->usedLayouts, (std::vector<int>{1, 2}));
  advance(1.0);
  drag(windowPointOf(game->spot(4).trayPiece), windowPointOf(game->spot(4).pictureTarget));
  EXPECT_FALSE(game->spot(4).trayPiece->isVisible());

  tapNode(game->homeButton);
  javaAnswers();
  EXPECT_EQ(stack(), "LevelScreen");
  EXPECT_EQ(runningLayer<LevelScreen>(), chooser);
}

TEST_F(PicturesVisitTest, TheJigsawOfEachSizePopsBackToThePuzzleChooserExactlyAsItWasLeft) {
  LevelScreen* chooser = chooserOn(14);
  tapNode(chooser->gameIcons[13]);
  ASSERT_EQ(stack(), "LevelScreen, Cnt_ChooseBunch");
  auto* puzzles = runningLayer<Cnt_ChooseBunch>();
  ASSERT_NE(puzzles, nullptr);
  advance(1.1);

  struct Case {
    int pieces;
    int button;    // 1-based
    float scroll;  // how far the list is dragged first
    bool byHome;   // else the back key
  };
  for (Case c : {Case{4, 3, -300, true}, Case{6, 7, -1500, false}}) {
    SCOPED_TRACE(c.pieces);
    if (!puzzles->sizeBoard->isVisible()) tapNode(puzzles->listToggle);
    advance(0.5);
    tapNode(c.pieces == 4 ? puzzles->sizeIcon4 : puzzles->sizeIcon6);
    // The first-time slide, then a drag of the child's own, held still before the lift.
    advance(2.0);
    engine::ScrollView* list = c.pieces == 4 ? puzzles->levelList4 : puzzles->levelList6;
    dragList(list, c.scroll);
    float scrolled = list->getInnerContainerPosition().x;
    ASSERT_NEAR(scrolled, c.scroll, 1);
    size_t voices = count(events("effect"), "puzzles.mp3");

    tapNode((c.pieces == 4 ? puzzles->levelButtons4 : puzzles->levelButtons6)[c.button - 1]);
    ASSERT_EQ(stack(), "LevelScreen, Cnt_ChooseBunch, Puzzle_4_6_Screen");
    auto* jigsaw = runningLayer<Puzzle_4_6_Screen>();
    ASSERT_NE(jigsaw, nullptr);
    for (int picture = 0; picture < 2; ++picture) {
      advance(2.0);
      solveJigsaw(jigsaw);
      advance(3.2);
    }
    EXPECT_EQ(Level_Index, c.button + 2);
    if (c.byHome) {
      tapNode(jigsaw->homeButton);
    } else {
      backKey();
    }
    EXPECT_EQ(stack(), "LevelScreen, Cnt_ChooseBunch");
    EXPECT_EQ(runningLayer<Cnt_ChooseBunch>(), puzzles);
    EXPECT_TRUE(list->isVisible());
    EXPECT_FALSE(puzzles->sizeBoard->isVisible());
    EXPECT_EQ(list->getInnerContainerPosition().x, scrolled);
    advance(1.0);
    EXPECT_EQ(count(events("effect"), "puzzles.mp3"), voices);
    EXPECT_TRUE(puzzles->touchListener->isEnabled());
  }

  // The chooser leaves by the way back; the next visit opens once more on the size board, and
  // the one after on the list last chosen, at the page of the picture last played.
  tapNode(puzzles->homeButton);
  javaAnswers();
  EXPECT_EQ(stack(), "LevelScreen");
  for (bool onBoard : {true, false}) {
    tapNode(chooser->gameIcons[13]);
    puzzles = runningLayer<Cnt_ChooseBunch>();
    ASSERT_NE(puzzles, nullptr);
    EXPECT_EQ(puzzles->sizeBoard->isVisible(), onBoard);
    EXPECT_EQ(puzzles->levelList6->isVisible(), !onBoard);
    if (!onBoard) {
      EXPECT_EQ(puzzles->levelList6->getInnerContainerPosition().x, -4900);
    }
    backKey();
    javaAnswers();
  }
}

}  // namespace
