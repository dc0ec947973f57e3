/*
 * Plays the shape-matching game on a simulated engine: three objects are dragged to the frames
 * with their outlines, and the finished round hands over to the size game. Two scripted draws
 * choose the pictures and the places, and the tests then step the clock through the opening
 * animations, the drags and the completion. A held object is shown by a drag copy that follows the
 * finger; it is taken during the move once it reaches its own marker, and a release or a cancel
 * before that puts it back. The opacity of an object doubles as its state, so the tests compare
 * exact values such as 255 and 254. Drags belong after the pop-in, and the log is cleared before
 * an action whose events are compared in full.
 */
#include <algorithm>
#include <filesystem>

#include "tests/sorting/SortingTest.h"

using engine::Sprite;
using engine::Vec2;

namespace {

// Draws: "ShapeIndex1" (modulo 6), then the arrangement (modulo 5).
constexpr uint32_t kSet3 = 9;
// Arrangement 3 puts each object below its own frame. Any draw that leaves 3 modulo 5 would do the
// same.
constexpr uint32_t kOwnSlots = 3;

// The helpers count objects and frames from 0, as the shapes array does, while selectedItem and
// the frame tags count from 1, with -1 for no object held.
class Shape_ScreenTest : public SortingTest {
 protected:
  // The objects still have no size when this returns, so tests that touch them go through
  // started() instead.
  Shape_Screen* start(uint32_t set = 1, uint32_t arrangement = kOwnSlots) {
    return open<Shape_Screen>({set, arrangement});
  }
  // The objects have popped in.
  Shape_Screen* started(uint32_t set = 1, uint32_t arrangement = kOwnSlots) {
    Shape_Screen* game = start(set, arrangement);
    // By now the third object, which starts to grow between 1.5 and 1.8 s, can be touched, and the
    // idle loops, which start at 2.5 s, do not yet change its size.
    advance(2.0);
    return game;
  }
  // The finger stays down at the target, so the caller has to end the touch with a release or a
  // cancel.
  void grabObject(Shape_Screen* game, int k, Vec2 to, int id = 0) {
    grab(on(game->shapes[k].shapeObject), to, id);
  }
  // The marker is the point to aim at, not the frame: the frame's own position is its top edge,
  // while the marker is an invisible node at the same x.
  Vec2 frameTarget(Shape_Screen* game, int k) const { return game->shapes[k].dropMarker->getPosition(); }
};

TEST_F(Shape_ScreenTest, SetupLoadsTheDrawnSetAtItsPlaces) {
  Shape_Screen* game = start(kSet3);
  ASSERT_NE(game, nullptr);
  // The index is stored after the modulo: the draw 9 gives 9 - 6 = 3.
  EXPECT_EQ(settings().getInt("ShapeIndex1"), 3);
  EXPECT_EQ(settings().getInt("playCount_ShapeScreen"), 0);
  // A missing key could read as 0 too, so this shows that the game really wrote the count.
  EXPECT_TRUE(settings().has("playCount_ShapeScreen"));

  const char* outlines[] = {"ShapeScreen_Shape_3.png", "ShapeScreen_Shape_5.png", "ShapeScreen_Shape_2.png"};
  const char* objects[] = {"ShapeScreen_OBJ_16.png", "ShapeScreen_OBJ_8.png", "ShapeScreen_OBJ_3.png"};
  const char* shadows[] = {"ShapeScreen_OBJ_16_S.png", "ShapeScreen_OBJ_8_S.png", "ShapeScreen_OBJ_3_S.png"};
  // Arrangement 3: each object right below its own frame (568, 298, 838).
  const Vec2 places[] = {{568, 72}, {298, 103}, {838, 98}};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k + 1);
    EXPECT_EQ(game->shapes[k].frameOutline->getFile(), outlines[k]);
    EXPECT_EQ(game->shapes[k].shapeObject->getFile(), objects[k]);
    EXPECT_EQ(game->shapes[k].objectShadow->getFile(), shadows[k]);
    EXPECT_EQ(game->shapes[k].shapeObject->getPosition(), places[k]);
    EXPECT_EQ(game->shapes[k].objectShadow->getPosition(), places[k] - Vec2(0, 13));
    EXPECT_EQ(game->shapes[k].shapeFrame->getTag(), k + 1);
    EXPECT_EQ(game->shapes[k].shapeFrame->getPositionX(), game->shapes[k].dropMarker->getPositionX());
    EXPECT_EQ(game->shapes[k].shapeObject->getOpacity(), 255);
  }
  EXPECT_FALSE(game->endDimmer->isVisible());
  EXPECT_EQ(game->endDimmer->getLocalZOrder(), 99);
  EXPECT_EQ(game->endDimmer->getOpacity(), 130);
  EXPECT_EQ(game->shapes[0].dropMarker->getOpacity(), 0);
  EXPECT_EQ(count(events("effect"), "Matchtheshapes.wav"), 1u);
}

TEST_F(Shape_ScreenTest, TheNodesAreBuiltFromTheirPlaceholderPicturesBeforeTheSetLoads) {
  // Set 4 uses none of them, so each missing one is reported by the building alone.
  const std::vector<std::string> placeholders = {
      "ShapeScreen_OBJ_1_S.png", "ShapeScreen_OBJ_2_S.png", "ShapeScreen_OBJ_3_S.png",
      "ShapeScreen_Shape_1.png", "ShapeScreen_Shape_2.png", "ShapeScreen_Shape_3.png",
      "ShapeScreen_OBJ_6.png",   "ShapeScreen_OBJ_2.png",   "ShapeScreen_OBJ_9.png"};
  // The files have to go before the game opens, because the engine reports a missing picture when
  // a node asks for it.
  for (const std::string& file : placeholders) std::filesystem::remove(assetDir + "/" + file);
  Shape_Screen* game = start(4);
  ASSERT_NE(game, nullptr);
  std::vector<std::string> missing;
  for (const std::string& line : events("log")) {
    const std::string prefix = "W engine missing image ";
    // Searching backwards from position 0 can match at the very start and nowhere else, so this is
    // a test for the prefix.
    if (line.rfind(prefix, 0) == 0) missing.push_back(line.substr(prefix.size()));
  }
  // Both lists are sorted because the order of building does not matter here. A picture reported
  // twice would still fail, as the lists would differ in length.
  std::sort(missing.begin(), missing.end());
  std::vector<std::string> expected = placeholders;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(missing, expected);
  // The set replaces the placeholder, so the blank pictures of the building do not stay on the
  // nodes.
  EXPECT_EQ(game->shapes[0].objectShadow->getFile(), "ShapeScreen_OBJ_7_S.png");
}

TEST_F(Shape_ScreenTest, ArrangementsDealTheSlotsAndPopInLeftToRight) {
  // Object k's x for each arrangement; frame k stands at 568, 298, 838.
  const float xs[5][3] = {
      {838, 568, 298}, {568, 838, 298}, {838, 298, 568}, {568, 298, 838}, {298, 838, 568}};
  const float ownX[3] = {568, 298, 838};
  for (uint32_t r = 0; r < 5; ++r) {
    SCOPED_TRACE(r);
    restartClean();
    // Draws of 5 to 9 stand for arrangements 0 to 4, which tests the modulo as well: 8 gives
    // arrangement 3.
    Shape_Screen* game = start(1, r + 5);
    int own = 0;
    std::vector<Sprite*> leftToRight;
    for (const auto& shape : game->shapes) leftToRight.push_back(shape.shapeObject);
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(game->shapes[k].shapeObject->getPositionX(), xs[r][k]);
      EXPECT_EQ(game->shapes[k].shapeObject->getPositionY(), game->homeSlots[k].y);
      // The comparison adds 1 for an object that stands below its own frame. Arrangements 1 and 2
      // give 1, arrangements 0 and 4 give 0, and arrangement 3 gives 3.
      own += xs[r][k] == ownX[k];
    }
    EXPECT_EQ(own == 3, r == 3);
    // The pop-in goes by place and not by object number. In arrangement 0 the objects appear in
    // the order 3, 2, 1, since their x values are 838, 568 and 298.
    std::sort(leftToRight.begin(), leftToRight.end(),
              [](Sprite* a, Sprite* b) { return a->getPositionX() < b->getPositionX(); });
    // The checks fall at 1.2, 1.5 and 1.8 s, and one more object has begun to grow at each of
    // them.
    advance(1.2);
    EXPECT_GT(leftToRight[0]->getScaleY(), 0);
    EXPECT_EQ(leftToRight[1]->getScaleY(), 0);
    advance(0.3);
    EXPECT_GT(leftToRight[1]->getScaleY(), 0);
    EXPECT_EQ(leftToRight[2]->getScaleY(), 0);
    advance(0.3);
    EXPECT_GT(leftToRight[2]->getScaleY(), 0);
    // A resting object stands at 0.9.
    advance(0.5);
    for (Sprite* object : leftToRight) EXPECT_NEAR(object->getScaleX(), 0.9f, 1e-4);
  }
}

TEST_F(Shape_ScreenTest, TheOutlinesPopAndTheFramesWobbleInTurn) {
  Shape_Screen* game = start();
  // Outlines from 0, 0.3 and 0.6 s, each 0.45 s long; frames from 0.2, 0.5 and 0.8 s, 1.2 s long.
  advance(0.1);
  EXPECT_GT(game->shapes[0].frameOutline->getScale(), 0);
  EXPECT_EQ(game->shapes[1].frameOutline->getScale(), 0);
  EXPECT_EQ(game->shapes[0].shapeFrame->getRotation(), 0);
  advance(0.3);
  // At 0.4 s the second outline (from 0.3 s) has begun and the third (from 0.6 s) has not;
  // likewise frame 1 (from 0.2 s) turns and frame 2 (from 0.5 s) is still.
  EXPECT_GT(game->shapes[1].frameOutline->getScale(), 0);
  EXPECT_EQ(game->shapes[2].frameOutline->getScale(), 0);
  EXPECT_GT(game->shapes[0].shapeFrame->getRotation(), 0);
  EXPECT_EQ(game->shapes[1].shapeFrame->getRotation(), 0);
  // This makes 1.1 s: the last outline ended at 0.6 + 0.45 = 1.05 s, while frame 3 wobbles from
  // 0.8 to 2.0 s.
  advance(0.7);
  for (const auto& shape : game->shapes) EXPECT_NEAR(shape.frameOutline->getScale(), 1.0f, 1e-4);
  // The three outlines have sounded; the first object has not yet finished growing.
  EXPECT_EQ(count(events("effect"), "button_touch.mp3"), 3u);
  EXPECT_NE(game->shapes[2].shapeFrame->getRotation(), 0);
  advance(0.95);
  for (const auto& shape : game->shapes) EXPECT_NEAR(shape.shapeFrame->getRotation(), 0, 1e-3);
  // Three sounds from the outlines and three more from the objects.
  EXPECT_EQ(count(events("effect"), "button_touch.mp3"), 6u);
}

TEST_F(Shape_ScreenTest, IdlePatternsFollowTheStoredIndexAndABadIndexReadsAsZero) {
  // The first step of each pattern, from 0.9 x 0.9.
  const Vec2 firstStep[3] = {{0.9f, 0.945f}, {0.945f, 0.9f}, {0.9f, 0.81f}};
  // The field firstPattern is the pattern of object 1, and after is the index left in the settings
  // once the loops run.
  struct Case {
    const char* name;
    bool stored;
    int value;
    int firstPattern;
    int after;
  };
  const Case cases[] = {{"absent", false, 0, 0, 0},
                        {"1", true, 1, 1, 1},
                        {"2", true, 2, 2, 2},
                        {"7", true, 7, 0, 0},
                        {"-1", true, -1, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restartClean();
    // The index has to be in the settings before the game opens, since the loops are chosen from
    // it.
    if (c.stored) settings().setInt("ShapeIndex_Anim", c.value);
    Shape_Screen* game = start();
    // The loops start 2.5 s in; their first step ends 0.65 s later.
    advance(2.5 - 1.0 / 60 + 0.65);
    for (int k = 0; k < 3; ++k) {
      // The patterns go round from the first one: with index 2 the objects get patterns 2, 0 and
      // 1.
      Vec2 expected = firstStep[(c.firstPattern + k) % 3];
      EXPECT_NEAR(game->shapes[k].shapeObject->getScaleX(), expected.x, 0.01) << k + 1;
      EXPECT_NEAR(game->shapes[k].shapeObject->getScaleY(), expected.y, 0.01) << k + 1;
    }
    EXPECT_EQ(settings().getInt("ShapeIndex_Anim"), c.after);
  }
}

TEST_F(Shape_ScreenTest, AnObjectIsTakenWhileMovingAndTheRoundHandsOverToTheSizeGame) {
  Shape_Screen* game = started(6);  // set 0
  const char* objects[] = {"ShapeScreen_OBJ_5.png", "ShapeScreen_OBJ_17.png", "ShapeScreen_OBJ_12_1.png"};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k + 1);
    clearLog();
    grabObject(game, k, frameTarget(game, k));
    // Taken before the finger is lifted.
    EXPECT_EQ(game->shapes[k].shapeObject->getOpacity(), 252);
    EXPECT_FALSE(game->shapes[k].shapeObject->isVisible());
    EXPECT_FALSE(game->shapes[k].objectShadow->isVisible());
    EXPECT_FALSE(game->dragCopy->isVisible());
    EXPECT_EQ(game->dragCopy->getTag(), -1);
    EXPECT_EQ(game->selectedItem, -1);
    EXPECT_EQ(game->shapes[k].frameOutline->getFile(), objects[k]);
    std::vector<std::string> effects = events("effect");
    // An assertion that stops the test, since effects[1] is read below and a shorter list would be
    // read past its end.
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_EQ(effects[0], "btn_click.mp3");
    // The praise rotation alternates a voice and "fix_success.mp3".
    EXPECT_EQ(effects[1], k == 1 ? "fix_success.mp3" : k == 0 ? "Awesome.wav" : "Perfect.wav");
    releaseWindow(frameTarget(game, k));
    frame();
    // The object was taken during the move, so lifting the finger finds nothing held and must not
    // count as a miss.
    EXPECT_EQ(count(events("effect"), "negative_ding_1.mp3"), 0u);
    // The burst shows in the frame's middle, 220 below its top.
    advance(0.3);
    Vec2 top = game->shapes[k].shapeFrame->getPosition();
    // The %g format prints whole coordinates without decimals, as the log does; a fixed number of
    // decimals would make the comparison fail.
    char burst[96];
    std::snprintf(burst, sizeof burst, "abcItemTouched_ShapeScreen.plist at (%g, %g) z 50", top.x,
                  top.y - 220);
    EXPECT_EQ(events("particle"), std::vector<std::string>{burst});
    clearLog();
    // About 1.9 s after the match. The next step takes it to 2.3 s, past the end of the wobble.
    advance(1.6);
    // The completion waits for the end of the frame's 2.0 s wobble.
    EXPECT_TRUE(touchOn(game));
    advance(0.4);
    // The outline pops and rests at 0.85; the frame's wobble ends straight.
    EXPECT_NEAR(game->shapes[k].frameOutline->getScale(), 0.85f, 1e-4);
    EXPECT_NEAR(game->shapes[k].shapeFrame->getRotation(), 0, 1e-3);
  }
  // The completion ran at the end of the last wobble.
  EXPECT_FALSE(touchOn(game));
  EXPECT_TRUE(game->endDimmer->isVisible());
  EXPECT_EQ(game->shapes[0].shapeObject->getOpacity(), 251);
  EXPECT_EQ(settings().getInt("playCount_ShapeScreen"), 0);
  EXPECT_EQ(count(events("effect"), "Claping.mp3"), 1u);
  std::vector<Sprite*> dimmers = findSprites("Black_Screen.png");
  // The end dimmer and the celebration's two fading overlays.
  ASSERT_EQ(dimmers.size(), 3u);
  EXPECT_EQ(dimmers[1]->getLocalZOrder(), 5000);
  EXPECT_EQ(dimmers[2]->getLocalZOrder(), 5000);
  EXPECT_EQ(events("particle"), (std::vector<std::string>{"endPart.plist at (770, 270) z 5010",
                                                          "endPart.plist at (300, 370) z 5010"}));

  // The completion ran about 0.3 s ago; the hand-over follows it by 1.5 s.
  clearLog();
  // 0.3 + 1.1 = 1.4 s after the completion is still too early, and the next 0.5 s passes the 1.5 s
  // mark.
  advance(1.1);
  EXPECT_EQ(runningLayer<Sorted_By_Size>(), nullptr);
  advance(0.5);
  EXPECT_NE(runningLayer<Sorted_By_Size>(), nullptr);
  EXPECT_EQ(events("scene"), std::vector<std::string>{"replace Sorted_By_Size [Sorted_By_Size]"});
}

TEST_F(Shape_ScreenTest, ThreeQuickMatchesCelebrateAndHandOverOnce) {
  Shape_Screen* game = started();
  // The three wobbles of 2.0 s overlap here, so all the objects are already placed when the first
  // one ends. The completion must still run a single time.
  playShapes(game);
  advance(2.1);
  EXPECT_EQ(count(events("effect"), "Claping.mp3"), 1u);
  // One end dimmer and two overlays. A second celebration would add two more overlays.
  EXPECT_EQ(findSprites("Black_Screen.png").size(), 3u);
  advance(3.0);
  EXPECT_NE(runningLayer<Sorted_By_Size>(), nullptr);
  std::vector<std::string> scenes = events("scene");
  EXPECT_EQ(std::count_if(scenes.begin(), scenes.end(),
                          [](const std::string& s) { return s.rfind("replace Sorted_By_Size", 0) == 0; }),
            1);
}

TEST_F(Shape_ScreenTest, AMissOnReleaseDingsAndPutsTheObjectBack) {
  struct Case {
    const char* name;
    bool moves;
  };
  for (const Case& c : {Case{"tap without moving", false}, Case{"released over another frame", true}}) {
    SCOPED_TRACE(c.name);
    restartClean();
    Shape_Screen* game = started();
    Vec2 stood = game->shapes[0].shapeObject->getPosition();
    Vec2 at = on(game->shapes[0].shapeObject);
    pressWindow(at);
    frame();
    // Object index 0 is selected as 1.
    EXPECT_EQ(game->selectedItem, 1);
    EXPECT_EQ(game->shapes[0].shapeObject->getOpacity(), 254);
    if (c.moves) {
      // Frame 2's marker: not object 1's outline.
      at = frameTarget(game, 1);
      moveWindow(at);
      frame();
      EXPECT_EQ(game->shapes[0].shapeObject->getOpacity(), 254);
      EXPECT_EQ(game->dragCopy->getPosition(), at);
    }
    // Drops the sound of the pick-up, so that the release has to produce the ding and nothing
    // else.
    clearLog();
    releaseWindow(at);
    frame();
    EXPECT_EQ(events("effect"), std::vector<std::string>{"negative_ding_1.mp3"});
    EXPECT_EQ(game->selectedItem, -1);
    EXPECT_EQ(game->dragCopy->getTag(), -1);
    EXPECT_FALSE(game->dragCopy->isVisible());
    EXPECT_TRUE(game->shapes[0].shapeObject->isVisible());
    EXPECT_TRUE(game->shapes[0].objectShadow->isVisible());
    EXPECT_EQ(game->shapes[0].shapeObject->getOpacity(), 255);
    EXPECT_EQ(game->shapes[0].shapeObject->getPosition(), stood);
    // It wiggles where it stood.
    advance(0.1);
    // The wiggle is under way at 0.1 s and over by 0.45 s, with the object upright again.
    EXPECT_GT(game->shapes[0].shapeObject->getRotation(), 5);
    advance(0.35);
    EXPECT_NEAR(game->shapes[0].shapeObject->getRotation(), 0, 1e-3);
  }
}

TEST_F(Shape_ScreenTest, TheDragCopyKeepsItsOwnSizeWhateverObjectItShows) {
  // Set 0's first object, of another size than the copy's own picture.
  addImage("ShapeScreen_OBJ_5.png", 90, 60);
  Shape_Screen* game = started(6);
  pressWindow(on(game->shapes[0].shapeObject));
  frame();
  ASSERT_EQ(game->selectedItem, 1);
  EXPECT_EQ(game->dragCopy->getFile(), "ShapeScreen_OBJ_5.png");
  EXPECT_EQ(game->shapes[0].shapeObject->getContentSize(), engine::Size(90, 60));
  // The copy changes its picture but keeps the size of the one it was built with, while the object
  // itself takes on 90 x 60.
  EXPECT_EQ(game->dragCopy->getContentSize(), engine::Size(150, 150));
}

TEST_F(Shape_ScreenTest, PlacedAndDraggedObjectsCannotBeTakenAgain) {
  Shape_Screen* game = started();
  // Read before the match, while the object still stands there. The later drag starts from this
  // now empty place.
  Vec2 where = on(game->shapes[0].shapeObject);
  grabObject(game, 0, frameTarget(game, 0));
  releaseWindow(frameTarget(game, 0));
  frame();
  clearLog();
  drag(where, frameTarget(game, 0));
  // A touch that catches no object is silent from press to release, unlike in the colour game,
  // where an empty tap dings.
  EXPECT_TRUE(events("effect").empty());
  EXPECT_EQ(game->selectedItem, -1);
}

TEST_F(Shape_ScreenTest, ACancelledTouchIsAMissAndASecondFingerIsIgnored) {
  Shape_Screen* game = started();
  Vec2 second = on(game->shapes[1].shapeObject);
  // This point must stay out of reach of object 1's marker, or the move would place the object and
  // leave no drag to disturb.
  grabObject(game, 0, Vec2(600, 300));
  // A second finger neither takes object 2 nor ends the drag of object 1.
  clearLog();
  pressWindow(second, 1);
  frame();
  // Frame 2's marker is where object 2 would be accepted, so a second finger that had picked it up
  // would show a match here.
  moveWindow(frameTarget(game, 1), 1);
  frame();
  releaseWindow(frameTarget(game, 1), 1);
  frame();
  EXPECT_TRUE(events("effect").empty());
  EXPECT_EQ(game->selectedItem, 1);
  EXPECT_EQ(game->shapes[1].shapeObject->getOpacity(), 255);
  EXPECT_EQ(game->dragCopy->getPosition(), Vec2(600, 300));

  cancelWindow(Vec2(600, 300));
  EXPECT_EQ(events("effect"), std::vector<std::string>{"negative_ding_1.mp3"});
  EXPECT_EQ(game->selectedItem, -1);
  EXPECT_TRUE(game->shapes[0].shapeObject->isVisible());
  EXPECT_EQ(game->shapes[0].shapeObject->getOpacity(), 255);
  // The round can still be finished.
  playShapes(game);
  advance(2.1);
  EXPECT_EQ(count(events("effect"), "Claping.mp3"), 1u);
}

TEST_F(Shape_ScreenTest, TheHomeButtonAnswersUntilTheCompletionAndTheBackKeyAfterIt) {
  Shape_Screen* game = started();
  Vec2 home = game->homeButton->getPosition();
  clearLog();
  tapWindow(home);
  EXPECT_EQ(events("effects"), std::vector<std::string>{"stop"});
  EXPECT_EQ(events("effect"), std::vector<std::string>{"next.mp3"});

  playShapes(game);
  // The completion has run and has switched touch off, but the hand-over comes 1.5 s after it, so
  // this game still gets the tap and the key.
  advance(2.1);
  clearLog();
  tapWindow(home);
  EXPECT_TRUE(events("effect").empty());
  EXPECT_TRUE(events("effects").empty());
  // The back key does not depend on touch and remains a way out while the celebration plays.
  backKey();
  EXPECT_EQ(events("effects"), std::vector<std::string>{"stop"});
}

}  // namespace
