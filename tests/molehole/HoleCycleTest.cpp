#include <set>

#include "tests/molehole/MoleHoleTest.h"

using engine::Sprite;
using engine::Vec2;
using namespace molehole;

namespace {

class HoleCycleTest : public MoleHoleTest {
 protected:
  // The effects logged at exactly this time.
  std::vector<std::string> effectsAt(double t) const {
    std::vector<std::string> out;
    for (const auto& e : eng().log().events())
      if (e.kind == "effect" && e.time == engine::toMicros(t)) out.push_back(e.text);
    return out;
  }
  std::vector<int> phases(MoleHoleScreen* game) {
    std::vector<int> out;
    for (int hole = 1; hole <= 4; ++hole) out.push_back(phase(game, hole));
    return out;
  }
  std::vector<size_t> bagSizes(MoleHoleScreen* game) {
    std::vector<size_t> out;
    for (const auto& h : game->holes) out.push_back(h.kindBag.size());
    return out;
  }
};

using Phases = std::vector<int>;

TEST_F(HoleCycleTest, OneAppearanceRisesSpeaksStaysAndGoesDownOnTime) {
  // The target, then holes 1 to 4: bear, panda, blue mole, pink mole.
  MoleHoleScreen* game = openGame({kind(1), kind(1), kind(2), kind(3), kind(4)});
  const double d = kFirstDraw;
  oneFrameBefore(d);
  EXPECT_EQ(game->rigBase(1, 1), nullptr);
  advanceTo(d);
  EXPECT_EQ(phases(game), (Phases{2, 2, 2, 2}));
  for (int hole = 1; hole <= 4; ++hole) {
    EXPECT_EQ(game->holeAt(hole).holeKind, hole);
    EXPECT_EQ(game->holeAt(hole).holeAnchor->getTag(), hole);
    EXPECT_EQ(visibleBase(game, hole), game->rigBase(hole, hole));
  }
  EXPECT_TRUE(game->rigPart(3, MoleHoleScreen::kBlueMole, Mole::HandCarrier)->isVisible());
  EXPECT_FALSE(game->rigPart(3, MoleHoleScreen::kPinkMole, Mole::HandCarrier)->isVisible());
  EXPECT_FALSE(game->rigPart(4, MoleHoleScreen::kBlueMole, Mole::HandCarrier)->isVisible());
  // The silhouettes start low and flat; the hit circles wait by the drawn kind.
  Sprite* bear = game->rigBase(1, MoleHoleScreen::kBear);
  EXPECT_EQ(game->holes[0].hitCircle->getPosition(), Vec2(100, 180));
  EXPECT_EQ(game->holes[0].hitCircle->getScale(), 0.85f);
  EXPECT_EQ(game->holes[1].hitCircle->getPosition(), Vec2(110, 170));
  EXPECT_EQ(game->holes[2].hitCircle->getPosition(), Vec2(100, 160));
  EXPECT_EQ(game->holes[3].hitCircle->getScale(), 0.7f);
  Sprite* hat = game->rigPart(3, MoleHoleScreen::kBlueMole, Mole::Hat);
  EXPECT_TRUE(hat->isShown());
  EXPECT_EQ(hat->getPosition(), Vec2(310, 625));

  // A mole's hands come 0.25 s into the rise and go at 1.0 s, while it is still up.
  Sprite* hand = game->rigPart(3, MoleHoleScreen::kBlueMole, Mole::LeftHand);
  oneFrameBefore(d + 0.25);
  EXPECT_FALSE(hand->isShown());
  advanceTo(d + 0.25);
  EXPECT_TRUE(hand->isShown());
  EXPECT_TRUE(game->rigPart(4, MoleHoleScreen::kPinkMole, Mole::RightHand)->isShown());

  oneFrameBefore(d + 0.3);
  EXPECT_EQ(phases(game), (Phases{2, 2, 2, 2}));
  advanceTo(d + 0.3);
  EXPECT_EQ(phases(game), (Phases{3, 3, 3, 3}));
  EXPECT_EQ(effectsAt(d + 0.3),
            (std::vector<std::string>{"bear_Voice.mp3", "panda_Voice.mp3", "MoleHoleGame_Mouse_Shot.mp3",
                                      "MoleHoleGame_Mouse_Shot.mp3"}));
  // The mole closes its mouth as it calls (from the next frame: the voice starts it mid-step).
  frame();
  EXPECT_EQ(game->rigPart(3, MoleHoleScreen::kBlueMole, Mole::TongueMouth)->getFile(),
            "MoleHoleGame_mouth_close.png");

  advanceTo(d + 0.5);
  EXPECT_EQ(bear->getPosition(), Vec2(105, -60));
  EXPECT_FLOAT_EQ(bear->getScaleY(), 0.185f);
  EXPECT_EQ(game->rigBase(3, MoleHoleScreen::kBlueMole)->getPosition(), Vec2(100, -40));
  oneFrameBefore(d + 1.0);
  EXPECT_TRUE(hand->isShown());
  advanceTo(d + 1.0);
  EXPECT_FALSE(hand->isShown());

  oneFrameBefore(d + 1.4);
  EXPECT_EQ(phases(game), (Phases{3, 3, 3, 3}));
  advanceTo(d + 1.4);
  EXPECT_EQ(phases(game), (Phases{4, 4, 4, 4}));
  advanceTo(d + 1.7);
  EXPECT_EQ(phases(game), (Phases{1, 1, 1, 1}));
  advanceTo(d + 1.9);
  EXPECT_EQ(bear->getPosition(), Vec2(105, -160));
  EXPECT_NEAR(bear->getScaleY(), 0.04625f, 1e-6);
  EXPECT_NEAR(game->rigBase(4, MoleHoleScreen::kPinkMole)->getScaleY(), 0.15f * 0.325f, 1e-6);

  // The four holes took turns at the shared wait, in the order they got there: 2, 1, 2, 1 s.
  oneFrameBefore(d + 2.7);
  EXPECT_EQ(bagSizes(game), (std::vector<size_t>{1, 1, 1, 1}));
  advanceTo(d + 2.7);
  EXPECT_EQ(bagSizes(game), (std::vector<size_t>{1, 2, 1, 2}));
  oneFrameBefore(d + 3.7);
  EXPECT_EQ(bagSizes(game), (std::vector<size_t>{1, 2, 1, 2}));
  advanceTo(d + 3.7);
  EXPECT_EQ(bagSizes(game), (std::vector<size_t>{2, 2, 2, 2}));
}

TEST_F(HoleCycleTest, AnAnimalCanBeHitFromItsVoiceUntilItStartsGoingDown) {
  MoleHoleScreen* game = openGame({kind(1), kind(1), kind(2), kind(3), kind(4)});
  const double d = kFirstDraw;
  // Input comes before the frame's actions: at 0.3 s the animal is still rising when the
  // touch arrives, and at 1.4 s it is still up.
  auto touchAt = [&](double t, int hole) {
    oneFrameBefore(t);
    Vec2 at = windowCentre(visibleBase(game, hole));
    pressWindow(at);
    frame();
    releaseWindow(at);
    return game->holeAt(hole).hammer->isVisible();
  };
  EXPECT_FALSE(touchAt(d + 0.3, 1));
  EXPECT_TRUE(touchAt(d + 0.3 + 1.0 / 60, 2));
  EXPECT_TRUE(touchAt(d + 1.4, 3));
  EXPECT_FALSE(touchAt(d + 1.4 + 1.0 / 60, 4));
  EXPECT_EQ(phase(game, 1), MoleHoleScreen::kGoingDown);
  EXPECT_EQ(phase(game, 4), MoleHoleScreen::kGoingDown);
}

TEST_F(HoleCycleTest, DrawsComeFromOneStreamInEventOrderAndARiseClearsOnlyItsOwnCircle) {
  // The first draws at 2.55 s; holes 2 and 4 draw again at 5.25 s, holes 1 and 3 at 6.25 s.
  MoleHoleScreen* game = openGame({kind(1), kind(1), kind(2), kind(3), kind(4),  // target, first draws
                                   kind(2), kind(3), kind(1),                    // hole 2 redraws, hole 4
                                   kind(3), kind(4)});                           // holes 1 and 3
  advanceTo(5.25);
  EXPECT_EQ(game->holes[1].holeKind, MoleHoleScreen::kBlueMole);
  // Hole 4 drew the pink mole again first, which its bag refused.
  EXPECT_EQ(game->holes[3].holeKind, MoleHoleScreen::kBear);
  EXPECT_EQ(game->holes[3].kindBag, (std::vector<int>{4, 1}));

  ASSERT_TRUE(advanceUntil([&] { return phase(game, 4) == MoleHoleScreen::kUp; }));
  whack(game, 4);
  EXPECT_EQ(game->hitCount, 1);
  advance(0.25);
  EXPECT_TRUE(game->holes[3].hitCircle->isVisible());
  advanceTo(6.25);
  EXPECT_EQ(game->holes[0].holeKind, MoleHoleScreen::kBlueMole);
  EXPECT_EQ(game->holes[2].holeKind, MoleHoleScreen::kPinkMole);
  EXPECT_FALSE(game->holes[0].hitCircle->isVisible());
  EXPECT_TRUE(game->holes[3].hitCircle->isVisible());
  EXPECT_EQ(eng().platform().scriptedLeft(engine::Platform::Source::Rand), 0u);
}

TEST_F(HoleCycleTest, AHitAnimalTakesItsHurtPoseThenSquashesAndTheHoleDrawsAgain) {
  MoleHoleScreen* game = openGame({kind(1), kind(1), kind(2), kind(3), kind(4)});
  ASSERT_TRUE(playUntilAllUp(game));
  // Four taps in one frame.
  const double hit = now() + 1.0 / 60;
  for (int hole = 1; hole <= 4; ++hole) pressWindow(windowCentre(visibleBase(game, hole)));
  frame();
  EXPECT_EQ(phases(game), (Phases{1, 1, 1, 1}));

  advanceTo(hit + 0.35);
  Sprite* circle1 = game->holes[0].hitCircle;
  EXPECT_TRUE(circle1->isVisible());
  EXPECT_EQ(circle1->getPosition(), Vec2(150, 140));
  auto bear = [&](int slot) { return game->rigPart(1, MoleHoleScreen::kBear, slot); };
  EXPECT_EQ(bear(Bear::Head)->getRotation(), 30);
  EXPECT_EQ(bear(Bear::Goggles)->getRotation(), 90);
  EXPECT_EQ(bear(Bear::Goggles)->getPosition(), Vec2(116, 177));
  EXPECT_EQ(bear(Bear::Eyeballs)->getPosition(), Vec2(365, 340));
  EXPECT_EQ(bear(Bear::Mouth)->getFile(), "Bear_part_mouth_SadFace.png");
  EXPECT_EQ(bear(Bear::Eyelids)->getNumberOfRunningActions(), 0u);
  auto panda = [&](int slot) { return game->rigPart(2, MoleHoleScreen::kPanda, slot); };
  EXPECT_EQ(panda(Panda::Head)->getRotation(), 5);
  EXPECT_EQ(panda(Panda::Sunglasses)->getRotation(), 40);
  EXPECT_EQ(panda(Panda::Sunglasses)->getPosition(), Vec2(302, 213));
  EXPECT_EQ(panda(Panda::Mouth)->getFile(), "SplashScreen_mouth_SadFace.png");
  EXPECT_EQ(game->holes[1].hitCircle->getPosition(), Vec2(110, 140));
  for (int hole : {3, 4}) {
    SCOPED_TRACE(testing::Message() << "mole in hole " << hole);
    auto mole = [&](int slot) { return game->rigPart(hole, hole, slot); };
    EXPECT_EQ(mole(Mole::LeftEar)->getRotation(), -90);
    EXPECT_EQ(mole(Mole::RightEar)->getPosition(), Vec2(445, 520));
    EXPECT_EQ(mole(Mole::Eyeballs)->getPosition(), Vec2(294, 510));
    EXPECT_EQ(mole(Mole::TongueMouth)->getFile(), "MoleHoleGame_mouth_teeth.png");
    EXPECT_EQ(mole(Mole::TongueMouth)->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(mole(Mole::Eyelids)->isVisible());
    EXPECT_EQ(mole(Mole::Base)->getTag(), MoleHoleScreen::kDown);
    EXPECT_EQ(game->holeAt(hole).hitCircle->getPosition(), Vec2(100, 120));
  }

  // The squash: to 0.6 of the height, back, then 0.85; the animal goes 1.3 s after the hit.
  advanceTo(hit + 0.4);
  EXPECT_NEAR(bear(Bear::Base)->getScaleY(), 0.111f, 1e-5);
  EXPECT_NEAR(game->rigBase(3, MoleHoleScreen::kBlueMole)->getScaleY(), 0.6f * 0.325f, 1e-5);
  advanceTo(hit + 0.6);
  EXPECT_NEAR(bear(Bear::Base)->getScaleY(), 0.15725f, 1e-5);
  EXPECT_FLOAT_EQ(bear(Bear::Base)->getScaleX(), 0.185f);
  oneFrameBefore(hit + 1.3);
  EXPECT_TRUE(bear(Bear::Base)->isVisible());
  EXPECT_FALSE(game->rigPart(3, MoleHoleScreen::kBlueMole, Mole::LeftHand)->isShown());
  advanceTo(hit + 1.3);
  EXPECT_FALSE(bear(Bear::Base)->isVisible());
  EXPECT_EQ(bagSizes(game), (std::vector<size_t>{1, 1, 1, 1}));
  advanceTo(hit + 2.3);
  EXPECT_EQ(bagSizes(game), (std::vector<size_t>{2, 2, 2, 2}));
  EXPECT_EQ(phases(game), (Phases{2, 2, 2, 2}));
}

TEST_F(HoleCycleTest, BagsPopDelayAndLoopsStayInStepOverManyDrawsAndRounds) {
  scriptRand({kind(1)});
  eng().platform().seed(3);
  MoleHoleScreen* game = openGame();
  // Each hole's draws, seen as a change of its bag, with their times.
  std::vector<int> draws[4];
  std::vector<double> drawTimes[4];
  std::vector<size_t> sizes = bagSizes(game);
  auto watch = [&] {
    for (int hole = 0; hole < 4; ++hole) {
      if (game->holes[hole].kindBag.size() != sizes[hole]) {
        draws[hole].push_back(game->holes[hole].holeKind);
        drawTimes[hole].push_back(now());
      }
      sizes[hole] = game->holes[hole].kindBag.size();
    }
  };
  auto timeOut = [&] {
    return advanceUntil(
        [&] {
          watch();
          return game->restartButton->isVisible() && game->resultPopup->isVisible();
        },
        70);
  };

  ASSERT_TRUE(timeOut());
  // A bear drawn again and again keeps one blink loop; a mole's tongue has at most its two.
  for (int hole = 1; hole <= 4; ++hole) {
    EXPECT_EQ(game->rigPart(hole, MoleHoleScreen::kBear, Bear::Eyelids)->getNumberOfRunningActions(), 1u);
    EXPECT_LE(game->rigPart(hole, MoleHoleScreen::kPanda, Panda::Eyelids)->getNumberOfRunningActions(), 1u);
    EXPECT_LE(game->rigPart(hole, MoleHoleScreen::kBlueMole, Mole::TongueMouth)->getNumberOfRunningActions(),
              2u);
  }

  // The next round goes on from the shared wait where the last one left it.
  const int left = game->popDelay;
  const int toggled = left == 1 ? 2 : 1;
  ASSERT_TRUE(waitForResultPopup(game));
  tapNode(game->restartButton);
  const size_t firstOfRound[2] = {drawTimes[0].size(), drawTimes[1].size()};
  ASSERT_TRUE(timeOut());
  for (int hole = 0; hole < 2; ++hole) {
    ASSERT_GT(drawTimes[hole].size(), firstOfRound[hole] + 1);
    double start = drawTimes[hole][firstOfRound[hole]];
    EXPECT_NEAR(drawTimes[hole][firstOfRound[hole] + 1] - start, 1.7 + (hole == 0 ? toggled : left), 1e-6)
        << "hole " << hole + 1;
  }

  // In each hole the draws come in blocks of four different kinds, across the rounds.
  for (int hole = 0; hole < 4; ++hole) {
    SCOPED_TRACE(testing::Message() << "hole " << hole + 1);
    ASSERT_GE(draws[hole].size(), 30u);
    for (size_t block = 0; block + 4 <= draws[hole].size(); block += 4) {
      std::set<int> kinds(draws[hole].begin() + static_cast<long>(block),
                          draws[hole].begin() + static_cast<long>(block) + 4);
      EXPECT_EQ(kinds.size(), 4u) << "block at draw " << block;
    }
  }
}

}  // namespace
