/*
 * Opens the mole hole game, steps its clock and checks the animal rigs: how they are built, what
 * their parts look like, how their idle loops move and what is left of them after a new round.
 * Each of the four holes holds a rig for the bear, the panda and the two moles, reached through
 * rigBase and rigPart by hole, kind and slot. The moles' hands hang on a carrier that belongs to
 * the lawn board and not to the hole, so the tests check and count the carriers apart from the
 * rest. Hole numbers passed to the game start at 1, while its holes array starts at 0.
 */
#include "tests/molehole/MoleHoleTest.h"

using engine::Color3B;
using engine::Sprite;
using engine::Vec2;
using namespace molehole;

namespace {

using AnimalRigsTest = MoleHoleTest;

// kRigParts is the slot count shared by all kinds; a slot that a kind does not fill gives null and
// adds nothing.
int keptParts(MoleHoleScreen* game, int hole, int kind) {
  int n = 0;
  for (int slot = 0; slot < MoleHoleScreen::kRigParts; ++slot)
    n += game->rigPart(hole, kind, slot) != nullptr;
  return n;
}

// Searches the board by picture and not through rigPart, so it would also find a carrier that no
// rig holds any more. A sprite with the same picture that is not fully transparent is left out.
std::vector<Sprite*> handCarriers(MoleHoleScreen* game) {
  std::vector<Sprite*> carriers;
  for (const auto& child : game->lawnBoard->getChildren()) {
    auto* sprite = dynamic_cast<Sprite*>(child.get());
    bool rim = sprite->getFile() == "MoleHole_Screen_Hol_Small_Small.png" ||
               sprite->getFile() == "MoleHole_Screen_Hol_Small_Big.png";
    if (rim && sprite->getOpacity() == 0) carriers.push_back(sprite);
  }
  return carriers;
}

TEST_F(AnimalRigsTest, AfterABuildEveryAnimalWaitsHiddenInItsHole) {
  MoleHoleScreen* game = openGame();
  advance(0.5);
  // Built by hand while the target popup shows, before any hole has drawn.
  game->Load_All_Animal_1();
  game->Load_All_Animal_2();
  game->Load_All_Animal_3();
  game->Load_All_Animal_4();
  // The same value is expected below as the scale of both moles' bases; the bear and the panda
  // have 0.185 instead.
  EXPECT_EQ(game->moleScale, 0.325f);

  // Indexed by hole - 1: holes 1 and 2 share one place and holes 3 and 4 another, so the bear of
  // hole 3 stands at (90, -70).
  const Vec2 bearBases[] = {{105, -60}, {105, -60}, {90, -70}, {90, -70}};
  const Vec2 pandaBases[] = {{105, -80}, {105, -80}, {90, -85}, {90, -85}};
  for (int hole = 1; hole <= 4; ++hole) {
    SCOPED_TRACE(testing::Message() << "hole " << hole);
    EXPECT_EQ(keptParts(game, hole, MoleHoleScreen::kBear), 18);
    EXPECT_EQ(keptParts(game, hole, MoleHoleScreen::kPanda), 17);
    EXPECT_EQ(keptParts(game, hole, MoleHoleScreen::kBlueMole), 14);
    EXPECT_EQ(keptParts(game, hole, MoleHoleScreen::kPinkMole), 14);
    // Four of the five are the animals' bases checked below. The hand carriers are not among them,
    // as they hang on the lawn board.
    EXPECT_EQ(game->holeAt(hole).holeAnchor->getChildrenCount(), 5u);
    for (int kind = 1; kind <= 4; ++kind) {
      Sprite* base = game->rigBase(hole, kind);
      EXPECT_EQ(base->getParent(), game->holeAt(hole).holeAnchor);
      EXPECT_EQ(base->getTag(), MoleHoleScreen::kDown);
      EXPECT_FALSE(base->isVisible());
      EXPECT_EQ(base->getAnchorPoint(), Vec2(0.5f, 0));
    }
    for (int kind : {MoleHoleScreen::kBear, MoleHoleScreen::kPanda}) {
      Sprite* silhouette = game->rigBase(hole, kind);
      // Being transparent is separate from being hidden: a base that is made visible still does
      // not show its own black picture.
      EXPECT_EQ(silhouette->getOpacity(), 0);
      EXPECT_EQ(silhouette->getColor(), Color3B::BLACK);
      EXPECT_EQ(silhouette->getScale(), 0.185f);
      EXPECT_EQ(silhouette->getPosition(),
                kind == MoleHoleScreen::kBear ? bearBases[hole - 1] : pandaBases[hole - 1]);
    }
    for (int kind : {MoleHoleScreen::kBlueMole, MoleHoleScreen::kPinkMole}) {
      EXPECT_EQ(game->rigBase(hole, kind)->getScale(), 0.325f);
      EXPECT_EQ(game->rigBase(hole, kind)->getPosition(), Vec2(100, -40));
      EXPECT_FALSE(game->rigPart(hole, kind, Mole::Hat)->isShown());
      // The carrier is not under the mole's base, so hiding the base does not hide the hands; the
      // carrier has to be hidden on its own.
      Sprite* carrier = game->rigPart(hole, kind, Mole::HandCarrier);
      EXPECT_EQ(carrier->getParent(), game->lawnBoard);
      EXPECT_FALSE(carrier->isVisible());
      // Hidden themselves too, so that showing the carrier at a draw does not show them yet.
      EXPECT_FALSE(game->rigPart(hole, kind, Mole::LeftHand)->isVisible());
      EXPECT_FALSE(game->rigPart(hole, kind, Mole::RightHand)->isVisible());
    }
    Sprite* circle = game->holeAt(hole).hitCircle;
    EXPECT_EQ(circle->getFile(), "MoleHoleGame_Circle_3.png");
    EXPECT_EQ(circle->getLocalZOrder(), 100);
    EXPECT_EQ(circle->getRotation(), 10);
    EXPECT_EQ(circle->getPosition(), Vec2(0, 0));
    EXPECT_FALSE(circle->isVisible());
  }
  // Nothing of an animal shows on the board.
  for (int hole = 1; hole <= 4; ++hole)
    for (int kind = 1; kind <= 4; ++kind)
      for (int slot = 0; slot < MoleHoleScreen::kRigParts; ++slot) {
        Sprite* part = game->rigPart(hole, kind, slot);
        // Slots that the kind does not fill are null and pass. The message gives hole, kind and
        // slot as digits run together, so 2310 is hole 2, kind 3, slot 10.
        EXPECT_TRUE(!part || !part->isShown()) << hole << kind << slot;
      }

  // Carriers stand over their hole's rim.
  Sprite* carrier4 = game->rigPart(4, MoleHoleScreen::kPinkMole, Mole::HandCarrier);
  EXPECT_EQ(carrier4->getFile(), "MoleHole_Screen_Hol_Small_Big.png");
  EXPECT_EQ(carrier4->getPosition(), Vec2(660, 180));
  // Carriers of different holes can lie at different depths on the board: 5 here at hole 4, but 2
  // for the blue mole of hole 1.
  EXPECT_EQ(carrier4->getLocalZOrder(), 5);
  EXPECT_EQ(game->rigPart(1, MoleHoleScreen::kBlueMole, Mole::HandCarrier)->getLocalZOrder(), 2);
}

TEST_F(AnimalRigsTest, ThePartTablesMakeTheAnimalsAsDrawn) {
  MoleHoleScreen* game = openGame();
  advance(kFirstDraw);
  Sprite* bearHead = game->rigPart(3, MoleHoleScreen::kBear, Bear::Head);
  EXPECT_EQ(bearHead->getFile(), "Bear_part_Face.png");
  EXPECT_EQ(bearHead->getOpacity(), 0);
  EXPECT_EQ(game->rigPart(3, MoleHoleScreen::kBear, Bear::Face)->getParent(), bearHead);
  EXPECT_EQ(game->rigPart(3, MoleHoleScreen::kBear, Bear::Goggles)->getAnchorPoint(), Vec2(0.5f, 1));
  // Children of equal z-order draw in table order: the bear's eyeballs under its face, the panda's over.
  auto order = [](Sprite* part) {
    // The index tells which part is drawn first only between children of one parent with equal
    // z-order, so compare no others with it.
    const auto& siblings = part->getParent()->getChildren();
    for (size_t i = 0; i < siblings.size(); ++i)
      if (siblings[i].get() == part) return static_cast<int>(i);
    return -1;
  };
  // A lower index is drawn earlier and so lies underneath.
  EXPECT_LT(order(game->rigPart(1, MoleHoleScreen::kBear, Bear::Eyeballs)),
            order(game->rigPart(1, MoleHoleScreen::kBear, Bear::Face)));
  EXPECT_GT(order(game->rigPart(1, MoleHoleScreen::kPanda, Panda::Eyeballs)),
            order(game->rigPart(1, MoleHoleScreen::kPanda, Panda::Face)));

  Sprite* pinkEar = game->rigPart(2, MoleHoleScreen::kPinkMole, Mole::LeftEar);
  EXPECT_EQ(pinkEar->getFile(), "MoleHoleGame_pink_ear.png");
  EXPECT_TRUE(pinkEar->isFlippedX());
  EXPECT_FALSE(game->rigPart(2, MoleHoleScreen::kPinkMole, Mole::RightEar)->isFlippedX());
  EXPECT_EQ(game->rigBase(2, MoleHoleScreen::kBlueMole)->getFile(), "MoleHoleGame_bule_body.png");
  EXPECT_EQ(game->rigPart(2, MoleHoleScreen::kBlueMole, Mole::Mouth)->getFile(),
            "MoleHoleGame_defulat_mouth.png");
  Sprite* hand = game->rigPart(2, MoleHoleScreen::kBlueMole, Mole::LeftHand);
  EXPECT_EQ(hand->getFile(), "MoleHoleGame_bule_hand.png");
  EXPECT_EQ(hand->getScale(), 0.45f);
  EXPECT_EQ(hand->getParent(), game->rigPart(2, MoleHoleScreen::kBlueMole, Mole::HandCarrier));
  Sprite* hat = game->rigPart(2, MoleHoleScreen::kBlueMole, Mole::Hat);
  EXPECT_EQ(hat->getLocalZOrder(), 100);
  EXPECT_EQ(hat->getScale(), 1.15f);
  // The hat is built already tilted and enlarged, though it stays hidden until it is needed.
  EXPECT_EQ(hat->getRotation(), -15);
  // The eye whites are made, but the table does not keep them.
  EXPECT_EQ(findSprites("MoleHoleGame_eyeback_part.png").size(), 8u);
}

TEST_F(AnimalRigsTest, IdleLoopsRunFromTheBuildAndReturnToTheBuiltPose) {
  // Hole 1 draws the panda and hole 2 the bear: the other rigs there wait hidden on their loops.
  MoleHoleScreen* game = openGame({kind(1), kind(2), kind(1), kind(1), kind(1)});
  // Stops one frame short so that the next frame() is the first draw itself, and the times below
  // count from the build.
  oneFrameBefore(kFirstDraw);
  const double built = kFirstDraw;
  frame();
  // Asserted, since the parts picked below must belong to animals that were not drawn; the loops
  // of a drawn animal are not what this test measures.
  ASSERT_EQ(game->holes[0].holeKind, MoleHoleScreen::kPanda);
  Sprite* bearLids = game->rigPart(1, MoleHoleScreen::kBear, Bear::Eyelids);
  Sprite* moleLids = game->rigPart(1, MoleHoleScreen::kBlueMole, Mole::Eyelids);
  // Taken from hole 2, because hole 1 draws the panda.
  Sprite* pandaMouth = game->rigPart(2, MoleHoleScreen::kPanda, Panda::Mouth);
  Sprite* tongue = game->rigPart(1, MoleHoleScreen::kBlueMole, Mole::TongueMouth);
  Sprite* ear = game->rigPart(1, MoleHoleScreen::kBlueMole, Mole::LeftEar);
  Sprite* brow = game->rigPart(1, MoleHoleScreen::kBlueMole, Mole::RightEyebrow);
  Sprite* hand = game->rigPart(1, MoleHoleScreen::kBlueMole, Mole::LeftHand);

  // A mole blinks at once for 0.6 s; a bear after 1.7 s.
  advanceTo(built + 1.0 / 60);
  // isVisible is the sprite's own flag: the lids blink here although the base they belong to stays
  // hidden to the end of the test.
  EXPECT_TRUE(moleLids->isVisible());
  EXPECT_FALSE(bearLids->isVisible());
  EXPECT_EQ(pandaMouth->getFile(), "SplashScreen_mouth_1.png");
  advanceTo(built + 0.3);
  EXPECT_EQ(tongue->getFile(), "MoleHoleGame_mouth_close.png");
  EXPECT_GT(ear->getRotation(), 0);
  advanceTo(built + 0.5);
  EXPECT_GT(hand->getRotation(), 0);
  advanceTo(built + 0.6);
  // Raised by 15 from the built height of 560, to which it is back at 1.65 s.
  EXPECT_EQ(brow->getPosition(), Vec2(360, 575));
  // The samples lie 0.05 s, three frames of 1/60 s, past the expected change: 0.65 for the end of
  // the mole's blink at 0.6, and 1.75 for the start of the bear's at 1.7.
  advanceTo(built + 0.65);
  EXPECT_FALSE(moleLids->isVisible());
  // Every loop comes back to the built pose at the end of its moves.
  advanceTo(built + 1.0);
  EXPECT_NEAR(ear->getRotation(), 0, 1e-3);
  EXPECT_NEAR(ear->getScale(), 1, 1e-5);
  advanceTo(built + 1.65);
  EXPECT_EQ(brow->getPosition(), Vec2(360, 560));
  advanceTo(built + 1.75);
  EXPECT_TRUE(bearLids->isVisible());
  advanceTo(built + 2.0);
  EXPECT_NEAR(hand->getRotation(), 0, 1e-3);
  advanceTo(built + 2.35);
  // The bear's lids are hidden again by now, which fits a blink of 0.6 s from 1.7 to 2.3 s.
  EXPECT_FALSE(bearLids->isVisible());
  // The panda's mouth still has its first picture here and its second at 2.55 s, so the change
  // falls between the two samples.
  EXPECT_EQ(pandaMouth->getFile(), "SplashScreen_mouth_1.png");
  advanceTo(built + 2.55);
  EXPECT_EQ(pandaMouth->getFile(), "SplashScreen_mouth_2.png");
  // All the while the rigs stayed hidden.
  EXPECT_FALSE(game->rigBase(1, MoleHoleScreen::kBear)->isVisible());
  EXPECT_FALSE(game->rigBase(1, MoleHoleScreen::kBlueMole)->isVisible());
  EXPECT_FALSE(game->rigBase(2, MoleHoleScreen::kPanda)->isVisible());
}

TEST_F(AnimalRigsTest, EveryRoundBuildsTheRigsAnewWithoutPilingUpCarriers) {
  // The level, the scripted draw and the seed are all set before the game opens, so that its first
  // round already runs with them.
  settings().setInt("MoleHoleScreen_Level", 0);
  scriptRand({kind(1)});
  eng().platform().seed(11);
  MoleHoleScreen* game = openGame();
  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE(testing::Message() << "round " << round);
    // An enabled touch listener is taken as the sign that the round is under way and its rigs are
    // built.
    ASSERT_TRUE(advanceUntil([&] { return game->touchListener->isEnabled(); }));
    // Two moles at each of four holes make eight. If a new round left the old carriers on the
    // board, round 2 would find 16 here and 36 children below instead of 28.
    EXPECT_EQ(handCarriers(game).size(), 8u);
    EXPECT_EQ(game->lawnBoard->getChildrenCount(), 20u + 8u);
    for (int hole = 1; hole <= 4; ++hole) EXPECT_EQ(game->holeAt(hole).holeAnchor->getChildrenCount(), 5u);
    // The right number alone would not show that these are the new ones, so each carrier found
    // must also be one that a rig holds now.
    for (Sprite* carrier : handCarriers(game)) {
      bool current = false;
      for (int hole = 1; hole <= 4; ++hole)
        for (int kind : {MoleHoleScreen::kBlueMole, MoleHoleScreen::kPinkMole})
          current = current || game->rigPart(hole, kind, Mole::HandCarrier) == carrier;
      EXPECT_TRUE(current);
    }
    // Leave the round by the clock, and start the next.
    ASSERT_TRUE(
        advanceUntil([&] { return game->restartButton->isVisible() && game->resultPopup->isVisible(); }, 70));
    // The button is tapped only once this wait has succeeded. The tap starts the next round, which
    // the loop then waits for at its top.
    ASSERT_TRUE(waitForResultPopup(game));
    tapNode(game->restartButton);
  }
}

}  // namespace
