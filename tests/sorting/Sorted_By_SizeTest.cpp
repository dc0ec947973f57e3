/*
 * Plays the size-sorting game through simulated touches and checks what a child would see and
 * hear. Each test stores a theme index, opens the game with a scripted random draw, then reads the
 * scene's own fields for where items, containers and drop markers ended up. Touch helpers press,
 * move and release at those places, with a frame run after a step so that the game can react.
 * Tests that loop over cases call restartClean() first, so settings, log and scene from one case
 * don't reach the next. Sounds, particles and music stops are read from an event log, often
 * cleared just before the step under test.
 */
#include "tests/sorting/SortingTest.h"

using engine::Sprite;
using engine::Vec2;

namespace {

// The deal's draw: its low two bits. Arrangement 2 uses the slots without a shift.
constexpr uint32_t kPlainDeal = 2;

// The values are the stored theme indices themselves, so their order matters: start() saves one as
// it stands and the tests compare it with sizeTheme. After kFish (4) the round end wraps to kDog
// (0).
enum Theme { kDog, kDuck, kStar, kBird, kFish };

class Sorted_By_SizeTest : public SortingTest {
 protected:
  // The theme has to be in the settings before open(), because the game picks its pictures while
  // it is being built. The deal becomes the first arc4random draw.
  Sorted_By_Size* start(int theme, uint32_t deal = kPlainDeal) {
    settings().setInt("SortedBySize_Lvl_Index", theme);
    return open<Sorted_By_Size>({deal});
  }
};

TEST_F(Sorted_By_SizeTest, ThemesBuildTheirPicturesAndDecor) {
  struct Case {
    Theme theme;
    const char* background;
    const char* container;
    const char* item;
    int itemZ;
    size_t decor;
    int frontZ;
  };
  const Case cases[] = {
      {kDog, "SortedBySize_Duck_Bg.png", "SortedBySize_Dog_House.png", "SortedBySize_Dog.png", 0, 0, 0},
      {kDuck, "SortedBySize_Duck_Bg.png", "SortedBySize_Duck_Bathtub.png", "SortedBySize_Duck.png", 1, 0, 0},
      {kStar, "SortedBySize_Duck_Bg.png", "SortedBySize_Star_bucket.png", "SortedBySize_Star.png", 3, 3, 2},
      {kBird, "SortedBySize_Duck_Bg.png", "SortedBySize_Bird_CageUp1.png", "SortedBySize_Bird.png", 3, 3, 2},
      {kFish, "SortedBySize_FishBg.png", "SortedBySize_FishBowl.png", "SortedBySize_Fish_Fish.png", 2, 5, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.theme);
    restartClean();
    Sorted_By_Size* game = start(c.theme);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->sizeTheme, c.theme);
    EXPECT_EQ(game->background->getFile(), c.background);
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(game->containers[k].sizeContainer->getFile(), c.container);
      EXPECT_EQ(game->containers[k].sizeContainer->getAnchorPoint(), Vec2(0.5f, 0));
      EXPECT_EQ(game->containers[k].sizeItem->getFile(), c.item);
      EXPECT_EQ(game->containers[k].sizeItem->getLocalZOrder(), c.itemZ);
    }
    // Biggest in the middle, smallest on the right.
    EXPECT_GT(game->containers[1].sizeContainer->getScale(), game->containers[0].sizeContainer->getScale());
    EXPECT_GT(game->containers[0].sizeContainer->getScale(), game->containers[2].sizeContainer->getScale());
    EXPECT_GT(game->containers[1].sizeItem->getScale(), game->containers[0].sizeItem->getScale());
    EXPECT_GT(game->containers[0].sizeItem->getScale(), game->containers[2].sizeItem->getScale());
    // This is an ASSERT because the loop below indexes themeDecor up to c.decor. The loop visits
    // the last three entries: for the fish it starts at 5 - 3 = 2, past the water and stone at 0
    // and 1. With no decor it starts at 0, since 0 - 3 would wrap round in a size_t.
    ASSERT_EQ(game->themeDecor.size(), c.decor);
    // Each front has its container's scale and place and is drawn over it.
    for (size_t i = c.decor - (c.decor ? 3 : 0); i < c.decor; ++i) {
      Sprite* front = game->themeDecor[i].get();
      bool onAContainer = false;
      // A front may match any of the three containers, so their order isn't fixed here. The inner
      // c hides the case until this loop ends; c.frontZ below is the case's again.
      for (const auto& c : game->containers) {
        onAContainer |= front->getPosition() == c.sizeContainer->getPosition() &&
                        front->getScale() == c.sizeContainer->getScale();
      }
      EXPECT_TRUE(onAContainer) << front->getFile();
      EXPECT_EQ(front->getLocalZOrder(), c.frontZ);
    }
    EXPECT_TRUE(touchOn(game));
    EXPECT_EQ(count(events("effect"), "SortbySize.wav"), 1u);
    EXPECT_EQ(settings().getInt("playCount_Sorted_By_Size"), 0);
    // The count is 0 on opening, so has() is needed to show that the key was really written.
    EXPECT_TRUE(settings().has("playCount_Sorted_By_Size"));
  }
  // The tank: water at 200 under the stone.
  Sorted_By_Size* fish = runningLayer<Sorted_By_Size>();
  // Relies on kFish being the last row of cases: the scene opened for it is still running here.
  EXPECT_EQ(fish->themeDecor[0]->getFile(), "SortedBySize_FishWater.png");
  EXPECT_EQ(fish->themeDecor[0]->getOpacity(), 200);
  EXPECT_EQ(fish->themeDecor[0]->getLocalZOrder(), 3);
  EXPECT_EQ(fish->themeDecor[1]->getLocalZOrder(), 4);
}

TEST_F(Sorted_By_SizeTest, DropTargetsStandAboveTheirContainersInLayerUnitsOrScaled) {
  struct Case {
    Theme theme;
    float offsets[3];
    bool scaled;
  };
  // Offsets are the marker's height above the container's bottom centre, for containers 1 to 3.
  // Unscaled ones stay the same in any window: at m = 2 the dog's middle marker is still 70 up,
  // while the bird's goes from 140 to 280.
  const Case cases[] = {{kDog, {50, 70, 40}, false},
                        {kDuck, {110, 130, 120}, false},
                        {kStar, {140, 170, 160}, false},
                        {kBird, {110, 140, 130}, true},
                        {kFish, {180, 230, 185}, true}};
  for (float m : {1.0f, 2.0f}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "theme " << c.theme << " m " << m);
      restartClean({1136 * m, 640 * m});
      Sorted_By_Size* game = start(c.theme);
      // The expected lifts and marker scales below are worked out from m, so they mean nothing
      // unless the game settled on the same scale.
      ASSERT_FLOAT_EQ(game->minScale, m);
      for (int k = 0; k < 3; ++k) {
        Vec2 base = game->containers[k].sizeContainer->getPosition();
        float lift = c.offsets[k] * (c.scaled ? m : 1);
        EXPECT_EQ(game->containers[k].dropMarker->getPosition(), Vec2(base.x, base.y + lift));
      }
      EXPECT_FLOAT_EQ(game->containers[0].dropMarker->getScale(), 0.3f * m);
      EXPECT_FLOAT_EQ(game->containers[2].dropMarker->getScale(), 0.2f * m);
      EXPECT_EQ(game->containers[0].dropMarker->getOpacity(), 0);
    }
  }
}

// Row 2 puts the items straight on slots: item 1 on the second, item 2 on the first, item 3 on the
// third. Rows 1 and 3 hold places off the slots, such as 518, which is 50 left of 568, and 306,
// which is 30 left of 336. Draws 8 to 11 must give rows 0 to 3, as adding 8 leaves the low two
// bits alone.
TEST_F(Sorted_By_SizeTest, TheDealPlacesTheItemsByTheDrawnArrangement) {
  // Items 1, 2, 3 in the dog theme; its slots are x 336, 568, 800 at y 10.
  const float xs[4][3] = {{800, 336, 568}, {518, 800, 286}, {568, 336, 800}, {306, 800, 518}};
  for (uint32_t a = 0; a < 4; ++a) {
    SCOPED_TRACE(a);
    restartClean();
    // Only the low two bits count.
    Sorted_By_Size* game = start(kDog, a + 8);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(game->containers[k].sizeItem->getPosition(), Vec2(xs[a][k], 10));
  }
}

TEST_F(Sorted_By_SizeTest, ARightDropTakesTheRestingFormWhileTheFingerMoves) {
  struct Case {
    Theme theme;
    float scale;
    Vec2 offset;  // from container 2's bottom centre
    int dragZ;
    int z;
    const char* picture;
    Vec2 anchor;
    const char* sound;
    size_t motions;
  };
  const Case cases[] = {
      {kDog, 0.5f, {0, 10}, 0, 0, "SortedBySize_Dog.png", {0.5f, 0}, "dog_Voice.mp3", 0},
      {kDuck, 0.5f, {0, 105}, 1, 1, "SortedBySize_Duck.png", {0.5f, 0}, "water_in_DropObject.mp3", 2},
      {kStar, 0.6f, {80, 105}, 3, 1, "SortedBySize_Star.png", {0.5f, 0}, "Awesome.wav", 0},
      {kBird, 1.05f, {0, 145}, 3, 1, "SortedBySize_BirdInCage.png", {0.5f, 0.5f}, "Awesome.wav", 1},
      {kFish,
       0.75f,
       {0, 160},
       5,
       1,
       "SortedBySize_Fish_Fish.png",
       {0.5f, 0.5f},
       "water_in_DropObject.mp3",
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.theme);
    restartClean();
    Sorted_By_Size* game = start(c.theme);
    // Lets the fish swim away from its slot first. The press point is read from the item
    // afterwards, so it still hits.
    advance(1.0);
    Sprite* item = game->containers[1].sizeItem;
    pressWindow(on(item));
    frame();
    // selectedItem counts from 1, so containers[1] gives 2; -1 means that nothing is held.
    EXPECT_EQ(game->selectedItem, 2);
    // Opacity doubles as the item's state: 255 waiting, 254 held, 253 in its container, and 252
    // once the round has ended. A change to these values breaks checks throughout this file.
    EXPECT_EQ(item->getOpacity(), 254);
    moveWindow(Vec2(700, 200));
    frame();
    // Dragged over everything of the theme: the star over the bucket fronts, the fish over the tank.
    EXPECT_EQ(item->getLocalZOrder(), c.dragZ);
    EXPECT_EQ(item->getPosition(), Vec2(700, 200));
    // The proxy rides 100 above the finger, and it is the proxy that has to meet the marker. That
    // is why underTarget() aims 100 below it.
    EXPECT_EQ(game->dragProxy->getPosition(), Vec2(700, 300));
    clearLog();
    // The finger is still down here: the move alone must complete the drop, and the checks up to
    // the release depend on that.
    moveWindow(underTarget(game, 1));
    frame();
    EXPECT_EQ(item->getOpacity(), 253);
    EXPECT_EQ(game->selectedItem, -1);
    EXPECT_EQ(events("effect"), std::vector<std::string>{c.sound});
    Vec2 base = game->containers[1].sizeContainer->getPosition();
    EXPECT_EQ(item->getPosition(), base + c.offset);
    EXPECT_FLOAT_EQ(item->getScale(), c.scale);
    EXPECT_EQ(item->getLocalZOrder(), c.z);
    EXPECT_EQ(item->getFile(), c.picture);
    EXPECT_EQ(item->getAnchorPoint(), c.anchor);
    // Counts the resting motions alone. The dog's 0 also shows that the pulse started by the grab
    // has been stopped.
    EXPECT_EQ(item->getNumberOfRunningActions(), c.motions);
    // Swimming can mirror the fish, so the drop has to set it straight whatever the moment it was
    // caught.
    if (c.theme == kFish) {
      EXPECT_FLOAT_EQ(item->getRotation(), 0);
      EXPECT_FALSE(item->isFlippedX());
    }
    frame();
    char burst[96];
    std::snprintf(burst, sizeof burst, "abcItemTouched_ShapeScreen.plist at (%g, %g) z 50",
                  base.x + c.offset.x, base.y + c.offset.y);
    EXPECT_EQ(events("particle"), std::vector<std::string>{burst});
    ASSERT_NE(game->partical, nullptr);
    advance(2.1);
    EXPECT_EQ(game->partical, nullptr);
    // Moves and the release of that touch do nothing more.
    releaseWindow(underTarget(game, 1));
    frame();
    EXPECT_EQ(item->getOpacity(), 253);
    EXPECT_TRUE(touchOn(game));
  }
}

TEST_F(Sorted_By_SizeTest, AnItemReleasedBeforeItIsTakenGoesBackSilently) {
  struct Case {
    const char* name;
    int targetOf;  // the container whose target the finger goes under; -1: no move at all
  };
  for (const Case& c : {Case{"tap", -1}, Case{"over container 1", 0}, Case{"over container 3", 2}}) {
    SCOPED_TRACE(c.name);
    restartClean();
    Sorted_By_Size* game = start(kBird);
    Sprite* item = game->containers[1].sizeItem;
    Vec2 place = item->getPosition();
    // Kept for the release, so that the tap case lifts the finger exactly where it pressed.
    Vec2 at = on(item);
    pressWindow(at);
    frame();
    // Picked up at m, from the bird theme's 0.9.
    EXPECT_FLOAT_EQ(game->grabScale, 0.9f);
    EXPECT_FLOAT_EQ(item->getScale(), 1.0f);
    if (c.targetOf >= 0) {
      at = underTarget(game, c.targetOf);
      moveWindow(at);
      frame();
      // Container 2 owns this item, so passing under the marker of container 1 or 3 must leave it
      // held.
      EXPECT_EQ(item->getOpacity(), 254);
    }
    clearLog();
    releaseWindow(at);
    frame();
    EXPECT_TRUE(events("effect").empty());
    EXPECT_EQ(item->getPosition(), place);
    EXPECT_FLOAT_EQ(item->getScale(), 0.9f);
    EXPECT_EQ(item->getLocalZOrder(), 3);
    EXPECT_EQ(item->getOpacity(), 255);
    EXPECT_EQ(game->selectedItem, -1);
    EXPECT_EQ(item->getNumberOfRunningActions(), 0u);
  }
}

TEST_F(Sorted_By_SizeTest, AnItemInItsContainerCannotBePickedUpAgain) {
  Sorted_By_Size* game = start(kDog);
  Vec2 target = underTarget(game, 0);
  drag(on(game->containers[0].sizeItem), target);
  clearLog();
  // on() is read again after the drop, so the press lands on the item where it now rests, not on
  // its old slot.
  pressWindow(on(game->containers[0].sizeItem));
  frame();
  EXPECT_TRUE(events("effect").empty());
  EXPECT_EQ(game->selectedItem, -1);
}

TEST_F(Sorted_By_SizeTest, TheRoundEndsWhenTheFingerLiftsAfterTheThirdDropAndAdvancesTheTheme) {
  struct Case {
    const char* name;
    bool stored;
    int value;
    Theme built;
    int next;
  };
  // Indices run from 0 to 4, so 4 wraps to 0 afterwards. A missing, negative or too large value
  // builds the dog theme and counts on from there: 99 is read as 0 and 1 is stored.
  const Case cases[] = {{"1", true, 1, kDuck, 2},  {"4", true, 4, kFish, 0}, {"absent", false, 0, kDog, 1},
                        {"-3", true, -3, kDog, 1}, {"5", true, 5, kDog, 1},  {"99", true, 99, kDog, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restartClean();
    // start() isn't used in this test because it always stores an index, and the "absent" case
    // needs none.
    if (c.stored) settings().setInt("SortedBySize_Lvl_Index", c.value);
    Sorted_By_Size* game = open<Sorted_By_Size>({kPlainDeal});
    EXPECT_EQ(game->sizeTheme, c.built);
    EXPECT_EQ(game->containers[0].sizeContainer->getFile(), c.built == kDog ? "SortedBySize_Dog_House.png"
                                                            : c.built == kDuck
                                                                ? "SortedBySize_Duck_Bathtub.png"
                                                                : "SortedBySize_FishBowl.png");
    for (int k = 0; k < 2; ++k) drag(on(game->containers[k].sizeItem), underTarget(game, k));
    // grab() leaves the finger down, unlike drag(). All three items are then in place, yet the
    // round must stay open through the half second that follows.
    grab(on(game->containers[2].sizeItem), underTarget(game, 2));
    EXPECT_EQ(game->containers[2].sizeItem->getOpacity(), 253);
    advance(0.5);
    EXPECT_TRUE(touchOn(game));
    EXPECT_EQ(count(events("effect"), "Claping.mp3"), 0u);

    releaseWindow(underTarget(game, 2));
    frame();
    // Touches go off in the frame of the release, and the applause follows one frame later, hence
    // the two separate frames.
    EXPECT_FALSE(touchOn(game));
    EXPECT_EQ(game->containers[0].sizeItem->getOpacity(), 252);
    frame();
    EXPECT_EQ(count(events("effect"), "Claping.mp3"), 1u);
    EXPECT_EQ(findSprites("Black_Screen.png").size(), 2u);
    EXPECT_EQ(settings().getInt("playCount_Sorted_By_Size"), 0);
    // The two waits bracket the hand-over: the size game still runs after 1.4 s, and 0.2 s later
    // the colour game has replaced it.
    advance(1.4);
    EXPECT_NE(runningLayer<Sorted_By_Size>(), nullptr);
    advance(0.2);
    EXPECT_EQ(settings().getInt("SortedBySize_Lvl_Index"), c.next);
    EXPECT_NE(runningLayer<Sort_By_Color>(), nullptr);
  }
}

TEST_F(Sorted_By_SizeTest, LeavingBeforeTheRoundEndKeepsTheTheme) {
  for (bool byKey : {false, true}) {
    SCOPED_TRACE(byKey ? "back key" : "home button");
    restartClean();
    Sorted_By_Size* game = start(kStar);
    drag(on(game->containers[0].sizeItem), underTarget(game, 0));
    clearLog();
    if (byKey) {
      backKey();
    } else {
      tapWindow(game->homeButton->getPosition());
    }
    // All effects stop, and no "next.mp3" plays.
    EXPECT_EQ(events("effects"), std::vector<std::string>{"stop"});
    EXPECT_TRUE(events("effect").empty());
    // Well beyond the roughly 1.6 s a finished round takes to hand over, so a late theme change or
    // scene switch would show up here.
    advance(3.0);
    EXPECT_EQ(settings().getInt("SortedBySize_Lvl_Index"), kStar);
    EXPECT_EQ(runningLayer<Sorted_By_Size>(), game);
  }
}

TEST_F(Sorted_By_SizeTest, AFishPickedUpMidSwimReturnsAndSwimsFromWhereItWasTaken) {
  Sorted_By_Size* game = start(kFish);
  Sprite* fish = game->containers[0].sizeItem;
  EXPECT_EQ(fish->getNumberOfRunningActions(), 2u);
  advance(1.0);
  Vec2 taken = fish->getPosition();
  // The plain deal puts item 1 on the second slot, which is index 1 of homeSlots.
  EXPECT_NE(taken, game->homeSlots[1]);
  pressWindow(on(fish));
  frame();
  ASSERT_EQ(game->selectedItem, 1);
  // Only the grab pulse runs: the swim stopped where it was.
  EXPECT_EQ(fish->getNumberOfRunningActions(), 1u);
  // The fish may have swum on between the reading above and the grab, so the exact point is taken
  // from the game.
  taken = game->grabPosition;
  moveWindow(Vec2(600, 200));
  frame();
  EXPECT_EQ(fish->getLocalZOrder(), 5);
  releaseWindow(Vec2(600, 200));
  frame();
  EXPECT_EQ(fish->getPosition(), taken);
  EXPECT_EQ(fish->getLocalZOrder(), 2);
  EXPECT_FLOAT_EQ(fish->getScale(), 0.72f);
  EXPECT_EQ(fish->getNumberOfRunningActions(), 2u);
  // Its first leg ends 3.5 s later at (80, 25) from there, mirrored.
  advance(3.55);
  // The swim is relative to the point of return, not to the home slot. The wait runs 0.05 s past
  // the end of the leg, and the tolerance of 4 absorbs the start of the next one.
  EXPECT_NEAR(fish->getPositionX(), taken.x + 80, 4.0);
  EXPECT_NEAR(fish->getPositionY(), taken.y + 25, 4.0);
  EXPECT_TRUE(fish->isFlippedX());
}

TEST_F(Sorted_By_SizeTest, ACancelledTouchIsAReleaseAndASecondFingerIsIgnored) {
  Sorted_By_Size* game = start(kDog);
  Vec2 place = game->containers[0].sizeItem->getPosition();
  Vec2 second = on(game->containers[1].sizeItem);
  grab(on(game->containers[0].sizeItem), Vec2(600, 300));
  clearLog();
  // The last argument is the touch id. Finger 1 makes a complete, correct drop of item 2 while
  // finger 0 holds item 1, and neither item may change.
  grab(second, underTarget(game, 1), 1);
  releaseWindow(underTarget(game, 1), 1);
  frame();
  EXPECT_TRUE(events("effect").empty());
  EXPECT_EQ(game->selectedItem, 1);
  EXPECT_EQ(game->containers[1].sizeItem->getOpacity(), 255);
  EXPECT_EQ(game->containers[0].sizeItem->getPosition(), Vec2(600, 300));

  cancelWindow(Vec2(600, 300));
  EXPECT_EQ(game->selectedItem, -1);
  EXPECT_EQ(game->containers[0].sizeItem->getPosition(), place);
  EXPECT_EQ(game->containers[0].sizeItem->getOpacity(), 255);
  // A full round played afterwards shows that the cancelled touch and the ignored finger left
  // nothing behind that blocks play. Touches going off marks the round's end.
  playSizes(game);
  EXPECT_FALSE(touchOn(game));
}

}  // namespace
