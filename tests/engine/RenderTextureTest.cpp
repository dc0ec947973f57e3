/*
 * Checks drawing into an off-screen target: its size and clearing, what visit paints between begin
 * and end, how the target is shown as a node, and how it is saved as a PNG file. The expected
 * pixels come from letter grids, from plain colours or from a Renderer drawing the same sprite
 * straight into a copy of the picture. A save is followed in three places: the file on disk, the
 * "saved" event written at once, and the callback, which runs in the next frame. The y axis points
 * up, while grids and PNG rows start at the top.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/RenderTexture.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "tests/engine/FileHelpers.h"
#include "tests/engine/RendererTest.h"

using namespace engine;

class RenderTextureTest : public RenderTest {
 protected:
  // Pixels set one by one, from a grid of palette letters (top row first).
  void paint(RenderTexture* rt, const std::vector<std::string>& rows) {
    int h = static_cast<int>(rows.size());
    rt->begin();
    for (int r = 0; r < h; ++r) {
      for (size_t x = 0; x < rows[r].size(); ++x) {
        if (rows[r][x] == '.') continue;
        std::string file = std::string("dot-") + rows[r][x] + ".png";
        Color4B c = palette.at(rows[r][x]);
        addImage(file, 1, 1, c);
        // Row 0 is the top one, but y counts from the bottom: of three rows it goes to y = 2.
        rt->visit(spriteAt(file, static_cast<float>(x), static_cast<float>(h - 1 - r)));
      }
    }
    rt->end();
  }

  // A brush stroke as the colouring book draws one: a stamp every window unit from the current
  // point back toward the previous one.
  void stroke(RenderTexture* rt, Vec2 current, Vec2 previous, Color3B tint) {
    float d = std::hypot(current.x - previous.x, current.y - previous.y);
    // Cut to a whole number: a distance of 50 gives 50 stamps, at 0/50 to 49/50 of the way, so the
    // previous point itself gets none. A distance under 1 gives no stamp, and the division by d
    // below is not reached when d is 0.
    int n = static_cast<int>(d);
    rt->begin();
    for (int i = 0; i < n; ++i) {
      RefPtr<Sprite> stamp(Sprite::create("brush.png"));
      stamp->setColor(tint);
      stamp->setPosition(current + (previous - current) * (static_cast<float>(i) / d));
      rt->visit(stamp.get());
    }
    rt->end();
  }

  std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  Bitmap readPng(const std::string& path) {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    if (!png::read(path, &w, &h, &rgba)) return Bitmap();
    return Bitmap::fromTopDown(w, h, rgba);
  }
};

TEST_F(RenderTextureTest, ANewTargetIsWindowSizedInWholeUnitsAndTransparentBlack) {
  struct Case {
    Size window;
    int w, h;
  };
  // Fractions are cut off, not rounded: 3.99 gives 3, and 0.5 gives a target of height 0, which
  // must still be usable.
  for (Case c : {Case{{1136, 640}, 1136, 640}, Case{{100.7f, 50.2f}, 100, 50}, Case{{3.99f, 0.5f}, 3, 0}}) {
    restartEngine(c.window);
    RenderTexture* rt = RenderTexture::create();
    EXPECT_EQ(rt->getPixelsWide(), c.w);
    EXPECT_EQ(rt->getPixelsHigh(), c.h);
    EXPECT_EQ(rt->getContentSize(), Size(float(c.w), float(c.h)));
    EXPECT_EQ(rt->getImage(), Bitmap(c.w, c.h));
  }
  RenderTexture* rt = RenderTexture::create(3, 2);
  rt->clear(1, 1, 1, 1);
  EXPECT_EQ(rt->getImage(), Bitmap(3, 2, {255, 255, 255, 255}));
  // Values outside 0 to 1 are clamped, and 0.5 * 255 = 127.5 rounds up to 128.
  rt->clear(0.5f, 0, 2, -1);
  EXPECT_EQ(rt->readPixel(2, 1), Color4B(128, 0, 255, 0));
}

TEST_F(RenderTextureTest, VisitDrawsWithTheWorldTransformOnlyBetweenBeginAndEnd) {
  addImage("r.png", 1, 1, {255, 0, 0, 255});
  RenderTexture* rt = RenderTexture::create(6, 4);
  Node* parent = Node::create();
  parent->setPosition(1, 1);
  // The dot's x becomes 1 + 2 * 1 = 3 and its width 2; its y becomes 1 + 2 = 3.
  parent->setScale(2, 1);
  Sprite* dot = spriteAt("r.png", 1, 2);
  parent->addChild(dot);

  rt->visit(dot);
  EXPECT_EQ(rt->getImage(), Bitmap(6, 4));
  rt->begin();
  rt->visit(dot);
  rt->end();
  // World (3, 3) to (5, 4): the parent's move and per-axis scale count.
  EXPECT_EQ(grid(rt->getImage()), (std::vector<std::string>{"...RR.", "......", "......", "......"}));

  // The pixels are fixed once drawn.
  dot->setVisible(false);
  parent->setPosition(0, 0);
  EXPECT_EQ(rt->readPixel(3, 3), Color4B(255, 0, 0, 255));
  EXPECT_EQ(rt->readPixel(0, 0), Color4B());
}

TEST_F(RenderTextureTest, PaintingAndErasingAStrokeOnWhitePaper) {
  addImage("brush.png", 5, 5);
  RenderTexture* paper = RenderTexture::create(80, 40);
  paper->clear(1, 1, 1, 1);
  const Bitmap blank = paper->getImage();
  const Color3B blue{0, 24, 255};

  stroke(paper, {60, 20}, {10, 20}, blue);
  // The stamps run from the current point back to one unit short of the previous one.
  for (int x = 10; x <= 61; ++x) EXPECT_EQ(paper->readPixel(x, 20), Color4B(0, 24, 255, 255)) << x;
  // The 5-wide stamps centred on x = 11 to 60 reach from 8.5 to 62.5. Pixel centres lie at x +
  // 0.5, so 7 and 63 are just outside, as is row 23 above the upper edge at 22.5. Pixels 8 and 62
  // lie right on the edge and are not asked about.
  EXPECT_EQ(paper->readPixel(7, 20), Color4B(255, 255, 255, 255));
  EXPECT_EQ(paper->readPixel(63, 20), Color4B(255, 255, 255, 255));
  EXPECT_EQ(paper->readPixel(30, 23), Color4B(255, 255, 255, 255));

  // This stroke goes the other way and past both ends, with stamps from x = 5 to 65, so it covers
  // every pixel painted before and the paper must be blank again to the bit.
  stroke(paper, {5, 20}, {66, 20}, Color3B::WHITE);
  EXPECT_EQ(paper->getImage(), blank);
}

TEST_F(RenderTextureTest, StampsOfChangingColourAndOpacityDrawAsTheyDoOutsideATarget) {
  // A soft brush whose texels take every alpha.
  std::vector<uint8_t> soft;
  for (int i = 0; i < 64; ++i)
    soft.insert(soft.end(), {uint8_t(255 - i), 255, uint8_t(i * 4), uint8_t(i * 4 + 3)});
  ASSERT_TRUE(png::write(assetDir + "/brush.png", 8, 8, soft));
  addImage("dot.png", 3, 3, {200, 100, 50, 255});
  RenderTexture* paper = RenderTexture::create(40, 20);

  // Many paints, each seen again some stamps later, two pictures, and the pictures dropped
  // from the texture cache between the strokes.
  struct Stamp {
    const char* file;
    Color3B tint;
    uint8_t opacity;
  };
  const Stamp stamps[] = {
      {"brush.png", {0, 24, 255}, 255}, {"brush.png", {254, 0, 0}, 255},
      {"brush.png", {0, 24, 255}, 128}, {"dot.png", {0, 24, 255}, 255},
      {"brush.png", {13, 254, 1}, 255}, {"brush.png", {255, 180, 0}, 255},
      {"brush.png", {0, 24, 255}, 255}, {"brush.png", {255, 255, 255}, 255},
      {"dot.png", {85, 85, 85}, 60},    {"brush.png", {254, 0, 0}, 255},
  };
  for (int stroke = 0; stroke < 2; ++stroke) {
    // Half-clear paper, then opaque paper.
    paper->clear(1, 1, 1, stroke ? 1 : 0.5f);
    // Taken after the clear, so both pictures start out the same; from here on expected is drawn
    // on without the target.
    Bitmap expected = paper->getImage();
    paper->begin();
    for (int i = 0; i < static_cast<int>(std::size(stamps)); ++i) {
      const Stamp& s = stamps[i];
      RefPtr<Sprite> stamp(Sprite::create(s.file));
      stamp->setColor(s.tint);
      stamp->setOpacity(s.opacity);
      stamp->setScale(1.5f);
      stamp->setPosition(5.3f + 3.1f * i, 6.2f + i % 3 * 4);
      paper->visit(stamp.get());
      // A new Renderer for each stamp carries nothing over from the stamp before, whereas the
      // target stays between one begin and end for the whole round. Whatever the target keeps
      // between stamps must therefore not change a pixel.
      Renderer(&expected).draw(stamp.get());
      EXPECT_EQ(paper->getImage(), expected) << "stroke " << stroke << ", stamp " << i;
    }
    paper->end();
    // The next round has to load the pictures again, so nothing tied to the dropped textures may
    // be used for the new ones.
    eng().textures().removeAllTextures();
  }
}

TEST_F(RenderTextureTest, AStampRepeatedAtOneSizeDrawsAsItDoesOutsideATarget) {
  // A disc whose edge fades out and whose corners are clear, as a brush's.
  const int side = 12;
  std::vector<uint8_t> disc;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // Distance of the texel's centre from the middle, scaled so that 1 is the rim of the disc. A
      // corner texel gives about 1.3.
      double r = std::hypot((x + 0.5) / side - 0.5, (y + 0.5) / side - 0.5) * 2;
      // Solid up to r = 2/3, then fading to clear at 1: r = 0.75 gives 0.25 * 3 * 255, cut to 191.
      // The clamp keeps corners, where 1 - r is negative, out of the cast to an unsigned byte.
      auto a = static_cast<uint8_t>(std::clamp((1 - r) * 3, 0.0, 1.0) * 255);
      disc.insert(disc.end(), {uint8_t(x * 20), 255, uint8_t(y * 20), a});
    }
  }
  ASSERT_TRUE(png::write(assetDir + "/brush.png", side, side, disc));
  RenderTexture* paper = RenderTexture::create(48, 30);

  // Runs of stamps one unit apart, each seen again and again, broken by a half-unit step, a
  // flip, another size, the paper's edges and a clipped visit.
  struct Stamp {
    Vec2 at;
    float scale;
    bool flipX;
    bool clipped;
  };
  std::vector<Stamp> stamps;
  for (int i = 0; i < 6; ++i) stamps.push_back({{30.f - i, 15}, 1.5f, false, false});
  for (int i = 0; i < 3; ++i) stamps.push_back({{20.5f - i, 14.5f}, 1.5f, false, false});
  stamps.push_back({{20, 15}, 1.5f, true, false});
  stamps.push_back({{19, 15}, 1.5f, false, false});
  for (int i = 0; i < 3; ++i) stamps.push_back({{25.f - i, 12}, 2.25f, false, false});
  // At 18 units across, this one hangs over the left and top edges of the 48 by 30 paper, and the
  // next over the right and bottom ones.
  stamps.push_back({{2, 28}, 1.5f, false, false});
  stamps.push_back({{46, 1}, 1.5f, false, false});
  stamps.push_back({{18, 15}, 1.5f, false, true});
  // Follows the clipped stamp without a clip, so it shows whether the box was dropped after that
  // one visit.
  stamps.push_back({{17, 15}, 1.5f, false, false});
  const Rect clip(10, 10, 9.5f, 7);
  for (int stroke = 0; stroke < 2; ++stroke) {
    // Half-clear paper, then opaque paper.
    paper->clear(1, 1, 1, stroke ? 1 : 0.5f);
    Bitmap expected = paper->getImage();
    paper->begin();
    for (size_t i = 0; i < stamps.size(); ++i) {
      const Stamp& s = stamps[i];
      RefPtr<Sprite> stamp(Sprite::create("brush.png"));
      stamp->setColor({0, 24, 255});
      stamp->setScale(s.scale);
      stamp->setFlippedX(s.flipX);
      stamp->setPosition(s.at);
      Renderer outside(&expected);
      if (s.clipped) {
        paper->visit(stamp.get(), clip);
        outside.setClip(clip);
      } else {
        paper->visit(stamp.get());
      }
      outside.draw(stamp.get());
      ASSERT_EQ(paper->getImage(), expected) << "stroke " << stroke << ", stamp " << i;
    }
    paper->end();
  }
}

TEST_F(RenderTextureTest, DrawnAsANodeItShowsItsPixelsOneToOne) {
  const std::vector<std::string> pattern{"RGB.", "YCM.", "W.KR"};
  RenderTexture* rt = RenderTexture::create(4, 3);
  paint(rt, pattern);
  ASSERT_EQ(grid(rt->getImage()), pattern);
  rt->setAnchorPoint({0, 0});
  rt->setPosition(1, 2);
  EXPECT_EQ(grid(draw(rt, 6, 6)),
            (std::vector<std::string>{"......", ".RGB..", ".YCM..", ".W.KR.", "......", "......"}));

  // A window with fractions: the target, placed at the window's centre, covers it exactly.
  restartEngine({11.5f, 7.9f});
  RenderTexture* layer = RenderTexture::create();
  ASSERT_EQ(layer->getPixelsWide(), 11);
  paint(layer, {"RGBYCMWKRGB", "GBYCMWKRGBY", "BYCMWKRGBYC", "YCMWKRGBYCM", "CMWKRGBYCMW", "MWKRGBYCMWK",
                "WKRGBYCMWKR"});
  // The lower-left corner comes to 5.75 - 5.5 = 0.25 and 3.95 - 3.5 = 0.45. Both shifts are under
  // half a pixel, so each pixel centre still falls in its own texel.
  layer->setPosition(11.5f / 2, 7.9f / 2);
  EXPECT_EQ(draw(layer, 11, 7), layer->getImage());
}

TEST_F(RenderTextureTest, ACaptureOfTheSceneLeavesOutWhatWasHiddenForIt) {
  addImage("button.png", 2, 2, {255, 0, 0, 255});
  Scene* scene = Scene::create();
  RenderTexture* paper = RenderTexture::create(6, 4);
  paper->clear(1, 1, 1, 1);
  paper->setPosition(3, 2);
  scene->addChild(paper);
  Sprite* button = spriteAt("button.png", 0, 0);
  scene->addChild(button);

  RenderTexture* capture = RenderTexture::create(6, 4);
  capture->begin();
  // Hidden after begin but before visit: what counts is the state at the moment of the visit.
  button->setVisible(false);
  capture->visit(scene);
  capture->end();
  button->setVisible(true);
  EXPECT_EQ(capture->getImage(), paper->getImage());
  EXPECT_EQ(grid(draw(scene, 6, 4)), (std::vector<std::string>{"WWWWWW", "WWWWWW", "RRWWWW", "RRWWWW"}));

  // A target drawn into itself keeps what it had.
  paper->begin();
  // The paper is part of the scene, so here it is both the picture being read and the one being
  // written.
  paper->visit(scene);
  paper->end();
  EXPECT_EQ(grid(paper->getImage()), (std::vector<std::string>{"WWWWWW", "WWWWWW", "RRWWWW", "RRWWWW"}));
}

TEST_F(RenderTextureTest, ASavedFileReadsBackAsTheBufferAndTheCallbackComesNextFrame) {
  RefPtr<RenderTexture> rt(RenderTexture::create(4, 3));
  paint(rt.get(), {"RGB.", "YCM.", "W.KR"});
  std::vector<std::pair<bool, std::string>> calls;
  ASSERT_TRUE(rt->saveToFile("screeshot.png",
                             [&](bool ok, const std::string& path) { calls.emplace_back(ok, path); }));
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(events("saved"), std::vector<std::string>{"screeshot.png ok"});
  std::string path = writableDir + "/screeshot.png";
  EXPECT_EQ(readPng(path), rt->getImage());

  frame();
  // The callback gets the full path, while the event above names only the file.
  EXPECT_EQ(calls, (std::vector<std::pair<bool, std::string>>{{true, path}}));
  frame();
  EXPECT_EQ(calls.size(), 1u);

  // Saving again replaces the picture.
  rt->clear({1, 2, 3, 4});
  ASSERT_TRUE(rt->saveToFile("screeshot.png"));
  EXPECT_EQ(readPng(path), Bitmap(4, 3, {1, 2, 3, 4}));
  EXPECT_EQ(filesIn(writableDir).count("screeshot.png"), 1u);
}

TEST_F(RenderTextureTest, TheTargetOutlivesItsOwnerUntilTheCallbackRan) {
  auto* rt = new RenderTexture(2, 2);
  int width = 0;
  // The lambda holds a plain pointer and takes no reference. The release below gives up the test's
  // own one, so the pending save has to keep the target alive until the next frame.
  rt->saveToFile("a.png", [&width, rt](bool, const std::string&) { width = rt->getPixelsWide(); });
  rt->release();
  frame();
  EXPECT_EQ(width, 2);
}

TEST_F(RenderTextureTest, AFailedSaveReportsFailureAndLeavesTheEarlierFileWhole) {
  ASSERT_TRUE(RenderTexture::create(4, 3)->saveToFile("keep.png"));
  std::string path = writableDir + "/keep.png";
  const std::string earlier = readFile(path);
  RenderTexture* rt = RenderTexture::create(4, 3);
  paint(rt, {"RGB.", "YCM.", "W.KR"});
  {
    // Smaller than any PNG file: the write fails part way.
    FileSizeLimit limit(16);
    // The limit holds for this block only, so what follows runs without it.
    EXPECT_FALSE(rt->saveToFile("keep.png"));
  }
  EXPECT_EQ(readFile(path), earlier);
  // No half-written or temporary file may stay behind either.
  EXPECT_EQ(filesIn(writableDir), (std::set<std::string>{"keep.png"}));
  EXPECT_EQ(events("saved"), (std::vector<std::string>{"keep.png ok", "keep.png failed: File too large"}));

  // Names that would leave the writable directory are refused, saying which rule refused them.
  clearLog();
  for (const char* name : {"../out.png", "sub/out.png", "", ".."}) EXPECT_FALSE(rt->saveToFile(name)) << name;
  EXPECT_FALSE(std::filesystem::exists(writableDir + "/../out.png"));
  EXPECT_EQ(events("saved"),
            (std::vector<std::string>{
                "../out.png failed: the name holds a '/'", "sub/out.png failed: the name holds a '/'",
                " failed: the name is empty", ".. failed: '.' and '..' are not file names"}));

  // A writable directory that is a plain file.
  std::string blocker = writableDir + "/blocker";
  std::ofstream(blocker) << "left alone";
  writableDir = blocker;
  restartEngine(window);
  std::vector<std::pair<bool, std::string>> calls;
  EXPECT_FALSE(RenderTexture::create(4, 4)->saveToFile(
      "screeshot.png", [&](bool ok, const std::string& p) { calls.emplace_back(ok, p); }));
  EXPECT_EQ(events("saved"), std::vector<std::string>{"screeshot.png failed: Not a directory"});
  frame();
  // A failed save calls back too, one frame later, with false and the path the file would have
  // had.
  EXPECT_EQ(calls, (std::vector<std::pair<bool, std::string>>{{false, blocker + "/screeshot.png"}}));
  EXPECT_EQ(readFile(blocker), "left alone");
}

TEST_F(RenderTextureTest, TheSettingsStoreAndNamesWithControlCharactersAreNeverSaveNames) {
  eng().settings().setInt("Level", 3);
  const std::string store = readFile(writableDir + "/UserDefault.store");
  RenderTexture* rt = RenderTexture::create(4, 3);
  const std::string kept = "the name is kept for the settings store";
  const std::string control = "the name holds a control character";
  // The names derived from the store's are refused as well. The last name needs its length, 8,
  // since the NUL would otherwise end it at "nul".
  const std::pair<std::string, std::string> cases[] = {
      {"UserDefault.store", kept},
      {"UserDefault.store.previous", kept},
      {"UserDefault.store.unreadable", kept},
      {"a\nb.png", control},
      {"tab\t.png", control},
      {"del\x7f.png", control},
      {std::string("nul\0.png", 8), control},
  };
  for (const auto& [name, why] : cases) {
    clearLog();
    EXPECT_FALSE(rt->saveToFile(name)) << name;
    EXPECT_EQ(events("saved"), std::vector<std::string>{name + " failed: " + why});
  }
  EXPECT_EQ(readFile(writableDir + "/UserDefault.store"), store);
  EXPECT_EQ(filesIn(writableDir), (std::set<std::string>{"UserDefault.store"}));
}

TEST_F(RenderTextureTest, EveryNameTheFileSystemTakesCanBeSavedTo) {
  RenderTexture* rt = RenderTexture::create(2, 2);
  // 255 is the usual limit for a file name. A save that first wrote under a longer name, with a
  // suffix added, would fail at the upper lengths.
  for (size_t length : {249, 252, 255}) {
    const std::string name = std::string(length - 4, 'p') + ".png";
    EXPECT_TRUE(rt->saveToFile(name)) << length;
    EXPECT_TRUE(std::filesystem::exists(writableDir + "/" + name)) << length;
  }
  // One longer than the file system allows fails, and leaves nothing behind.
  EXPECT_FALSE(rt->saveToFile(std::string(252, 'q') + ".png"));
  EXPECT_EQ(filesIn(writableDir).size(), 3u);
}

TEST_F(RenderTextureTest, AClippedVisitTouchesOnlyThePixelsWhoseCentresLieInTheBox) {
  addImage("r.png", 6, 4, {255, 0, 0, 255});
  struct Case {
    Rect clip;
    std::vector<std::string> expected;
  };
  // A centre right on the left or lower edge counts as inside: column 1 has its centre at 1.5,
  // where the first box begins. That box ends at 1.5 + 2.9 = 4.4, so column 4, centred at 4.5,
  // stays out. A box of no width takes in nothing.
  const Case cases[] = {
      // Centres at x + 0.5: columns 1 to 3 and rows 0 to 2 of the box's fractional edges.
      {Rect(1.5f, 0.5f, 2.9f, 2.1f), {"......", ".RRR..", ".RRR..", ".RRR.."}},
      {Rect(-10, -10, 100, 100), {"RRRRRR", "RRRRRR", "RRRRRR", "RRRRRR"}},
      {Rect(7, 0, 3, 4), {"......", "......", "......", "......"}},
      {Rect(2, 1, 0, 3), {"......", "......", "......", "......"}},
  };
  for (const Case& c : cases) {
    RenderTexture* rt = RenderTexture::create(6, 4);
    rt->begin();
    rt->visit(spriteAt("r.png", 0, 0), c.clip);
    rt->end();
    EXPECT_EQ(grid(rt->getImage()), c.expected) << c.clip.minX() << "," << c.clip.minY();
  }

  // A turned picture is clipped alike, and the clip holds for one visit only.
  RenderTexture* rt = RenderTexture::create(6, 4);
  // Turned clockwise about (0, 4), the picture's x runs down and its y to the right. Six by 4 *
  // 1.5 = 6 units then cover the whole target, so the shape seen is the clip's alone.
  Sprite* turned = spriteAt("r.png", 0, 4);
  turned->setRotation(90);
  turned->setScale(1, 1.5f);
  rt->begin();
  rt->visit(turned, Rect(0, 0, 2, 2));
  EXPECT_EQ(grid(rt->getImage()), (std::vector<std::string>{"......", "......", "RR....", "RR...."}));
  rt->visit(spriteAt("r.png", 4, 3));
  rt->end();
  EXPECT_EQ(grid(rt->getImage()), (std::vector<std::string>{"....RR", "......", "RR....", "RR...."}));
}
