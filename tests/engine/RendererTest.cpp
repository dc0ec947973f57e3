/*
 * Checks how sprites and node trees are drawn into a bitmap: tint, fade and blending with straight
 * alpha, drawing order, turning, flipping and scaling, the box for a missing picture, and the clip
 * of a scroll view. Most tests write small pictures as PNG files, draw a node over a chosen paper
 * and compare single pixels, whole bitmaps or a grid of palette letters, top row first. Two others
 * hold the result against a formula written out in the test, or against the same picture drawn by
 * another route.
 */
#include "tests/engine/RendererTest.h"

#include <cmath>
#include <functional>
#include <limits>

#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"

using namespace engine;

class RendererTest : public RenderTest {};

TEST_F(RendererTest, ATintedWhiteStampWritesExactlyItsTint) {
  // Wide enough for both the four-pixel steps and the pixels left over.
  addImage("stamp.png", 7, 3);
  const Color3B tints[] = {{0, 24, 255},  {197, 0, 255}, {255, 234, 1},
                           {105, 52, 10}, {0, 0, 0},     {255, 255, 255}};
  // Clear, opaque and half-clear paper. A solid stamp must replace the paper's alpha as well as
  // its colour, so the result is the same on each.
  const Color4B papers[] = {{0, 0, 0, 0}, {255, 255, 255, 255}, {10, 200, 30, 128}};
  for (Color3B tint : tints) {
    for (Color4B paper : papers) {
      Node* root = Node::create();
      Sprite* stamp = spriteAt("stamp.png", 1, 1);
      stamp->setColor(tint);
      root->addChild(stamp);
      Bitmap b = draw(root, 9, 5, paper);
      int tinted = 0;
      for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 9; ++x) {
          bool inside = x >= 1 && x <= 7 && y >= 1 && y <= 3;
          EXPECT_EQ(b.pixel(x, y), inside ? Color4B(tint.r, tint.g, tint.b, 255) : paper)
              << tint << " on " << paper << " at " << x << "," << y;
          tinted += inside;
        }
      }
      EXPECT_EQ(tinted, 21);
    }
  }
}

TEST_F(RendererTest, WhiteStampsOverWhitePaperLeaveItWhite) {
  // A soft brush: every alpha from clear to solid.
  std::vector<uint8_t> soft;
  for (int i = 0; i < 256; ++i) soft.insert(soft.end(), {255, 255, 255, static_cast<uint8_t>(i)});
  ASSERT_TRUE(png::write(assetDir + "/soft.png", 16, 16, soft));
  addImage("solid.png", 8, 8);

  Node* root = Node::create();
  for (int i = 0; i < 20; ++i) {
    Sprite* s = Sprite::create("soft.png");
    s->setPosition(10.f + i * 1.7f, 12.f + i * 0.9f);
    s->setScale(0.7f + 0.1f * i);
    s->setRotation(17.f * i);
    s->setOpacity(static_cast<uint8_t>(60 + 9 * i));
    root->addChild(s);
  }
  const Color4B white{255, 255, 255, 255};
  Bitmap paper = draw(root, 48, 40, white);
  // Compared exactly: if rounding lost one step in a single blend, white would turn to 254.
  EXPECT_EQ(paper, Bitmap(48, 40, white));

  // Paint, then erase with the same solid stamp tinted white: the paper is restored.
  Node* painted = Node::create();
  Sprite* paint = spriteAt("solid.png", 5, 5);
  paint->setColor({13, 254, 1});
  Sprite* eraser = spriteAt("solid.png", 5, 5);
  painted->addChild(paint);
  // Added last at the same z-order, so it is drawn over the paint. It covers the same pixels and
  // keeps the default white tint.
  painted->addChild(eraser);
  EXPECT_EQ(draw(painted, 20, 20, white), Bitmap(20, 20, white));
}

TEST_F(RendererTest, SourceOverBlendingWithStraightAlpha) {
  struct Case {
    Color4B picture;
    uint8_t opacity;
    Color4B under, expected;
  };
  // The second case by hand: the new alpha is 128 + 128 * 127 / 255 = 191.75, so 192. Blue is 255
  // * 128 / 191.75 = 170, and red, of which 63.75 parts are left, is 255 * 63.75 / 191.75 = 85. In
  // the fourth, opacity 51 on a solid picture over clear paper simply gives alpha 51.
  const Case cases[] = {
      {{255, 255, 255, 255}, 128, {0, 0, 0, 255}, {128, 128, 128, 255}},
      {{0, 0, 255, 128}, 255, {255, 0, 0, 128}, {85, 0, 170, 192}},
      // Colours over a clear target stay as they are, not multiplied by their alpha.
      {{0, 0, 255, 128}, 255, {0, 0, 0, 0}, {0, 0, 255, 128}},
      {{200, 100, 50, 255}, 51, {0, 0, 0, 0}, {200, 100, 50, 51}},
      {{0, 0, 255, 0}, 255, {9, 8, 7, 6}, {9, 8, 7, 6}},
      {{10, 20, 30, 255}, 255, {9, 8, 7, 6}, {10, 20, 30, 255}},
  };
  int i = 0;
  for (const Case& c : cases) {
    // A strip, so that every pixel of it takes the same path whether in steps of four or alone.
    std::string file = "strip" + std::to_string(i++) + ".png";
    addImage(file, 7, 1, c.picture);
    Sprite* s = spriteAt(file, 0, 0);
    s->setOpacity(c.opacity);
    EXPECT_EQ(draw(s, 7, 1, c.under), Bitmap(7, 1, c.expected)) << c.picture << " over " << c.under;
  }
}

TEST_F(RendererTest, TintFadeAndBlendFollowTheFormulaAtEveryAlpha) {
  std::vector<uint8_t> ramp;
  // One texel for each alpha, with red rising, green falling and blue at half pace, so the
  // channels cannot be mixed up unnoticed.
  for (int i = 0; i < 256; ++i)
    ramp.insert(ramp.end(), {uint8_t(i), uint8_t(255 - i), uint8_t(i / 2), uint8_t(i)});
  ASSERT_TRUE(png::write(assetDir + "/ramp.png", 256, 1, ramp));
  Sprite* s = spriteAt("ramp.png", 0, 0);
  s->setColor({200, 100, 50});
  s->setOpacity(77);
  // Tint and fade are rounded to whole bytes first; the blend below is worked out in doubles.
  auto times = [](double a, double b) { return std::lround(a * b / 255); };
  for (Color4B paper : {Color4B(10, 200, 30, 255), Color4B(10, 200, 30, 90), Color4B(10, 200, 30, 0)}) {
    Bitmap b = draw(s, 256, 1, paper);
    for (int i = 0; i < 256; ++i) {
      double sr = times(i, 200), sg = times(255 - i, 100), sb = times(i / 2, 50), sa = times(i, 77);
      // At i = 255 on opaque paper: sa = 77, outA = 77 + 178 = 255, and red is (200 * 77 + 10 *
      // 178) / 255 = 67.4, so 67 is expected.
      double da = paper.a, outA = sa + da * (255 - sa) / 255;
      auto over = [&](double src, double dst) {
        // With outA at 0 there is nothing to divide by, and the colour underneath is expected to
        // stay.
        return outA == 0 ? dst : (src * sa + dst * da * (255 - sa) / 255) / outA;
      };
      Color4B got = b.pixel(i, 0);
      // On opaque paper outA is 255 throughout and the nearest whole value is demanded; where outA
      // varies, one step more is allowed.
      int tolerance = paper.a == 255 ? 0 : 1;
      EXPECT_NEAR(got.r, over(sr, paper.r), 0.5 + tolerance) << i;
      EXPECT_NEAR(got.g, over(sg, paper.g), 0.5 + tolerance) << i;
      EXPECT_NEAR(got.b, over(sb, paper.b), 0.5 + tolerance) << i;
      EXPECT_NEAR(got.a, outA, 0.5 + tolerance) << i;
    }
  }
}

TEST_F(RendererTest, ChildrenDrawByZOrderThenOrderOfAddingAndHiddenSubtreesAreSkipped) {
  addImage("r.png", 1, 1, {255, 0, 0, 255});
  addImage("g.png", 1, 1, {0, 255, 0, 255});
  addImage("b.png", 1, 1, {0, 0, 255, 255});
  addImage("y.png", 1, 1, {255, 255, 0, 255});
  Node* root = Node::create();
  // Column 0: blue was added last among the z-order 1 nodes.
  root->addChild(spriteAt("r.png", 0, 0), 1);
  Sprite* green = spriteAt("g.png", 0, 0);
  root->addChild(green, 0);
  root->addChild(spriteAt("b.png", 0, 0), 1);
  // Column 1: equal z-order, the later one on top.
  root->addChild(spriteAt("g.png", 1, 0));
  root->addChild(spriteAt("r.png", 1, 0));
  // Column 2: a hidden parent hides its visible child.
  Sprite* hidden = spriteAt("r.png", 2, 0);
  hidden->addChild(spriteAt("y.png", 0, 0));
  hidden->setVisible(false);
  root->addChild(hidden);
  // Columns 3 and 4: a child of negative z-order is drawn under its parent.
  Sprite* over = spriteAt("r.png", 3, 0);
  over->addChild(spriteAt("g.png", 0, 0), -1);
  root->addChild(over);
  Sprite* under = spriteAt("r.png", 4, 0);
  under->addChild(spriteAt("g.png", 0, 0), 0);
  root->addChild(under);
  EXPECT_EQ(grid(draw(root, 5, 1)), std::vector<std::string>{"BR.RG"});

  // A later change of z-order re-sorts; showing the parent again shows its subtree.
  green->setLocalZOrder(2);
  hidden->setVisible(true);
  // Green moved from the bottom to the top of column 0 after a draw, so the order used for the
  // first picture must not be kept.
  EXPECT_EQ(grid(draw(root, 5, 1)), std::vector<std::string>{"GRYRG"});
}

TEST_F(RendererTest, OpacityAndColourAreTheNodesOwn) {
  addImage("paper.png", 3, 3);
  addImage("dot.png", 1, 1);
  Sprite* frame = spriteAt("paper.png", 0, 0);
  // Opacity 0 makes only the frame itself clear. Unlike a hidden node it does not take its child
  // along, and the child stays white under a blue parent.
  frame->setOpacity(0);
  frame->setColor({0, 0, 255});
  Sprite* dot = spriteAt("dot.png", 1, 1);
  frame->addChild(dot);
  EXPECT_EQ(grid(draw(frame, 3, 3)), (std::vector<std::string>{"...", ".W.", "..."}));

  frame->setOpacity(128);
  Bitmap half = draw(frame, 3, 3);
  EXPECT_EQ(half.pixel(0, 0), Color4B(0, 0, 255, 128));
  EXPECT_EQ(half.pixel(1, 1), Color4B(255, 255, 255, 255));
}

TEST_F(RendererTest, RotationFlipAndScaleMoveTheRightPixels) {
  addPicture("face.png", {"RG", "BY", "CM"});
  struct Case {
    const char* name;
    Vec2 position;
    std::function<void(Sprite*)> set;
    std::vector<std::string> expected;
  };
  // The turn is about the lower-left corner, so each position keeps the picture on the target:
  // turned clockwise from (1, 3) it reaches right to x = 4 and down to y = 1. A flip mirrors the
  // picture in its own box before the turn, which is why "flip, then turn" shows the rows of
  // "clockwise" swapped.
  const Case cases[] = {
      {"plain", {1, 1}, [](Sprite*) {}, {".RG..", ".BY..", ".CM..", "....."}},
      {"flip x", {1, 1}, [](Sprite* s) { s->setFlippedX(true); }, {".GR..", ".YB..", ".MC..", "....."}},
      {"flip y", {1, 1}, [](Sprite* s) { s->setFlippedY(true); }, {".CM..", ".BY..", ".RG..", "....."}},
      {"clockwise", {1, 3}, [](Sprite* s) { s->setRotation(90); }, {".....", ".CBR.", ".MYG.", "....."}},
      {"half turn", {3, 4}, [](Sprite* s) { s->setRotation(180); }, {".MC..", ".YB..", ".GR..", "....."}},
      {"anticlockwise", {4, 1}, [](Sprite* s) { s->setRotation(-90); }, {".....", ".GYM.", ".RBC.", "....."}},
      {"flip, then turn",
       {1, 3},
       [](Sprite* s) {
         s->setFlippedX(true);
         s->setRotation(90);
       },
       {".....", ".MYG.", ".CBR.", "....."}},
      {"wide", {0, 1}, [](Sprite* s) { s->setScale(2, 1); }, {"RRGG.", "BBYY.", "CCMM.", "....."}},
  };
  for (const Case& c : cases) {
    Sprite* s = spriteAt("face.png", c.position.x, c.position.y);
    c.set(s);
    EXPECT_EQ(grid(draw(s, 5, 4)), c.expected) << c.name;
  }
}

TEST_F(RendererTest, AMissingPictureIsAnOutlinedBoxOfItsSize) {
  Sprite* missing = spriteAt("nowhere.png", 10, 10);
  ASSERT_EQ(missing->getContentSize(), TextureCache::fallbackSize());
  Bitmap b = draw(missing, 120, 120);
  const Color4B outline{255, 0, 255, 255};
  // The box spans 10 to 109 and its outline is two pixels wide: 11 is still outline, 12 is already
  // the half-clear inside.
  for (auto [x, y] : {std::pair{10, 10}, {11, 50}, {50, 11}, {109, 109}, {109, 60}})
    EXPECT_EQ(b.pixel(x, y), outline);
  for (auto [x, y] : {std::pair{12, 50}, {60, 60}, {107, 107}}) {
    EXPECT_GT(b.pixel(x, y).a, 0);
    EXPECT_LT(b.pixel(x, y).a, 255);
  }
  for (auto [x, y] : {std::pair{9, 9}, {110, 110}, {9, 50}, {60, 110}}) EXPECT_EQ(b.pixel(x, y), Color4B());

  // The outline stays visible when the box is drawn small.
  missing->setScale(0.25f);
  // The box is now 25 wide, from 10 to 34. An outline of two units would shrink to half a pixel
  // and could fall between pixel centres, so it has to keep at least one pixel.
  Bitmap small = draw(missing, 120, 120);
  EXPECT_EQ(small.pixel(10, 10), outline);
  EXPECT_EQ(small.pixel(34, 20), outline);
  EXPECT_LT(small.pixel(20, 20).a, 255);
}

TEST_F(RendererTest, DegenerateNodesDrawNothingAndHugeOnesFillTheTarget) {
  addImage("w.png", 4, 4);
  Sprite* flat = spriteAt("w.png", 2, 2);
  // A width of 0 leaves a transform that cannot be inverted to find the texel of a pixel.
  flat->setScale(0, 1);
  // Not a number: such a position must be caught before it is turned into a pixel index, as that
  // conversion is undefined in C++.
  Sprite* lost = spriteAt("w.png", std::numeric_limits<float>::quiet_NaN(), 2);
  Sprite* empty = Sprite::create();
  for (Node* n : {static_cast<Node*>(flat), static_cast<Node*>(lost), static_cast<Node*>(empty)})
    EXPECT_EQ(draw(n, 8, 8), Bitmap(8, 8)) << n->describe();

  Sprite* huge = Sprite::create("w.png");
  huge->setPosition(4, 4);
  huge->setScale(1e6f);
  huge->setRotation(33);
  EXPECT_EQ(draw(huge, 8, 8), Bitmap(8, 8, {255, 255, 255, 255}));
}

TEST_F(RendererTest, APictureOfTheRunningSceneShowsWhatTheWindowShows) {
  EXPECT_TRUE(Renderer::pictureOfRunningScene().empty());
  EXPECT_FALSE(Renderer::saveRunningScene(writableDir + "/none.png"));

  restartEngine({6.8f, 4.2f});
  addImage("r.png", 2, 1, {255, 0, 0, 255});
  Scene* scene = Scene::create();
  Node* layer = Node::create();
  layer->setAnchorPoint({0, 0});
  layer->setPosition(1, 1);
  scene->addChild(layer);
  // Lands at (1, 1) + (2, 1) = (3, 2), the second of four rows from the top. The window of 6.8 by
  // 4.2 gives 6 by 4 pixels, and where no node draws the picture is black.
  layer->addChild(spriteAt("r.png", 2, 1));
  eng().director().runWithScene(scene);
  frame();

  Bitmap picture = Renderer::pictureOfRunningScene();
  EXPECT_EQ(grid(picture), (std::vector<std::string>{"KKKKKK", "KKKRRK", "KKKKKK", "KKKKKK"}));
  std::string path = writableDir + "/shot.png";
  ASSERT_TRUE(Renderer::saveRunningScene(path));
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  ASSERT_TRUE(png::read(path, &w, &h, &rgba));
  EXPECT_EQ(Bitmap::fromTopDown(w, h, rgba), picture);
}

TEST_F(RendererTest, AnUnturnedPictureDrawsAsTheTurnedPathDrawsIt) {
  // Every alpha kind side by side: clear, faint, half, solid, in fours and alone.
  const int w = 9, h = 7;
  std::vector<uint8_t> texels;
  const uint8_t alphas[] = {0, 0, 0, 0, 255, 255, 255, 255, 128, 0, 255, 40, 128};
  // The kinds repeat every 13 texels but a row has 9, so each row starts at another place in the
  // list. The colour products may wrap past 255, which only makes them more varied.
  for (int i = 0; i < w * h; ++i)
    texels.insert(texels.end(), {uint8_t(i * 37), uint8_t(255 - i * 11), uint8_t(i * 5), alphas[i % 13]});
  ASSERT_TRUE(png::write(assetDir + "/stamp.png", w, h, texels));
  // Paper of opaque, clear and half-clear pixels, in runs long enough for four-pixel steps.
  Bitmap paper(40, 30);
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 40; ++x) {
      // Patches of 6 by 5 pixels take the alphas 255, 0 and 90 in turn, shifting by one from each
      // band of patches to the next.
      uint8_t a = (x / 6 + y / 5) % 3 == 0 ? 255 : (x / 6 + y / 5) % 3 == 1 ? 0 : 90;
      paper.setPixel(x, y, {uint8_t(x * 6), uint8_t(y * 8), 200, a});
    }
  }

  struct Case {
    Vec2 position, scale;
    bool flipX;
    Color3B tint;
    uint8_t opacity;
  };
  // Pixel centres stay clear of the edges between texels, so that the rounding of the half
  // turn below cannot change which texel a pixel reads.
  const Case cases[] = {
      {{20.1f, 15.1f}, {1.5f, 1.5f}, false, {0, 24, 255}, 255},
      {{20.1f, 15.1f}, {1.5f, 1.5f}, true, {255, 255, 255}, 255},
      {{12.3f, 9.6f}, {1, 1}, false, {255, 180, 0}, 200},
      // At its own size, untinted: rows are read as they stand.
      {{12.3f, 9.6f}, {1, 1}, false, {255, 255, 255}, 255},
      {{1.1f, 28.1f}, {1, 1}, false, {255, 255, 255}, 255},
      {{20.1f, 15.9f}, {2.3f, 0.6f}, true, {105, 52, 10}, 120},
      // Partly off the paper on the left and at the top.
      {{1.1f, 28.1f}, {3.1f, 3.1f}, false, {255, 255, 255}, 77},
  };
  for (const Case& c : cases) {
    Sprite* unturned = Sprite::create("stamp.png");
    Sprite* turned = Sprite::create("stamp.png");
    for (Sprite* s : {unturned, turned}) {
      s->setPosition(c.position);
      s->setScale(c.scale.x, c.scale.y);
      s->setColor(c.tint);
      s->setOpacity(c.opacity);
    }
    unturned->setFlippedX(c.flipX);
    // Flipped both ways and turned half round about its centre, it shows the same picture,
    // but the turn's sine is not quite zero, so it is drawn the general way.
    turned->setFlippedX(!c.flipX);
    turned->setFlippedY(true);
    turned->setRotation(180);
    Bitmap a = paper, b = paper;
    Renderer(&a).draw(unturned);
    Renderer(&b).draw(turned);
    // Rules out that both ways agree only because neither drew anything.
    EXPECT_FALSE(a == paper) << c.position;
    EXPECT_EQ(a, b) << c.position << " scale " << c.scale;
  }
}

TEST_F(RendererTest, AScrollViewShowsItsContentOnlyInsideItsView) {
  addPicture("strip.png", {"RGBYCM", "RGBYCM"});
  ScrollView* view = ScrollView::create();
  view->setDirection(ScrollView::Direction::Horizontal);
  view->setContentSize({3, 2});
  view->setInnerContainerSize({6, 2});
  view->setPosition(1, 1);
  view->addChild(spriteAt("strip.png", 0, 0));
  EXPECT_EQ(grid(draw(view, 8, 4)),
            (std::vector<std::string>{"........", ".RGB....", ".RGB....", "........"}));
  // Moves the content two units left, so columns 2 to 4 of the strip, B, Y and C, come under the
  // view.
  view->setInnerContainerPosition({-2, 0});
  EXPECT_EQ(grid(draw(view, 8, 4)),
            (std::vector<std::string>{"........", ".BYC....", ".BYC....", "........"}));
  // Turned a quarter clockwise about its lower-left corner: the view's x runs down the target.
  view->setPosition(1, 4);
  view->setRotation(90);
  // The clip has to turn with the view and cover 2 columns by 3 rows here, not 3 by 2.
  EXPECT_EQ(grid(draw(view, 8, 5)),
            (std::vector<std::string>{"........", ".BB.....", ".YY.....", ".CC.....", "........"}));
  view->setContentSize({0, 0});
  EXPECT_EQ(grid(draw(view, 8, 5)), std::vector<std::string>(5, "........"));
}
