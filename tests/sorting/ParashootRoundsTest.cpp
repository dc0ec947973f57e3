#include <algorithm>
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
      EXPECT_EQ(g->parachutes[slot]->getPosition(), g->columnLanding(columnOfSlot(slot, c.arrangement)));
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
    EXPECT_EQ(g->parachuteType[slot], types[slot]);
    EXPECT_EQ(g->typeHistory[slot], std::vector<int>{types[slot]});
    EXPECT_EQ(g->silhouettes[slot]->getFile(), "Prsht_shape_" + std::to_string(types[slot]) + ".png");
    EXPECT_EQ(g->revealedObjects[slot]->getFile(), "Prsht_obj_" + std::to_string(types[slot]) + ".png");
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
  EXPECT_EQ(g->typeHistory[0], (std::vector<int>{1, 5}));
  EXPECT_EQ(g->typeHistory[1], (std::vector<int>{2, 6}));
  EXPECT_EQ(g->typeHistory[2], (std::vector<int>{3, 7}));
  EXPECT_EQ(g->typeHistory[3], (std::vector<int>{4, 8}));
  EXPECT_EQ(g->dropArrangement, 3);
  for (engine::Sprite* object : g->revealedObjects) EXPECT_FALSE(object->isVisible());
}

TEST_F(ParashootTest, NothingOfTheDrawsCarriesOverToTheNextVisit) {
  Parashoot* first = start();
  playRound();
  ASSERT_EQ(first->typeHistory[0].size(), 2u);
  restartEngine(window);
  Parashoot* again = start();
  EXPECT_EQ(again->typeHistory[0], std::vector<int>{1});
  EXPECT_EQ(again->roundCount, 0);
}

TEST_F(ParashootTest, ParachutesSwingAndFallWithTheirColumnsDelays) {
  Parashoot* g = start();  // arrangement 1: slot k in column k + 1
  engine::Sprite* columns[4] = {g->parachutes[0], g->parachutes[1], g->parachutes[2], g->parachutes[3]};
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

TEST_F(ParashootTest, TheFlyAwayRaisesTheParachutesAndStartsTheNextRound) {
  Parashoot* g = start();
  deliverInOrder(4);
  // 1.4 s after the last delivery: the fly-away began at 0.65 s.
  EXPECT_FALSE(touchOn());
  EXPECT_GT(g->parachutes[0]->getPositionY(), 613);
  EXPECT_EQ(g->roundCount, 0);
  for (engine::Sprite* object : g->revealedObjects) EXPECT_TRUE(object->isVisible());

  scriptArc4({5, 6, 7, 8, 1});
  advance(2.3);  // 3.7 s: column 4 has nearly risen
  EXPECT_EQ(g->roundCount, 0);
  advance(0.1);  // 3.8 s: it has, and the next round has started
  EXPECT_EQ(g->roundCount, 1);
  EXPECT_EQ(g->scoreLabel->getString(), "01/05");
  EXPECT_EQ(g->targetType, 5);
  EXPECT_FALSE(touchOn());
  for (engine::Sprite* object : g->revealedObjects) EXPECT_FALSE(object->isVisible());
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

  engine::Sprite* slot2 = g->parachutes[2];
  EXPECT_EQ(slot2->getNumberOfRunningActions(), 2u);  // its new swing and fall only
  advance(0.15);                                      // within column 2's 0.2 s start delay
  EXPECT_EQ(slot2->getPosition(), g->columnStart(2));
  EXPECT_EQ(slot2->getRotation(), 0);  // upright, as its stopped swing would have ended
  for (int column = 1; column <= 4; ++column) {
    EXPECT_EQ(g->parachutes[Parashoot::slotInColumn(column, 2)]->getPositionX(), g->columnStart(column).x);
  }
  waitForLanding();
  for (int column = 1; column <= 4; ++column) {
    EXPECT_EQ(g->parachutes[Parashoot::slotInColumn(column, 2)]->getPosition(), g->columnLanding(column));
  }
}

TEST_F(ParashootTest, ALevelIsFiveRoundsAndEndsInTheLevelCompletePopup) {
  Parashoot* g = start(levelDraws());
  for (int round = 1; round <= 5; ++round) {
    SCOPED_TRACE(round);
    EXPECT_EQ(g->dropArrangement, (round - 1) % 4 + 1);
    std::set<int> types(std::begin(g->parachuteType), std::end(g->parachuteType));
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
    EXPECT_EQ(g->typeHistory[slot], expected);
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
