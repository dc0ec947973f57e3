/*
 * Runs the parachute game on a simulated engine and checks its set-up, layout and ways out. A test
 * opens the game with scripted random draws, moves the clock by hand, sends touches and keys, then
 * reads node properties and the event log. Touch stays locked while the parachutes fall, so a test
 * that drags or taps must wait for the landing first. The log keeps growing, so it is cleared just
 * before an action whose events are compared as a whole list. The layout tests restart the engine
 * with another window size before they open the game.
 */
#include "tests/sorting/ParashootTest.h"

#include <cmath>

using engine::Size;
using engine::Vec2;

namespace {

TEST_F(ParashootTest, TheSetupBuildsTheFieldAndStartsTheFirstRound) {
  Parashoot* g = start();
  ASSERT_NE(g, nullptr);
  // The touch listener and the back key, both on the layer; touch locked until the landing.
  EXPECT_EQ(eng().events().listenerCount(g), 2u);
  EXPECT_FALSE(touchOn());
  // The start scripts five draws, so none left means the set-up took them all: a type for each of
  // the four slots, then the arrangement.
  EXPECT_EQ(eng().platform().scriptedLeft(engine::Platform::Source::Arc4), 0u);

  EXPECT_EQ(g->background->getFile(), "ParashootBg.png");
  EXPECT_EQ(g->background->getPosition(), Vec2(568, 320));
  EXPECT_EQ(g->bigObject->getPosition(), Vec2(568, 210));
  EXPECT_EQ(g->bigObject->getLocalZOrder(), 10);
  EXPECT_EQ(g->bigObject->getFile(), "Prsht_Big_obj_1.png");
  EXPECT_EQ(g->bigObject->getTag(), 1);
  EXPECT_TRUE(g->bigObject->isVisible());

  for (int slot = 0; slot < Parashoot::kSlots; ++slot) {
    engine::Sprite* p = g->chutes[slot].parachute;
    SCOPED_TRACE(slot);
    EXPECT_EQ(p->getFile(), "New_perachut.png");
    EXPECT_EQ(p->getAnchorPoint(), Vec2(0.5f, 1));
    EXPECT_EQ(p->getLocalZOrder(), 1);
    EXPECT_EQ(g->chutes[slot].silhouette->getParent(), p);
    EXPECT_EQ(g->chutes[slot].silhouette->getPosition(), Vec2(110, 83));
    EXPECT_EQ(g->chutes[slot].silhouette->getLocalZOrder(), 2);
    EXPECT_EQ(g->chutes[slot].silhouette->getFile(), "Prsht_shape_" + std::to_string(slot + 1) + ".png");
    EXPECT_EQ(g->chutes[slot].revealedObject->getLocalZOrder(), 3);
    EXPECT_EQ(g->chutes[slot].revealedObject->getFile(), "Prsht_obj_" + std::to_string(slot + 1) + ".png");
    EXPECT_FALSE(g->chutes[slot].revealedObject->isVisible());
    // The scripted types are 1 to 4 in slot order, which is why the file numbers and the type can
    // be worked out as slot + 1.
    EXPECT_EQ(g->chutes[slot].parachuteType, slot + 1);
  }

  const Vec2 cloudStarts[4] = {{852, 615}, {184, 497}, {568, 537}, {852, 401}};
  for (int cloud = 0; cloud < Parashoot::kClouds; ++cloud) {
    EXPECT_EQ(g->clouds[cloud]->getFile(), "Prsht_cloud_" + std::to_string(cloud + 1) + ".png");
    EXPECT_EQ(g->clouds[cloud]->getPosition(), cloudStarts[cloud]);
    EXPECT_EQ(g->cloudFirstRun[cloud], 0);
  }

  EXPECT_EQ(g->clockPanel->getPosition(), Vec2(1050, 125));
  EXPECT_EQ(g->clockLabel->getParent(), g->clockPanel);
  EXPECT_EQ(g->clockLabel->getPosition(), Vec2(93, 31));
  EXPECT_EQ(g->clockLabel->getString(), "02:00");
  EXPECT_EQ(g->clockLabel->getFontFile(), "ARLRDBD_0.TTF");
  EXPECT_EQ(g->clockLabel->getFontSize(), 30);
  EXPECT_EQ(g->scoreLabel->getString(), "00/05");
  EXPECT_EQ(g->scoreLabel->getFontSize(), 35);
  EXPECT_EQ(g->scoreLabel->getPosition(), Vec2(65, 31));
  EXPECT_EQ(g->scorePanel->getPosition(), Vec2(70, 125));
  EXPECT_EQ(g->scoreLabel->getParent(), g->scorePanel);
  EXPECT_EQ(g->scoreLabel->getFontFile(), "ARLRDBD_0.TTF");
  for (engine::Label* label : {g->clockLabel, g->scoreLabel}) {
    EXPECT_EQ(label->getTextColor(), engine::Color4B(255, 255, 255, 255));
    EXPECT_EQ(label->getHorizontalAlignment(), engine::TextHAlignment::CENTER);
  }
  EXPECT_EQ(g->clockPanel->getFile(), "Timer.png");
  EXPECT_EQ(g->scorePanel->getFile(), "Target.png");
  EXPECT_EQ(g->dragProxy->getFile(), "Dummy.png");
  // The same two minutes as the "02:00" on the clock label.
  EXPECT_EQ(g->timeLeft, 120);
  EXPECT_TRUE(g->isScheduled("TimerCall"));

  EXPECT_EQ(g->dragProxy->getPosition(), Vec2(555, 349));
  EXPECT_EQ(g->dragProxy->getOpacity(), 0);
  EXPECT_EQ(g->dragProxy->getLocalZOrder(), 200);
  EXPECT_EQ(g->homeButton->getPosition(), Vec2(60, 580));
  EXPECT_EQ(g->homeButton->getLocalZOrder(), 1000);
  // These three are in design units. Column 1 lands at y 613, so its fall starts at 613 + 750 =
  // 1363; the two lifts apply on tablets.
  EXPECT_EQ(g->fallHeight, 750);
  EXPECT_EQ(g->cloudLift, 212);
  EXPECT_EQ(g->landingLift, 100);
  expectEveryPicture();
  // No music of its own.
  EXPECT_TRUE(events("music").empty());
}

TEST_F(ParashootTest, TheBigObjectPopsInAndTheCloudsDrift) {
  Parashoot* g = start();
  EXPECT_EQ(g->bigObject->getScale(), 0.0f);
  advance(0.5);
  // The pop overshoots to about 1.2 at half a second and is back at 1 by 0.75 s.
  EXPECT_NEAR(g->bigObject->getScale(), 1.2f, 0.03f);
  advance(0.25);
  EXPECT_FLOAT_EQ(g->bigObject->getScale(), 1.0f);

  // Cloud 2's first leg: from 184 to -130 in 4 s, back to 1266 at once, then 20 s passes.
  engine::Sprite* cloud2 = g->clouds[1];
  advance(3.15);  // 3.9 s
  // The leg covers 314 units in 4 s, or 78.5 a second, so after 3.9 s the cloud is near 184 - 306
  // = -122, just short of the jump.
  EXPECT_GT(cloud2->getPositionX(), -130);
  EXPECT_LT(cloud2->getPositionX(), -110);
  advance(0.2);  // 4.1 s
  // A pass covers 1396 units in 20 s, about 70 a second. The 0.1 s since the jump takes some 7
  // units off 1266, hence the tolerance of 15.
  EXPECT_NEAR(cloud2->getPositionX(), 1266, 15);
  EXPECT_EQ(cloud2->getPositionY(), 497);
  advance(10);  // half-way through the first pass
  EXPECT_NEAR(cloud2->getPositionX(), 568, 15);
  advance(10);  // the pass has ended and the next one begun
  EXPECT_NEAR(cloud2->getPositionX(), 1266, 15);
  // A count above one would mean that passes pile up on the cloud and move it together.
  EXPECT_EQ(cloud2->getNumberOfRunningActions(), 1u);
}

struct WindowCase {
  Size window;
  bool tablet;
};

TEST_F(ParashootTest, TabletsAreKnownByEitherSide) {
  // The answer does not follow the aspect ratio: 1280 x 768 (1.67) and 2048 x 1536 (1.33) count as
  // tablets, while 1280 x 800 (1.6) between them does not.
  const WindowCase cases[] = {
      {{1136, 640}, false}, {{1920, 1080}, false}, {{2960, 1440}, false}, {{2048, 1536}, true},
      {{1536, 2048}, true}, {{1024, 600}, true},   {{1280, 768}, true},   {{1280, 800}, false},
  };
  for (const WindowCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.window);
    restartEngine(c.window);
    EXPECT_EQ(start()->isTablet(), c.tablet);
  }
}

TEST_F(ParashootTest, TheFieldStaysCentredOnAWideWindow) {
  restartEngine({2960, 1440});  // designScale (2.606, 2.25): the field keeps margins of 202
  Parashoot* g = start();
  const float m = 2.25f, margin = (2960.f / 1136 - m) * 568;
  EXPECT_NEAR(margin, 202, 0.1);
  // The margin plus the scaled design x: 202 + 190 * 2.25 = 629.5.
  EXPECT_NEAR(g->centredPosition(190, 613).x, 629.5f, 0.1);
  EXPECT_NEAR(g->centredPosition(1136, 0).x, 2960 - margin, 0.1);
  EXPECT_EQ(g->bigObject->getPosition(), g->centredPosition(568, 210));
  EXPECT_NEAR(g->bigObject->getPositionX(), 1480, 0.1);
  EXPECT_NEAR(g->clouds[2]->getPositionX(), 1480, 0.1);
  EXPECT_EQ(g->clouds[0]->getPosition(), g->centredPosition(852, 615));
  EXPECT_FLOAT_EQ(g->bigObject->getScaleX(), 0);  // pops in to m
  // The other nodes stand by designScale.
  EXPECT_EQ(g->clockPanel->getPosition(), Vec2(1050 * 2960.f / 1136, 125 * 2.25f));
  EXPECT_EQ(g->homeButton->getPosition(), Vec2(60 * 2960.f / 1136, 580 * 2.25f));
  EXPECT_EQ(g->dragProxy->getPosition(), Vec2(555 * 2960.f / 1136, 349 * 2.25f));
  EXPECT_EQ(g->background->getScaleX(), 2960.f / 1136);
  EXPECT_EQ(g->background->getScaleY(), m);
  // Their positions use both factors of designScale, but their size uses the smaller one for both
  // axes, so the pictures are not stretched as the background is.
  std::vector<engine::Node*> scaledByM{g->clockPanel, g->scorePanel, g->dragProxy, g->homeButton};
  for (const auto& chute : g->chutes) scaledByM.push_back(chute.parachute);
  scaledByM.insert(scaledByM.end(), std::begin(g->clouds), std::end(g->clouds));
  for (engine::Node* node : scaledByM) EXPECT_EQ(node->getScale(), m);
  // The silhouette is a child of the parachute and inherits m from it; a scale of its own would
  // apply the factor twice.
  EXPECT_EQ(g->chutes[0].silhouette->getScale(), 1);

  waitForLanding();
  EXPECT_FLOAT_EQ(g->bigObject->getScale(), m);
  Vec2 column1 = g->chutes[0].parachute->getPosition();  // arrangement 1: slot 0 in column 1
  EXPECT_NEAR(column1.x, 629.5f, 0.1);
  EXPECT_NEAR(column1.y, 613 * m, 0.1);
}

TEST_F(ParashootTest, TheFieldKeepsToTheBottomOfATallWindow) {
  restartEngine({1136, 1280});  // designScale (1, 2): minScale is the x factor
  Parashoot* g = start();
  // The x factor equals minScale here, so the side margin is zero and the field keeps its design
  // coordinates, while the panels below go up with the y factor: 125 * 2 = 250.
  EXPECT_EQ(g->centredPosition(568, 210), Vec2(568, 210));
  EXPECT_EQ(g->bigObject->getPosition(), Vec2(568, 210));
  EXPECT_EQ(g->clouds[3]->getPosition(), Vec2(852, 401));
  EXPECT_EQ(g->clockPanel->getPosition(), Vec2(1050, 250));
  EXPECT_EQ(g->scorePanel->getPosition(), Vec2(70, 250));
  EXPECT_EQ(g->background->getScaleY(), 2.0f);
  waitForLanding();
  EXPECT_EQ(g->chutes[3].parachute->getPosition(), Vec2(955, 633));
}

TEST_F(ParashootTest, ATabletRaisesTheCloudsAndTheLandingsButNotTheStarts) {
  restartEngine({2048, 1536});
  Parashoot* g = start();
  const float m = 2048.f / 1136;
  ASSERT_FLOAT_EQ(g->minScale, m);
  // The usual heights plus the cloud lift of 212, for example 615 + 212 = 827.
  const float raisedClouds[4] = {827, 709, 749, 613};
  for (int cloud = 0; cloud < 4; ++cloud)
    EXPECT_FLOAT_EQ(g->clouds[cloud]->getPositionY(), raisedClouds[cloud] * m);
  EXPECT_EQ(g->columnStart(1), g->centredPosition(190, 1363));
  // The landing is raised by 100, from 613 to 713, while the start stays at 613 + 750 = 1363, so a
  // tablet's fall is 650 instead of 750.
  EXPECT_EQ(g->columnLanding(1), g->centredPosition(190, 713));
  EXPECT_EQ(g->chutes[0].parachute->getPosition(), g->columnStart(1));
  waitForLanding();
  EXPECT_NEAR(g->chutes[0].parachute->getPositionY(), 713 * m, 0.01);
  EXPECT_NEAR(g->chutes[2].parachute->getPositionY(), 695 * m, 0.01);
}

TEST_F(ParashootTest, ANarrowTabletWindowCountsToo) {
  restartEngine({1024, 600});
  Parashoot* g = start();
  // The x factor, 0.901, is below the y factor, 600 / 640 = 0.9375, so it is the one used as
  // minScale.
  const float m = 1024.f / 1136;
  EXPECT_FLOAT_EQ(g->clouds[0]->getPositionY(), 827 * m);
  waitForLanding();
  EXPECT_NEAR(g->chutes[0].parachute->getPositionY(), 713 * m, 0.01);
}

TEST_F(ParashootTest, TheBackKeyLeavesInEveryPhaseOfARound) {
  Parashoot* g = start();
  advance(1);  // falling: touch is locked
  ASSERT_FALSE(touchOn());
  clearLog();
  backKey();
  // The log has two similar names: "effects" records the stop of the sounds, "effect" the playing
  // of a single one.
  EXPECT_EQ(events("effects"), std::vector<std::string>{"stop"});

  // Released, not pressed; and only code 6.
  clearLog();
  pressKey(engine::kKeyBack);
  frame();
  EXPECT_TRUE(events("effects").empty());
  releaseKey(engine::kKeyBack);
  frame();
  EXPECT_EQ(events("effects").size(), 1u);
  clearLog();
  pressKey(4);
  frame();
  releaseKey(4);
  frame();
  EXPECT_TRUE(events("effects").empty());

  // While the child drags.
  waitForLanding();
  // The press must come after the landing, since a locked touch would start no drag and the key
  // would be tested in the wrong phase.
  pressWindow(g->bigObject->getPosition());
  frame();
  ASSERT_EQ(g->isDragging, 1);
  clearLog();
  backKey();
  EXPECT_EQ(events("effects"), std::vector<std::string>{"stop"});
}

TEST_F(ParashootTest, TheHomeButtonLeavesOnlyWhileTouchIsOn) {
  Parashoot* g = start();
  advance(1);
  clearLog();
  tap({60, 580});
  // The button lies under this tap, so the silence comes from the touch lock. The same tap answers
  // after the landing.
  EXPECT_TRUE(events("effect").empty());

  waitForLanding();
  clearLog();
  tap({60, 580});
  EXPECT_EQ(events("effects"), std::vector<std::string>{"stop"});
  EXPECT_EQ(events("effect"), std::vector<std::string>{"next.mp3"});
  EXPECT_EQ(g->isDragging, 0);
}

}  // namespace
