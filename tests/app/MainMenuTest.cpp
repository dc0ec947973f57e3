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

TEST_F(MainMenuTest, TheFourShinesBlinkInAfterTheirFirstDelays) {
  struct Shine {
    Vec2 at;
    double firstDelay, growTime;
  };
  const Shine shines[] = {
      {{225, 410}, 0, 0.6}, {{285, 605}, 0.15, 0.5}, {{845, 430}, 0.25, 0.67}, {{1085, 445}, 0.3, 0.57}};
  MainMenu* menu = runTitle();
  advance(1.3);
  std::vector<engine::Sprite*> found = findSprites("Main_Screen_Shine.png", menu);
  ASSERT_EQ(found.size(), 5u);
  // The first is the star burst's; the four of the idle loops follow.
  std::vector<engine::Sprite*> sprites(found.begin() + 1, found.end());
  std::vector<double> shrunk(4, -1), grown(4, -1);
  double start = now();
  while (now() < start + 1.2) {
    frame();
    for (size_t i = 0; i < 4; ++i) {
      // The shrink takes less than a frame, so a frame ends on the grow's first bit.
      if (shrunk[i] < 0 && sprites[i]->getScale() < 0.1f) shrunk[i] = now() - start;
      if (shrunk[i] >= 0 && grown[i] < 0 && sprites[i]->getScale() == 1.5f) grown[i] = now() - start;
    }
  }
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(testing::Message() << "shine " << i + 1);
    EXPECT_EQ(sprites[i]->getPosition(), design(shines[i].at.x, shines[i].at.y));
    EXPECT_NEAR(shrunk[i], shines[i].firstDelay + 0.01, 0.02);
    EXPECT_NEAR(grown[i], shines[i].firstDelay + 0.01 + shines[i].growTime, 0.02);
  }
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

TEST_F(MainMenuTest, AnUnreadablePlayPictureGetsTheFallbackBoxNotTheWholeTitle) {
  // A header of 8192 x 8192 and no pixels: laid out at its word, the button takes every tap.
  addFixture("Main_Screen_play_btn.png", "picture-header-only-8192.png");
  runRoot(MainMenu::create());
  MainMenu* menu = title();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(count(events("log"), "W engine unreadable image Main_Screen_play_btn.png"), 1u);
  advance(2.0);
  clearLog();
  tap({900, 400});
  ASSERT_EQ(stack(), "MainMenu");
  EXPECT_TRUE(events("effect").empty());
  tapNode(menu->playButton);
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

TEST_F(MainMenuTest, EachBurstPlacesItsFiveSpritesAndGrowsEachAfterItsDelay) {
  struct Star {
    const char* file;
    Vec2 at;
    int opacity;
    double delay;
  };
  const Star bursts[3][5] = {
      {{"Main_Screen_Shine.png", {75, 90}, 200, 0},
       {"Star_2.png", {40, 280}, 200, 0},
       {"Star_2.png", {230, 450}, 200, 0.3},
       {"Star_2.png", {515, 377}, 200, 0.2},
       {"Star_2.png", {200, 585}, 200, 0.5}},
      {{"Star_2.png", {575, 515}, 200, 0.2},
       {"Star_2.png", {740, 375}, 200, 0.8},
       {"Star_2.png", {935, 536}, 200, 0.4},
       {"Star_2.png", {935, 404}, 200, 0.7},
       {"Star_2.png", {1150, 60}, 200, 0.5}},
      {{"Star_2.png", {200, 285}, 255, 0.3},
       {"Star_2.png", {830, 335}, 255, 0.7},
       {"Star_2.png", {363, 570}, 255, 0.2},
       {"Star_2.png", {1070, 305}, 255, 0.5},
       {"Star_2.png", {1085, 85}, 255, 0.3}},
  };
  MainMenu* menu = runTitle();
  // Two rounds of the chain: the first member follows the third.
  for (int burst = 0; burst < 6; ++burst) {
    SCOPED_TRACE(testing::Message() << "burst " << burst + 1);
    double startsAt = burst + 1.0;
    advance(startsAt - now());
    const auto& children = menu->getChildren();
    ASSERT_GE(children.size(), 5u);
    std::vector<engine::Sprite*> sprites;
    for (size_t i = children.size() - 5; i < children.size(); ++i) {
      sprites.push_back(dynamic_cast<engine::Sprite*>(children[i].get()));
      ASSERT_NE(sprites.back(), nullptr);
    }
    std::vector<double> grows(5, -1);
    while (now() < startsAt + 0.9) {
      for (size_t i = 0; i < 5; ++i) {
        if (grows[i] < 0 && sprites[i]->getScale() > 0) grows[i] = now() - startsAt;
      }
      frame();
    }
    for (size_t i = 0; i < 5; ++i) {
      const Star& star = bursts[burst % 3][i];
      SCOPED_TRACE(testing::Message() << "sprite " << i + 1);
      EXPECT_EQ(sprites[i]->getFile(), star.file);
      EXPECT_EQ(sprites[i]->getPosition(), design(star.at.x, star.at.y));
      EXPECT_EQ(sprites[i]->getOpacity(), star.opacity);
      EXPECT_EQ(sprites[i]->getLocalZOrder(), 0);
      // The first frame that shows it growing comes within a frame of its delay.
      EXPECT_NEAR(grows[i], star.delay, 0.02);
    }
  }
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
