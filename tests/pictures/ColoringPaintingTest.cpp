#include "tests/pictures/ColoringTest.h"

using engine::Color4B;
using engine::Rect;
using engine::Vec2;

namespace {

using ColoringPaintingTest = ColoringTest;

TEST_F(ColoringPaintingTest, ATapPaintsNothingAndAStepStampsFromTheCurrentPointBackTowardThePreviousOne) {
  Coloring_Fruit* book = openBook();
  tapWindow({500, 300});
  EXPECT_EQ(book->paintLayer->getImage(), blankPaper(book));
  EXPECT_TRUE(book->strokeStamps.empty());

  drag({450, 300}, {{550, 300}});
  // 100 stamps of 9 x 1.5 units, from x 550 back to 451: the previous point is the last step's.
  ASSERT_EQ(book->strokeStamps.size(), 100u);
  EXPECT_EQ(book->strokeStamps.front()->getPosition(), Vec2(550, 300));
  EXPECT_EQ(book->strokeStamps.back()->getPosition(), Vec2(451, 300));
  for (const auto& stamp : book->strokeStamps) {
    EXPECT_EQ(stamp->getFile(), "brush.png");
    EXPECT_EQ(stamp->getScale(), 1.5f);
    EXPECT_EQ(stamp->getColor(), engine::Color3B(0, 24, 255));
  }
  for (int x = 444; x <= 556; ++x) ASSERT_EQ(paperAt(book, x, 300), blue()) << x;
  EXPECT_EQ(paperAt(book, 443, 300), kWhite);
  EXPECT_EQ(paperAt(book, 557, 300), kWhite);
  EXPECT_EQ(paperAt(book, 500, 294), blue());
  EXPECT_EQ(paperAt(book, 500, 307), kWhite);
}

TEST_F(ColoringPaintingTest, TheEraserPaintsWhiteAndRestoresTheEmptyPaper) {
  Coloring_Fruit* book = openBook();
  tapNode(book->colourIcons[7]);
  drag({450, 300}, {{550, 300}, {550, 450}, {420, 200}});
  ASSERT_EQ(paperAt(book, 500, 300), Color4B(105, 52, 10, 255));
  tapNode(book->eraserButton);
  EXPECT_EQ(events("effect").back(), "10 - tools selcet.mp3");
  drag({450, 300}, {{550, 300}, {550, 450}, {420, 200}});
  EXPECT_EQ(book->strokeStamps.back()->getColor(), engine::Color3B::WHITE);
  EXPECT_EQ(book->paintLayer->getImage(), blankPaper(book));
}

TEST_F(ColoringPaintingTest, AColourNumberOutsideThePalettePaintsWithTheFirstColour) {
  for (int k : {0, 11, -3, 1000}) {
    SCOPED_TRACE(testing::Message() << "Color_Index " << k);
    restartEngine(window);
    Color_Index = k;
    Coloring_Fruit* book = openBook();
    drag({450, 300}, {{550, 300}});
    EXPECT_EQ(paperAt(book, 500, 300), blue());
  }
}

TEST_F(ColoringPaintingTest, OnlyAPointInThePaintingAreaAndOnTheCanvasPaints) {
  // The canvas's box runs from (354, 32) to (822, 578); the area from (360, 20) to (790, 605).
  struct Case {
    Vec2 to;
    bool paints;
  };
  const Case cases[] = {{{359, 300}, false}, {{360, 300}, true},  {{790, 300}, true}, {{791, 300}, false},
                        {{500, 31}, false},  {{500, 33}, true},   {{500, 577}, true}, {{500, 579}, false},
                        {{380, 25}, false},  {{1000, 300}, false}};
  Coloring_Fruit* book = openBook();
  const Rect box = book->paintingBox();
  EXPECT_EQ(box.minX(), 360);
  EXPECT_EQ(box.maxX(), 790);
  EXPECT_NEAR(box.minY(), 32, 1e-3);
  EXPECT_NEAR(box.maxY(), 578, 1e-3);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.to);
    book->strokeStamps.clear();
    Vec2 from = c.to + Vec2(c.to.x > 560 ? -5.f : 5.f, c.to.y > 300 ? -5.f : 5.f);
    drag(from, {c.to});
    EXPECT_EQ(book->strokeStamps.size(), c.paints ? 7u : 0u);
  }
}

TEST_F(ColoringPaintingTest, NoStampPaintsOutsideThePaintingAreaWithinTheCanvas) {
  Coloring_Fruit* book = openBook();
  book->sizeSliderThumb->setPositionY(27);  // the largest brush: 9 x 2.1 units
  drag({700, 100}, {{785, 100}, {785, 575}, {365, 575}, {365, 40}, {785, 40}});
  ASSERT_EQ(book->brushSizeFactor, 2.1f);
  const Rect box = book->paintingBox();
  for (int y = 0; y < 640; ++y) {
    for (int x = 0; x < 1136; ++x) {
      float cx = x + 0.5f, cy = y + 0.5f;
      bool inside = cx >= box.minX() && cx < box.maxX() && cy >= box.minY() && cy < box.maxY();
      if (!inside) {
        ASSERT_EQ(paperAt(book, x, y), kWhite) << x << ", " << y;
      }
    }
  }
  for (Vec2 edge : {Vec2{789, 300}, Vec2{360, 300}, Vec2{500, 577}, Vec2{500, 32}})
    EXPECT_EQ(paperAt(book, int(edge.x), int(edge.y)), blue()) << edge;

  // A step from outside the area is drawn from its current point all the way back, clipped.
  tapNode(book->clearButton);
  pressWindow({300, 300});
  frame();
  strokeTo({450, 300});
  EXPECT_EQ(book->strokeStamps.size(), 150u);
  EXPECT_EQ(paperAt(book, 360, 300), blue());
  EXPECT_EQ(paperAt(book, 359, 300), kWhite);
}

TEST_F(ColoringPaintingTest, TheThumbsHeightPicksTheBrushSizeAtEveryStep) {
  restartEngine({1704, 1280});
  struct Case {
    float y, factor;
  };
  // The first band from the top wins where two meet; both ends belong to a band.
  const Case cases[] = {{360, 0.6f}, {340, 0.6f},  {339, 0.7f}, {300, 0.8f}, {281, 0.9f}, {162, 1.5f},
                        {160, 1.5f}, {159, 1.6f},  {120, 1.7f}, {110, 1.8f}, {90, 1.8f},  {80, 1.8f},
                        {79, 1.9f},  {60, 1.9f},   {40, 2.0f},  {27, 2.1f},  {20, 2.1f},  {19, 2.2f},
                        {1, 2.2f},   {0.5f, 2.2f}, {400, 2.2f}, {100, 1.8f}};
  Coloring_Fruit* book = openBook();
  Vec2 at = windowCentre(book->canvas);
  pressWindow(at);
  frame();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "thumb at " << c.y);
    book->sizeSliderThumb->setPositionY(c.y);
    at.x += 3;
    strokeTo(at);
    EXPECT_FLOAT_EQ(book->brushSizeFactor, c.factor);
    ASSERT_EQ(book->strokeStamps.size(), 3u);
    EXPECT_FLOAT_EQ(book->strokeStamps.front()->getScale(), 1.5f * c.factor);
  }
}

TEST_F(ColoringPaintingTest, DraggingOnTheSizeBarMovesOnlyTheThumbAndTheSizeAppliesFromTheNextStep) {
  Coloring_Fruit* book = openBook();
  // The bar's box runs from y 185 to 555; its units count from its bottom.
  Vec2 bar = windowCentre(book->sizeBar);
  pressWindow({bar.x, 300});
  frame();
  EXPECT_EQ(book->sizeSliderThumb->getPosition(), Vec2(25, 162));
  strokeTo({bar.x - 20, 500});
  EXPECT_EQ(book->sizeSliderThumb->getPosition(), Vec2(25, 315));
  strokeTo({bar.x, 545});
  EXPECT_EQ(book->sizeSliderThumb->getPosition(), Vec2(25, 360));
  for (Vec2 out : {Vec2{bar.x, 546}, Vec2{bar.x, 211}, Vec2{bar.x + 31, 400}}) {
    strokeTo(out);
    EXPECT_EQ(book->sizeSliderThumb->getPosition(), Vec2(25, 360)) << out;
  }
  strokeTo({bar.x, 212});
  EXPECT_EQ(book->sizeSliderThumb->getPosition(), Vec2(25, 27));
  releaseWindow({bar.x, 212});
  frame();
  EXPECT_EQ(book->paintLayer->getImage(), blankPaper(book));
  EXPECT_EQ(book->brushSizeFactor, 1);

  drag({450, 300}, {{460, 300}});
  EXPECT_EQ(book->brushSizeFactor, 2.1f);
  EXPECT_EQ(book->strokeStamps.front()->getScale(), 2.1f);
}

TEST_F(ColoringPaintingTest, ASlowFingerStillLeavesALine) {
  Coloring_Fruit* book = openBook();
  pressWindow({450, 300});
  frame();
  // Half a unit a step: no step alone is long enough to stamp; every third one stamps from the
  // last stamped point.
  for (int i = 1; i <= 40; ++i) strokeTo({450 + 0.5f * i, 300});
  for (int x = 445; x <= 475; ++x) ASSERT_EQ(paperAt(book, x, 300), blue()) << x;

  // A short step draws nothing and keeps the stamps of the last step that drew.
  std::vector<engine::Sprite*> kept;
  for (const auto& s : book->strokeStamps) kept.push_back(s.get());
  ASSERT_FALSE(kept.empty());
  strokeTo({470.4f, 300});
  ASSERT_EQ(book->strokeStamps.size(), kept.size());
  for (size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(book->strokeStamps[i].get(), kept[i]);
  // The next stamps run back to the last stamped point, 469.5, not to the finger's last point.
  strokeTo({471.6f, 300});
  ASSERT_EQ(book->strokeStamps.size(), 2u);
  EXPECT_EQ(book->strokeStamps.front()->getPosition(), Vec2(471.6f, 300));
}

TEST_F(ColoringPaintingTest, TwoSlowFingersEachLeaveTheirOwnLineAndAnotherFingersTapsBreakNeither) {
  Coloring_Fruit* book = openBook();
  auto lineAt = [&](float y) {
    for (int x = 445; x <= 465; ++x)
      if (paperAt(book, x, int(y)) != blue()) return false;
    return true;
  };
  auto whiteAt = [&](int x, int y) { return paperAt(book, x, y) == kWhite; };
  // Half a unit a step each, in the same frames; a third finger taps on the canvas every other
  // frame (two touches and a third's press or lift in one frame).
  pressWindow({450, 300}, 0);
  pressWindow({450, 400}, 1);
  frame();
  for (int i = 1; i <= 40; ++i) {
    moveWindow({450 + 0.5f * i, 300}, 0);
    moveWindow({450 + 0.5f * i, 400}, 1);
    if (i % 2 == 1) {
      pressWindow({650, 500}, 2);
    } else {
      releaseWindow({650, 500}, 2);
    }
    frame();
  }
  EXPECT_TRUE(lineAt(300));
  EXPECT_TRUE(lineAt(400));
  // Nothing joins the two lines, and the taps paint nothing.
  for (int y = 310; y <= 390; ++y) ASSERT_TRUE(whiteAt(460, y)) << y;
  EXPECT_TRUE(whiteAt(650, 500));
  releaseWindow({470, 300}, 0);
  releaseWindow({470, 400}, 1);
  frame();

  // One slow finger while another paints fast: both lines, and each runs from its own finger.
  tapNode(book->clearButton);
  pressWindow({450, 200}, 0);
  pressWindow({450, 500}, 1);
  frame();
  for (int i = 1; i <= 40; ++i) {
    moveWindow({450 + 0.5f * i, 200}, 0);
    moveWindow({450 + 5.f * i, 500}, 1);
    frame();
  }
  EXPECT_TRUE(lineAt(200));
  EXPECT_TRUE(lineAt(500));
  for (int y = 210; y <= 490; ++y) ASSERT_TRUE(whiteAt(500, y)) << y;
}

TEST_F(ColoringPaintingTest, NoLineJoinsTwoStrokesOrCrossesWhereTheFingerLeftTheCanvas) {
  Coloring_Fruit* book = openBook();
  auto between = [&] {
    for (int x = 470; x <= 580; ++x)
      if (paperAt(book, x, 350) != kWhite) return false;
    return true;
  };
  // A short step leaves an origin; a new finger starts afresh.
  drag({450, 300}, {{450.5f, 300}});
  drag({600, 400}, {{600.5f, 400}, {602, 400}});
  EXPECT_EQ(book->strokeStamps.size(), 2u);
  EXPECT_TRUE(between());

  // Two fingers at once, moving in the same frames: each stroke runs from its own finger.
  pressWindow({450, 300}, 0);
  pressWindow({600, 400}, 1);
  frame();
  moveWindow({450.5f, 300}, 0);
  moveWindow({600.5f, 400}, 1);
  frame();
  moveWindow({452, 300}, 0);
  moveWindow({602, 400}, 1);
  frame();
  // The second finger's stamps run back to its own press, 2 units.
  ASSERT_EQ(book->strokeStamps.size(), 2u);
  EXPECT_EQ(book->strokeStamps.back()->getPosition(), Vec2(601, 400));
  EXPECT_TRUE(between());
  releaseWindow({452, 300}, 0);
  releaseWindow({602, 400}, 1);
  frame();

  // A short step, then off the canvas and back elsewhere: the step back runs to where the
  // finger left, as any step does, and not across the canvas to the old origin.
  pressWindow({450, 300});
  frame();
  strokeTo({450.5f, 300});
  strokeTo({450.5f, 600});
  strokeTo({700, 570});
  EXPECT_EQ(paperAt(book, 700, 570), blue());
  EXPECT_EQ(paperAt(book, 575, 435), kWhite);
}

TEST_F(ColoringPaintingTest, PaintingAddsNoNodeAndKeepsOnlyTheLatestStepsStamps) {
  Coloring_Fruit* book = openBook();
  const size_t nodes = nodeCount();
  pressWindow({400, 300});
  frame();
  strokeTo({500, 300});
  const size_t liveAfterLongStep = engine::Engine::liveNodes();
  EXPECT_EQ(book->strokeStamps.size(), 100u);
  strokeTo({550, 300});
  EXPECT_EQ(book->strokeStamps.size(), 50u);
  EXPECT_EQ(engine::Engine::liveNodes(), liveAfterLongStep - 50);
  for (int i = 0; i < 20; ++i) strokeTo({550, 310.f + 10 * i});
  EXPECT_EQ(nodeCount(), nodes);
  for (const auto& stamp : book->strokeStamps) EXPECT_EQ(stamp->getParent(), nullptr);
}

}  // namespace
