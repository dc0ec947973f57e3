#include "tests/app/AppTest.h"

using engine::Vec2;

namespace {

class MainMenuTest : public AppTest {
 protected:
  // The title on a window of (1.5, 2) design scale, so placement by designScale shows.
  MainMenu* runTitle() {
    window = {1704, 1280};
    restartEngine(window);
    addAppImages();
    runRoot(MainMenu::create());
    return title();
  }
  static Vec2 design(float x, float y) { return {x * 1.5f, y * 2.0f}; }
};

TEST_F(MainMenuTest, TheIntroDropsSlidesAndPopsIn) {
  MainMenu* menu = runTitle();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->background->getScaleX(), 1.5f);
  EXPECT_EQ(menu->background->getScaleY(), 2.0f);
  EXPECT_EQ(menu->title->getPosition(), design(568, 1500));
  EXPECT_EQ(menu->table->getPosition(), design(568, -360));
  EXPECT_EQ(menu->playButton->getScale(), 0.0f);
  EXPECT_EQ(menu->moreGamesButton->getScale(), 0.0f);
  EXPECT_EQ(menu->pen->getAnchorPoint(), Vec2(0.9f, 0.1f));
  EXPECT_EQ(menu->fan->getParent(), menu->cornerPicture);
  EXPECT_EQ(menu->fan->getPosition(), Vec2(25, 305));

  advance(0.8);
  EXPECT_EQ(menu->playButton->getScale(), 0.0f);
  EXPECT_EQ(menu->pen->getPosition(), design(-295, 45));

  advance(0.3);  // 1.1 s: the drop is over
  EXPECT_EQ(menu->title->getPosition(), design(568, 450));
  EXPECT_EQ(menu->table->getPosition(), design(568, 0));
  EXPECT_GT(menu->playButton->getScale(), 0.0f);

  advance(0.3);  // 1.4 s: the slides are over and the idle loops run
  EXPECT_EQ(menu->pen->getPosition(), design(295, 45));
  // Balloon and corner picture have begun their idle bobbing up and down.
  EXPECT_EQ(menu->balloon->getPositionX(), design(95, 250).x);
  EXPECT_NEAR(menu->balloon->getPositionY(), design(95, 250).y, 2.0f);
  EXPECT_EQ(menu->cornerPicture->getPositionX(), design(1080, -160).x);
  EXPECT_NEAR(menu->cornerPicture->getPositionY(), design(1080, -160).y, 3.0f);
  EXPECT_GT(menu->fan->getNumberOfRunningActions(), 0u);

  advance(0.4);  // 1.8 s: the buttons are up
  EXPECT_FLOAT_EQ(menu->moreGamesButton->getScale(), 1.5f);
  EXPECT_EQ(menu->moreGamesButton->getPosition(), design(1065, 575));
}

TEST_F(MainMenuTest, TheIdleLoopsStartWithThePen) {
  MainMenu* menu = runTitle();
  advance(1.25);
  EXPECT_EQ(findSprites("Main_Screen_Shine.png", menu).size(), 1u);  // the first star burst's
  EXPECT_EQ(menu->fan->getNumberOfRunningActions(), 0u);
  advance(0.1);
  EXPECT_EQ(findSprites("Main_Screen_Shine.png", menu).size(), 5u);
  advance(8.5);
  // The fan has turned once; the balloon sways around its place.
  EXPECT_NEAR(menu->fan->getRotation(), 360.0f, 5.0f);
  EXPECT_EQ(menu->balloon->getPositionX(), design(95, 0).x);
}

TEST_F(MainMenuTest, PlayOpensAFreshChooserOnPageOne) {
  MainMenu* menu = runTitle();
  Vec2 play = windowPointOf(menu->playButton);
  // While its scale is 0 the button is not there.
  advance(0.5);
  tapWindow(play);
  EXPECT_EQ(stack(), "MainMenu");

  advance(0.5);  // growing: the centre is covered, the edge not yet
  Vec2 edge = play + Vec2(140, 0);
  tapWindow(edge);
  EXPECT_EQ(stack(), "MainMenu");

  LevelScreen_Status = 3;
  Next_Index_XMas = 2;
  eng().audio().playEffect("loop.mp3", true);
  clearLog();
  tapWindow(play);
  EXPECT_EQ(stack(), "LevelScreen");
  EXPECT_EQ(depth(), 1u);
  EXPECT_EQ(events("effects"), std::vector<std::string>{"stop"});
  EXPECT_EQ(events("effect"), std::vector<std::string>{"next.mp3"});
  EXPECT_EQ(events("purge").size(), 1u);
  EXPECT_EQ(events("scene"), std::vector<std::string>{"replace LevelScreen [LevelScreen]"});
  LevelScreen* levels = chooser();
  ASSERT_NE(levels, nullptr);
  EXPECT_EQ(levels->nextPageArrow->getTag(), 1);
  EXPECT_EQ(LevelScreen_Status, 1);
  // The pop-in ran and was used up.
  EXPECT_EQ(Next_Index_XMas, 2);
  EXPECT_LT(levels->gameIcons[0]->getScale(), 1.0f);
}

TEST_F(MainMenuTest, PlayCountsOnceTheGrowingButtonCoversTheTouch) {
  MainMenu* menu = runTitle();
  Vec2 edge = windowPointOf(menu->playButton) + Vec2(140, 0);
  advance(2.0);
  tapWindow(edge);
  EXPECT_EQ(stack(), "LevelScreen");
}

TEST_F(MainMenuTest, MoreAsksTheJavaSideEachTime) {
  MainMenu* menu = runTitle();
  advance(2.0);
  eng().audio().playEffect("loop.mp3", true);
  clearLog();
  tapNode(menu->moreGamesButton);
  tapNode(menu->moreGamesButton);
  EXPECT_EQ(events("effect"), (std::vector<std::string>{"click.mp3", "click.mp3"}));
  EXPECT_TRUE(events("effects").empty());
  EXPECT_EQ(stack(), "MainMenu");
}

TEST_F(MainMenuTest, TheBackKeyEndsTheApp) {
  runTitle();
  pressKey(engine::kKeyBack);
  frame();
  EXPECT_FALSE(eng().director().hasEnded());
  releaseKey(engine::kKeyBack);
  frame();
  EXPECT_TRUE(eng().director().hasEnded());
}

TEST_F(MainMenuTest, StarBurstsComeEverySecondAndGrowThenShrink) {
  MainMenu* menu = runTitle();
  advance(0.98);
  EXPECT_TRUE(findSprites("Star_2.png", menu).empty());
  advance(0.02);
  std::vector<engine::Sprite*> stars = findSprites("Star_2.png", menu);
  ASSERT_EQ(stars.size(), 4u);
  EXPECT_EQ(stars[0]->getPosition(), design(40, 280));
  EXPECT_EQ(stars[0]->getOpacity(), 200);
  EXPECT_LT(stars[0]->getScale(), 0.1f);
  advance(0.72);  // past 1.7 s: the undelayed stars are full size, half turned, shrinking
  EXPECT_NEAR(stars[0]->getScale(), 1.5f, 0.15f);
  EXPECT_FLOAT_EQ(stars[0]->getRotation(), 180.0f);
  EXPECT_EQ(findSprites("Star_2.png", menu).size(), 4u);
  advance(0.35);  // past 2.0 s: the second burst has come
  EXPECT_EQ(findSprites("Star_2.png", menu).size(), 9u);
  advance(1.65);  // 3.7 s: the third burst, at full opacity
  bool opaque = false;
  for (engine::Sprite* s : findSprites("Star_2.png", menu)) opaque |= s->getOpacity() == 255;
  EXPECT_TRUE(opaque);
}

TEST_F(MainMenuTest, AnHourOfStarsLeavesAsManyNodesAsAMinute) {
  MainMenu* menu = runTitle();
  advance(60);
  size_t afterAMinute = nodeCount();
  long liveAfterAMinute = engine::Engine::liveNodes();
  advance(3540);
  // Same phase of the three-second cycle: the same nodes.
  EXPECT_EQ(nodeCount(), afterAMinute);
  EXPECT_EQ(engine::Engine::liveNodes(), liveAfterAMinute);
  EXPECT_LE(findSprites("Star_2.png", menu).size(), 15u);
}

}  // namespace
