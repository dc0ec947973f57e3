/*
 * Checks a Label's size and pixels, both with a real font and without one. Without a usable font
 * the size is an estimate that can be worked out by hand, so those tests compare exact numbers;
 * with the system font they compare labels with each other, because the metrics belong to the
 * font. Tests that need the font call addFont() first and are skipped when it is not installed.
 * Drawing goes through drawLabel(), which renders just the label's own box for counting pixels.
 */
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/Label.h"
#include "tests/engine/RendererTest.h"

using namespace engine;

class LabelTest : public RenderTest {
 protected:
  // A real TTF font from the system, copied in as an asset; false when the system has none.
  bool addFont(const std::string& file) {
    std::ifstream in("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", std::ios::binary);
    if (!in) return false;
    std::stringstream bytes;
    bytes << in.rdbuf();
    addAsset(file, bytes.str());
    return true;
  }

  // The pixels of the label's box, drawn with its lower-left corner at the origin.
  Bitmap drawLabel(Label* label, Color4B background = {}) {
    // The anchor is changed on the label itself and stays so after the call. The size is rounded
    // up so that a box ending within a pixel keeps its last column and row.
    label->setAnchorPoint({0, 0});
    Size s = label->getContentSize();
    return draw(label, static_cast<int>(std::ceil(s.width)), static_cast<int>(std::ceil(s.height)),
                background);
  }
};

TEST_F(LabelTest, WithoutItsFontTheSizeIsEstimatedFromTheText) {
  struct Case {
    const char* text;
    float fontSize;
    Size dimensions;
    Size expected;
  };
  // The estimate is 0.6 of the font size per character and 1.2 per line: "AB" at 10 is 2 x 6 = 12
  // wide and 12 high. Characters are counted, not bytes, so the word with the two-byte letter is 5
  // x 12 = 60. At width 30 five characters fit, so "aa bb cc" breaks after "bb" and "abcdefgh"
  // after "e". A dimension of 0 is left to the text; others are taken as given.
  const Case cases[] = {
      {"AB", 10, {}, {12, 12}},
      {"", 10, {}, {0, 0}},
      {"AB\nC", 10, {}, {12, 24}},
      {"h\xc3\xa9llo", 20, {}, {60, 24}},
      // Wrapped at the width, between words, and inside a word longer than the width.
      {"aa bb cc", 10, {30, 0}, {30, 24}},
      {"abcdefgh", 10, {30, 0}, {30, 24}},
      {"aa bb", 10, {100, 50}, {100, 50}},
  };
  for (const Case& c : cases) {
    Label* label = Label::createWithTTF(c.text, "fonts/missing.ttf", c.fontSize, c.dimensions);
    EXPECT_EQ(label->getContentSize(), c.expected) << c.text;
    EXPECT_EQ(label->getFontPath(), "");
  }
  Label* label = Label::createWithTTF("AB", "fonts/missing.ttf", 10);
  label->setString("ABCD");
  EXPECT_EQ(label->getContentSize(), Size(24, 12));
  // Two characters of 6 fit into 12, so "ABCD" becomes two lines of 12 each.
  label->setWidth(12);
  EXPECT_EQ(label->getContentSize(), Size(12, 24));
  label->setDimensions({40, 30});
  EXPECT_EQ(label->getContentSize(), Size(40, 30));
}

TEST_F(LabelTest, AMissingOrUnreadableFontIsLoggedOncePerFile) {
  addAsset("fonts/broken.ttf", "not a font");
  // Each round makes new labels and also changes a text, so the same file is asked for several
  // times, yet one line per file is expected.
  for (int i = 0; i < 2; ++i) {
    Label* missing = Label::createWithTTF("A", "fonts/missing.ttf", 10);
    missing->setString("AB");
    Label::createWithTTF("A", "fonts/broken.ttf", 10);
  }
  EXPECT_EQ(events("log"), (std::vector<std::string>{"W engine missing font fonts/missing.ttf",
                                                     "W engine unreadable font fonts/broken.ttf"}));
}

TEST_F(LabelTest, WithItsFontTheSizeComesFromTheFontsMetrics) {
  if (!addFont("fonts/Sans.ttf")) GTEST_SKIP() << "no system font";
  Label* narrow = Label::createWithTTF("iiii", "fonts/Sans.ttf", 40);
  Label* wide = Label::createWithTTF("WWWW", "fonts/Sans.ttf", 40);
  EXPECT_EQ(narrow->getFontPath(), assetDir + "/fonts/Sans.ttf");
  // The font is proportional: four letters i take less than half the width of four W, while the
  // height depends on the font and not on the letters.
  EXPECT_LT(narrow->getContentSize().width * 2, wide->getContentSize().width);
  EXPECT_EQ(narrow->getContentSize().height, wide->getContentSize().height);
  // Not the estimate of 0.6 and 1.2 times the size.
  EXPECT_NE(narrow->getContentSize().width, 96);

  Size one = Label::createWithTTF("Wi", "fonts/Sans.ttf", 20)->getContentSize();
  Size twice = Label::createWithTTF("Wi", "fonts/Sans.ttf", 40)->getContentSize();
  // A tolerance of 1, as glyph measures need not double exactly with the font size.
  EXPECT_NEAR(twice.width, one.width * 2, 1);
  EXPECT_NEAR(twice.height, one.height * 2, 1);
  Size lines = Label::createWithTTF("Wi\nWi", "fonts/Sans.ttf", 20)->getContentSize();
  EXPECT_EQ(lines.width, one.width);
  EXPECT_FLOAT_EQ(lines.height, one.height * 2);

  Label* wrapped = Label::createWithTTF("one two three four five six", "fonts/Sans.ttf", 20, {90, 0});
  EXPECT_EQ(wrapped->getContentSize().width, 90);
  // The height of one line at the same font and size is the unit, so the wrapped text must come to
  // a whole number of rows.
  float rows = wrapped->getContentSize().height / one.height;
  EXPECT_FLOAT_EQ(rows, std::round(rows));
  EXPECT_GE(rows, 3);

  // A file that is not a font falls back to the estimate.
  addAsset("fonts/broken.ttf", "not a font");
  EXPECT_EQ(Label::createWithTTF("AB", "fonts/broken.ttf", 10)->getContentSize(), Size(12, 12));
}

TEST_F(LabelTest, TextIsDrawnInItsColourWithItsOutlineAndAMissingFontAsABox) {
  if (!addFont("fonts/Sans.ttf")) GTEST_SKIP() << "no system font";
  auto count = [](const Bitmap& b, auto pred) {
    int n = 0;
    for (int y = 0; y < b.height(); ++y)
      for (int x = 0; x < b.width(); ++x) n += pred(b.pixel(x, y));
    return n;
  };
  Label* label = Label::createWithTTF("HI", "fonts/Sans.ttf", 40);
  label->setTextColor({200, 100, 50, 255});
  Bitmap text = drawLabel(label);
  const Color4B colour{200, 100, 50, 255};
  // The fully covered pixels serve as the baseline for the outline and tint checks below.
  int solid = count(text, [&](Color4B c) { return c == colour; });
  EXPECT_GT(solid, 100);
  // Every drawn pixel is the text colour, at some coverage.
  EXPECT_EQ(count(text, [&](Color4B c) { return c.a > 0 && (c.r != 200 || c.g != 100 || c.b != 50); }), 0);
  EXPECT_GT(count(text, [](Color4B c) { return c.a == 0; }), solid / 2);

  label->enableOutline({0, 0, 0, 255}, 3);
  Bitmap outlined = drawLabel(label);
  EXPECT_GT(count(outlined, [](Color4B c) { return c == Color4B(0, 0, 0, 255); }), 50);
  EXPECT_GT(count(outlined, [&](Color4B c) { return c == colour; }), solid / 2);

  // The node's own colour tints the text.
  label->enableOutline({0, 0, 0, 0}, 0);
  // White text takes on the node's colour exactly, and with the outline off the glyphs cover what
  // they did at first. The count must therefore equal solid, not merely come near it.
  label->setTextColor({255, 255, 255, 255});
  label->setColor({157, 46, 249});
  EXPECT_EQ(count(drawLabel(label), [](Color4B c) { return c == Color4B(157, 46, 249, 255); }), solid);

  Label* missing = Label::createWithTTF("HI", "fonts/missing.ttf", 40);
  Bitmap box = drawLabel(missing);
  // Two opposite corners show that the box spans the label's whole estimated size. The middle is
  // only checked for being painted, not for a colour.
  EXPECT_EQ(box.pixel(0, 0), Color4B(255, 0, 255, 255));
  EXPECT_EQ(box.pixel(box.width() - 1, box.height() - 1), Color4B(255, 0, 255, 255));
  EXPECT_GT(box.pixel(box.width() / 2, box.height() / 2).a, 0);
}
