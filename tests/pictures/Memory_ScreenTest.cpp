/*
 * Plays the memory-card scene frame by frame with scripted random draws and simulated touches, and
 * checks the deal, the opening turns, matching, the celebration and the way to the next level. A
 * test opens the scene over a chooser, moves time on, then reads the scene's nodes and the
 * engine's event log. Times count either from the frame the scene ran in, through at(), or from
 * `evaluated`, the moment the second card's touch has ended. Memory_Level, arr_Load, the slot
 * lists and the stored theme outlive a scene, so a test that opens several must clear them or
 * allow for what the earlier ones left.
 */
#include <algorithm>
#include <set>

#include "engine/ParticleSystem.h"
#include "engine/Renderer.h"
#include "frame/NativeCallback.h"
#include "tests/pictures/MemoryTest.h"

using engine::Sprite;
using engine::Vec2;

namespace {

// Reads a card's state from its nodes: the face's file name gives the picture, and the visibility
// of face and cover gives the side that shows. The helpers are static and take the scene, because
// a test may hold several scenes in turn.
class Memory_ScreenTest : public MemoryTest {
 protected:
  // The picture number a face shows.
  static int pictureOf(const Sprite* face) {
    const std::string& file = face->getFile();
    const std::string prefix = "Memorie_Match_Game_Object_";
    // Any other file gives 0, a number no expected picture has, so a face with the wrong image
    // fails a comparison instead of making stoi throw.
    if (file.rfind(prefix, 0) != 0) return 0;
    // stoi stops at the first character that is not a digit, so whatever follows the number in the
    // file name is ignored.
    return std::stoi(file.substr(prefix.size()));
  }
  static std::vector<int> pictures(Memory_Screen* memory) {
    std::vector<int> out;
    for (Sprite* face : memory->cardFaces) out.push_back(pictureOf(face));
    return out;
  }
  // Not simply the opposite of faceDown(): a card with both its sprites shown, or both hidden, is
  // neither, so a half-done swap fails whichever of the two is expected.
  static bool faceUp(Memory_Screen* memory, int card) {
    return memory->cardFaces[card]->isVisible() && !memory->cardCovers[card]->isVisible();
  }
  static bool faceDown(Memory_Screen* memory, int card) {
    return !memory->cardFaces[card]->isVisible() && memory->cardCovers[card]->isVisible();
  }
};

// --- the deal

TEST_F(Memory_ScreenTest, EachLevelIsDealtOnItsBoardWithItsCardsOnTheDrawnSlots) {
  // One level's expected deal. slotDraws[k] is the slot of cards[k], not of card k: at level 1 the
  // cards are 0, 1, 4, 5 and the draws 2, 0, 3, 1, so card 4 lands on slot 3 at (605, 185).
  struct Case {
    int level;
    Vec2 board;
    float cardScale;
    std::vector<int> cards;  // in the deal's order
    std::vector<Vec2> slots;
    std::vector<uint32_t> slotDraws;  // one a card
    std::vector<int> pictures;        // of layout 2, cards 0 to 11
  };
  const Case cases[] = {
      {1,
       {535, 330},
       1.0f,
       {0, 1, 4, 5},
       {{345, 440}, {605, 440}, {345, 185}, {605, 185}},
       {2, 0, 3, 1},
       {5, 6, 1, 1, 5, 6, 1, 1, 1, 1, 1, 1}},
      {2,
       {535, 330},
       1.0f,
       {0, 1, 2, 4, 5, 6},
       {{215, 450}, {465, 450}, {715, 450}, {215, 185}, {465, 185}, {715, 185}},
       {5, 4, 3, 2, 1, 0},
       {7, 8, 9, 1, 7, 8, 9, 1, 1, 1, 1, 1}},
      {3,
       {555, 330},
       0.725f,
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
       {{190, 500},
        {370, 500},
        {550, 500},
        {730, 500},
        {190, 320},
        {370, 320},
        {550, 320},
        {730, 320},
        {190, 140},
        {370, 140},
        {550, 140},
        {730, 140}},
       {11, 0, 10, 1, 9, 2, 8, 3, 7, 4, 6, 5},
       {9, 10, 11, 12, 9, 10, 11, 12, 13, 14, 13, 14}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // Every case deals layout 2, and a layout already in arr_Load would be drawn again, taking the
    // first slot draw as a layout. A fresh engine and cleared lists keep the script in step.
    restartEngine(window);
    startAsLaunched();
    Memory_Level = c.level;
    runChooser();
    Memory_Screen* memory = open(deal(2, c.slotDraws));
    ASSERT_NE(memory, nullptr);
    // Nothing may be left of the script: the deal takes exactly one draw for the layout and one
    // for each card as long as no draw is rejected.
    EXPECT_EQ(eng().platform().scriptedLeft(engine::Platform::Source::Arc4), 0u);

    EXPECT_EQ(memory->cardBoard->getPosition(), c.board);
    EXPECT_FLOAT_EQ(memory->cardBoard->getScale(), 0.95f);
    // The board is fully transparent yet carries the cards; that they are drawn all the same is
    // checked on pixels in TheCardsShowThroughTheirInvisibleBoard.
    EXPECT_EQ(memory->cardBoard->getOpacity(), 0);
    EXPECT_FLOAT_EQ(memory->cardScale, c.cardScale);
    // The slot table has the same length at every level; entries past the level's own slots hold
    // the off-board position.
    for (int k = 0; k < memory::kCards; ++k) {
      EXPECT_EQ(memory->slotPositions[k],
                k < static_cast<int>(c.slots.size()) ? c.slots[k] : memory::kOffBoard)
          << "slot " << k;
    }
    std::set<int> dealt(c.cards.begin(), c.cards.end());
    for (size_t k = 0; k < c.cards.size(); ++k) {
      EXPECT_EQ(memory->cards[c.cards[k]]->getPosition(), c.slots[c.slotDraws[k]]) << "card " << c.cards[k];
    }
    for (int i = 0; i < memory::kCards; ++i) {
      SCOPED_TRACE(i);
      Sprite* card = memory->cards[i];
      if (!dealt.count(i)) {
        EXPECT_EQ(card->getPosition(), memory::kOffBoard);
      }
      // Cards 2, 3, 6 and 7 of the smaller levels are hidden; 8 to 11 stay shown off the board.
      EXPECT_EQ(card->isVisible(), dealt.count(i) || i >= 8);
      EXPECT_FLOAT_EQ(card->getScaleX(), c.cardScale);
      EXPECT_FLOAT_EQ(card->getScaleY(), c.cardScale);
      // A card's opacity doubles as its state: 255 is closed and 254 is open, a difference too
      // small to see. A fresh card is closed although its face is up, since the faces are shown
      // before the first turn.
      EXPECT_EQ(card->getOpacity(), Memory_Screen::kClosed);
      EXPECT_TRUE(faceUp(memory, i));
      EXPECT_EQ(memory->cardFaces[i]->getPosition(), Vec2(104, 108));
      EXPECT_EQ(memory->cardCovers[i]->getPosition(), Vec2(104, 108));
    }
    EXPECT_EQ(pictures(memory), c.pictures);
    EXPECT_EQ(memory->background->getTag(), 0);
    // openStage is 1 with no card open, 2 with one open and 3 with two open and waiting to be
    // compared.
    EXPECT_EQ(memory->openStage, 1);
    EXPECT_FALSE(touchOn(memory));
  }
}

TEST_F(Memory_ScreenTest, TheSevenLayoutsComeOnceEachAcrossScenesAndLevelsAndARepeatIsDrawnAgain) {
  runChooser();
  // The first picture of each layout at level 2 names it.
  const int firstPicture[memory::kLayouts] = {1, 4, 7, 10, 13, 1, 3};
  // Layouts 0 and 5 both start with picture 1, so the first picture alone can't tell them apart;
  // the second can, being 2 for layout 0 and 4 for layout 5.
  const int secondPicture[memory::kLayouts] = {2, 5, 8, 11, 14, 4, 6};
  // Each scene draws the layouts already dealt first; the levels vary.
  const uint32_t order[memory::kLayouts] = {3, 0, 6, 1, 5, 2, 4};
  // The layouts accepted so far, in order, which is also what arr_Load must hold after each scene.
  std::vector<uint32_t> earlier;
  for (int scene = 0; scene < memory::kLayouts; ++scene) {
    SCOPED_TRACE(scene);
    int level = scene % 3 + 1;
    Memory_Level = level;
    // Replays all earlier layouts so that each has to be rejected before the new one is taken.
    // Scene 2, for example, draws 10, 7, 6: the first two reduce to layouts 3 and 0, both already
    // dealt, and 6 is accepted.
    std::vector<uint32_t> draws = earlier;
    // A draw of 7 + r is layout r as well.
    for (uint32_t& d : draws) d += 7;
    draws.push_back(order[scene]);
    // Layout 6 takes a second draw, for a picture, at level 1 alone; without it the first slot
    // draw would be used up as the picture's.
    if (level == 1 && order[scene] == 6) draws.push_back(0);
    std::vector<uint32_t> slots = inOrder(level);
    draws.insert(draws.end(), slots.begin(), slots.end());
    Memory_Screen* memory = open(draws);
    ASSERT_NE(memory, nullptr);
    EXPECT_EQ(eng().platform().scriptedLeft(engine::Platform::Source::Arc4), 0u);
    // Level 2 falls on scenes 1 and 4, which deal layouts 0 and 5, the two that share their first
    // picture.
    if (level == 2) {
      EXPECT_EQ(pictureOf(memory->cardFaces[0]), firstPicture[order[scene]]);
      EXPECT_EQ(pictureOf(memory->cardFaces[1]), secondPicture[order[scene]]);
    }
    earlier.push_back(order[scene]);
    // The list holds the reduced numbers 0 to 6, not the raw draws, and gains one entry a scene
    // whatever the level.
    EXPECT_EQ(arr_Load, std::vector<int>(earlier.begin(), earlier.end()));
  }
  // The eighth scene starts a new cycle: the seventh's layout may come again.
  Memory_Level = 2;
  // With all seven layouts in the list the next deal empties it first, so layout 4, the one dealt
  // last, is accepted on its first draw and then stands alone in the list.
  Memory_Screen* eighth = open(deal(order[6], inOrder(2)));
  EXPECT_EQ(pictureOf(eighth->cardFaces[0]), firstPicture[order[6]]);
  EXPECT_EQ(arr_Load, std::vector<int>{static_cast<int>(order[6])});
  EXPECT_EQ(eng().platform().scriptedLeft(engine::Platform::Source::Arc4), 0u);
}

TEST_F(Memory_ScreenTest, ASlotAlreadyTakenIsDrawnAgainForTheSameCard) {
  runChooser();
  // Level 1: slots 3, 3 (again), 1, 3 (again), 1 (again), 0, then 2 by its two lowest bits.
  Memory_Screen* memory = open(deal(0, {3, 3, 1, 7, 5, 0, 6}));
  EXPECT_EQ(eng().platform().scriptedLeft(engine::Platform::Source::Arc4), 0u);
  EXPECT_EQ(memory->cards[0]->getPosition(), Vec2(605, 185));
  EXPECT_EQ(memory->cards[1]->getPosition(), Vec2(605, 440));
  EXPECT_EQ(memory->cards[4]->getPosition(), Vec2(345, 440));
  EXPECT_EQ(memory->cards[5]->getPosition(), Vec2(345, 185));
  // Only accepted slots are recorded, in the order the cards are dealt: card 0 on 3, card 1 on 1,
  // card 4 on 0, card 5 on 2.
  EXPECT_EQ(arr_Pos_M_4, (std::vector<int>{3, 1, 0, 2}));

  // The next level-1 deal starts on an empty list; the other levels keep their own.
  arr_Pos_M_6 = {4, 2};
  // Layout 1, because layout 0 is still in arr_Load and would be drawn again, shifting every draw
  // after it by one.
  Memory_Screen* next = open(deal(1, {0, 1, 2, 3}));
  EXPECT_EQ(next->cards[0]->getPosition(), Vec2(345, 440));
  EXPECT_EQ(arr_Pos_M_4, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(arr_Pos_M_6, (std::vector<int>{4, 2}));
}

TEST_F(Memory_ScreenTest, LevelOneLayoutSixDrawsItsFirstPictureByTheLowestBitOfASecondDraw) {
  runChooser();
  struct Case {
    uint32_t draw;
    int first;
  };
  // Even draws give picture 13 and odd ones 15. The largest value has its top bit set as well, so
  // it also shows that the draw is not taken as a negative number.
  for (const Case& c : {Case{0, 13}, Case{1, 15}, Case{2, 13}, Case{0xffffffff, 15}}) {
    SCOPED_TRACE(c.draw);
    // Without this the second case would find layout 6 already dealt and read the picture's draw
    // as another layout.
    arr_Load.clear();
    // The layout's draw, the picture's draw, then the slots: card 0 goes to slot 3.
    Memory_Screen* memory = open(deal(6, {3, 0, 1, 2}, {c.draw}));
    EXPECT_EQ(eng().platform().scriptedLeft(engine::Platform::Source::Arc4), 0u);
    EXPECT_EQ(pictureOf(memory->cardFaces[0]), c.first);
    EXPECT_EQ(pictureOf(memory->cardFaces[4]), c.first);
    EXPECT_EQ(pictureOf(memory->cardFaces[1]), 14);
    EXPECT_EQ(pictureOf(memory->cardFaces[5]), 14);
    EXPECT_EQ(memory->cards[0]->getPosition(), Vec2(605, 185));
  }
}

TEST_F(Memory_ScreenTest, EveryDealPutsEachPictureOnExactlyOnePairOfCards) {
  runChooser();
  for (int level = 1; level <= memory::kLevels; ++level) {
    for (uint32_t layout = 0; layout < memory::kLayouts; ++layout) {
      SCOPED_TRACE(std::to_string(level) + "/" + std::to_string(layout));
      arr_Load.clear();
      Memory_Level = level;
      Memory_Screen* memory =
          open(deal(layout, inOrder(level),
                    level == 1 && layout == 6 ? std::vector<uint32_t>{1} : std::vector<uint32_t>{}));
      std::vector<int> shown;
      for (int i = 0; i < memory::kCards; ++i) {
        // Cards that took no slot stay at the off-board position, which tells the dealt cards from
        // the rest without relying on the level's card list.
        if (memory->cards[i]->getPosition() != memory::kOffBoard) shown.push_back(i);
      }
      ASSERT_EQ(static_cast<int>(shown.size()), memory::levelOf(level).cardCount);
      for (int a : shown) {
        for (int b : shown) {
          // Looks at each two cards once, lower number first. The lookup below therefore relies on
          // kCardPairs naming the lower card of a pair as `first`.
          if (a >= b) continue;
          bool pair = std::any_of(std::begin(memory::kCardPairs), std::end(memory::kCardPairs),
                                  [&](const memory::CardPair& p) { return p.first == a && p.second == b; });
          // Checks both directions at once: the two cards of a pair show the same picture, and two
          // cards that are not a pair never do. A picture used for two pairs would make a
          // correct-looking match count as a miss.
          EXPECT_EQ(pictureOf(memory->cardFaces[a]) == pictureOf(memory->cardFaces[b]), pair)
              << a << " " << b;
        }
      }
    }
  }
}

TEST_F(Memory_ScreenTest, LevelOneMovesTheThemeOnAndTheLevelsAfterItKeepIt) {
  // Gives the theme whose card and cover both show on card 0, or 0 when the two images come from
  // different themes.
  auto themeShown = [](Memory_Screen* memory) {
    for (int t = 1; t <= memory::kThemes; ++t) {
      if (memory->cards[0]->getFile() == memory::themeOf(t).card &&
          memory->cardCovers[0]->getFile() == memory::themeOf(t).cover)
        return t;
    }
    return 0;
  };
  runChooser();
  // Stored 3 at the launch: level 1 stores 1 and shows it, and so do the levels after it.
  const int levels[] = {1, 2, 3, 1, 1, 1};
  // The stored 3 wraps to 1 at the first level 1, levels 2 and 3 leave it there, and the three
  // further visits to level 1 step it to 2, 3 and round to 1 again.
  const int themes[] = {1, 1, 1, 2, 3, 1};
  for (size_t k = 0; k < 6; ++k) {
    SCOPED_TRACE(k);
    Memory_Level = levels[k];
    // Each pass deals layout 0, so it must not count as already dealt.
    arr_Load.clear();
    Memory_Screen* memory = open(deal(0, inOrder(levels[k])));
    EXPECT_EQ(themeShown(memory), themes[k]);
    EXPECT_EQ(settings().getInt("MemoryTheam"), themes[k]);
    for (int i = 0; i < memory::kCards; ++i) {
      EXPECT_EQ(memory->cards[i]->getFile(), memory->cards[0]->getFile());
      EXPECT_EQ(memory->cardCovers[i]->getFile(), memory->cardCovers[0]->getFile());
    }
  }

  // A stored theme outside 1..3 leaves the first theme's pictures and is not moved on.
  for (int stored : {0, 4}) {
    SCOPED_TRACE(stored);
    settings().setInt("MemoryTheam", stored);
    Memory_Level = 1;
    arr_Load.clear();
    Memory_Screen* memory = open(deal(0, inOrder(1)));
    EXPECT_EQ(themeShown(memory), 1);
    EXPECT_EQ(settings().getInt("MemoryTheam"), stored);
  }
}

// --- the scene and its timeline

TEST_F(Memory_ScreenTest, TheSceneStartsItsMusicAndBuildsItsNodes) {
  for (bool music : {true, false}) {
    SCOPED_TRACE(music);
    restartEngine(window);
    startAsLaunched();
    settings().setBool("BG_Sound", music);
    runChooser();
    // Drops what the chooser logged, so the music events compared below come from opening the
    // memory scene.
    clearLog();
    Memory_Screen* memory = open(deal(0, inOrder(1)));
    ASSERT_NE(memory, nullptr);
    EXPECT_EQ(events("music"), std::vector<std::string>{music ? "play BGSound_Drizzet.mp3 loop" : "stop"});
    EXPECT_EQ(stack(), "LevelScreen, Memory_Screen");
  }
  // A window whose sides grow by different factors, 1.5 across and 2 up, shows which values follow
  // an axis and which follow the smaller factor, minScale.
  restartEngine({1704, 1280});
  startAsLaunched();
  runChooser();
  Memory_Screen* memory = open(deal(0, inOrder(1)));
  ASSERT_FLOAT_EQ(memory->minScale, 1.5f);
  EXPECT_EQ(memory->background->getFile(), "BG_Playarea.png");
  EXPECT_EQ(memory->background->getPosition(), Vec2(852, 640));
  EXPECT_EQ(memory->table->getFile(), "Main_Screen_tabler.png");
  EXPECT_EQ(memory->table->getPosition(), Vec2(852, 640));
  EXPECT_FLOAT_EQ(memory->table->getScale(), 1.5f);
  EXPECT_EQ(memory->homeButton->getPosition(), Vec2(90, 1160));
  EXPECT_FLOAT_EQ(memory->homeButton->getScale(), 1.5f);
  EXPECT_EQ(memory->homeButton->getLocalZOrder(), 100);
  // The position stretches with each axis while the size takes the smaller factor: level 1's (535,
  // 330) becomes 535 x 1.5 = 802.5 and 330 x 2 = 660, but the scale is 0.95 x 1.5.
  EXPECT_EQ(memory->cardBoard->getPosition(), Vec2(802.5f, 660));
  EXPECT_FLOAT_EQ(memory->cardBoard->getScale(), 0.95f * 1.5f);
}

TEST_F(Memory_ScreenTest, TheCardsShowThroughTheirInvisibleBoard) {
  runChooser();
  // Plain colours tell the layers apart in the rendered picture: red for the board, green for the
  // card, blue for its cover, black behind them. They have to replace the fixture's images before
  // the scene is built.
  addImage("MemoryGame_Big_Box.png", 920, 660, {255, 0, 0, 255});
  addImage(memory::themeOf(1).card, 208, 216, {0, 255, 0, 255});
  addImage(memory::themeOf(1).cover, 180, 180, {0, 0, 255, 255});
  addImage("BG_Playarea.png", 16, 16, {0, 0, 0, 255});
  addImage("Main_Screen_tabler.png", 16, 16, {0, 0, 0, 255});
  // Level 1 moves the stored theme on from 3 to 1, the theme whose images were just coloured.
  settings().setInt("MemoryTheam", 3);
  Memory_Screen* memory = openPlayable(1);
  // From 2.05 s to 2.55 s, past the end of the second turn at 2.5 s; halfway through it, at 2.25
  // s, the cards have no width and the pixels would miss them.
  advance(0.5);
  engine::Bitmap picture = engine::Renderer::pictureOfRunningScene();
  auto pixelAt = [&](Vec2 p) { return picture.pixel(static_cast<int>(p.x), static_cast<int>(p.y)); };
  Vec2 card = windowCentre(memory->cards[0]);
  // A point 100 above the card's centre lies between the cover's edge at 90 and the card's at 108,
  // so only the card's frame shows there. Converting through the parent applies the board's scale.
  Vec2 frameEdge =
      memory->cards[0]->getParent()->convertToWorldSpace(memory->cards[0]->getPosition() + Vec2(0, 100));
  EXPECT_EQ(pixelAt(card), engine::Color4B(0, 0, 255, 255));
  EXPECT_EQ(pixelAt(frameEdge), engine::Color4B(0, 255, 0, 255));
  // Between the cards only the scene's black shows, not the board's red.
  Vec2 between = memory->cardBoard->convertToWorldSpace({475, 312});
  EXPECT_EQ(pixelAt(between), engine::Color4B(0, 0, 0, 255));
}

TEST_F(Memory_ScreenTest, TheCardsTurnFaceDownTwiceAndTouchComesOnAt205) {
  Memory_Level = 3;
  runChooser();
  Memory_Screen* memory = open(deal(0, inOrder(3)));
  const float s = 0.725f;
  // Before 2.05 s neither a card nor the home button answers.
  at(1.0);
  clearLog();
  tapCard(memory, 0);
  tapWindow(windowCentre(memory->homeButton));
  EXPECT_TRUE(events("effect").empty());
  EXPECT_TRUE(events("effects").empty());
  EXPECT_EQ(memory->cards[0]->getOpacity(), Memory_Screen::kClosed);

  // The first turn starts here and narrows the cards for 0.25 s. At 2.0 s it has 0.05 s to go,
  // hence a fifth of the width; its midpoint at 2.05 s swaps face for cover and lets touch in.
  at(1.8);
  EXPECT_FLOAT_EQ(memory->cards[5]->getScaleX(), s);
  at(2.0);
  // The first turn's narrowing, then the second turn's, which sets the width from 2.0 s.
  EXPECT_NEAR(memory->cards[5]->getScaleX(), 0.2f * s, 0.01f);
  EXPECT_TRUE(faceUp(memory, 5));
  at(kTouchOn - 1.0 / 60);
  EXPECT_TRUE(faceUp(memory, 5));
  EXPECT_FALSE(touchOn(memory));
  at(kTouchOn);
  for (int i = 0; i < memory::kCards; ++i) EXPECT_TRUE(faceDown(memory, i)) << i;
  EXPECT_TRUE(touchOn(memory));
  // The midpoint of the second turn, which started at 2.0 s. The covers are already up and stay
  // up, so this turn changes only the width.
  at(2.25);
  EXPECT_NEAR(memory->cards[5]->getScaleX(), 0, 0.01f);
  at(2.5);
  for (Sprite* card : memory->cards) {
    EXPECT_FLOAT_EQ(card->getScaleX(), s);
    EXPECT_FLOAT_EQ(card->getScaleY(), s);
    // untilAtRest() waits for this same condition, so an action that kept running on a card would
    // stall every test that solves a level.
    EXPECT_EQ(card->getNumberOfRunningActions(), 0u);
  }
  for (int i = 0; i < memory::kCards; ++i) EXPECT_TRUE(faceDown(memory, i)) << i;
}

TEST_F(Memory_ScreenTest, TheHomeButtonAndTheBackKeyStopTheEffectsAndTheCardTestStillRuns) {
  Memory_Screen* memory = openPlayable(1);
  // A card under the home button: the press does both.
  memory->cards[0]->setPosition(memory->cardBoard->convertToNodeSpace(windowCentre(memory->homeButton)));
  clearLog();
  tapWindow(windowCentre(memory->homeButton));
  EXPECT_EQ(events("effects"), std::vector<std::string>{"stop"});
  EXPECT_EQ(events("effect"), (std::vector<std::string>{"next.mp3", "FlipCard.mp3"}));
  EXPECT_EQ(memory->cards[0]->getOpacity(), Memory_Screen::kOpen);
  // The scene keeps running until the Java side answers.
  EXPECT_EQ(game(), memory);

  clearLog();
  backKey();
  EXPECT_EQ(events("effects"), std::vector<std::string>{"stop"});
  EXPECT_TRUE(events("effect").empty());
}

// --- play

TEST_F(Memory_ScreenTest, ACardTurnsFaceUpAtItsMidpointAndOnlyAClosedCardAnswers) {
  Memory_Screen* memory = openPlayable(1);
  clearLog();
  pressCard(memory, 4);
  frame();
  EXPECT_EQ(events("effect"), std::vector<std::string>{"FlipCard.mp3"});
  // The card counts as open from the press, before its face can be seen, so a second tap during
  // the turn can't open it twice.
  EXPECT_EQ(memory->cards[4]->getOpacity(), Memory_Screen::kOpen);
  EXPECT_EQ(memory->openStage, 2);
  releaseCard(memory, 4);
  frame();
  // Lifting the finger leaves the card open and waits for a second one.
  EXPECT_EQ(memory->openStage, 2);
  // Pressed 15 frames (0.25 s) before the midpoint, released one frame later.
  for (int f = 0; f < 13; ++f) frame();
  EXPECT_TRUE(faceDown(memory, 4));
  frame();
  EXPECT_TRUE(faceUp(memory, 4));
  EXPECT_NEAR(memory->cards[4]->getScaleX(), 0, 0.01f);
  EXPECT_FLOAT_EQ(memory->cards[4]->getScaleY(), 1.0f);
  for (int f = 0; f < 15; ++f) frame();
  EXPECT_FLOAT_EQ(memory->cards[4]->getScaleX(), 1.0f);

  // The open card again, and empty space: nothing.
  clearLog();
  tapCard(memory, 4);
  tapWindow(memory->cardBoard->convertToWorldSpace({475, 312}));
  EXPECT_TRUE(events("effect").empty());
  EXPECT_EQ(memory->openStage, 2);
  EXPECT_EQ(states(memory), (std::vector<int>{255, 255, 255, 255, 254, 255, 255, 255, 255, 255, 255, 255}));
}

TEST_F(Memory_ScreenTest, APairIsComparedWhenTheSecondTouchEndsAndStaysMatched) {
  // Stored before the match so that the expected names, fix_success.mp3 and Wow.wav, don't depend
  // on earlier settings.
  settings().setInt("randomSound", 0);
  settings().setInt("randomSound1", 3);
  Memory_Screen* memory = openPlayable(1);
  tapCard(memory, 0);
  clearLog();
  pressCard(memory, 4);
  frame();
  // Two cards are open, yet nothing is compared while the finger is down: no burst and no success
  // sound until the release.
  EXPECT_EQ(memory->openStage, 3);
  EXPECT_EQ(events("effect"), std::vector<std::string>{"FlipCard.mp3"});
  EXPECT_TRUE(events("particle").empty());
  clearLog();
  releaseCard(memory, 4);
  frame();
  double evaluated = now();
  // The stage returns to 1 as soon as the pair is judged, well before play goes on; during the
  // pulse it is the disabled touch listener that keeps new cards from opening.
  EXPECT_EQ(memory->openStage, 1);
  EXPECT_FALSE(touchOn(memory));
  EXPECT_EQ(memory->cards[0]->getOpacity(), Memory_Screen::kMatched);
  EXPECT_EQ(memory->cards[4]->getOpacity(), Memory_Screen::kMatched);
  EXPECT_EQ(events("effect"), std::vector<std::string>{"fix_success.mp3"});
  // Two bursts on the board, 100 left of each card, at 1.5.
  auto bursts = findAll([](engine::Node* n) { return dynamic_cast<engine::ParticleSystem*>(n) != nullptr; });
  ASSERT_EQ(bursts.size(), 2u);
  for (int k = 0; k < 2; ++k) {
    Sprite* card = memory->cards[k == 0 ? 0 : 4];
    EXPECT_EQ(bursts[k]->getParent(), memory->cardBoard);
    EXPECT_EQ(bursts[k]->getPosition(), card->getPosition() - Vec2(100, 0));
    EXPECT_FLOAT_EQ(bursts[k]->getScale(), 1.5f);
  }
  // The field holds only the later of the two bursts, the one for the card with the higher number,
  // and is null again once they are gone.
  EXPECT_EQ(memory->partical, bursts[1]);

  // The praise 0.65 s on, touch back 0.9 s on.
  clearLog();
  // The small margin absorbs rounding in the summed frame times, which could otherwise run the
  // loop one frame too far and find the praise already played.
  while (now() < evaluated + 0.65 - 1e-5) {
    EXPECT_TRUE(events("effect").empty());
    frame();
  }
  EXPECT_EQ(events("effect"), std::vector<std::string>{"Wow.wav"});
  EXPECT_NEAR(memory->cards[0]->getScaleX(), 0.9f, 1e-3);
  while (now() < evaluated + 0.9 - 1e-5) {
    EXPECT_FALSE(touchOn(memory));
    frame();
  }
  EXPECT_TRUE(touchOn(memory));
  EXPECT_FLOAT_EQ(memory->cards[4]->getScale(), 1.0f);
  EXPECT_TRUE(faceUp(memory, 0));
  EXPECT_TRUE(faceUp(memory, 4));
  // The bursts go 2.1 s after they came.
  advance(2.1 - 0.9 + 1.0 / 60);
  EXPECT_TRUE(
      findAll([](engine::Node* n) { return dynamic_cast<engine::ParticleSystem*>(n) != nullptr; }).empty());
  EXPECT_EQ(memory->partical, nullptr);
  // A matched card answers no more.
  clearLog();
  tapCard(memory, 0);
  EXPECT_TRUE(events("effect").empty());
}

TEST_F(Memory_ScreenTest, AMissShakesBothCardsAndTurnsThemBackAfter23Seconds) {
  Memory_Screen* memory = openPlayable(1);
  // Cards 5 and 0 belong to different pairs at every level, 1 with 5 and 0 with 4.
  tapCard(memory, 5);
  clearLog();
  tapCard(memory, 0);
  double evaluated = now();
  EXPECT_EQ(events("vibrate"), std::vector<std::string>{"0.15"});
  EXPECT_FALSE(touchOn(memory));
  EXPECT_EQ(memory->cards[0]->getOpacity(), Memory_Screen::kOpen);
  EXPECT_EQ(memory->cards[5]->getOpacity(), Memory_Screen::kOpen);
  auto until = [&](double t) { advanceTo(evaluated + t); };
  until(0.35 - 1.0 / 60);
  EXPECT_EQ(count(events("effect"), "C_sound1.mp3"), 0u);
  until(0.35);
  EXPECT_EQ(count(events("effect"), "C_sound1.mp3"), 1u);
  until(0.4);
  EXPECT_NEAR(memory->cards[0]->getRotation(), -10, 0.01);
  EXPECT_NEAR(memory->cards[5]->getRotation(), -10, 0.01);
  until(0.55);
  EXPECT_NEAR(memory->cards[0]->getRotation(), 0, 0.01);
  // A tap while the cards are shown turns nothing.
  tapCard(memory, 1);
  EXPECT_EQ(memory->cards[1]->getOpacity(), Memory_Screen::kClosed);
  // The cards count as closed again when their turn back starts, while the faces still show. The
  // covers come at its midpoint, 2.05 + 0.25 = 2.3 s, in the same frame as touch, and the full
  // width at 2.55 s.
  until(2.05);
  EXPECT_EQ(memory->cards[0]->getOpacity(), Memory_Screen::kClosed);
  EXPECT_TRUE(faceUp(memory, 0));
  until(2.3 - 1.0 / 60);
  EXPECT_FALSE(touchOn(memory));
  EXPECT_TRUE(faceUp(memory, 5));
  until(2.3);
  EXPECT_TRUE(touchOn(memory));
  EXPECT_TRUE(faceDown(memory, 0));
  EXPECT_TRUE(faceDown(memory, 5));
  // Still the one miss: the tap on card 1 during the wait opened nothing, so no further comparison
  // took place.
  EXPECT_EQ(events("vibrate").size(), 1u);
  until(2.55);
  EXPECT_FLOAT_EQ(memory->cards[5]->getScaleX(), 1.0f);
  EXPECT_EQ(states(memory), std::vector<int>(memory::kCards, 255));
  // The pair can still be found.
  solve(memory);
  EXPECT_EQ(Memory_Level, 2);
}

TEST_F(Memory_ScreenTest, ASolvedLevelCelebratesAndTheNextLevelTakesItsPlace) {
  // The times count from the particles, which come 0.9 s after the last pair is judged. At level 1
  // the cheer is thus due at 1.1 s and the next scene at 0.9 + 2.7 = 3.6 s; level 3 cheers at once
  // and goes on at 3.9 s, back to level 1 with its 4 cards.
  struct Case {
    int level;
    double cheer;  // after the particles
    double next;
    int nextCards;
  };
  for (const Case& c : {Case{1, 0.2, 2.7, 6}, Case{2, 0.2, 2.7, 12}, Case{3, 0, 3.0, 4}}) {
    SCOPED_TRACE(c.level);
    restartEngine(window);
    startAsLaunched();
    engine::Scene* chooser = runChooser();
    Memory_Screen* memory = openPlayable(c.level);
    // A miss first: the first card of one pair and the second of the next.
    clearLog();
    // With the pairs 0-4 and 1-5 this opens cards 0 and 5. The miss must leave no trace, so that
    // the level can still be solved in full.
    tapCard(memory, memory::kCardPairs[0].first);
    tapCard(memory, memory::kCardPairs[1].second);
    EXPECT_EQ(events("vibrate").size(), 1u);
    ASSERT_TRUE(untilAtRest(memory));
    EXPECT_EQ(states(memory), std::vector<int>(memory::kCards, Memory_Screen::kClosed));
    // Every pair but the last.
    const memory::Level& board = memory::levelOf(c.level);
    // Leaves the last pair for the timed part below and shows that the level does not move on
    // before it.
    for (int p = 0; p + 1 < board.pairCount; ++p) {
      ASSERT_TRUE(untilAtRest(memory));
      tapCard(memory, memory::kCardPairs[p].first);
      tapCard(memory, memory::kCardPairs[p].second);
    }
    ASSERT_TRUE(untilAtRest(memory));
    EXPECT_EQ(Memory_Level, c.level);
    tapCard(memory, memory::kCardPairs[board.pairCount - 1].first);
    tapCard(memory, memory::kCardPairs[board.pairCount - 1].second);
    double evaluated = now();
    clearLog();
    auto until = [&](double t) { advanceTo(evaluated + t); };
    until(0.9 - 1.0 / 60);
    EXPECT_TRUE(events("particle").empty());
    until(0.9);
    // The level advances when the celebration starts, not when the next scene opens, so that scene
    // reads the new number; 3 wraps to 1.
    EXPECT_EQ(Memory_Level, c.level % 3 + 1);
    EXPECT_FALSE(touchOn(memory));
    EXPECT_EQ(events("particle"), std::vector<std::string>{"particle_MemoryComp.plist at (568, 320) z 50"});
    if (c.cheer > 0) {
      EXPECT_EQ(count(events("effect"), "cheer_star.mp3"), 0u);
      until(0.9 + c.cheer);
    }
    EXPECT_EQ(count(events("effect"), "cheer_star.mp3"), 1u);

    // Input during the celebration changes nothing.
    tapCard(memory, 0);
    until(0.9 + c.next - 1.0 / 60);
    EXPECT_EQ(game(), memory);
    EXPECT_TRUE(events("scene").empty());
    // One frame past the due time, since the new scene takes over at the start of the frame after
    // the one that asks for it.
    until(0.9 + c.next + 1.0 / 60);
    Memory_Screen* next = game();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, memory);
    EXPECT_EQ(next->level, c.level % 3 + 1);
    // The scene is replaced rather than pushed, so one step back always reaches the chooser,
    // however many levels were played.
    EXPECT_EQ(events("scene"),
              std::vector<std::string>{"replace Memory_Screen [LevelScreen, Memory_Screen]"});
    int onBoard = 0;
    for (Sprite* card : next->cards) onBoard += card->getPosition() != memory::kOffBoard;
    EXPECT_EQ(onBoard, c.nextCards);

    // The way back ends on the same chooser.
    runMyCppFunction();
    frame();
    EXPECT_EQ(running(), chooser);
    EXPECT_EQ(depth(), 1u);
  }
}

TEST_F(Memory_ScreenTest, LevelsInARowFromTheChooserKeepTheStackAtTheChooserAndOne) {
  // Real draws from a seeded generator instead of a script: seven rounds, with redraws for
  // repeats, would be long to write out, and the seed keeps each run the same.
  eng().platform().seed(5);
  // Icon 7, on page 2.
  engine::Scene* chooser = runChooser(2);
  LevelScreen* levels = dynamic_cast<LevelScreen*>(chooser->getChildren().front().get());
  ASSERT_NE(levels, nullptr);
  tapWindow(levels->gameIcons[6]->getParent()->convertToWorldSpace(levels->gameIcons[6]->getPosition()));
  long nodesAtFirst = 0;
  for (int round = 0; round < 7; ++round) {
    SCOPED_TRACE(round);
    Memory_Screen* memory = game();
    ASSERT_NE(memory, nullptr);
    EXPECT_EQ(memory->level, round % 3 + 1);
    EXPECT_EQ(depth(), 2u);
    if (round == 0) nodesAtFirst = engine::Engine::liveNodes();
    if (round == 3) {
      // Rounds 0 and 3 both play level 1 and so build the same nodes. A higher count here would
      // mean that replaced scenes are being kept alive.
      EXPECT_EQ(engine::Engine::liveNodes(), nodesAtFirst);
    }
    // solve() ends 0.9 s after the last comparison, when the celebration has just begun; the
    // frames that follow run it out until the next scene is on.
    solve(memory);
    while (game() == memory) frame();
  }
  EXPECT_EQ(stack(), "LevelScreen, Memory_Screen");
  // Leaving keeps the level: the next visit goes on from it.
  runMyCppFunction();
  frame();
  EXPECT_EQ(running(), chooser);
  // Seven rounds play levels 1, 2, 3, 1, 2, 3, 1, and solving the last one leaves 2.
  EXPECT_EQ(Memory_Level, 2);
  SceneManager::OnMemory_Screen();
  frame();
  ASSERT_NE(game(), nullptr);
  EXPECT_EQ(game()->level, 2);
}

// --- fingers and interruptions

TEST_F(Memory_ScreenTest, AThirdFingerWhileTwoCardsAreOpenTurnsNothingButTheHomeButtonAnswers) {
  Memory_Screen* memory = openPlayable(2);
  // Each finger has its own id, so all of them are down at once. Cards 0 and 1 open on the press;
  // the third press finds the stage at 3 and leaves card 2 closed.
  pressCard(memory, 0, 0);
  pressCard(memory, 1, 1);
  pressCard(memory, 2, 2);
  frame();
  EXPECT_EQ(memory->openStage, 3);
  EXPECT_EQ(states(memory), (std::vector<int>{254, 254, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255}));
  clearLog();
  pressWindow(windowCentre(memory->homeButton), 3);
  frame();
  EXPECT_EQ(events("effect"), std::vector<std::string>{"next.mp3"});
  // Every finger lifts in one frame: one comparison.
  releaseCard(memory, 2, 2);
  releaseCard(memory, 1, 1);
  releaseCard(memory, 0, 0);
  releaseWindow(windowCentre(memory->homeButton), 3);
  frame();
  EXPECT_EQ(memory->openStage, 1);
  EXPECT_EQ(events("vibrate").size(), 1u);
  // The full time of a miss, after which the two cards are closed again and touch is back for
  // solve().
  advance(2.3);
  EXPECT_EQ(states(memory), std::vector<int>(memory::kCards, 255));
  solve(memory);
  EXPECT_EQ(Memory_Level, 3);
}

TEST_F(Memory_ScreenTest, ACancelledTouchComparesTheTwoOpenCards) {
  Memory_Screen* memory = openPlayable(1);
  tapCard(memory, 1);
  pressCard(memory, 5);
  frame();
  // A cancelled touch has to count as a lifted one; otherwise two cards would stay open at stage
  // 3, where no further card answers.
  cancel(Vec2(0, 0));
  frame();
  EXPECT_EQ(memory->openStage, 1);
  EXPECT_EQ(memory->cards[1]->getOpacity(), Memory_Screen::kMatched);
  EXPECT_EQ(memory->cards[5]->getOpacity(), Memory_Screen::kMatched);
  advance(0.9);
  tapCard(memory, 0);
  // Card 1 is already matched, so this press opens nothing, and the cancel compares 0 with 4, the
  // level's last pair.
  pressCard(memory, 1);
  pressCard(memory, 4);
  frame();
  cancel(Vec2(0, 0));
  frame();
  advance(0.9);
  EXPECT_EQ(Memory_Level, 2);
}

TEST_F(Memory_ScreenTest, AMissJustAfterTouchComesOnStaysLockedThroughTheSecondTurn) {
  Memory_Screen* memory = openPlayable(2);
  // At 2.05 s: two cards and their miss, before the second face-down turn ends at 2.25 s.
  tapCard(memory, 0);
  tapCard(memory, 1);
  ASSERT_FALSE(touchOn(memory));
  double evaluated = now();
  // Past the midpoint of the opening's second turn at 2.25 s, whose end must not switch touch back
  // on while a miss is being shown.
  at(2.3);
  EXPECT_FALSE(touchOn(memory));
  tapCard(memory, 2);
  tapCard(memory, 4);
  EXPECT_EQ(memory->cards[2]->getOpacity(), Memory_Screen::kClosed);
  EXPECT_EQ(memory->cards[4]->getOpacity(), Memory_Screen::kClosed);
  // Touch returns by the miss's own clock, 2.3 s after the comparison, regardless of the opening
  // turns.
  advanceTo(evaluated + 2.3);
  EXPECT_TRUE(touchOn(memory));
  EXPECT_TRUE(faceDown(memory, 0));
  EXPECT_EQ(states(memory), std::vector<int>(memory::kCards, 255));
  solve(memory);
  EXPECT_EQ(Memory_Level, 3);
}

TEST_F(Memory_ScreenTest, TheBackKeyDuringTheCelebrationLeavesBeforeTheNextLevelOpens) {
  engine::Scene* chooser = runChooser();
  Memory_Screen* memory = openPlayable(1);
  // Returns at the start of the celebration, with the level already moved on and the next scene
  // still 2.7 s away.
  solve(memory);
  EXPECT_EQ(Memory_Level, 2);
  backKey();
  runMyCppFunction();
  frame();
  EXPECT_EQ(running(), chooser);
  clearLog();
  // Longer than those 2.7 s: the pending change of scene must end with the scene that asked for
  // it, or it would replace the chooser.
  advance(3.5);
  EXPECT_TRUE(events("scene").empty());
  EXPECT_EQ(depth(), 1u);
}

}  // namespace
