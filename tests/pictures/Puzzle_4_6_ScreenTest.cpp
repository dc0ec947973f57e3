/*
 * Drives the jigsaw layer through window-point touches and the back key, then reads the result
 * from its boards, the shared globals and the event log. A test goes through `open` or `started`,
 * or pushes the layer itself when it needs unusual globals or two layers. Puzzle_Index picks the
 * board and Level_Index the picture, so both are set before the push. The side layout comes from
 * scripted arc4 draws, which makes piece positions predictable. Log checks depend on clearLog
 * being called after the set-up, and tests that loop over cases call restartClean before opening
 * the next game.
 */
#include <climits>

#include "engine/ParticleSystem.h"
#include "pictures/Puzzle_4_6_Screen.h"
#include "tests/pictures/PuzzleTest.h"

using engine::Sprite;
using engine::Vec2;
using Board = Puzzle_4_6_Screen::Board;

namespace {

// The side layout draws: the 4-piece board keeps the two lowest bits, the 6-piece board takes
// the draw modulo 6.
constexpr uint32_t kLayout0 = 0;

// Pieces and buttons are 1-based here, like the image names, while the board's `pieces` vector is
// 0-based; the helpers do the shift.
class Puzzle_4_6_ScreenTest : public PuzzleTest {
 protected:
  // The jigsaw opened from level button `button` of the list of `pieces`, over a base scene.
  Puzzle_4_6_Screen* open(int pieces, int button, std::vector<uint32_t> draws = {kLayout0}) {
    // The base scene has to be there first: leaving the jigsaw pops its scene, and the pop needs
    // something underneath.
    runBase();
    Puzzle_Index = pieces;
    // The layer raises the number by one when it is created, so the one before the wanted button
    // is stored: button 12 stores 11, and Level_Index reads 12 after the push.
    Level_Index = button - 1;
    return push<Puzzle_4_6_Screen>(draws);
  }
  // The same, once the pieces have popped in.
  Puzzle_4_6_Screen* started(int pieces, int button, std::vector<uint32_t> draws = {kLayout0}) {
    Puzzle_4_6_Screen* game = open(pieces, button, draws);
    // The last pop starts 0.5 + 0.2 * 5 = 1.5 s after opening on the 6-piece board, so 2 s leaves
    // the pieces of either board at their resting scale.
    advance(2.0);
    return game;
  }
  // The choice follows the global, not the game passed in. A count other than 6 gives board4, even
  // when that board is out of view.
  static Board& board(Puzzle_4_6_Screen* game) { return Puzzle_Index == 6 ? game->board6 : game->board4; }
  static Sprite* piece(Puzzle_4_6_Screen* game, int k) { return board(game).pieces[k - 1].sprite; }
  static Sprite* outline(Puzzle_4_6_Screen* game, int k) { return board(game).pieces[k - 1].answerOutline; }

  // Piece k carried to the place of outline `to` and let go.
  void carry(Puzzle_4_6_Screen* game, int k, int to) {
    // Both points are worked out before the first touch, so the piece's own movement during the
    // drag doesn't shift the target.
    drag(windowPointOf(piece(game, k)), windowPointOf(outline(game, to)));
  }
};

TEST_F(Puzzle_4_6_ScreenTest, OnlyTheChosenBoardIsInViewWithThePiecesOfTheRaisedPicture) {
  struct Case {
    int pieces, button;
  };
  // The first and last picture of each list, so that both ends of the tables are loaded.
  for (Case c : {Case{4, 1}, Case{4, 12}, Case{6, 1}, Case{6, 9}}) {
    SCOPED_TRACE(std::to_string(c.pieces) + " pieces, button " + std::to_string(c.button));
    restartClean();
    Puzzle_4_6_Screen* game = open(c.pieces, c.button);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(Level_Index, c.button);
    Board& shown = board(game);
    Board& other = c.pieces == 4 ? game->board6 : game->board4;
    EXPECT_EQ(shown.border->getPosition(), Vec2(568, 320));
    EXPECT_EQ(shown.border->getScale(), c.pieces == 4 ? 1.1f : 1.0f);
    // The unused board isn't hidden but parked far to the right, beyond x 10000, where touches
    // don't reach it.
    EXPECT_GT(other.border->getPositionX(), 10000);
    const Vec2 places4[] = {{158, 290}, {427, 316}, {183, 109}, {454, 136}};
    const Vec2 places6[] = {{129, 288}, {344, 317}, {586, 317}, {158, 109}, {403, 139}, {614, 138}};
    ASSERT_EQ(shown.pieces.size(), static_cast<size_t>(c.pieces));
    for (int k = 1; k <= c.pieces; ++k) {
      SCOPED_TRACE(k);
      EXPECT_EQ(piece(game, k)->getFile(), jigsawPiece(c.pieces, c.button, k));
      EXPECT_EQ(outline(game, k)->getFile(), jigsawPiece(c.pieces, c.button, k));
      EXPECT_EQ(outline(game, k)->getPosition(), c.pieces == 4 ? places4[k - 1] : places6[k - 1]);
      // An unsolved outline is fully transparent and shrunk to 0.15. That makes a 200 x 160 piece
      // a 30 x 24 target, so a drop has to land close to the place.
      EXPECT_EQ(outline(game, k)->getOpacity(), 0);
      EXPECT_FLOAT_EQ(outline(game, k)->getScale(), 0.15f);
      EXPECT_TRUE(piece(game, k)->isVisible());
      // Visible at scale 0: the pieces are there from the first frame and the pop-in only grows
      // them.
      EXPECT_EQ(piece(game, k)->getScale(), 0);
    }
    EXPECT_EQ(shown.dragProxy->getOpacity(), 0);
    EXPECT_FLOAT_EQ(shown.dragProxy->getScale(), 0.2f);
    // The proxy keeps the last piece of picture 1 whatever the button: with button 12 on the
    // 4-piece board it is still picture 1, piece 4.
    EXPECT_EQ(shown.dragProxy->getFile(), jigsawPiece(c.pieces, 1, c.pieces));
    EXPECT_EQ(game->homeButton->getLocalZOrder(), 100);
  }
}

TEST_F(Puzzle_4_6_ScreenTest, ANumberOffTheTableStartsAtPictureOne) {
  struct Case {
    int pieces, stored, shown;
  };
  // Count 5 shows no board: its number is still raised while it has a next.
  const Case cases[] = {
      {4, 0, 1},
      {6, 8, 9},
      {4, 12, 1},
      {4, -1, 1},
      {4, INT_MIN, 1},
      {4, INT_MAX, 1},
      {6, INT_MIN, 1},
      {6, INT_MAX, 1},
      {6, 40, 1},
      {5, 20, 21},
      {5, -1, 1},
      {5, INT_MIN, 1},
      {5, INT_MAX - 1, INT_MAX},
      {5, INT_MAX, 1},
  };
  // With 4 pieces, 12 would become 13, past the twelfth picture, so picture 1 is shown; with 6
  // pieces, 8 becomes 9, the last one, and stays. INT_MAX has no next number and gives 1 for any
  // count listed.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pieces << " pieces, Level_Index " << c.stored);
    restartClean();
    // `open` isn't used because it stores button - 1: a stored INT_MAX would need a button of
    // INT_MAX + 1, which overflows an int.
    runBase();
    Puzzle_Index = c.pieces;
    Level_Index = c.stored;
    Puzzle_4_6_Screen* game = push<Puzzle_4_6_Screen>({kLayout0});
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(Level_Index, c.shown);
    // For count 5 `board` would answer the 4-piece board, and a loop up to 5 would read past its
    // end.
    if (c.pieces == 5) continue;
    for (int k = 1; k <= c.pieces; ++k)
      EXPECT_EQ(piece(game, k)->getFile(), jigsawPiece(c.pieces, c.shown, k));
  }
}

TEST_F(Puzzle_4_6_ScreenTest, ThePiecesPopInOneByOne) {
  for (int pieces : {4, 6}) {
    SCOPED_TRACE(pieces);
    restartClean();
    Puzzle_4_6_Screen* game = open(pieces, 1);
    double opened = now();
    advance(2.0);
    std::vector<double> pops = timesOf("button_touch.mp3");
    ASSERT_EQ(pops.size(), static_cast<size_t>(pieces));
    // Four pieces sound at about 0.5, 0.7, 0.9 and 1.1 s; six go on to 1.3 and 1.5 s.
    for (int k = 0; k < pieces; ++k) EXPECT_NEAR(pops[k] - opened, 0.5 + 0.2 * k, 0.02) << k;
    for (const auto& p : board(game).pieces) EXPECT_FLOAT_EQ(p.sprite->getScale(), 0.875f);
  }
}

TEST_F(Puzzle_4_6_ScreenTest, EachSideLayoutPutsThePiecesInTheirSlots) {
  // The piece in each slot (left from the top, then right from the top), layout by layout.
  const char* layouts4[] = {"1234", "1342", "4213", "2143"};
  const char* layouts6[] = {"123456", "135246", "246135", "125634", "563421", "462531"};
  const Vec2 slots4[] = {{-185, 335}, {-185, 95}, {793, 335}, {793, 95}};
  const Vec2 slots6[] = {{-150, 380}, {-150, 190}, {-150, 0}, {885, 380}, {885, 190}, {885, 0}};
  for (int pieces : {4, 6}) {
    // Draw r = 3 goes in as 4003 on the 4-piece board, and 4003 & 3 is 3; r = 5 goes in as 6005 on
    // the 6-piece board, and 6005 % 6 is 5.
    for (uint32_t r = 0; r < static_cast<uint32_t>(pieces); ++r) {
      SCOPED_TRACE(std::to_string(pieces) + " pieces, layout " + std::to_string(r));
      restartClean();
      // A draw with higher bits set: only the bits the board keeps count.
      Puzzle_4_6_Screen* game = open(pieces, 1, {pieces == 4 ? r + 4 * 1000 : r + 6 * 1000});
      const char* layout = pieces == 4 ? layouts4[r] : layouts6[r];
      for (int slot = 0; slot < pieces; ++slot) {
        // The digit is the piece and its index the slot: in "1342" index 1 holds 3, so piece 3
        // sits at (-185, 95), lower left.
        int k = layout[slot] - '0';
        EXPECT_EQ(piece(game, k)->getPosition(), pieces == 4 ? slots4[slot] : slots6[slot])
            << "slot " << slot;
      }
    }
  }
}

TEST_F(Puzzle_4_6_ScreenTest, LayoutsDoNotRepeatUntilAllWereUsedAndALongRunOfRepeatsIsDrawnThrough) {
  Puzzle_4_6_Screen* game = open(4, 1, {2});
  // Repeats are drawn again (6 keeps 2); the draw that finds the list full is kept after the clear.
  scriptArc4({2, 6, 0, 0, 1, 3, 1});
  const std::vector<int> after[] = {{2, 0}, {2, 0, 1}, {2, 0, 1, 3}, {1}};
  for (const std::vector<int>& used : after) {
    // The first call skips 2 and 6 and keeps 0; the second skips 0 and keeps 1; the third keeps 3.
    // The fourth finds four layouts used, clears the list and keeps its draw, 1. That uses up the
    // seven draws, as the check after the loop confirms.
    game->SetAnswer_Position_Call();
    EXPECT_EQ(game->usedLayouts4, used);
  }
  EXPECT_EQ(eng().platform().scriptedLeft(engine::Platform::Source::Arc4), 0u);
  EXPECT_TRUE(game->usedLayouts6.empty());

  // Six-piece board: 200,000 repeats of layout 0 before a 5, with no recursion to overflow.
  restartClean();
  game = open(6, 1, {0});
  // 6 modulo 6 is 0, the layout already used when the game opened.
  std::vector<uint32_t> draws(200000, 6);
  draws.push_back(5);
  scriptArc4(draws);
  game->SetAnswer_Position_Call();
  EXPECT_EQ(game->usedLayouts6, (std::vector<int>{0, 5}));
  // No draw left over means the repeats were really drawn through, not cut short by a limit.
  EXPECT_EQ(eng().platform().scriptedLeft(engine::Platform::Source::Arc4), 0u);
}

TEST_F(Puzzle_4_6_ScreenTest, APieceLetGoOnItsOwnPlaceIsPlaced) {
  Puzzle_4_6_Screen* game = started(4, 1);
  // Drops the pop-in sounds, so that the exact effect lists below hold only what the drag causes.
  clearLog();
  Vec2 place = windowPointOf(outline(game, 2));
  grab(windowPointOf(piece(game, 2)), place);
  // Held: full size, above the other pieces, and judged only on release.
  EXPECT_EQ(game->selectedItem, 2);
  EXPECT_EQ(piece(game, 2)->getScale(), 1.0f);
  EXPECT_EQ(piece(game, 2)->getLocalZOrder(), 10);
  EXPECT_EQ(piece(game, 1)->getLocalZOrder(), 9);
  EXPECT_EQ(outline(game, 2)->getOpacity(), 0);
  EXPECT_EQ(events("effect"), (std::vector<std::string>{"next.mp3"}));
  releaseWindow(place);
  frame();

  EXPECT_EQ(game->selectedItem, -1);
  EXPECT_FALSE(piece(game, 2)->isVisible());
  EXPECT_EQ(outline(game, 2)->getOpacity(), 255);
  EXPECT_EQ(outline(game, 2)->getScale(), 1.0f);
  // Placing a piece sends the proxy out of the window; after a failed drop it stays where it was
  // let go.
  EXPECT_GT(game->board4.dragProxy->getPositionX(), 10000);
  EXPECT_EQ(events("effect"), (std::vector<std::string>{"next.mp3", "Awesome.wav"}));
  frame();
  // The burst stands on the board at the piece's place, over everything on it.
  EXPECT_EQ(events("particle"),
            (std::vector<std::string>{"abcItemTouched_ShapeScreen.plist at (427, 316) z 501"}));
  auto bursts = findAll([](engine::Node* n) { return dynamic_cast<engine::ParticleSystem*>(n) != nullptr; },
                        game->board4.border);
  ASSERT_EQ(bursts.size(), 1u);
  EXPECT_FLOAT_EQ(bursts[0]->getScale(), 1.15f);
  // Just short of the burst's life of about 2.5 s it still stands; the further 0.1 s takes it past
  // the end.
  advance(2.45);
  // Only the size of `bursts` is used after the wait, since its pointers don't keep the nodes
  // alive.
  EXPECT_EQ(bursts.size(), findAll([](engine::Node* n) { return dynamic_cast<engine::ParticleSystem*>(n); },
                                   game->board4.border)
                               .size());
  advance(0.1);
  EXPECT_TRUE(findAll([](engine::Node* n) { return dynamic_cast<engine::ParticleSystem*>(n) != nullptr; },
                      game->board4.border)
                  .empty());
}

TEST_F(Puzzle_4_6_ScreenTest, APieceLetGoAnywhereElseGoesBackToItsSlotAtItsRestingScale) {
  for (int pieces : {4, 6}) {
    SCOPED_TRACE(pieces);
    restartClean();
    Puzzle_4_6_Screen* game = started(pieces, 1);
    Vec2 slot = piece(game, 1)->getPosition();
    clearLog();
    // Another piece's place, then the middle of the board.
    for (Vec2 to : {windowPointOf(outline(game, 2)), Vec2(568, 320)}) {
      // The second pass picks the piece up from its slot again, so it also shows that a returned
      // piece can still be taken.
      drag(windowPointOf(piece(game, 1)), to);
      EXPECT_EQ(piece(game, 1)->getPosition(), slot);
      EXPECT_FLOAT_EQ(piece(game, 1)->getScale(), 0.875f);
      EXPECT_TRUE(piece(game, 1)->isVisible());
      EXPECT_EQ(outline(game, 2)->getOpacity(), 0);
      EXPECT_EQ(game->selectedItem, -1);
    }
    EXPECT_EQ(events("effect"), (std::vector<std::string>{"next.mp3", "negative_ding_1.mp3", "next.mp3",
                                                          "negative_ding_1.mp3"}));
    // A drag that starts on the empty board moves nothing.
    drag(Vec2(568, 320), windowPointOf(outline(game, 1)));
    EXPECT_EQ(piece(game, 1)->getPosition(), slot);
    EXPECT_EQ(outline(game, 1)->getOpacity(), 0);
  }
}

TEST_F(Puzzle_4_6_ScreenTest, ATapAfterAFailedDropPlacesNothing) {
  Puzzle_4_6_Screen* game = started(4, 1);
  // Piece 2 let go on piece 1's place leaves the proxy there.
  drag(windowPointOf(piece(game, 2)), windowPointOf(outline(game, 1)));
  ASSERT_EQ(outline(game, 1)->getOpacity(), 0);
  clearLog();
  // Piece 1 only tapped: its proxy starts from the piece, far from its place.
  tapWindow(windowPointOf(piece(game, 1)));
  // Were the proxy still on piece 1's place from the earlier drop, this tap would count as a hit
  // and place the piece.
  EXPECT_EQ(outline(game, 1)->getOpacity(), 0);
  EXPECT_TRUE(piece(game, 1)->isVisible());
  EXPECT_EQ(events("effect"), (std::vector<std::string>{"next.mp3", "negative_ding_1.mp3"}));
}

TEST_F(Puzzle_4_6_ScreenTest, APickUpDuringThePopInEndsItAndTheLetGoRestsThePieceAtItsScale) {
  Puzzle_4_6_Screen* game = open(4, 1);
  // Piece 1 is half grown 0.625 s in; piece 4 has not popped yet.
  advance(0.63);
  // The bounds make sure the touch lands in mid-growth; at either end the test would prove nothing
  // about interrupting the pop.
  ASSERT_GT(piece(game, 1)->getScale(), 0.2f);
  ASSERT_LT(piece(game, 1)->getScale(), 0.8f);
  drag(windowPointOf(piece(game, 1)), Vec2(568, 320));
  EXPECT_FLOAT_EQ(piece(game, 1)->getScale(), 0.875f);
  // Time for a pop that had survived the pick-up to change the scale again.
  advance(1.0);
  EXPECT_FLOAT_EQ(piece(game, 1)->getScale(), 0.875f);
  EXPECT_EQ(piece(game, 1)->getNumberOfRunningActions(), 0u);
  // Piece 4 pops at 1.1 s, after the drag: taking one piece ends only that piece's pop.
  EXPECT_FLOAT_EQ(piece(game, 4)->getScale(), 0.875f);
}

TEST_F(Puzzle_4_6_ScreenTest, WhileAPieceIsHeldAnotherFingerTakesAndMovesNothing) {
  Puzzle_4_6_Screen* game = started(4, 1);
  Vec2 slot3 = piece(game, 3)->getPosition();
  grab(windowPointOf(piece(game, 1)), Vec2(500, 300), 0);
  // A second finger on piece 3, moved onto piece 3's place and lifted.
  grab(windowPointOf(piece(game, 3)), windowPointOf(outline(game, 3)), 1);
  releaseWindow(windowPointOf(outline(game, 3)), 1);
  frame();
  EXPECT_EQ(game->selectedItem, 1);
  EXPECT_EQ(piece(game, 3)->getPosition(), slot3);
  EXPECT_EQ(outline(game, 3)->getOpacity(), 0);
  // The held piece stays centred on the first finger, compared with a tolerance because the point
  // goes through node transforms.
  expectNear(windowPointOf(piece(game, 1)), Vec2(500, 300));
  // The first finger still carries its piece home.
  moveWindow(windowPointOf(outline(game, 1)), 0);
  frame();
  releaseWindow(windowPointOf(outline(game, 1)), 0);
  frame();
  EXPECT_EQ(outline(game, 1)->getOpacity(), 255);
}

TEST_F(Puzzle_4_6_ScreenTest, TwoTouchesInOneFrameTakeOnePiece) {
  Puzzle_4_6_Screen* game = started(4, 1);
  // Both presses are queued before a single frame, so there is no frame in between in which the
  // first could already have been handled.
  pressWindow(windowPointOf(piece(game, 1)), 0);
  pressWindow(windowPointOf(piece(game, 2)), 1);
  frame();
  EXPECT_EQ(game->selectedItem, 1);
  // A taken piece grows to 1.0, so the resting scale shows that piece 2 was left alone.
  EXPECT_EQ(piece(game, 2)->getScale(), 0.875f);
  releaseWindow(Vec2(568, 320), 1);
  releaseWindow(Vec2(568, 320), 0);
  frame();
  EXPECT_EQ(game->selectedItem, -1);
  EXPECT_FLOAT_EQ(piece(game, 1)->getScale(), 0.875f);
}

TEST_F(Puzzle_4_6_ScreenTest, AFinishedPictureIsCelebratedAndTheNextFollowsWrappingAfterTheLast) {
  struct Case {
    int pieces, button, next;
  };
  for (Case c : {Case{4, 11, 12}, Case{4, 12, 1}, Case{6, 8, 9}, Case{6, 9, 1}}) {
    SCOPED_TRACE(std::to_string(c.pieces) + " pieces, button " + std::to_string(c.button));
    restartClean();
    // Layouts 1 and then 1 again, drawn once more as 2.
    Puzzle_4_6_Screen* game = started(c.pieces, c.button, {1, 1, 2});
    // Stops one piece short, so that the cleared log afterwards holds only what the finishing drop
    // sets off.
    for (int k = 1; k < c.pieces; ++k) carry(game, k, k);
    EXPECT_EQ(events("particle").size(), static_cast<size_t>(c.pieces - 1));
    clearLog();
    carry(game, c.pieces, c.pieces);
    double done = now();
    frame();
    EXPECT_EQ(count(events("effect"), "done.mp3"), 1u);
    EXPECT_EQ(count(events("effect"), "Stack_Complete.mp3"), 1u);
    EXPECT_EQ(count(events("particle"), "bg.plist at (568, 320) z 5010"), 1u);
    expectDimmer(160);
    advance(0.6);
    EXPECT_EQ(count(events("effect"), "test4.mp3"), 1u);
    // The picture stays finished for 3.1 s; then the next one comes.
    advanceTo(done + 3.05);
    EXPECT_EQ(Level_Index, c.button);
    EXPECT_EQ(findSprite("Black_Screen.png"), nullptr);
    advance(0.2);
    EXPECT_EQ(Level_Index, c.next);
    // Only the list of the board in play grows, so the sum fits both counts: layouts 1 and 2, the
    // repeated 1 not being added.
    EXPECT_EQ(game->usedLayouts4.size() + game->usedLayouts6.size(), 2u);
    for (int k = 1; k <= c.pieces; ++k) {
      SCOPED_TRACE(k);
      EXPECT_EQ(piece(game, k)->getFile(), jigsawPiece(c.pieces, c.next, k));
      EXPECT_TRUE(piece(game, k)->isVisible());
      EXPECT_EQ(outline(game, k)->getOpacity(), 0);
    }
    // The second picture plays through like the first.
    advance(2.0);
    solveJigsaw(game);
    advance(3.2);
    int pictures = c.pieces == 4 ? 12 : 9;
    // From button 11 the run is 11, 12, 1; from button 12 it is 12, 1, 2. The wrap is thus met
    // after the first or the second picture.
    EXPECT_EQ(Level_Index, c.next == pictures ? 1 : c.next + 1);
  }
}

TEST_F(Puzzle_4_6_ScreenTest, HomeAndTheBackKeyPopTheJigsawsOwnScene) {
  Puzzle_4_6_Screen* game = started(4, 3);
  clearLog();
  tapNode(game->homeButton);
  EXPECT_EQ(events("effects"), (std::vector<std::string>{"stop"}));
  EXPECT_EQ(events("effect"), (std::vector<std::string>{"next.mp3"}));
  EXPECT_EQ(events("scene"), (std::vector<std::string>{"pop [Scene]"}));
  // Unlike the chooser, whose way back waits for the Java side's answer, the jigsaw pops at once
  // and sends nothing to Java.
  EXPECT_TRUE(events("java").empty());

  restartClean();
  started(6, 2);
  clearLog();
  backKey();
  // The back key stops the effects as home does, but without the button's own sound.
  EXPECT_EQ(events("effects"), (std::vector<std::string>{"stop"}));
  EXPECT_TRUE(events("effect").empty());
  EXPECT_EQ(events("scene"), (std::vector<std::string>{"pop [Scene]"}));
}

TEST_F(Puzzle_4_6_ScreenTest, DuringTheWaitAfterAPictureTouchesFindNothingAndHomeStillLeaves) {
  Puzzle_4_6_Screen* game = started(4, 5);
  solveJigsaw(game);
  // One second in is well inside the 3.1 s wait, with the solved pieces hidden and the next
  // picture not yet set up.
  advance(1.0);
  clearLog();
  for (int k = 1; k <= 4; ++k) tapWindow(windowPointOf(outline(game, k)));
  EXPECT_TRUE(events("effect").empty());
  EXPECT_EQ(game->selectedItem, -1);
  // Popped during the wait, the jigsaw never sets up the next picture.
  tapNode(game->homeButton);
  EXPECT_EQ(stack(), "Scene");
  // Runs well past the moment the next picture was due; a timer that outlived the pop would raise
  // Level_Index to 6 and sound a new pop-in.
  advance(4.0);
  EXPECT_EQ(Level_Index, 5);
  EXPECT_EQ(count(events("effect"), "button_touch.mp3"), 0u);
}

TEST_F(Puzzle_4_6_ScreenTest, TwoFingersOnHomeInOneFramePopOnce) {
  runBase();
  Puzzle_Index = 4;
  Level_Index = 0;
  // Two jigsaws, so that a second pop would show.
  push<Puzzle_4_6_Screen>({0});
  Puzzle_4_6_Screen* top = push<Puzzle_4_6_Screen>({0});
  Vec2 home = windowPointOf(top->homeButton);
  pressWindow(home, 0);
  pressWindow(home + Vec2(5, 5), 1);
  // The back key joins the two fingers, so three requests to leave meet in one frame and only one
  // may pop.
  releaseKey(engine::kKeyBack);
  frame();
  // A second frame lets a pop that was merely delayed show up in the stack.
  frame();
  EXPECT_EQ(stack(), "Scene, Puzzle_4_6_Screen");
}

TEST_F(Puzzle_4_6_ScreenTest, ACountWithNoBoardShowsNeitherAndStillMovesOnAPicture) {
  Puzzle_4_6_Screen* game = open(5, 3);
  EXPECT_EQ(Level_Index, 3);
  // The borders are read directly because `board` would give the 4-piece board for a count of 5.
  EXPECT_GT(game->board4.border->getPositionX(), 10000);
  EXPECT_GT(game->board6.border->getPositionX(), 10000);
  // Nothing drawn for a layout either.
  EXPECT_EQ(eng().platform().scriptedLeft(engine::Platform::Source::Arc4), 1u);
  clearLog();
  tapWindow(Vec2(568, 320));
  EXPECT_TRUE(events("effect").empty());
  tapNode(game->homeButton);
  EXPECT_EQ(stack(), "Scene");
}

}  // namespace
