/*
 * Plays the parachute sorting game through scripted input and a simulated clock: grabbing and
 * dropping the object, misses, praise sounds, the countdown, and both popups with their buttons. A
 * test usually starts a game with known draws, waits for the landing because touch is locked until
 * then, drives presses, moves and releases, and reads the result from the game's fields and the
 * event log. The log accumulates, so it is cleared before an action whose sounds are compared as a
 * whole list. Cases that restart the engine fetch the game pointer again from start().
 */
#include <map>

#include "app/LevelScreen.h"
#include "frame/Globals.h"
#include "frame/NativeCallback.h"
#include "frame/SceneManager.h"
#include "tests/sorting/ParashootTest.h"

using engine::Vec2;

namespace {

// The object's resting place in design units. It equals the window position only where the window
// is not scaled; the wide-window tests compute their own home and parking place.
const Vec2 kHome(568, 210);
// Where the drag proxy is parked after a release, far enough out that it meets no parachute until
// the next move brings it back.
const Vec2 kOffScreen(2000, 2000);

TEST_F(ParashootTest, AGrabBouncesTheObjectAndItFollowsTheFinger) {
  Parashoot* g = start();
  waitForLanding();
  // A move without a grab moves nothing.
  pressWindow({800, 300});
  frame();
  moveWindow({700, 400});
  frame();
  releaseWindow({700, 400});
  frame();
  EXPECT_EQ(g->bigObject->getPosition(), kHome);
  // The proxy's first place differs from both kHome and kOffScreen. It stands here until the first
  // drag or release, which AReleaseWithoutAMoveIsJudgedWhereTheProxyStands depends on.
  EXPECT_EQ(g->dragProxy->getPosition(), Vec2(555, 349));

  clearLog();
  // The grab is 40 units off centre in both directions, yet the later move to (400, 420) must put
  // the object's centre exactly there: the grab offset is not kept.
  pressWindow(kHome + Vec2(40, 40));
  frame();
  EXPECT_EQ(g->isDragging, 1);
  EXPECT_EQ(events("effects"), std::vector<std::string>{"stop"});
  EXPECT_EQ(events("effect"), std::vector<std::string>{"PlayButton.mp3"});
  advance(0.1);
  // The bounce shrinks to 0.95 in 0.1 s and is back at 1 after another 0.1 s. The tolerance allows
  // for the frame on which the step ends.
  EXPECT_NEAR(g->bigObject->getScale(), 0.95f, 0.01f);
  moveWindow({400, 420});
  frame();
  EXPECT_EQ(g->bigObject->getPosition(), Vec2(400, 420));
  EXPECT_EQ(g->dragProxy->getPosition(), Vec2(400, 420));
  advance(0.1);
  EXPECT_FLOAT_EQ(g->bigObject->getScale(), 1.0f);
}

TEST_F(ParashootTest, ADeliveryRevealsTheObjectAndBringsTheNextOne) {
  // With both settings at 0 the delivery plays Awesome.wav, so the exact sound list below does not
  // depend on earlier praise.
  settings().setInt("randomSound", 0);
  settings().setInt("randomSound1", 0);
  Parashoot* g = start();
  waitForLanding();
  clearLog();
  dragTo(canopy(0));

  EXPECT_EQ(events("effect"), (std::vector<std::string>{"PlayButton.mp3", "Awesome.wav"}));
  // Slot 0 hangs in column 1, which lands at (190, 613). The burst appears 250 lower, hence y =
  // 363.
  EXPECT_EQ(events("particle"),
            std::vector<std::string>{"abcItemTouched_ShapeScreen.plist at (190, 363) z 500"});
  ASSERT_NE(g->partical, nullptr);
  // The burst belongs to the layer and not to the parachute, so it does not move along when the
  // parachutes fly away.
  EXPECT_EQ(g->partical->getParent(), g);
  EXPECT_EQ(g->chutes[0].parachuteType, Parashoot::kDelivered);
  EXPECT_TRUE(g->chutes[0].revealedObject->isVisible());
  EXPECT_FALSE(g->chutes[1].revealedObject->isVisible());
  // Hiding, shrinking to 0 and returning home all happen on the release itself. The next object
  // can then pop in at the same place without being seen travelling there.
  EXPECT_FALSE(g->bigObject->isVisible());
  EXPECT_EQ(g->bigObject->getScale(), 0.0f);
  EXPECT_EQ(g->bigObject->getPosition(), kHome);
  EXPECT_EQ(g->dragProxy->getPosition(), kOffScreen);
  EXPECT_EQ(g->isDragging, 0);
  // Touch stays locked from the delivery until the next object has fully popped in, so nothing can
  // be grabbed during the pause or the growth.
  EXPECT_FALSE(touchOn());

  advance(0.6);
  EXPECT_FALSE(g->bigObject->isVisible());
  advance(0.1);  // the 0.65 s pause is over
  EXPECT_TRUE(g->bigObject->isVisible());
  EXPECT_EQ(g->bigObject->getFile(), "Prsht_Big_obj_2.png");
  EXPECT_EQ(g->bigObject->getTag(), 2);
  EXPECT_FALSE(touchOn());
  advance(0.6);  // 1.3 s
  EXPECT_FALSE(touchOn());
  advance(0.1);  // 1.4 s: popped in
  EXPECT_TRUE(touchOn());
  EXPECT_FLOAT_EQ(g->bigObject->getScale(), 1.0f);

  // The burst stays in the scene.
  advance(5);
  EXPECT_EQ(
      findAll([](engine::Node* n) { return dynamic_cast<engine::ParticleSystem*>(n) != nullptr; }).size(),
      1u);
}

// One release that must be refused, together with how far the round has got before it.
struct MissCase {
  const char* name;
  int deliveredFirst;  // slots delivered before the release
  Vec2 at;             // where the object is let go; a negative x means over that slot's canopy
};

TEST_F(ParashootTest, AMissSendsTheObjectHomeAndCostsNothing) {
  const MissCase cases[] = {
      {"over no parachute", 0, {568, 300}},
      {"over the wrong parachute", 0, {-2, 0}},
      {"over a parachute delivered this round", 1, {-1, 0}},
      // Between columns 1 and 2 the proxy meets slots 0 and 1: slot 0 decides, though slot 1
      // would take the object.
      {"over two parachutes, the earlier one delivered", 1, {318, 513}},
  };
  for (const MissCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a new engine and game, so deliveries and parked proxies from one case cannot
    // decide the next.
    restartEngine(window);
    Parashoot* g = start();
    deliverInOrder(c.deliveredFirst);
    int types[4];
    // The types are recorded instead of assumed to be 1 to 4, because a case with an earlier
    // delivery already holds kDelivered in slot 0 and that must survive the miss too.
    for (int slot = 0; slot < 4; ++slot) types[slot] = g->chutes[slot].parachuteType;
    int tag = g->bigObject->getTag();
    clearLog();
    // A negative x encodes a slot as -(slot + 1), which keeps slot 0 distinguishable from a real x
    // of 0. For example, -2 becomes 2 - 1 = 1, the canopy of slot 1.
    dragTo(c.at.x < 0 ? canopy(static_cast<int>(-c.at.x) - 1) : c.at);

    // Only the grab sound is logged. A praise clip here would mean the release had been taken as a
    // delivery.
    EXPECT_EQ(events("effect"), std::vector<std::string>{"PlayButton.mp3"});
    EXPECT_TRUE(events("particle").empty());
    EXPECT_EQ(g->isDragging, 0);
    EXPECT_EQ(g->bigObject->getPosition(), kHome);
    EXPECT_TRUE(g->bigObject->isVisible());
    EXPECT_EQ(g->bigObject->getTag(), tag);
    EXPECT_EQ(g->dragProxy->getPosition(), kOffScreen);
    for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(g->chutes[slot].parachuteType, types[slot]) << slot;
    // Unlike a delivery, a miss does not lock touch, which is why the grab that follows can
    // succeed on the very next frame.
    EXPECT_TRUE(touchOn());
    // The child may grab again at once.
    pressWindow(kHome);
    frame();
    EXPECT_EQ(g->isDragging, 1);
  }
}

// On a wide window the bounces, the burst and the popup scale by minScale; the burst's drop
// of 250 and the proxy's park are layer units and design units times designScale.
TEST_F(ParashootTest, OnAWideWindowTheDragAndThePopupScaleByMinScale) {
  restartEngine({2960, 1440});
  // The window is 1440 / 640 = 2.25 times the design height but about 2.61 times its width. The
  // two factors differ, so using the wrong one shows up in the checks below.
  const float m = 2.25f, sx = 2960.f / 1136;
  Parashoot* g = start();  // arrangement 1: slot 0 in column 1
  const Vec2 home = g->centredPosition(568, 210);
  // The parking place stretches by each axis's own factor, to about (5211, 4500), whereas home
  // goes through centredPosition.
  const Vec2 offScreen(2000 * sx, 2000 * m);
  waitForLanding();

  // A miss on a scaled window.
  dragTo({1480, 700});
  EXPECT_EQ(g->bigObject->getPosition(), home);
  EXPECT_EQ(g->dragProxy->getPosition(), offScreen);

  pressWindow(home);
  frame();
  advance(0.1);
  EXPECT_NEAR(g->bigObject->getScale(), 0.95f * m, 0.02f);
  Vec2 canopy0 = canopy(0);
  moveWindow(canopy0);
  frame();
  EXPECT_EQ(g->dragProxy->getPosition(), canopy0);
  advance(0.1);
  EXPECT_FLOAT_EQ(g->bigObject->getScale(), m);
  releaseWindow(canopy0);
  frame();
  ASSERT_EQ(g->chutes[0].parachuteType, Parashoot::kDelivered);
  ASSERT_NE(g->partical, nullptr);
  // The 250 is subtracted unscaled. Multiplying it by m would put the burst 562.5 below the
  // parachute instead.
  EXPECT_EQ(g->partical->getPosition(), g->chutes[0].parachute->getPosition() - Vec2(0, 250));
  EXPECT_FLOAT_EQ(g->partical->getScale(), m);
  EXPECT_EQ(g->partical->getLocalZOrder(), 500);
  EXPECT_EQ(g->bigObject->getPosition(), home);
  EXPECT_EQ(g->dragProxy->getPosition(), offScreen);

  // The next object pops in to 1.2 m and settles at m.
  advance(0.65 + 0.5);
  // The peak is 1.2 * 2.25 = 2.7, reached 0.5 s after the 0.65 s pause. The tolerance covers a
  // frame on either side of the turning point.
  EXPECT_NEAR(g->bigObject->getScale(), 1.2f * m, 0.06f);
  advance(0.25);
  EXPECT_FLOAT_EQ(g->bigObject->getScale(), m);

  // No further object is delivered, so this wait runs until the clock is out and the time-out
  // popup opens.
  ASSERT_TRUE(frameUntil([&] { return g->popupBoard != nullptr; }));
  EXPECT_EQ(g->popupDimmer->getPosition(), Vec2(1480, 720));
  EXPECT_FLOAT_EQ(g->popupDimmer->getScaleX(), sx);
  EXPECT_FLOAT_EQ(g->popupDimmer->getScaleY(), m);
  // The board is placed with each axis's own factor, at about (1480, 843.75), but its size below
  // follows m alone, so it is not distorted.
  EXPECT_EQ(g->popupBoard->getPosition(), Vec2(568 * sx, 375 * m));
  advance(0.5);
  EXPECT_FLOAT_EQ(g->popupBoard->getScale(), 1.3f * m);
  advance(0.25);
  EXPECT_FLOAT_EQ(g->popupBoard->getScale(), 1.1f * m);
  // Inside the board, its own units.
  EXPECT_EQ(g->popupTitle->getPosition(), Vec2(255, 72));
  // The board's own scale already enlarges its children. Scaling them by m as well would count the
  // factor twice.
  EXPECT_FLOAT_EQ(g->popupCircle->getScale(), 0.7f);
}

TEST_F(ParashootTest, OnAWideWindowTheLevelCompleteBoardGrowsToMinScale) {
  restartEngine({2960, 1440});
  const float m = 2.25f;
  Parashoot* g = start(levelDraws());
  for (int round = 1; round <= 5; ++round) playRound();
  ASSERT_EQ(g->roundCount, 5);
  ASSERT_TRUE(frameUntil([&] { return g->popupBoard != nullptr; }));
  EXPECT_EQ(g->popupTitle->getFile(), "level_complete.png");
  EXPECT_EQ(g->popupBoard->getPosition(), Vec2(568 * 2960.f / 1136, 375 * m));
  advance(0.5);
  // This board grows to 1.1 * 2.25 = 2.475 in a single step, without the time-out board's
  // overshoot to 1.3.
  EXPECT_FLOAT_EQ(g->popupBoard->getScale(), 1.1f * m);
}

TEST_F(ParashootTest, AReleaseWithoutAMoveIsJudgedWhereTheProxyStands) {
  // Tall parachutes: column 2's reaches down over the proxy's first place, (555, 349).
  addImage("New_perachut.png", 220, 300);
  // The first four draws are the slots' types and the fifth is the arrangement.
  Parashoot* g = start({1, 2, 3, 4, 4});  // arrangement 4: slot 0 in column 2
  waitForLanding();
  // Confirms the overlap the test rests on. Without it the tap below would be an ordinary miss and
  // prove nothing about the proxy's first place.
  ASSERT_TRUE(g->chutes[0].parachute->getBoundingBox().intersectsRect(g->dragProxy->getBoundingBox()));
  tapWindow(kHome);
  EXPECT_EQ(g->chutes[0].parachuteType, Parashoot::kDelivered);

  // From then on the proxy waits off the screen and a release there meets nothing.
  waitForNextObject();
  ASSERT_EQ(g->dragProxy->getPosition(), kOffScreen);
  tapWindow(kHome);
  // The object waiting now is of type 2 and slot 1 would accept it, so the unchanged type shows
  // that the parked proxy, not the object's position, is what gets judged.
  EXPECT_EQ(g->chutes[1].parachuteType, 2);
  EXPECT_EQ(g->isDragging, 0);
  EXPECT_TRUE(touchOn());
}

TEST_F(ParashootTest, AReleaseOnAFallingParachuteIsJudgedWhereItIsNow) {
  Parashoot* g = start({1, 2, 3, 4, 3});  // arrangement 3: slot 0 in column 3, landing at 3.4 s
  // Touch unlocks when column 4 lands at 0.1 + 3 = 3.1 s, so 3.15 s falls between that and column
  // 3's landing. Column 3 has then fallen for 2.75 of its 3 s and stands near y = 657.5, still
  // 62.5 above its landing at 595.
  advance(3.15);
  ASSERT_TRUE(touchOn());
  // Just under the canopy as it will stand, but below it as it stands now: a miss.
  dragTo(g->columnLanding(3) - Vec2(0, 205), 0);
  EXPECT_EQ(g->chutes[0].parachuteType, 1);
  EXPECT_EQ(g->bigObject->getPosition(), kHome);
  // On the canopy as it sinks: delivered.
  dragTo(canopy(0), 0);
  // Proves the parachute was still in the air when it took the object. Had it landed already, the
  // test could not tell its current place from its final one.
  EXPECT_NE(g->chutes[0].parachute->getPosition(), g->columnLanding(3));
  EXPECT_EQ(g->chutes[0].parachuteType, Parashoot::kDelivered);
}

struct PraiseCase {
  // The settings before the delivery. A randomSound of 1 plays the fixed clip and leaves
  // randomSound1 alone; 0 plays the clip that randomSound1 selects and advances it.
  int randomSound, randomSound1;
  const char* plays;
  // The settings expected afterwards. randomSound flips each time, so indexed clips alternate with
  // the fixed one.
  int nextRandomSound, nextRandomSound1;
};

TEST_F(ParashootTest, EachDeliveryPlaysTheNextPraise) {
  // Index 4 goes back to 0, so counting from 0 cycles through the first five clips only. Indices 5
  // to 7 still play when the setting already holds them, and 7 then returns to 0.
  const PraiseCase cases[] = {
      {1, 3, "fix_success.mp3", 0, 3},
      {0, 0, "Awesome.wav", 1, 1},
      {0, 1, "Perfect.wav", 1, 2},
      {0, 2, "Weldone.wav", 1, 3},
      {0, 3, "Wow.wav", 1, 4},
      {0, 4, "Youdidagreatjob.wav", 1, 0},
      {0, 5, "TandrelSound_7.mp3", 1, 6},
      {0, 6, "perfect-04.mp3", 1, 7},
      {0, 7, "TandrelSound_3.mp3", 1, 0},
      // An index out of range would silence praise for good: it is read as 0.
      {0, 8, "Awesome.wav", 1, 1},
      {0, -3, "Awesome.wav", 1, 1},
  };
  for (const PraiseCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.randomSound << " " << c.randomSound1);
    restartEngine(window);
    settings().setInt("randomSound", c.randomSound);
    settings().setInt("randomSound1", c.randomSound1);
    start();
    waitForLanding();
    clearLog();
    dragTo(canopy(0));
    EXPECT_EQ(events("effect"), (std::vector<std::string>{"PlayButton.mp3", c.plays}));
    EXPECT_EQ(settings().getInt("randomSound"), c.nextRandomSound);
    EXPECT_EQ(settings().getInt("randomSound1"), c.nextRandomSound1);
  }
}

TEST_F(ParashootTest, TheClockCountsDownInTwoFormats) {
  Parashoot* g = start();
  // Keys are ticks elapsed, and the pairs straddle the points where the text changes shape: 50
  // ticks leave 70 s, shown as 01:10, and 51 leave 69 s, shown as 01:09 with a padded zero. The
  // map iterates in key order, so each wait only moves the clock forward.
  const std::map<int, std::string> shown = {{1, "01:59"},  {50, "01:10"},  {51, "01:09"},  {60, "01:00"},
                                            {61, "00:59"}, {110, "00:10"}, {111, "00:09"}, {120, "00:00"}};
  for (const auto& [ticks, text] : shown) {
    ASSERT_TRUE(frameUntil([&] { return g->timeLeft == 120 - ticks; })) << ticks;
    EXPECT_EQ(g->clockLabel->getString(), text) << ticks;
    EXPECT_EQ(g->clockMinutes * 60 + g->clockSeconds, g->timeLeft);
  }
  // The first tick came one second in.
  EXPECT_NEAR(now(), 120, 0.05);
  // The time-out popup opens on the frame after the tick that shows 00:00.
  EXPECT_EQ(g->popupBoard, nullptr);
  // The tick that reaches zero also ends the timer, so the count cannot go below 0 while the popup
  // is up.
  EXPECT_FALSE(g->isScheduled("TimerCall"));
  frame();
  ASSERT_NE(g->popupBoard, nullptr);
  advance(3);
  EXPECT_EQ(g->timeLeft, 0);
  EXPECT_EQ(g->clockLabel->getString(), "00:00");
}

TEST_F(ParashootTest, TheTimeOutPopupPausesOnlyTheLayersListeners) {
  Parashoot* g = start();
  // The clock ends while the child drags.
  ASSERT_TRUE(frameUntil([&] { return g->timeLeft == 1; }));
  ASSERT_TRUE(touchOn());
  pressWindow(kHome);
  frame();
  moveWindow({300, 300});
  frame();
  // Drops the grab sound, so that the later check for an empty list covers only what opening the
  // popup plays.
  clearLog();
  ASSERT_TRUE(frameUntil([&] { return g->popupBoard != nullptr; }));

  // Built when it opens.
  EXPECT_EQ(g->popupDimmer->getFile(), "BG_CompleteQuestion.png");
  EXPECT_EQ(g->popupDimmer->getLocalZOrder(), 550);
  // Opacity 0 here and board scale 0 below are the starting values of the opening animation, so
  // these checks must come on the very frame the popup opens.
  EXPECT_EQ(g->popupDimmer->getOpacity(), 0);
  EXPECT_EQ(g->popupDimmer->getPosition(), Vec2(568, 320));
  EXPECT_EQ(g->popupBoard->getLocalZOrder(), 551);
  EXPECT_EQ(g->popupBoard->getPosition(), Vec2(568, 375));
  EXPECT_EQ(g->popupBoard->getScale(), 0.0f);
  EXPECT_EQ(g->popupCircle->getParent(), g->popupBoard);
  EXPECT_EQ(g->popupCircle->getLocalZOrder(), -1);
  EXPECT_FLOAT_EQ(g->popupCircle->getScale(), 0.7f);
  EXPECT_EQ(g->popupTitle->getFile(), "time_out.png");
  EXPECT_EQ(g->popupTitle->getPosition(), Vec2(255, 72));
  EXPECT_EQ(g->popupClock->getFile(), "Level_timer.png");
  EXPECT_EQ(g->popupClock->getPosition(), Vec2(251, 208));
  EXPECT_EQ(g->popupMenu->getParent(), g->popupBoard);
  EXPECT_EQ(findSprite("homeBtn.png", g->popupMenu)->getPosition(), Vec2(190, -25));
  EXPECT_EQ(findSprite("refreshBtn.png", g->popupMenu)->getPosition(), Vec2(310, -25));
  EXPECT_EQ(findSprite("nextBtn.png", g->popupMenu), nullptr);
  EXPECT_EQ(g->popupBoard->getFile(), "Level_Alert_Task.png");
  EXPECT_EQ(g->popupCircle->getFile(), "PopupCircle.png");
  expectEveryPicture();
  EXPECT_TRUE(events("effect").empty());

  // A paused listener and the touch lock are separate gates. Unlocking touch, as the fade does a
  // moment later, does not let the layer react while its listener is paused.
  EXPECT_TRUE(g->touchListener->isPaused());
  advance(0.5);
  EXPECT_FLOAT_EQ(g->popupBoard->getScale(), 1.3f);
  EXPECT_EQ(g->popupDimmer->getOpacity(), 255);
  EXPECT_TRUE(touchOn());  // unlocked by the fade, but still paused
  advance(0.25);
  EXPECT_FLOAT_EQ(g->popupBoard->getScale(), 1.1f);
  advance(1.1);  // 1.85 s: the title has pulsed back
  EXPECT_FLOAT_EQ(g->popupTitle->getScale(), 1.0f);
  // Together with the next check this shows the circle is turning and is still within its first
  // full turn at 1.85 s.
  EXPECT_LT(g->popupCircle->getRotation(), 360);
  EXPECT_GT(g->popupCircle->getRotation(), 100);
  advance(0.7);  // 2.55 s: the clock has grown and shrunk and rings
  EXPECT_FLOAT_EQ(g->popupClock->getScale(), 1.0f);
  EXPECT_LT(g->popupClock->getRotation(), 0);
  advance(9.5);  // 12.05 s: eighteen swings and back to upright
  EXPECT_EQ(g->popupClock->getRotation(), 0);

  // Behind the popup the drag stays where it was, and neither touch nor back key acts.
  releaseWindow({300, 300});
  frame();
  // The paused layer never saw the release, so the drag is still open and the object stays under
  // the last move instead of going home.
  EXPECT_EQ(g->isDragging, 1);
  EXPECT_EQ(g->bigObject->getPosition(), Vec2(300, 300));
  tap({60, 580});
  backKey();
  // The way back begins by stopping the effects, as the Home button shows below, so an empty list
  // proves that it did not start.
  EXPECT_TRUE(events("effects").empty());
  EXPECT_TRUE(events("effect").empty());

  // Home takes the way back and wakes the layer again while the Java side answers.
  tapItem(findSprite("homeBtn.png", g->popupMenu));
  EXPECT_EQ(events("effects"), std::vector<std::string>{"stop"});
  EXPECT_EQ(events("effect"), std::vector<std::string>{"next.mp3"});
  EXPECT_FALSE(g->touchListener->isPaused());
  // Clears Home's own stop, so the one found next can only come from the back key.
  clearLog();
  backKey();
  EXPECT_EQ(events("effects"), std::vector<std::string>{"stop"});
}

TEST_F(ParashootTest, ALevelPlayedToTheEndOpensTheLevelCompletePopup) {
  Parashoot* g = start(levelDraws());
  for (int round = 1; round < 5; ++round) playRound();
  // The last round is delivered without playRound so that the log can be cleared before the popup
  // opens and its sounds are captured from the start.
  deliverInOrder(4);
  clearLog();
  ASSERT_TRUE(frameUntil([&] { return g->popupBoard != nullptr; }));
  EXPECT_EQ(g->scoreLabel->getString(), "05/05");
  EXPECT_EQ(g->popupTitle->getFile(), "level_complete.png");
  EXPECT_EQ(g->popupTitle->getPosition(), Vec2(255, 100));
  EXPECT_EQ(g->popupClock, nullptr);
  const Vec2 places[3] = {{166, 179}, {258, 230}, {350, 172}};
  const float angles[3] = {-38, 0, 39};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(g->blankStars[i]->getPosition(), places[i]);
    EXPECT_EQ(g->blankStars[i]->getRotation(), angles[i]);
    EXPECT_EQ(g->blankStars[i]->getLocalZOrder(), 1);
    // The filled stars lie exactly over the blank ones, one order higher and at scale 0, so a star
    // that is not earned leaves its blank one showing.
    EXPECT_EQ(g->levelStars[i]->getPosition(), places[i]);
    EXPECT_EQ(g->levelStars[i]->getRotation(), angles[i]);
    EXPECT_EQ(g->levelStars[i]->getLocalZOrder(), 2);
    EXPECT_EQ(g->levelStars[i]->getScale(), 0.0f);
    EXPECT_EQ(g->blankStars[i]->getFile(), "blank_star.png");
    EXPECT_EQ(g->levelStars[i]->getFile(), "Level_star.png");
  }
  expectEveryPicture();
  EXPECT_EQ(findSprite("homeBtn.png", g->popupMenu)->getPosition(), Vec2(150, -35));
  EXPECT_EQ(findSprite("refreshBtn.png", g->popupMenu)->getPosition(), Vec2(250, -15));
  EXPECT_EQ(findSprite("nextBtn.png", g->popupMenu)->getPosition(), Vec2(350, -35));
  EXPECT_TRUE(g->touchListener->isPaused());

  advance(0.4);
  EXPECT_EQ(events("effect"), std::vector<std::string>{"cheer_star.mp3"});
  advance(0.3);
  EXPECT_EQ(events("effect"), (std::vector<std::string>{"cheer_star.mp3", "Level_Finish.mp3"}));
  // The board already has its final size at 0.7 s; the time-out board would still be settling from
  // 1.3 at that point.
  EXPECT_FLOAT_EQ(g->popupBoard->getScale(), 1.1f);  // one step in 0.5 s
  advance(0.6);
  EXPECT_EQ(events("effect"),
            (std::vector<std::string>{"cheer_star.mp3", "Level_Finish.mp3", "Level_Finish.mp3"}));
  // Two stars of three.
  EXPECT_FLOAT_EQ(g->levelStars[0]->getScale(), 1.0f);
  EXPECT_FLOAT_EQ(g->levelStars[1]->getScale(), 1.0f);
  EXPECT_EQ(g->levelStars[2]->getScale(), 0.0f);

  clearLog();
  tapItem(findSprite("nextBtn.png", g->popupMenu));
  EXPECT_EQ(events("effects"), std::vector<std::string>{"stop"});
  EXPECT_EQ(events("effect"), std::vector<std::string>{"next.mp3"});
  EXPECT_FALSE(g->touchListener->isPaused());
}

TEST_F(ParashootTest, TheClockEndingInTheLastFlyAwayStacksBothPopups) {
  Parashoot* g = start(levelDraws());
  for (int round = 1; round < 5; ++round) playRound();
  deliverInOrder(3);
  // The last fly-away ends nearly 4 s after the final delivery. With 2 s left on the clock, the
  // time-out popup therefore opens first and the finished round opens the second popup over it.
  ASSERT_TRUE(frameUntil([&] { return g->timeLeft == 2; }));
  dragTo(canopy(3));
  ASSERT_TRUE(frameUntil([&] { return g->popupBoard != nullptr; }));
  // The second popup overwrites popupBoard and the other popup fields, so the first board must be
  // remembered here to find its Restart button later.
  engine::Sprite* timeOutBoard = g->popupBoard;
  EXPECT_EQ(g->popupTitle->getFile(), "time_out.png");
  ASSERT_TRUE(frameUntil([&] { return g->popupBoard != timeOutBoard; }));
  EXPECT_EQ(g->popupTitle->getFile(), "level_complete.png");
  EXPECT_EQ(g->roundCount, 5);
  advance(1);

  // The level-complete Home, then the time-out Restart beneath it.
  clearLog();
  tapItem(findSprite("homeBtn.png", g->popupMenu));
  EXPECT_EQ(events("effect"), std::vector<std::string>{"next.mp3"});
  clearLog();
  tapItem(findSprite("refreshBtn.png", timeOutBoard));
  EXPECT_EQ(events("effect"), std::vector<std::string>{"10 - tools selcet.mp3"});
  EXPECT_NE(game(), g);
  ASSERT_NE(game(), nullptr);
  EXPECT_EQ(game()->roundCount, 0);
}

TEST_F(ParashootTest, RestartReplacesTheGameAndTheWayBackEndsOnTheChooser) {
  LevelScreen_Status = 1;
  Next_Index_XMas = 2;
  runScene(LevelScreen::create());
  // A game draws its types and arrangement as it is set up, so the draws must be scripted before
  // the scene is opened. The same holds before each Restart below.
  scriptArc4(plainRound());
  SceneManager::OnParashoot();
  frame();
  ASSERT_NE(game(), nullptr);
  EXPECT_EQ(eng().director().getStackDepth(), 2u);

  long nodesInAGame = 0;
  for (int restart = 1; restart <= 3; ++restart) {
    SCOPED_TRACE(restart);
    Parashoot* old = game();
    ASSERT_TRUE(frameUntil([&] { return old->timeLeft == 0; }));
    // Gives the popup time to open, one frame after the clock ends, and to grow from scale 0 until
    // its button can be tapped.
    advance(1);
    clearLog();
    scriptArc4(plainRound());
    tapItem(findSprite("refreshBtn.png", old->popupMenu));
    EXPECT_EQ(events("effects"), std::vector<std::string>{"stop"});
    EXPECT_EQ(events("effect"), std::vector<std::string>{"10 - tools selcet.mp3"});
    EXPECT_EQ(events("scene"), std::vector<std::string>{"replace Parashoot [LevelScreen, Parashoot]"});
    Parashoot* fresh = game();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, old);
    // Restart replaces the top scene. If it pushed one instead, the depth would be 3 here and the
    // way back would land on an old game.
    EXPECT_EQ(eng().director().getStackDepth(), 2u);
    EXPECT_EQ(fresh->timeLeft, 120);
    EXPECT_EQ(fresh->chutes[0].typeHistory, std::vector<int>{1});
    frame();
    // The count after the first restart is the baseline, and the second and third must match it. A
    // game that left nodes behind when replaced would raise it each time.
    if (restart == 1) nodesInAGame = engine::Engine::liveNodes();
    EXPECT_EQ(engine::Engine::liveNodes(), nodesInAGame);
  }

  // The Java side's answer to GoBack pops back to the chooser.
  runMyCppFunction();
  frame();
  // A single pop is enough after three restarts, because only one game was ever on the stack above
  // the chooser.
  EXPECT_EQ(eng().director().getStackDepth(), 1u);
  EXPECT_EQ(eng().director().describeStack(), "LevelScreen");
}

}  // namespace
