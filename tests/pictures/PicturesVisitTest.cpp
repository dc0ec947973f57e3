#include "app/LevelScreen.h"
#include "frame/NativeCallback.h"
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
    drag(windowPoint(game->spot(k).trayPiece), windowPoint(game->spot(k).pictureTarget));
  }
  advance(4.0);
  EXPECT_EQ(game->usedObjects.size(), 12u);
  EXPECT_EQ(game->usedLayouts, (std::vector<int>{1, 2}));
  advance(1.0);
  drag(windowPoint(game->spot(4).trayPiece), windowPoint(game->spot(4).pictureTarget));
  EXPECT_FALSE(game->spot(4).trayPiece->isVisible());

  tapNode(game->homeButton);
  javaAnswers();
  EXPECT_EQ(stack(), "LevelScreen");
  EXPECT_EQ(runningLayer<LevelScreen>(), chooser);
}

}  // namespace
