/*
 * Plays whole rounds of the mole game on a simulated engine and checks scoring, the clock, the
 * result popup, the stored level and the ways out. Most tests follow one path: queue or seed the
 * random draws, open the game, move time to an exact moment, tap, then compare the game's fields
 * with the engine's event log. The order matters, since the target is drawn while the game is
 * being created, so scripted draws, stored levels and image sizes must be in place before that.
 * Time only moves forward within a test, and every later moment is counted from the opening, from
 * a hit or from a logged event.
 */
#include <algorithm>
#include <cstdio>

#include "app/LevelScreen.h"
#include "frame/Globals.h"
#include "frame/NativeCallback.h"
#include "tests/molehole/MoleHoleTest.h"

using engine::Rect;
using engine::Sprite;
using engine::Vec2;
using namespace molehole;

namespace {

// Adds ways to read a round from outside: the clock's texts, the time of a logged event, and
// whether the animals have stopped. The helpers change nothing in the game themselves, though
// clockUntilTheEnd lets time run on.
class MoleHoleRoundTest : public MoleHoleTest {
 protected:
  static bool contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
  }
  // Every text the clock shows, tick by tick, until the round ends.
  std::vector<std::string> clockUntilTheEnd(MoleHoleScreen* game) {
    std::vector<std::string> shown;
    // The text already showing is the starting point, so it is not listed; the list begins with
    // the first change. After a time-out the label still says 00:01 until the new round's first
    // tick.
    std::string last = game->clockLabel->getString();
    advanceUntil(
        [&] {
          // The text is stored before the result is looked at. The tick that ends the round also
          // changes the label, so with the two steps swapped the closing 00:01 would be lost.
          // Assigning to last inside the call keeps each text from being listed again on the
          // following frames.
          if (game->clockLabel->getString() != last) shown.push_back(last = game->clockLabel->getString());
          return game->gameResult == 0;
        },
        game->secondsLeft + 5);
    return shown;
  }
  // Minutes and seconds are both padded to two digits: 90 gives 01:30 and 9 gives 00:09.
  static std::string mmss(int seconds) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
  }
  // When the event was last logged.
  double timeOf(const std::string& kind, const std::string& text) const {
    // Stays at -1 if the event was never logged. The loop runs through the whole log, so with
    // several matches the latest one wins.
    double t = -1;
    for (const auto& e : eng().log().events())
      if (e.kind == kind && e.text == text) t = engine::toSeconds(e.time);
    return t;
  }
  // Asks the base sprite of all 16 rigs, four kinds in each of four holes, including the hidden
  // ones. Only the base is asked; a blink or tongue loop on another part does not count.
  static bool allRigsStopped(MoleHoleScreen* game) {
    for (int hole = 1; hole <= 4; ++hole)
      for (int kind = 1; kind <= 4; ++kind)
        if (game->rigBase(hole, kind)->getNumberOfRunningActions() != 0) return false;
    return true;
  }
};

TEST_F(MoleHoleRoundTest, RightHitsCountUpWrongHitsCountDownButNeverBelowZero) {
  // Target the bear; holes 1 to 4 hold bear, panda, blue mole, pink mole.
  MoleHoleScreen* game = openGame({kind(1), kind(1), kind(2), kind(3), kind(4)});
  // The animals can be hit from 0.3 s after the draw, so 0.1 s leaves the whole tap inside the
  // rise, with touch already on.
  advanceTo(kFirstDraw + 0.1);
  ASSERT_TRUE(game->touchListener->isEnabled());
  // Still rising: nothing to hit yet.
  clearLog();
  whack(game, 1);
  EXPECT_EQ(game->hitCount, 0);
  EXPECT_FALSE(game->holes[0].hammer->isVisible());
  EXPECT_EQ(phase(game, 1), MoleHoleScreen::kRising);

  ASSERT_TRUE(playUntilAllUp(game));
  // A tap on the lawn beside the animals counts nothing.
  tapWindow({1100, 300});
  EXPECT_FALSE(contains(events("effect"), "MoleHoleGame_Mouse_OnHead.mp3"));
  EXPECT_EQ(game->hitCount, 0);
  for (const auto& h : game->holes) EXPECT_FALSE(h.hammer->isVisible());

  // A wrong hit at 0 stays at 0, yet the hammer, the circle and the hurt sequence all run.
  whack(game, 2);
  EXPECT_EQ(game->hitCount, 0);
  EXPECT_EQ(game->hitsLabel->getString(), "0");
  EXPECT_TRUE(game->holes[1].hammer->isVisible());
  EXPECT_EQ(phase(game, 2), MoleHoleScreen::kDown);

  whack(game, 1);
  EXPECT_EQ(game->hitCount, 1);
  EXPECT_EQ(game->hitsLabel->getString(), "1");
  // A second tap on the animal just hit does nothing.
  whack(game, 1);
  EXPECT_EQ(game->hitCount, 1);
  // The first hit's sequence is still the only one running on the hammer and on the base; the
  // second tap added nothing to either.
  EXPECT_EQ(game->holes[0].hammer->getNumberOfRunningActions(), 1u);
  EXPECT_EQ(game->rigBase(1, MoleHoleScreen::kBear)->getNumberOfRunningActions(), 1u);

  // The score is 1 here, so these two wrong hits test both sides of the floor: the first takes it
  // from 1 to 0, the second leaves it at 0.
  whack(game, 3);
  EXPECT_EQ(game->hitCount, 0);
  whack(game, 4);
  EXPECT_EQ(game->hitCount, 0);
  EXPECT_EQ(game->hitsLabel->getString(), "0");
  // A wrong hit on a mole leaves its hat on.
  EXPECT_EQ(game->rigPart(3, MoleHoleScreen::kBlueMole, Mole::Hat)->getNumberOfRunningActions(), 0u);

  advance(0.5);
  std::vector<std::string> effects = events("effect");
  // Four hits counted, two of them wrong hits at a score of 0. The repeated tap on hole 1 would
  // make it five if it had been taken as a hit.
  EXPECT_EQ(std::count(effects.begin(), effects.end(), "MoleHoleGame_Mouse_OnHead.mp3"), 4);
  EXPECT_EQ(std::count(effects.begin(), effects.end(), "Frog_Die_3.mp3"), 4);
  EXPECT_TRUE(game->holes[1].hitCircle->isVisible());
}

// With level 0 asking for 8, the score goes 7, then 6 after the wrong hit, then 7 again with the
// eighth right hit, and the round goes on. The ninth right hit brings it to 8 and wins.
TEST_F(MoleHoleRoundTest, TheRoundIsWonByTheScoreNotByTheRightHitsMade) {
  settings().setInt("MoleHoleScreen_Level", 0);
  eng().platform().seed(9);
  MoleHoleScreen* game = openGame();
  int rightHits = 0;
  // Hits the target whenever touch is on, until the score is reached. The stop test comes first in
  // each step, so no hit is made beyond the score asked for. It also returns true when the round
  // has ended (gameResult is -1 only while it runs), which is why the score and the result are
  // checked separately after the calls.
  auto play = [&](int untilScore) {
    return advanceUntil(
        [&] {
          if (game->hitCount == untilScore || game->gameResult != -1) return true;
          if (game->touchListener->isEnabled() && whackTarget(game)) ++rightHits;
          return false;
        },
        60);
  };
  ASSERT_TRUE(play(game->hitsNeeded - 1));
  // One wrong hit a step short of the goal: two more right hits are needed, not one.
  ASSERT_TRUE(advanceUntil([&] {
    // The phase is the tag of the animal's base sprite, while the drawn kind is the tag of the
    // hole's anchor. Both are needed to find an animal that can be hit and is not the target.
    for (int hole = 1; hole <= 4; ++hole)
      if (phase(game, hole) == MoleHoleScreen::kUp &&
          game->holeAt(hole).holeAnchor->getTag() != game->targetKind) {
        whack(game, hole);
        return true;
      }
    return false;
  }));
  EXPECT_EQ(game->hitCount, game->hitsNeeded - 2);
  ASSERT_TRUE(play(game->hitsNeeded - 1));
  EXPECT_EQ(rightHits, game->hitsNeeded);
  EXPECT_EQ(game->gameResult, -1);
  EXPECT_TRUE(game->touchListener->isEnabled());
  ASSERT_TRUE(play(game->hitsNeeded));
  EXPECT_EQ(rightHits, game->hitsNeeded + 1);
  EXPECT_EQ(game->gameResult, 1);
}

TEST_F(MoleHoleRoundTest, ARightHitOnAMoleSendsItsOwnHatFlying) {
  // Target the blue mole; holes hold blue mole, pink mole, bear, blue mole.
  MoleHoleScreen* game = openGame({kind(3), kind(3), kind(4), kind(1), kind(3)});
  ASSERT_TRUE(playUntilAllUp(game));
  Sprite* hat = game->rigPart(1, MoleHoleScreen::kBlueMole, Mole::Hat);
  Sprite* otherHat = game->rigPart(4, MoleHoleScreen::kBlueMole, Mole::Hat);
  Sprite* pinkHat = game->rigPart(2, MoleHoleScreen::kPinkMole, Mole::Hat);
  // A press is handled in the next frame, so the hit's own times count from one frame after now.
  const double hit = now() + 1.0 / 60;
  whack(game, 1);
  whack(game, 2);
  // The right hit took the score to 1 and the wrong one brought it back to 0, so both hits did
  // land.
  EXPECT_EQ(game->hitCount, 0);
  advanceTo(hit + 0.3);
  // The hat waits on the head at first. It has flown 350 to the left and 600 up by 0.65 s, turning
  // a full 360 degrees back from -15, and is hidden at 0.75 s.
  EXPECT_EQ(hat->getPosition(), Vec2(310, 625));
  advanceTo(hit + 0.65);
  EXPECT_EQ(hat->getPosition(), Vec2(-40, 1225));
  EXPECT_NEAR(hat->getRotation(), -15 - 360, 1e-3);
  EXPECT_TRUE(hat->isVisible());
  oneFrameBefore(hit + 0.75);
  EXPECT_TRUE(hat->isVisible());
  advanceTo(hit + 0.75);
  EXPECT_FALSE(hat->isVisible());
  // One is the same kind of hat in a hole that was not hit, the other belongs to a mole that was
  // hit wrongly. Neither may move.
  for (Sprite* other : {otherHat, pinkHat}) {
    EXPECT_TRUE(other->isVisible());
    EXPECT_EQ(other->getPosition(), Vec2(310, 625));
  }
}

TEST_F(MoleHoleRoundTest, OnlyTheBaseBoxIsAnAnimalsHitArea) {
  // The bear's hand sticks out of its silhouette, which is all that can be hit.
  MoleHoleScreen* game = openGame({kind(1), kind(1), kind(2), kind(3), kind(4)});
  ASSERT_TRUE(playUntilAllUp(game));
  Sprite* hand = game->rigPart(1, MoleHoleScreen::kBear, Bear::RightHand);
  Rect base = windowBox(game->rigBase(1, MoleHoleScreen::kBear));
  Vec2 onHand = windowCentre(hand);
  // Without this the tap could land on the silhouette as well, and the check that it counts
  // nothing would mean nothing.
  ASSERT_FALSE(base.containsPoint(onHand));
  tapWindow(onHand);
  EXPECT_EQ(game->hitCount, 0);
  EXPECT_EQ(phase(game, 1), MoleHoleScreen::kUp);
  tapNode(game->rigBase(1, MoleHoleScreen::kBear));
  EXPECT_EQ(game->hitCount, 1);
}

TEST_F(MoleHoleRoundTest, WhereTwoAnimalsOverlapTheLowerHoleIsHitFirst) {
  // Big enough that an upper animal's feet reach behind a lower one's head.
  addImage("bear_Demo.png", 1100, 1100);
  // The sizes must be set before the game opens and builds its sprites from these images.
  addImage("SplashScreen_panda.png", 1500, 1500);
  MoleHoleScreen* game = openGame({kind(1), kind(1), kind(1), kind(2), kind(2)});
  ASSERT_TRUE(playUntilAllUp(game));
  // By now the animals have finished rising, so their boxes hold still. They start down 1.4 s
  // after the draw, which leaves 0.9 s for both pairs.
  advanceTo(kFirstDraw + 0.5);
  const std::pair<int, int> pairs[] = {{1, 3}, {2, 4}};
  for (auto [upper, lower] : pairs) {
    SCOPED_TRACE(testing::Message() << "holes " << upper << " and " << lower);
    Rect a = windowBox(visibleBase(game, upper)), b = windowBox(visibleBase(game, lower));
    // The shared part runs from the larger of the two minimums to the smaller of the two maximums.
    // Spans of 0 to 100 and 60 to 160 share 60 to 100, and the tap goes to 80. Boxes that do not
    // meet give a negative size, which the asserts below catch.
    Rect both(std::max(a.minX(), b.minX()), std::max(a.minY(), b.minY()), 0, 0);
    both.size = {std::min(a.maxX(), b.maxX()) - both.minX(), std::min(a.maxY(), b.maxY()) - both.minY()};
    ASSERT_GT(both.size.width, 0);
    ASSERT_GT(both.size.height, 0);
    tapWindow({both.minX() + both.size.width / 2, both.minY() + both.size.height / 2});
    EXPECT_EQ(phase(game, lower), MoleHoleScreen::kDown);
    // One tap hits one animal: the upper one is under the same point, yet stays up.
    EXPECT_EQ(phase(game, upper), MoleHoleScreen::kUp);
    EXPECT_TRUE(game->holeAt(lower).hammer->isVisible());
    EXPECT_FALSE(game->holeAt(upper).hammer->isVisible());
  }
}

TEST_F(MoleHoleRoundTest, AFullRoundFromTheStartToAWinRaisesTheLevel) {
  // Only the target is scripted, so the animal in the win popup is known; the seed makes the
  // holes' later draws repeatable.
  scriptRand({kind(1)});
  eng().platform().seed(21);
  MoleHoleScreen* game = openGame();
  EXPECT_EQ(game->targetKind, 1);
  advanceTo(2.0);
  EXPECT_FALSE(game->targetPopup->isVisible());
  EXPECT_FALSE(game->touchListener->isEnabled());
  advanceTo(2.25);
  EXPECT_EQ(events("effect"), std::vector<std::string>{"Morvask_StartGame.mp3"});
  oneFrameBefore(kFirstDraw);
  EXPECT_FALSE(game->touchListener->isEnabled());
  advanceTo(kFirstDraw);
  EXPECT_TRUE(game->touchListener->isEnabled());

  ASSERT_TRUE(playToWin(game, 60));
  // The popup's times count from the moment of winning, read from the log so that they do not
  // depend on when playToWin returns.
  const double won = timeOf("effect", "WinGame.mp3");
  EXPECT_EQ(game->hitCount, 8);
  EXPECT_EQ(game->hitsLabel->getString(), "8");
  EXPECT_EQ(game->gameResult, 1);
  EXPECT_FALSE(game->touchListener->isEnabled());
  EXPECT_TRUE(allRigsStopped(game));
  const std::string clock = game->clockLabel->getString();
  std::vector<std::string> bursts = events("particle");
  ASSERT_EQ(bursts.size(), 2u);
  EXPECT_EQ(bursts[0], "explosion_3.plist at (363, 200) z 501");
  EXPECT_EQ(bursts[1], "explosion_3.plist at (773, 440) z 501");
  // The winning bear stays up, frozen, and never shows its hurt pose.
  int winner = 0;
  // A hit sets the phase to down at once, but an animal that went down by itself has the same
  // phase. The drawn kind and the visible hammer tell the winner apart from those.
  for (int hole = 1; hole <= 4; ++hole)
    if (visibleBase(game, hole)->getTag() == MoleHoleScreen::kDown &&
        game->holeAt(hole).holeAnchor->getTag() == 1 && game->holeAt(hole).hammer->isVisible())
      winner = hole;
  ASSERT_NE(winner, 0);
  // Every cycle has stopped: no hole draws again until the next round.
  std::vector<size_t> bags;
  for (const auto& h : game->holes) bags.push_back(h.kindBag.size());

  oneFrameBefore(won + 1.5);
  EXPECT_FALSE(game->resultPopup->isVisible());
  advanceTo(won + 1.5);
  EXPECT_TRUE(game->resultPopup->isVisible());
  // The popup is visible from 1.5 s but starts at scale 0. It grows to 1 by 1.75 s and then
  // settles at 0.9, the state that waitForResultPopup waits for.
  EXPECT_EQ(game->resultPopup->getScale(), 0);
  EXPECT_TRUE(game->touchListener->isEnabled());
  advanceTo(won + 1.75);
  EXPECT_FLOAT_EQ(game->resultPopup->getScale(), 1);
  EXPECT_EQ(events("effect").back(), "Popup_sound.wav");
  ASSERT_TRUE(waitForResultPopup(game));
  EXPECT_FLOAT_EQ(game->resultPopup->getScale(), 0.9f);
  advanceTo(won + 2.0);
  // The bursts are gone half a second after the popup opens, both from the game's pointer and from
  // the node tree.
  EXPECT_EQ(game->partical, nullptr);
  EXPECT_TRUE(
      findAll([](engine::Node* n) { return dynamic_cast<engine::ParticleSystem*>(n) != nullptr; }).empty());

  // The win popup.
  EXPECT_TRUE(game->nextButton->isVisible());
  EXPECT_FALSE(game->restartButton->isVisible());
  EXPECT_EQ(game->resultText->getString(), "YOU WIN");
  EXPECT_EQ(game->resultText->getPosition(), Vec2(349, 470));
  EXPECT_EQ(game->resultTitle->getFile(), "MorvaskScreen_completed_text.png");
  EXPECT_EQ(game->resultAnimal->getFile(), "Alert_Win_Animal_1.png");
  EXPECT_EQ(game->resultAnimal->getPosition(), Vec2(342, 315));
  EXPECT_TRUE(game->scoreRibbon->isShown());
  EXPECT_EQ(game->ribbonLabel->getString(), "8");
  EXPECT_TRUE(game->popupHammer->isVisible());
  EXPECT_FALSE(game->popupClock->isVisible());
  EXPECT_EQ(storedLevel(), 1);
  // The whole list is compared, so a second write of the level would fail here too.
  EXPECT_EQ(events("setting"), std::vector<std::string>{"MoleHoleScreen_Level = 1"});
  EXPECT_EQ(game->clockLabel->getString(), clock);
  EXPECT_TRUE(visibleBase(game, winner)->isVisible());
  EXPECT_EQ(game->rigPart(winner, MoleHoleScreen::kBear, Bear::Mouth)->getFile(), "Bear_part_mouth_1.png");
  EXPECT_EQ(game->rigPart(winner, MoleHoleScreen::kBear, Bear::Head)->getRotation(), 0);
  // A draw always changes the size of a hole's bag, even a full one, which goes from 4 to 1. Equal
  // sizes therefore mean that no hole drew.
  for (int hole = 0; hole < 4; ++hole) EXPECT_EQ(game->holes[hole].kindBag.size(), bags[hole]);

  // Next: the target popup of a round at the new level, with the old animals still on the board.
  clearLog();
  tapNode(game->nextButton);
  EXPECT_EQ(events("effect"), std::vector<std::string>{"add.mp3"});
  EXPECT_FALSE(game->resultPopup->isVisible());
  EXPECT_FALSE(game->resultOverlay->isVisible());
  EXPECT_TRUE(game->targetPopup->isVisible());
  EXPECT_FALSE(game->touchListener->isEnabled());
  EXPECT_EQ(game->hitsLabel->getString(), "0");
  EXPECT_EQ(game->goalLabel->getString(), "/10");
  EXPECT_EQ(game->targetCountLabel->getString(), "10");
  EXPECT_EQ(game->secondsLeft, 90);
  // The target bag carries over from round to round and still holds 1, so the new draw cannot give
  // 1 again.
  EXPECT_NE(game->targetKind, 1);
  EXPECT_TRUE(game->rigBase(winner, MoleHoleScreen::kBear)->isVisible());
  advance(2.0);
  EXPECT_EQ(game->hitCount, 0);
  // The first tick comes 3 s after a round starts: 2 s of target popup, then one second of play.
  advance(1.0);
  EXPECT_EQ(game->clockLabel->getString(), "01:30");
}

TEST_F(MoleHoleRoundTest, AFullRoundThatRunsOutOfTimeKeepsTheLevel) {
  settings().setInt("MoleHoleScreen_Level", 0);
  scriptRand({kind(2)});
  eng().platform().seed(8);
  MoleHoleScreen* game = openGame();
  // Drops what opening the game logged, including the level written above, so the empty list of
  // settings further down speaks for the round alone.
  clearLog();
  std::vector<std::string> expected;
  for (int s = 60; s >= 1; --s) expected.push_back(mmss(s));
  EXPECT_EQ(clockUntilTheEnd(game), expected);
  // The tick that shows 00:01 ends the round, at 2 s plus the round's 60 s.
  EXPECT_NEAR(now(), 62.0, 1e-6);
  EXPECT_EQ(events("effect").back(), "GameLoss.wav");
  EXPECT_FALSE(game->touchListener->isEnabled());
  EXPECT_TRUE(allRigsStopped(game));
  EXPECT_FALSE(game->resultOverlay->isVisible());

  // The same 1.5 s between end and popup as after a win.
  advanceTo(63.5);
  EXPECT_TRUE(game->resultPopup->isVisible());
  ASSERT_TRUE(waitForResultPopup(game));
  EXPECT_TRUE(game->restartButton->isVisible());
  EXPECT_FALSE(game->nextButton->isVisible());
  EXPECT_EQ(game->resultText->getString(), "Time Out!");
  EXPECT_EQ(game->resultText->getPosition(), Vec2(349, 460));
  EXPECT_EQ(game->resultTitle->getFile(), "MorvaskScreen_Failed_text.png");
  // The number in the name is the target's kind, 2 in this test; the win with target 1 shows
  // picture 1.
  EXPECT_EQ(game->resultAnimal->getFile(), "Alert_Loss_Animal_2.png");
  EXPECT_EQ(game->resultAnimal->getPosition(), Vec2(200, 265));
  EXPECT_TRUE(game->resultAnimal->isVisible());
  EXPECT_FALSE(game->scoreRibbon->isVisible());
  EXPECT_FALSE(game->ribbonLabel->isVisible());
  EXPECT_TRUE(game->popupClock->isVisible());
  EXPECT_TRUE(game->popupClockShadow->isVisible());
  EXPECT_FALSE(game->popupHammer->isVisible());
  EXPECT_EQ(storedLevel(), 0);
  EXPECT_TRUE(events("setting").empty());

  // Restart: the same goal and time; the clock keeps its last text until the first tick.
  tapNode(game->restartButton);
  EXPECT_EQ(game->goalLabel->getString(), "/8");
  EXPECT_EQ(game->secondsLeft, 60);
  // Stops just before the first tick at 3 s; the 0.2 s below steps over it.
  advance(2.9);
  EXPECT_EQ(game->clockLabel->getString(), "00:01");
  advance(0.2);
  EXPECT_EQ(game->clockLabel->getString(), "01:00");
}

TEST_F(MoleHoleRoundTest, TheClockCountsMinutesAndSecondsAndNeverShowsZero) {
  struct Case {
    int level;
    // Pairs of tick number, from 0, and the text it shows. A tick shows the round's length less
    // its number: in a 90 s round tick 30 stands for 60 s and reads 01:00.
    std::vector<std::pair<size_t, std::string>> ticks;
    size_t count;
  };
  const Case cases[] = {
      {1,
       {{0, "01:30"},
        {1, "01:29"},
        {29, "01:01"},
        {30, "01:00"},
        {31, "00:59"},
        {80, "00:10"},
        {81, "00:09"},
        {89, "00:01"}},
       90},
      {3, {{0, "02:30"}, {30, "02:00"}, {31, "01:59"}, {149, "00:01"}}, 150},
      {5, {{0, "04:00"}, {1, "03:59"}, {60, "03:00"}, {239, "00:01"}}, 240},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level);
    // Each case needs a fresh engine, and the level has to be written after the restart and before
    // the game opens and reads it.
    restartEngine(window);
    settings().setInt("MoleHoleScreen_Level", c.level);
    MoleHoleScreen* game = openGame();
    std::vector<std::string> shown = clockUntilTheEnd(game);
    // Must stop the test on a mismatch, because the lines below index into the list.
    ASSERT_EQ(shown.size(), c.count);
    for (const auto& [index, text] : c.ticks) EXPECT_EQ(shown[index], text) << "tick " << index;
    EXPECT_FALSE(contains(shown, "00:00"));
  }
}

// The bag starts as 2. The first call draws 2, which is refused, then 3; the next two take 1 and 4
// and fill the bag. The fourth call empties it and may take 4 again at once, so four calls use
// five draws.
TEST_F(MoleHoleRoundTest, TheTargetComesInBlocksOfFourDifferentKinds) {
  MoleHoleScreen* game = openGame({kind(2)});
  EXPECT_EQ(game->targetBag, std::vector<int>{2});
  // A drawn kind already in the bag is drawn again; a full bag is emptied first.
  scriptRand({kind(2), kind(3), kind(1), kind(4), kind(4)});
  std::vector<int> kinds;
  for (int round = 0; round < 4; ++round) {
    game->Call_RandomTarget();
    kinds.push_back(game->targetKind);
    EXPECT_EQ(game->targetPicture->getFile(),
              "Target_Animal_Alert_" + std::to_string(game->targetKind) + ".png");
  }
  EXPECT_EQ(kinds, (std::vector<int>{3, 1, 4, 4}));
  EXPECT_EQ(game->targetBag, std::vector<int>{4});
  EXPECT_EQ(eng().platform().scriptedLeft(engine::Platform::Source::Rand), 0u);
  // A new visit starts with an empty bag.
  scriptRand({kind(2)});
  // Creating the screen is enough to draw a target; it is never run here.
  MoleHoleScreen* again = MoleHoleScreen::create();
  EXPECT_EQ(again->targetBag, std::vector<int>{2});
}

TEST_F(MoleHoleRoundTest, TheHomeButtonWorksOnlyWhileTouchIsOnTheBackKeyAlways) {
  settings().setInt("MoleHoleScreen_Level", 0);
  MoleHoleScreen* game = openGame();
  // Leaving by either way is seen in the log as a stop of all sound effects; the home button also
  // plays its own sound.
  const std::vector<std::string> home = {"next.mp3"}, stop = {"stop"};
  // The moments must be listed in rising time. They sit between the round's steps: the popup goes
  // by 2.0 s, touch comes on with the first draws at 2.55 s, time runs out at 62 s and the result
  // opens at 63.5 s.
  struct Moment {
    const char* name;
    double at;
    bool homeActs;
  };
  // The target popup, the start, the playing round, the end, the result popup.
  const Moment moments[] = {{"target popup", 1.0, false},
                            {"starting", 2.3, false},
                            {"playing", 3.0, true},
                            {"ending", 62.5, false},
                            {"result popup", 64.0, true}};
  for (const Moment& m : moments) {
    SCOPED_TRACE(m.name);
    advanceTo(m.at);
    clearLog();
    tapNode(game->homeButton);
    EXPECT_EQ(events("effect"), m.homeActs ? home : std::vector<std::string>{});
    EXPECT_EQ(events("effects"), m.homeActs ? stop : std::vector<std::string>{});
    clearLog();
    // Neither way out closes the scene by itself, so the same game can be asked again at the next
    // moment.
    backKey();
    EXPECT_EQ(events("effects"), stop);
  }
  // The popup's own home button: the same way out; the popup stays until the Java side answers.
  clearLog();
  tapNode(game->popupHomeButton);
  EXPECT_EQ(events("effect"), home);
  EXPECT_EQ(events("effects"), stop);
  EXPECT_TRUE(game->resultPopup->isVisible());
  EXPECT_EQ(eng().director().getStackDepth(), 1u);
}

TEST_F(MoleHoleRoundTest, ATapOnTheOpenPopupNeverReachesTheFrozenAnimalsUnderIt) {
  settings().setInt("MoleHoleScreen_Level", 0);
  eng().platform().seed(5);
  MoleHoleScreen* game = openGame();
  // A time-out freezes each animal in its phase; play rounds until one is left up.
  int upHole = 0;
  // Which phase an animal is caught in depends on the draws, so one round may leave none up. The
  // seed keeps the number of rounds needed the same on each run.
  for (int round = 0; round < 6 && !upHole; ++round) {
    ASSERT_TRUE(advanceUntil([&] { return game->resultPopup->isVisible(); }, 70));
    ASSERT_TRUE(waitForResultPopup(game));
    for (int hole = 1; hole <= 4 && !upHole; ++hole)
      if (phase(game, hole) == MoleHoleScreen::kUp) upHole = hole;
    if (!upHole) tapNode(game->restartButton);
  }
  ASSERT_NE(upHole, 0);
  Sprite* base = visibleBase(game, upHole);
  const Vec2 at = windowCentre(base);
  // A tap on one of the popup's buttons would act for that reason, so the point has to be clear of
  // both.
  ASSERT_FALSE(windowBox(game->restartButton).containsPoint(at));
  ASSERT_FALSE(windowBox(game->popupHomeButton).containsPoint(at));

  clearLog();
  tapWindow(at);
  // The animal's phase alone would still let it be hit; the open popup must keep the tap from it,
  // although touch is on again.
  EXPECT_EQ(base->getTag(), MoleHoleScreen::kUp);
  EXPECT_EQ(game->hitCount, 0);
  EXPECT_FALSE(game->holeAt(upHole).hammer->isVisible());
  EXPECT_TRUE(events("effect").empty());
  EXPECT_TRUE(game->resultPopup->isVisible());
}

TEST_F(MoleHoleRoundTest, ATouchOnThePopupWhileItStillHasNoSizeHitsNothing) {
  settings().setInt("MoleHoleScreen_Level", 0);
  MoleHoleScreen* game = openGame();
  ASSERT_TRUE(advanceUntil([&] { return game->resultPopup->isVisible(); }, 70));
  ASSERT_TRUE(waitForResultPopup(game));
  // The point is taken from the first popup once it has settled. At scale 0 the button's box has
  // no extent from which to take a useful place.
  const Vec2 restart = windowCentre(game->restartButton);
  tapWindow(restart);
  ASSERT_TRUE(game->targetPopup->isVisible());

  // The next time out: a touch in the very frame after the popup opens, at scale 0.
  ASSERT_TRUE(advanceUntil([&] { return game->resultPopup->isVisible(); }, 70));
  EXPECT_EQ(game->resultPopup->getScale(), 0);
  clearLog();
  // Input is handled before the frame's actions, so this press meets the popup before it has begun
  // to grow.
  pressWindow(restart);
  frame();
  releaseWindow(restart);
  frame();
  EXPECT_FALSE(contains(events("effect"), "add.mp3"));
  EXPECT_TRUE(game->resultPopup->isVisible());
  EXPECT_FALSE(game->targetPopup->isVisible());
  ASSERT_TRUE(waitForResultPopup(game));
  // The same point works once the popup has grown, so it was the size and not the place that made
  // the earlier touch miss.
  tapWindow(restart);
  EXPECT_TRUE(contains(events("effect"), "add.mp3"));
  EXPECT_TRUE(game->targetPopup->isVisible());
}

TEST_F(MoleHoleRoundTest, AWinAdvancesTheStoredLevelAndTheTopLevelWrapsToTheFirst) {
  struct Case {
    int stored, after, hits;
    const char* nextGoal;
  };
  // A stray stored level plays as level 0, so its win leads to level 1.
  const Case cases[] = {{0, 1, 8, "/10"}, {4, 5, 18, "/20"}, {5, 0, 20, "/8"}, {9, 1, 8, "/10"}};
  // Level 4 is won with 18 hits and leads to 5, which asks for 20; winning level 5 stores 0, and
  // the next goal is 8 again.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stored level " << c.stored);
    restartEngine(window);
    settings().setInt("MoleHoleScreen_Level", c.stored);
    scriptRand({kind(4)});
    eng().platform().seed(static_cast<uint32_t>(c.stored) + 40);
    MoleHoleScreen* game = openGame();
    // The top level lasts 240 s, so the limit has to be above that.
    ASSERT_TRUE(playToWin(game, 250));
    EXPECT_EQ(game->hitCount, c.hits);
    ASSERT_TRUE(waitForResultPopup(game));
    EXPECT_EQ(storedLevel(), c.after);
    EXPECT_EQ(game->ribbonLabel->getString(), std::to_string(c.hits));
    tapNode(game->nextButton);
    EXPECT_EQ(game->goalLabel->getString(), c.nextGoal);
    // The level outlives the app: a new launch opens at the level the win left.
    restartEngine(window);
    // Nothing is written to the settings after the restart, so this goal can only come from the
    // level the win stored.
    MoleHoleScreen* later = openGame();
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->goalLabel->getString(), c.nextGoal);
  }
}

TEST_F(MoleHoleRoundTest, FromTheChooserThroughAWinAndATimeOutAndBack) {
  addImage("Level_Screen_Tablet.png", 900, 600);
  addImage("Level_Screen_icon_12.png", 150, 150);
  // These globals choose the page and have to be set before the chooser is created.
  LevelScreen_Status = 2;
  Next_Index_XMas = 2;
  LevelScreen* chooser = LevelScreen::create();
  ASSERT_NE(chooser, nullptr);
  runScene(chooser);
  scriptRand({kind(2)});
  eng().platform().seed(77);

  // Icon 12 of page 2 pushes the game over the chooser.
  clearLog();
  // The list counts from 0, so icon 12 is entry 11.
  tapNode(chooser->gameIcons[11]);
  EXPECT_EQ(eng().director().describeStack(), "LevelScreen, MoleHoleScreen");
  EXPECT_EQ(events("purge").size(), 1u);
  auto* game = dynamic_cast<MoleHoleScreen*>(running()->getChildren().front().get());
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->targetKind, 2);

  ASSERT_TRUE(playToWin(game, 60));
  ASSERT_TRUE(waitForResultPopup(game));
  EXPECT_EQ(storedLevel(), 1);
  tapNode(game->nextButton);
  // Left to the clock, level 1 takes 2 s of popup, 90 s of play and 1.5 s before the result, 93.5
  // s in all.
  ASSERT_TRUE(advanceUntil([&] { return game->resultPopup->isVisible(); }, 100));
  ASSERT_TRUE(waitForResultPopup(game));
  EXPECT_TRUE(game->restartButton->isVisible());
  EXPECT_EQ(storedLevel(), 1);

  // Home, and the Java side's answer pops back to the chooser.
  clearLog();
  tapNode(game->popupHomeButton);
  EXPECT_EQ(events("effect"), std::vector<std::string>{"next.mp3"});
  // Stands in for the Java side's answer. The stack is read one frame later, when the game has
  // been popped.
  runMyCppFunction();
  frame();
  EXPECT_EQ(eng().director().describeStack(), "LevelScreen");
}

TEST_F(MoleHoleRoundTest, ThirtyMinutesOfPlayKeepNodesAndActionsBounded) {
  scriptRand({kind(1)});
  eng().platform().seed(2024);
  MoleHoleScreen* game = openGame();
  std::vector<long> nodes;
  std::vector<size_t> actions;
  int wins = 0, timeOuts = 0;
  for (int round = 0; now() < 30 * 60; ++round) {
    SCOPED_TRACE(testing::Message() << "round " << round << " at " << now() << " s");
    // Two rounds won, then one left to the clock, and so on.
    if (round % 3 == 2) {
      // Wins keep raising the level, so a round may last 240 s; with the popup times that is 243.5
      // s, just inside the limit.
      ASSERT_TRUE(advanceUntil([&] { return game->resultPopup->isVisible(); }, 250));
    } else {
      ASSERT_TRUE(playToWin(game, 250));
    }
    ASSERT_TRUE(waitForResultPopup(game));
    (game->gameResult == 1 ? wins : timeOuts)++;
    // Both counts are taken at the same point of each round, with the result popup settled, so
    // that they can be compared.
    nodes.push_back(engine::Engine::liveNodes());
    actions.push_back(eng().actions().totalCount());
    tapNode(game->gameResult == 1 ? game->nextButton : game->restartButton);
  }
  // Makes sure that the half hour really held both kinds of ending, not just one long run of
  // either.
  EXPECT_GE(wins, 10);
  EXPECT_GE(timeOuts, 5);
  // The same board every round: only a win's two bursts come and go.
  for (long n : nodes) EXPECT_NEAR(n, nodes.front(), 2);
  // No growth: the last rounds run no more actions than the first ones did.
  ASSERT_GE(actions.size(), 16u);
  // Compares the highest of the first eight rounds with the highest of the last eight, since a
  // single round's count depends on which animals were up. The size check above keeps the two
  // groups from overlapping.
  size_t early = *std::max_element(actions.begin(), actions.begin() + 8);
  size_t late = *std::max_element(actions.end() - 8, actions.end());
  EXPECT_LE(late, early);
}

}  // namespace
