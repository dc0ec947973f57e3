#include <algorithm>
#include <cmath>
#include <set>

#include "tests/sorting/ParashootTest.h"

using engine::Vec2;

namespace {

int columnOfSlot(int slot, int arrangement) {
  for (int column = 1; column <= 4; ++column)
    if (Parashoot::slotInColumn(column, arrangement) == slot) return column;
  return 0;
}

TEST_F(ParashootTest, ArrangementsRotateTheSlotsOverTheColumns) {
  const int table[4][4] = {{0, 1, 2, 3}, {1, 2, 3, 0}, {2, 3, 0, 1}, {3, 0, 1, 2}};
  for (int arrangement = 1; arrangement <= 4; ++arrangement)
    for (int column = 1; column <= 4; ++column)
      EXPECT_EQ(Parashoot::slotInColumn(column, arrangement), table[arrangement - 1][column - 1]);
}

struct ArrangementCase {
  uint32_t draw;
  int arrangement;
  int columnOfSlot0;
};

TEST_F(ParashootTest, TheDrawnArrangementPutsEachParachuteInItsColumn) {
  // The low two bits, 0 counting as 4.
  const ArrangementCase cases[] = {{1, 1, 1}, {6, 2, 4}, {0xFFFFFFFB, 3, 3}, {8, 4, 2}};
  for (const ArrangementCase& c : cases) {
    SCOPED_TRACE(c.arrangement);
    restartEngine(window);
    Parashoot* g = start({1, 2, 3, 4, c.draw});
    ASSERT_EQ(g->dropArrangement, c.arrangement);
    EXPECT_EQ(columnOfSlot(0, c.arrangement), c.columnOfSlot0);
    waitForLanding();
    for (int slot = 0; slot < 4; ++slot)
      EXPECT_EQ(g->chutes[slot].parachute->getPosition(),
                g->columnLanding(columnOfSlot(slot, c.arrangement)));
  }
}

TEST_F(ParashootTest, ARoundsTypesAreDrawnAgainWhileTakenByAnEarlierSlot) {
  // Slot 0: 0 is type 8. Slot 1: 8 is slot 0's, then 1. Slot 2: 1 and 9 (1 again) are taken,
  // then 2. Slot 3: 8, 2 and 1 are taken, then 3. The arrangement: 6 is 2.
  Parashoot* g = start({0, 8, 1, 1, 9, 2, 8, 2, 1, 3, 6});
  EXPECT_EQ(eng().platform().scriptedLeft(engine::Platform::Source::Arc4), 0u);
  EXPECT_EQ(g->targetType, 8);
  EXPECT_EQ(g->wrongTypes[0], 1);
  EXPECT_EQ(g->wrongTypes[1], 2);
  EXPECT_EQ(g->wrongTypes[2], 3);
  EXPECT_EQ(g->dropArrangement, 2);
  const int types[4] = {8, 1, 2, 3};
  for (int slot = 0; slot < 4; ++slot) {
    EXPECT_EQ(g->chutes[slot].parachuteType, types[slot]);
    EXPECT_EQ(g->chutes[slot].typeHistory, std::vector<int>{types[slot]});
    EXPECT_EQ(g->chutes[slot].silhouette->getFile(), "Prsht_shape_" + std::to_string(types[slot]) + ".png");
    EXPECT_EQ(g->chutes[slot].revealedObject->getFile(), "Prsht_obj_" + std::to_string(types[slot]) + ".png");
  }
  EXPECT_EQ(g->bigObject->getFile(), "Prsht_Big_obj_8.png");
  EXPECT_EQ(g->bigObject->getTag(), 8);
}

TEST_F(ParashootTest, ASlotNeverCarriesATypeTwiceInAVisit) {
  Parashoot* g = start();
  // Round 2. Slot 0: its own 1, then 5. Slot 1: slot 0's 5, its own 2, then 6. Slot 2: its own
  // 3, then 6 and 5 of this round, then 7. Slot 3: its own 4, then 7, 6, 5, then 8.
  scriptArc4({1, 5, 5, 2, 6, 3, 6, 5, 7, 4, 7, 6, 5, 8, 3});
  playRound();
  EXPECT_EQ(g->roundCount, 1);
  EXPECT_EQ(g->scoreLabel->getString(), "01/05");
  EXPECT_EQ(eng().platform().scriptedLeft(engine::Platform::Source::Arc4), 0u);
  EXPECT_EQ(g->chutes[0].typeHistory, (std::vector<int>{1, 5}));
  EXPECT_EQ(g->chutes[1].typeHistory, (std::vector<int>{2, 6}));
  EXPECT_EQ(g->chutes[2].typeHistory, (std::vector<int>{3, 7}));
  EXPECT_EQ(g->chutes[3].typeHistory, (std::vector<int>{4, 8}));
  EXPECT_EQ(g->dropArrangement, 3);
  for (const auto& chute : g->chutes) EXPECT_FALSE(chute.revealedObject->isVisible());
}

TEST_F(ParashootTest, NothingOfTheDrawsCarriesOverToTheNextVisit) {
  Parashoot* first = start();
  playRound();
  ASSERT_EQ(first->chutes[0].typeHistory.size(), 2u);
  restartEngine(window);
  Parashoot* again = start();
  EXPECT_EQ(again->chutes[0].typeHistory, std::vector<int>{1});
  EXPECT_EQ(again->roundCount, 0);
}

TEST_F(ParashootTest, ParachutesSwingAndFallWithTheirColumnsDelays) {
  Parashoot* g = start();  // arrangement 1: slot k in column k + 1
  engine::Sprite* columns[4] = {g->chutes[0].parachute, g->chutes[1].parachute, g->chutes[2].parachute,
                                g->chutes[3].parachute};
  for (int c = 0; c < 4; ++c) EXPECT_EQ(columns[c]->getPosition(), g->columnStart(c + 1));

  advance(0.3);
  EXPECT_LT(columns[0]->getPositionY(), 1363);  // no delay
  EXPECT_LT(columns[1]->getPositionY(), 1383);  // 0.2 s
  EXPECT_EQ(columns[2]->getPositionY(), 1345);  // 0.4 s: not yet
  EXPECT_LT(columns[3]->getPositionY(), 1383);  // 0.1 s
  EXPECT_EQ(columns[2]->getRotation(), 0);
  EXPECT_LT(columns[0]->getRotation(), 0);  // columns 1 and 3 swing to -5 first
  EXPECT_GT(columns[3]->getRotation(), 0);  // columns 2 and 4 to +5

  advance(0.2);  // 0.5 s: column 1's first swing is over, column 3's begins
  EXPECT_NEAR(columns[0]->getRotation(), -5, 0.2);
  EXPECT_NEAR(columns[3]->getRotation(), 4, 0.2);
  EXPECT_NEAR(columns[2]->getRotation(), -1, 0.2);

  advance(2.55);  // 3.05 s: column 1 is down, column 4 not yet, touch still locked
  EXPECT_EQ(columns[0]->getPosition(), g->columnLanding(1));
  EXPECT_NE(columns[3]->getPosition(), g->columnLanding(4));
  EXPECT_FALSE(touchOn());

  advance(0.1);  // 3.15 s: column 4 has landed and unlocked touch; 2 and 3 still sink
  EXPECT_EQ(columns[3]->getPosition(), g->columnLanding(4));
  EXPECT_TRUE(touchOn());
  EXPECT_NE(columns[1]->getPosition(), g->columnLanding(2));
  EXPECT_NE(columns[2]->getPosition(), g->columnLanding(3));

  advance(0.1);  // 3.25 s
  EXPECT_EQ(columns[1]->getPosition(), g->columnLanding(2));
  EXPECT_NE(columns[2]->getPosition(), g->columnLanding(3));
  advance(0.2);  // 3.45 s
  EXPECT_EQ(columns[2]->getPosition(), g->columnLanding(3));
  for (engine::Sprite* p : columns) {
    EXPECT_EQ(p->getRotation(), 0);
    EXPECT_EQ(p->getNumberOfRunningActions(), 0u);
  }
}

struct ColumnRow {
  float x, landingY, tabletLandingY, startY;
  double startDelay;
  float firstSwing;
};

const ColumnRow kColumns[4] = {
    {190, 613, 713, 1363, 0.0, -5},
    {446, 633, 733, 1383, 0.2, +5},
    {699, 595, 695, 1345, 0.4, -5},
    {955, 633, 733, 1383, 0.1, +5},
};

TEST_F(ParashootTest, EachColumnSwingsAndFallsAsItsRowSays) {
  Parashoot* g = start();  // arrangement 1: column c holds slot c - 1
  const double t0 = now();
  for (int tick = 0; tick <= 36; ++tick) {
    const double t = tick * 0.1;
    advance(t0 + t - now());
    for (int c = 0; c < 4; ++c) {
      SCOPED_TRACE(testing::Message() << "column " << c + 1 << " at " << t << " s");
      const ColumnRow& row = kColumns[c];
      const engine::Sprite* p = g->chutes[c].parachute;
      const double since = t - row.startDelay;
      EXPECT_EQ(p->getPositionX(), row.x);
      if (since < 0.05) {
        EXPECT_NEAR(p->getPositionY(), row.startY, 1);
        EXPECT_NEAR(p->getRotation(), 0, 0.5);
        continue;
      }
      if (since >= 3.0) {
        EXPECT_EQ(p->getPositionY(), row.landingY);
      } else {
        EXPECT_NEAR(p->getPositionY(), row.startY + (row.landingY - row.startY) * since / 3.0, 7);
      }
      // At the end of each 0.5 s step: first swing, the other side in turn, upright after six.
      const double steps = since / 0.5;
      const int step = static_cast<int>(std::lround(steps));
      if (std::abs(steps - step) > 1e-6 || step < 1 || step > 6) continue;
      const float angle = step == 6 ? 0 : (step % 2 == 1 ? row.firstSwing : -row.firstSwing);
      EXPECT_NEAR(p->getRotation(), angle, 0.5) << "step " << step;
    }
  }

  // A tablet raises the landings but not the starts.
  restartEngine({2048, 1536});
  g = start();
  const float m = g->minScale;
  for (int c = 0; c < 4; ++c)
    EXPECT_EQ(g->chutes[c].parachute->getPosition(), Vec2(kColumns[c].x * m, kColumns[c].startY * m));
  waitForLanding();
  for (int c = 0; c < 4; ++c) {
    SCOPED_TRACE(c + 1);
    EXPECT_FLOAT_EQ(g->chutes[c].parachute->getPositionX(), kColumns[c].x * m);
    EXPECT_FLOAT_EQ(g->chutes[c].parachute->getPositionY(), kColumns[c].tabletLandingY * m);
  }
}

struct CloudRow {
  float startX, y, left, right;
  double firstLeg, laterPass;
};

const CloudRow kCloudRows[4] = {
    {852, 615, -250, 1400, 20, 25},
    {184, 497, -130, 1266, 4, 20},
    {568, 537, -130, 1266, 10, 20},
    {852, 401, -85, 1221, 15, 20},
};

// A cloud's design x t seconds after the setup: the first leg to the left end, then passes
// from the right end to the left.
float driftX(const CloudRow& cloud, double t) {
  if (t < cloud.firstLeg) return cloud.startX + (cloud.left - cloud.startX) * t / cloud.firstLeg;
  double into = std::fmod(t - cloud.firstLeg, cloud.laterPass);
  return cloud.right + (cloud.left - cloud.right) * into / cloud.laterPass;
}

TEST_F(ParashootTest, EachCloudDriftsAsItsRowSays) {
  restartEngine({2048, 768});  // tablet-sized and wide: raised clouds on a centred field
  Parashoot* g = start();
  const double t0 = now();
  // A quarter, a half and three quarters into the first leg and into two later passes.
  std::vector<std::pair<double, int>> samples;
  for (int k = 0; k < 4; ++k) {
    const CloudRow& row = kCloudRows[k];
    for (double part : {0.25, 0.5, 0.75}) {
      samples.push_back({part * row.firstLeg, k});
      samples.push_back({row.firstLeg + part * row.laterPass, k});
      samples.push_back({row.firstLeg + (1 + part) * row.laterPass, k});
    }
  }
  std::sort(samples.begin(), samples.end());
  for (const auto& [t, k] : samples) {
    SCOPED_TRACE(testing::Message() << "cloud " << k + 1 << " at " << t << " s");
    advance(t0 + t - now());
    Vec2 expected = g->centredPosition(driftX(kCloudRows[k], t), kCloudRows[k].y + 212);
    EXPECT_NEAR(g->clouds[k]->getPositionX(), expected.x, 5);
    EXPECT_FLOAT_EQ(g->clouds[k]->getPositionY(), expected.y);
  }
}

TEST_F(ParashootTest, TheFlyAwayRaisesTheParachutesAndStartsTheNextRound) {
  Parashoot* g = start();
  deliverInOrder(4);
  // 1.4 s after the last delivery: the fly-away began at 0.65 s.
  EXPECT_FALSE(touchOn());
  EXPECT_GT(g->chutes[0].parachute->getPositionY(), 613);
  EXPECT_EQ(g->roundCount, 0);
  for (const auto& chute : g->chutes) EXPECT_TRUE(chute.revealedObject->isVisible());

  scriptArc4({5, 6, 7, 8, 1});
  advance(2.3);  // 3.7 s: column 4 has nearly risen
  EXPECT_EQ(g->roundCount, 0);
  advance(0.1);  // 3.8 s: it has, and the next round has started
  EXPECT_EQ(g->roundCount, 1);
  EXPECT_EQ(g->scoreLabel->getString(), "01/05");
  EXPECT_EQ(g->targetType, 5);
  EXPECT_FALSE(touchOn());
  for (const auto& chute : g->chutes) EXPECT_FALSE(chute.revealedObject->isVisible());
  EXPECT_EQ(g->bigObject->getFile(), "Prsht_Big_obj_5.png");
  EXPECT_TRUE(g->bigObject->isVisible());
}

// A drop comes while the last round's rises of columns 2 and 3 still have 0.1 s and 0.3 s to
// go. Left running, they would pull the parachutes back towards their old columns.
TEST_F(ParashootTest, ADropStopsTheLastRoundsRisesBeforePlacingTheParachutes) {
  Parashoot* g = start();  // arrangement 1: slot 2 in column 3
  deliverInOrder(4);
  scriptArc4({2, 3, 4, 5, 2});  // arrangement 2: slot 2 in column 2
  for (int guard = 0; g->targetType != 2 && guard < 1000; ++guard) frame();
  ASSERT_EQ(g->roundCount, 1);
  ASSERT_EQ(g->dropArrangement, 2);

  engine::Sprite* slot2 = g->chutes[2].parachute;
  EXPECT_EQ(slot2->getNumberOfRunningActions(), 2u);  // its new swing and fall only
  advance(0.15);                                      // within column 2's 0.2 s start delay
  EXPECT_EQ(slot2->getPosition(), g->columnStart(2));
  EXPECT_EQ(slot2->getRotation(), 0);  // upright, as its stopped swing would have ended
  for (int column = 1; column <= 4; ++column) {
    EXPECT_EQ(g->chutes[Parashoot::slotInColumn(column, 2)].parachute->getPositionX(),
              g->columnStart(column).x);
  }
  waitForLanding();
  for (int column = 1; column <= 4; ++column) {
    EXPECT_EQ(g->chutes[Parashoot::slotInColumn(column, 2)].parachute->getPosition(),
              g->columnLanding(column));
  }
}

TEST_F(ParashootTest, ALevelIsFiveRoundsAndEndsInTheLevelCompletePopup) {
  Parashoot* g = start(levelDraws());
  for (int round = 1; round <= 5; ++round) {
    SCOPED_TRACE(round);
    EXPECT_EQ(g->dropArrangement, (round - 1) % 4 + 1);
    std::set<int> types;
    for (const auto& chute : g->chutes) types.insert(chute.parachuteType);
    EXPECT_EQ(types.size(), 4u);
    EXPECT_EQ(g->popupBoard, nullptr);
    playRound();
    EXPECT_EQ(g->roundCount, round);
  }
  EXPECT_EQ(eng().platform().scriptedLeft(engine::Platform::Source::Arc4), 0u);
  EXPECT_EQ(g->scoreLabel->getString(), "05/05");
  for (int slot = 0; slot < 4; ++slot) {
    std::vector<int> expected;
    for (int round = 1; round <= 5; ++round) expected.push_back(round + slot);
    EXPECT_EQ(g->chutes[slot].typeHistory, expected);
  }

  ASSERT_NE(g->popupBoard, nullptr);
  EXPECT_EQ(g->popupTitle->getFile(), "level_complete.png");
  EXPECT_FALSE(g->isScheduled("TimerCall"));
  int stoppedAt = g->timeLeft;
  EXPECT_GT(stoppedAt, 0);
  advance(5);
  EXPECT_EQ(g->timeLeft, stoppedAt);
  EXPECT_EQ(g->roundCount, 5);
  EXPECT_FALSE(g->bigObject->isVisible());
}

}  // namespace
