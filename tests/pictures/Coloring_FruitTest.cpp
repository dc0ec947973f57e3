/*
 * Opens the colouring book on a test engine, works it with taps and drags, and checks the nodes,
 * the paper's pixels and the logged sounds. Level_Index_Pic_Fruit and Color_Index are process-wide
 * and outlive both a book and an engine restart, so a case that needs another picture sets the
 * number before openBook, which reads it while building the screen. The paper and the drawing tool
 * belong to one book and start afresh with it. Logged events pile up, so most cases clear the log
 * just before the action whose sounds they check.
 */
#include <climits>

#include "tests/pictures/ColoringTest.h"

using engine::Color3B;
using engine::Sprite;
using engine::Vec2;
using Strings = std::vector<std::string>;

namespace {

using Coloring_FruitTest = ColoringTest;

// A drawing-order list of the layer; equal z-orders keep the order of adding.
TEST_F(Coloring_FruitTest, TheScreenIsBuiltInItsOrderWithItsPlacesScalesAndLayers) {
  // Against the 1136 x 640 design this window is 1.5 times as wide and 2 times as high. The
  // unequal factors make a swapped axis, or designScale used in place of minScale, visible in the
  // numbers below.
  restartEngine({1704, 1280});
  Coloring_Fruit* book = openBook();
  ASSERT_NE(book, nullptr);
  ASSERT_EQ(book->designScale, Vec2(1.5f, 2));
  ASSERT_EQ(book->minScale, 1.5f);
  // The line art has z-order 50 and the size bar 100, so they come last; everything before them
  // has z-order 0 and stands in the order it was added.
  EXPECT_EQ(filesOf(book),
            (Strings{"RenderTexture", "New_Draw_Plainbackground.png", "Playarea_canvas.png",
                     "New_Draw_right_panel.png", "New_Draw_Left_panel.png", "COLORPALETTE.png",
                     "Level_Screennext_button.png", "New_Draw_BT_Share.png", "New_Draw_Eraser_btn.png",
                     "refreshBtn.png", "New_Draw_previous_Btn.png", "New_Draw_Next_Btn.png",
                     "Drawing_tab.png", "Fruit_Line_1.png", "New_Draw_Playarea_bar1.png"}));

  // The paper: window-sized, white, under everything.
  EXPECT_EQ(book->getChildren().front().get(), book->paintLayer.get());
  EXPECT_EQ(book->paintLayer->getPosition(), Vec2(852, 640));
  EXPECT_EQ(book->paintLayer->getLocalZOrder(), 0);
  EXPECT_EQ(book->paintLayer->getImage(), blankPaper(book));
  EXPECT_EQ(book->paintLayer->getPixelsWide(), 1704);
  EXPECT_EQ(book->paintLayer->getPixelsHigh(), 1280);

  struct Place {
    Sprite* node;
    Vec2 position;
    float scaleX, scaleY;
    int z;
  };
  // Positions are design points times (1.5, 2): the backdrop's (862.5, 640) comes from (575, 320).
  // The backdrop and the side panels stretch by both factors to fill the window, while the other
  // nodes keep their proportions by using minScale on both axes, such as the canvas with 0.78 *
  // 1.5 = 1.17.
  const Place places[] = {
      {book->backdrop, {862.5f, 640}, 1.5f, 2, 0},       {book->canvas, {882, 610}, 1.17f, 1.17f, 0},
      {book->picture, {882, 660}, 1.11f, 1.11f, 50},     {book->rightPanel, {1627.5f, 640}, 1.5f, 2, 0},
      {book->leftPanel, {117, 640}, 1.5f, 2, 0},         {book->palette, {105, 650}, 1.125f, 1.125f, 0},
      {book->homeButton, {90, 1190}, 1.305f, 1.305f, 0}, {book->saveButton, {1620, 1170}, 1.5f, 1.5f, 0},
      {book->sizeBar, {1620, 740}, 1.5f, 1.5f, 100},     {book->eraserButton, {1620, 300}, 1.5f, 1.5f, 0},
      {book->clearButton, {1335, 1040}, 1.2f, 1.2f, 0},  {book->previousArrow, {390, 300}, 1.5f, 1.5f, 0},
      {book->nextArrow, {1365, 300}, 1.5f, 1.5f, 0},     {book->drawingTab, {877.5f, 620}, 1.5f, 1.5f, 0},
  };
  for (const Place& p : places) {
    ASSERT_NE(p.node, nullptr);
    SCOPED_TRACE(p.node->getFile());
    EXPECT_EQ(p.node->getPosition(), p.position);
    EXPECT_FLOAT_EQ(p.node->getScaleX(), p.scaleX);
    EXPECT_FLOAT_EQ(p.node->getScaleY(), p.scaleY);
    EXPECT_EQ(p.node->getLocalZOrder(), p.z);
    EXPECT_EQ(p.node->getParent(), book);
    EXPECT_TRUE(p.node->isVisible());
  }

  // The palette holds the ten icons in its own units; the bar holds the thumb.
  EXPECT_EQ(filesOf(book->palette).size(), 10u);
  for (int k = 1; k <= 10; ++k) {
    Sprite* icon = book->colourIcons[k - 1];
    EXPECT_EQ(icon->getParent(), book->palette);
    EXPECT_EQ(icon->getFile(), "Color_Icon_" + std::to_string(k) + ".png");
    // An icon inherits the palette's 1.125, so its own scale stays 1; applying the window's factor
    // here as well would enlarge it twice.
    EXPECT_EQ(icon->getScale(), 1);
  }
  // The top and bottom icons of the two columns, 1 to 5 at x 57 and 6 to 10 at x 162. These are
  // palette units, so the window's size does not enter into them.
  EXPECT_EQ(book->colourIcons[0]->getPosition(), Vec2(57, 500));
  EXPECT_EQ(book->colourIcons[4]->getPosition(), Vec2(57, 68));
  EXPECT_EQ(book->colourIcons[5]->getPosition(), Vec2(162, 500));
  EXPECT_EQ(book->colourIcons[9]->getPosition(), Vec2(162, 68));
  EXPECT_EQ(book->sizeSliderThumb->getParent(), book->sizeBar);
  EXPECT_EQ(book->sizeSliderThumb->getPosition(), Vec2(25, 162));
  EXPECT_EQ(book->sizeSliderThumb->getScale(), 1);

  EXPECT_EQ(book->drawTool, Coloring_Fruit::kPaint);
  EXPECT_EQ(book->brushSizeFactor, 1);
  EXPECT_TRUE(book->strokeStamps.empty());
}

TEST_F(Coloring_FruitTest, ItsOwnMusicStartsOnEntryWhenTheMusicIsOn) {
  struct Case {
    bool stored, music;
    Strings events;
  };
  // A setting that was never stored counts as off, and off means an explicit stop, which silences
  // music still playing from elsewhere.
  const Case cases[] = {
      {false, false, {"stop"}},
      {true, false, {"stop"}},
      {true, true, {"play BGSound_Plinket.mp3 loop"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stored " << c.stored << ", on " << c.music);
    restartClean();
    if (c.stored) settings().setBool("BG_Sound", c.music);
    clearLog();
    openBook();
    EXPECT_EQ(events("music"), c.events);
  }
}

TEST_F(Coloring_FruitTest, ThePictureNumberIsKeptInRangeBeforeThePictureLoads) {
  struct Case {
    int stored, shown;
    bool previousActive, nextActive;
  };
  // Numbers below 1 show picture 1 and numbers above 13 show picture 13, and the arrows follow the
  // corrected number: a stored 99 greys next just as 13 does.
  const Case cases[] = {{1, 1, false, true},   {7, 7, true, true},   {13, 13, true, false},
                        {0, 1, false, true},   {-4, 1, false, true}, {14, 13, true, false},
                        {99, 13, true, false}, {12, 12, true, true}, {2, 2, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stored " << c.stored);
    restartEngine(window);
    Level_Index_Pic_Fruit = c.stored;
    Coloring_Fruit* book = openBook();
    // The corrected number is written back to the global, so that later steps start from the
    // picture on show.
    EXPECT_EQ(Level_Index_Pic_Fruit, c.shown);
    EXPECT_EQ(book->picture->getFile(), "Fruit_Line_" + std::to_string(c.shown) + ".png");
    EXPECT_TRUE(book->picture->isVisible());
    EXPECT_EQ(book->previousArrow->getOpacity(), c.previousActive ? 255 : 150);
    EXPECT_EQ(book->previousArrow->getColor(), c.previousActive ? Color3B::WHITE : Color3B(166, 166, 166));
    EXPECT_EQ(book->nextArrow->getOpacity(), c.nextActive ? 255 : 150);
    EXPECT_EQ(book->nextArrow->getColor(), c.nextActive ? Color3B::WHITE : Color3B(166, 166, 166));
  }
}

TEST_F(Coloring_FruitTest, TheArrowsStepThroughThePicturesWipingThePaintingAndStopAtTheEnds) {
  Level_Index_Pic_Fruit = 12;
  Coloring_Fruit* book = openBook();
  drag({450, 300}, {{550, 300}});
  ASSERT_EQ(paperAt(book, 500, 300), blue());
  clearLog();

  tapNode(book->nextArrow);
  EXPECT_EQ(Level_Index_Pic_Fruit, 13);
  EXPECT_EQ(book->picture->getFile(), "Fruit_Line_13.png");
  EXPECT_EQ(book->nextArrow->getOpacity(), 150);
  EXPECT_EQ(book->previousArrow->getOpacity(), 255);
  EXPECT_EQ(book->paintLayer->getImage(), blankPaper(book));
  EXPECT_EQ(events("effect"), Strings{"10 - tools selcet.mp3"});

  // A grey arrow answers nothing: the painting on picture 13 stays.
  drag({450, 300}, {{550, 300}});
  clearLog();
  tapNode(book->nextArrow);
  EXPECT_EQ(Level_Index_Pic_Fruit, 13);
  EXPECT_EQ(paperAt(book, 500, 300), blue());
  EXPECT_TRUE(events("effect").empty());

  // Twelve taps lead from 13 down to 1. Next is active again after the first of them, while
  // previous turns grey on reaching 1.
  for (int n = 12; n >= 1; --n) {
    tapNode(book->previousArrow);
    ASSERT_EQ(Level_Index_Pic_Fruit, n);
    EXPECT_EQ(book->picture->getFile(), "Fruit_Line_" + std::to_string(n) + ".png");
    EXPECT_EQ(book->nextArrow->getOpacity(), 255);
  }
  EXPECT_EQ(book->previousArrow->getOpacity(), 150);
  EXPECT_EQ(book->paintLayer->getImage(), blankPaper(book));
  tapNode(book->previousArrow);
  EXPECT_EQ(Level_Index_Pic_Fruit, 1);
}

TEST_F(Coloring_FruitTest, AnArrowStepsWhateverTheNumberWasSetToAndLandsOnAPictureThatExists) {
  // The number is process-wide: anything may set it while the book shows picture 7.
  struct Case {
    int set;
    bool next;
    int shown;
    bool previousActive, nextActive;
  };
  // The step is taken from the number as set, and its result is then brought into range: 14 back
  // gives 13 and 0 forward gives 1. Correcting the number before stepping would give 12 and 2
  // instead. INT_MIN back and INT_MAX forward have no int result, so the step must not be computed
  // unguarded.
  const Case cases[] = {
      {7, true, 8, true, true},        {7, false, 6, true, true},        {INT_MIN, false, 1, false, true},
      {INT_MIN, true, 1, false, true}, {INT_MAX, true, 13, true, false}, {INT_MAX, false, 13, true, false},
      {0, true, 1, false, true},       {-5, false, 1, false, true},      {14, false, 13, true, false},
      {99, true, 13, true, false},     {2, false, 1, false, true},       {12, true, 13, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "set to " << c.set << ", " << (c.next ? "next" : "previous"));
    restartEngine(window);
    Level_Index_Pic_Fruit = 7;
    Coloring_Fruit* book = openBook();
    // Set after the book has opened on 7, so both arrows are still active and the tap is answered
    // even for 99, where next would otherwise be grey.
    Level_Index_Pic_Fruit = c.set;
    tapNode(c.next ? book->nextArrow : book->previousArrow);
    EXPECT_EQ(Level_Index_Pic_Fruit, c.shown);
    EXPECT_EQ(book->picture->getFile(), "Fruit_Line_" + std::to_string(c.shown) + ".png");
    EXPECT_EQ(book->previousArrow->getOpacity(), c.previousActive ? 255 : 150);
    EXPECT_EQ(book->nextArrow->getOpacity(), c.nextActive ? 255 : 150);
  }
}

TEST_F(Coloring_FruitTest, OfTwoFingersOnTheLastNextArrowTheFirstGreysItForTheSecond) {
  Level_Index_Pic_Fruit = 12;
  Coloring_Fruit* book = openBook();
  Vec2 next = windowCentre(book->nextArrow);
  // Both presses are handled in the same frame. The arrow has to turn grey while the first is
  // handled, not at the end of the frame, or the second would be answered too and the effect would
  // play twice.
  pressWindow(next, 0);
  pressWindow(next, 1);
  frame();
  EXPECT_EQ(Level_Index_Pic_Fruit, 13);
  EXPECT_EQ(book->picture->getFile(), "Fruit_Line_13.png");
  EXPECT_EQ(book->nextArrow->getOpacity(), 150);
  EXPECT_EQ(events("effect"), Strings{"10 - tools selcet.mp3"});
}

TEST_F(Coloring_FruitTest, TheClearButtonWipesThePaintingAndKeepsThePicture) {
  // A picture other than the first, so that a clear that also reset the number would be noticed.
  Level_Index_Pic_Fruit = 5;
  Coloring_Fruit* book = openBook();
  drag({450, 300}, {{550, 300}, {550, 400}});
  ASSERT_FALSE(book->paintLayer->getImage() == blankPaper(book));
  clearLog();
  tapNode(book->clearButton);
  EXPECT_EQ(book->paintLayer->getImage(), blankPaper(book));
  EXPECT_EQ(book->picture->getFile(), "Fruit_Line_5.png");
  EXPECT_TRUE(book->picture->isVisible());
  EXPECT_EQ(Level_Index_Pic_Fruit, 5);
  EXPECT_EQ(events("effect"), Strings{"10 - tools selcet.mp3"});
}

TEST_F(Coloring_FruitTest, EachColourIconSpeaksBouncesAndPaintsWithItsColour) {
  const char* voices[] = {"blueColor.mp3",   "purpleColor.mp3", "redColor.mp3",    "greenColor.mp3",
                          "orangeColor.mp3", "pinkColor.mp3",   "yellowColor.mp3", "brownColor.mp3",
                          "grayColor.mp3",   "blackColor.mp3"};
  const Color3B colours[] = {{0, 24, 255},  {197, 0, 255}, {254, 0, 0},   {13, 254, 1}, {255, 180, 0},
                             {255, 0, 240}, {255, 234, 1}, {105, 52, 10}, {85, 85, 85}, {0, 0, 0}};
  Coloring_Fruit* book = openBook();
  // Counts down because colour 1 is already chosen at the start: beginning with 10 makes the very
  // first tap change the colour.
  for (int k = 10; k >= 1; --k) {
    SCOPED_TRACE(testing::Message() << "colour " << k);
    // Erasing first makes the return to kPaint the work of the icon, not a leftover from the round
    // before.
    tapNode(book->eraserButton);
    ASSERT_EQ(book->drawTool, Coloring_Fruit::kErase);
    clearLog();
    tapNode(book->colourIcons[k - 1]);
    EXPECT_EQ(events("effect"), Strings{voices[k - 1]});
    EXPECT_EQ(Color_Index, k);
    EXPECT_EQ(book->drawTool, Coloring_Fruit::kPaint);

    // The bounce: down to 0.9 in 0.15 s, back to 1 in 0.15 s.
    Sprite* icon = book->colourIcons[k - 1];
    advance(0.15 - 2.0 / 60);
    // The way down takes nine frames at 60 a second, about 0.011 of scale per frame on average, so
    // the tolerance of 0.015 allows for being roughly one frame off the lowest point.
    EXPECT_NEAR(icon->getScale(), 0.9f, 0.015f);
    advance(0.15);
    EXPECT_EQ(icon->getScale(), 1);

    // Every colour gets a column of its own, from x 430 for colour 1 to x 700 for colour 10, and
    // is sampled halfway up the stroke, so an earlier colour cannot be mistaken for this one.
    drag({400 + 30.f * k, 200}, {{400 + 30.f * k, 260}});
    Color3B c = colours[k - 1];
    EXPECT_EQ(paperAt(book, 400 + 30 * k, 230), engine::Color4B(c.r, c.g, c.b, 255));
  }
}

TEST_F(Coloring_FruitTest, AColourTappedAgainMidBounceStartsItsBounceAfresh) {
  Coloring_Fruit* book = openBook();
  Sprite* icon = book->colourIcons[2];
  tapNode(icon);
  advance(0.1);
  ASSERT_LT(icon->getScale(), 1);
  tapNode(icon);
  // The first bounce must be stopped before the second starts; two at once would both write the
  // icon's scale.
  EXPECT_EQ(icon->getNumberOfRunningActions(), 1u);
  advance(0.5);
  EXPECT_EQ(icon->getScale(), 1);
  EXPECT_EQ(events("effect"), (Strings{"redColor.mp3", "redColor.mp3"}));
}

TEST_F(Coloring_FruitTest, TheHomeButtonAndTheBackKeyLeave) {
  Coloring_Fruit* book = openBook();
  // A looping effect would play on after the book is left unless leaving stops it.
  eng().audio().playEffect("loop.mp3", true);
  clearLog();
  tapNode(book->homeButton);
  EXPECT_EQ(events("effects"), Strings{"stop"});
  EXPECT_EQ(events("effect"), Strings{"next.mp3"});

  clearLog();
  backKey();
  EXPECT_EQ(events("effects"), Strings{"stop"});
  EXPECT_TRUE(events("effect").empty());
}

TEST_F(Coloring_FruitTest, ATouchOnNoControlDoesNothingAndTheEndOfATouchNeither) {
  Coloring_Fruit* book = openBook();
  clearLog();
  // The first point lies on the paper where the drags of other cases paint, so this also shows
  // that a press without movement leaves no mark.
  for (Vec2 p : {Vec2{500, 300}, Vec2{1000, 300}, Vec2{200, 600}}) tapWindow(p);
  EXPECT_TRUE(events("effect").empty());
  EXPECT_EQ(book->paintLayer->getImage(), blankPaper(book));
  EXPECT_EQ(book->drawTool, Coloring_Fruit::kPaint);
  EXPECT_EQ(Level_Index_Pic_Fruit, 1);
}

TEST_F(Coloring_FruitTest, AnotherVisitKeepsThePictureAndTheColourOnFreshPaperInPaintMode) {
  Coloring_Fruit* book = openBook();
  tapNode(book->nextArrow);
  tapNode(book->nextArrow);
  // Icon index 6 is colour 7, whose yellow (255, 234, 1) is looked for in the new book's stroke at
  // the end.
  tapNode(book->colourIcons[6]);
  drag({450, 300}, {{550, 300}});
  // Leaves the old book erasing, so that kPaint in the next one can only be its own starting
  // state.
  tapNode(book->eraserButton);
  ASSERT_EQ(Level_Index_Pic_Fruit, 3);

  restartEngine(window);
  // The restart ends the old book, so the pointer has to be replaced before it is used again.
  book = openBook();
  EXPECT_EQ(book->picture->getFile(), "Fruit_Line_3.png");
  EXPECT_EQ(book->previousArrow->getOpacity(), 255);
  EXPECT_EQ(Color_Index, 7);
  EXPECT_EQ(book->drawTool, Coloring_Fruit::kPaint);
  EXPECT_EQ(book->paintLayer->getImage(), blankPaper(book));
  drag({450, 300}, {{550, 300}});
  EXPECT_EQ(paperAt(book, 500, 300), engine::Color4B(255, 234, 1, 255));
}

}  // namespace
