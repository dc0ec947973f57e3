/*
 * Measures text and draws it into a bitmap through FreeType. A change of text or dimensions runs
 * the node's layout, which finds the font file, takes a face from the shared cache and sets the
 * content size. Drawing later asks the cache for the same path and size and breaks the lines again
 * with the same code, so the picture matches the measured size. Without a usable face only the
 * measuring works, by estimate. Alignment and colours are read at drawing time, so changing them
 * needs no new layout.
 */
#include "engine/Label.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "engine/Current.h"
#include "engine/Platform.h"
#include "engine/Renderer.h"

namespace engine {

namespace {

// Without the font: a character is 0.6 of the size wide, a line 1.2 of it high.
constexpr float kEstimatedAdvance = 0.6f;
constexpr float kEstimatedLineHeight = 1.2f;
// Larger labels are not drawn: a runaway size must not allocate a huge picture.
constexpr int kMaxTextSide = 4096;

// Faces stay open for the process: the app uses a handful of fonts, on the engine thread only.
class FontLibrary {
 public:
  // The faces belong to the library, so they go first. Entries of files that failed to open are
  // null and are skipped.
  ~FontLibrary() {
    for (auto& entry : faces_)
      if (entry.second) FT_Done_Face(entry.second);
    if (library_) FT_Done_FreeType(library_);
  }

  // The face of a font file set to a size in pixels; null when the file is not a usable font.
  FT_Face face(const std::string& path, float pixelSize) {
    // Written as a negation so that a NaN size is refused along with zero and negative ones.
    if (path.empty() || !(pixelSize > 0) || pixelSize > kMaxTextSide) return nullptr;
    if (!library_ && FT_Init_FreeType(&library_) != 0) return nullptr;
    auto found = faces_.find(path);
    if (found == faces_.end()) {
      FT_Face f = nullptr;
      // A failure is stored as null too, so a bad file is tried once and not opened again at each
      // layout.
      if (FT_New_Face(library_, path.c_str(), 0, &f) != 0) f = nullptr;
      found = faces_.emplace(path, f).first;
    }
    FT_Face f = found->second;
    // FreeType takes the size in 1/64 units, and at 72 dpi a point is a pixel: 12.5 becomes 800.
    // Labels of different sizes share one face, so the size is set on each request; a face kept
    // from an earlier request may have been resized since.
    if (!f || FT_Set_Char_Size(f, 0, static_cast<FT_F26Dot6>(std::lround(pixelSize * 64)), 72, 72) != 0)
      return nullptr;
    return f;
  }

 private:
  FT_Library library_ = nullptr;
  std::map<std::string, FT_Face> faces_;
};

FontLibrary& fonts() {
  static FontLibrary library;
  return library;
}

// Invalid bytes read as U+FFFD, one each.
std::u32string decodeUtf8(const std::string& s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte tells how many continuation bytes follow; -1 marks a byte that cannot start a
    // character. E2 82 AC has two: the lead leaves 0x2, the next byte makes it 0x82, the last
    // 0x20AC.
    int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
    // A sequence cut off by the end of the string is invalid, and this check also keeps the loop
    // below from reading past it.
    bool ok = extra >= 0 && i + extra < s.size();
    for (int k = 1; ok && k <= extra; ++k) {
      unsigned char cc = static_cast<unsigned char>(s[i + k]);
      ok = (cc & 0xC0) == 0x80;
      cp = (cp << 6) | (cc & 0x3F);
    }
    if (!ok) {
      out.push_back(0xFFFD);
      // Only one byte is skipped, so a valid character right after a broken lead byte is still
      // read.
      ++i;
    } else {
      out.push_back(cp);
      i += 1 + extra;
    }
  }
  return out;
}

struct Line {
  std::u32string text;
  float width = 0;
};

// Lines at each newline and, with a width, at the spaces that keep a line within it; a word
// wider than the width is broken between characters.
std::vector<Line> breakLines(const std::u32string& text, float maxWidth,
                             const std::function<float(char32_t)>& advance) {
  // Fills lines greedily, word by word. With a width of 100 and 10 per character, "hello world
  // foo" gives "hello", since 50 + 10 + 50 is too wide, and then "world foo" at 90.
  std::vector<Line> lines;
  auto measure = [&](const std::u32string& s) {
    float w = 0;
    for (char32_t c : s) w += advance(c);
    return w;
  };
  size_t start = 0;
  // The end itself is a valid start, so "a" followed by a newline gives "a" and an empty line.
  while (start <= text.size()) {
    size_t end = text.find(U'\n', start);
    if (end == std::u32string::npos) end = text.size();
    std::u32string paragraph = text.substr(start, end - start);
    if (!(maxWidth > 0)) {
      lines.push_back({paragraph, measure(paragraph)});
    } else {
      Line line;
      size_t i = 0;
      // Tells whether a word was already put on this line. The text cannot tell, because the word
      // between two neighbouring spaces is empty yet still counts; that is how double spaces
      // survive inside a line.
      bool placed = false;
      while (i < paragraph.size()) {
        size_t space = paragraph.find(U' ', i);
        if (space == std::u32string::npos) space = paragraph.size();
        std::u32string word = paragraph.substr(i, space - i);
        float wordWidth = measure(word), spaceWidth = advance(U' ');
        // The space at a break is dropped: it is added below only when the line already holds a
        // word.
        if (placed && line.width + spaceWidth + wordWidth > maxWidth) {
          lines.push_back(line);
          line = Line();
          placed = false;
        }
        if (placed) {
          line.text += U' ';
          line.width += spaceWidth;
        }
        for (char32_t c : word) {
          float cw = advance(c);
          // A line takes its first character even when that alone is too wide; otherwise a very
          // narrow width would yield empty lines. The tail of a broken word stays open for the
          // next word.
          if (!line.text.empty() && line.width + cw > maxWidth) {
            lines.push_back(line);
            line = Line();
          }
          line.text += c;
          line.width += cw;
        }
        placed = true;
        i = space + 1;
      }
      // Also reached for an empty paragraph, so a blank line keeps its height.
      lines.push_back(line);
    }
    start = end + 1;
  }
  return lines;
}

float glyphAdvance(FT_Face face, char32_t c) {
  // The load overwrites the face's single glyph slot. A character that fails to load has no width
  // here, and drawing skips it without moving the pen, so both agree.
  if (FT_Load_Char(face, c, FT_LOAD_DEFAULT) != 0) return 0;
  return static_cast<float>(face->glyph->advance.x) / 64.f;
}

struct Layout {
  std::vector<Line> lines;
  float lineHeight = 0, ascender = 0;
  Size size;
};

// face is null for the estimate.
Layout layOut(const std::string& text, float fontSize, const Size& dimensions, FT_Face face) {
  Layout out;
  // The estimate is the same for every character: at size 20, five characters are 60 wide and a
  // line is 24 high.
  std::function<float(char32_t)> advance = [&](char32_t) { return kEstimatedAdvance * fontSize; };
  out.lineHeight = kEstimatedLineHeight * fontSize;
  out.ascender = fontSize;
  if (face) {
    advance = [face](char32_t c) { return glyphAdvance(face, c); };
    out.lineHeight = static_cast<float>(face->size->metrics.height) / 64.f;
    out.ascender = static_cast<float>(face->size->metrics.ascender) / 64.f;
  }
  // Empty text has no lines at all, so its height is 0 unless the dimensions give one.
  if (!text.empty()) out.lines = breakLines(decodeUtf8(text), dimensions.width, advance);
  float widest = 0;
  for (const Line& l : out.lines) widest = std::max(widest, l.width);
  // A positive dimension replaces the measured one even when the text is larger; drawing then cuts
  // off what lies outside.
  out.size.width = dimensions.width > 0 ? dimensions.width : widest;
  out.size.height = dimensions.height > 0 ? dimensions.height : out.lineHeight * out.lines.size();
  return out;
}

// Coverage spread by the outline's width, in a disc.
std::vector<uint8_t> dilate(const std::vector<uint8_t>& coverage, int w, int h, int radius) {
  // Each covered pixel is stamped as a disc, keeping the highest value where discs overlap. With
  // radius 2, the offset (1, 1) is inside as 2 <= 4, and (2, 1) is outside as 5 > 4. The picture
  // does not grow, so an outline at its edge is cut.
  std::vector<uint8_t> out(coverage.size(), 0);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint8_t v = coverage[static_cast<size_t>(y) * w + x];
      if (!v) continue;
      for (int dy = -radius; dy <= radius; ++dy) {
        int yy = y + dy;
        if (yy < 0 || yy >= h) continue;
        for (int dx = -radius; dx <= radius; ++dx) {
          int xx = x + dx;
          if (xx < 0 || xx >= w || dx * dx + dy * dy > radius * radius) continue;
          uint8_t& o = out[static_cast<size_t>(yy) * w + xx];
          o = std::max(o, v);
        }
      }
    }
  }
  return out;
}

}  // namespace

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
  Label* label = makeNode<Label>();
  label->text_ = text;
  label->fontFile_ = fontFile;
  label->fontSize_ = fontSize;
  label->dimensions_ = dimensions;
  label->hAlign_ = hAlign;
  label->vAlign_ = vAlign;
  // The fields are set directly and measured once here, instead of once per setter.
  label->layout();
  return label;
}

Label::Label() = default;

void Label::setString(const std::string& text) {
  text_ = text;
  layout();
}

void Label::setWidth(float w) {
  dimensions_.width = w;
  layout();
}

void Label::setDimensions(const Size& d) {
  dimensions_ = d;
  layout();
}

void Label::layout() {
  Platform* found = Current<Platform>::get();
  if (!found) {
    // An empty path makes the font cache return null, so drawing reports failure for a label
    // measured this way.
    fontPath_.clear();
    setContentSize(layOut(text_, fontSize_, dimensions_, nullptr).size);
    return;
  }
  Platform& platform = *found;
  fontPath_ = platform.findAsset(fontFile_);
  // Null also for a size out of range, which is why the size is checked again before the font is
  // called unreadable.
  FT_Face face = fonts().face(fontPath_, fontSize_);
  // Without its font a label still shows, measured by estimate; the log says why it looks off.
  if (fontPath_.empty())
    platform.warnOnce("engine", "missing font " + fontFile_);
  else if (!face && fontSize_ > 0 && fontSize_ <= kMaxTextSide)
    platform.warnOnce("engine", "unreadable font " + fontFile_);
  setContentSize(layOut(text_, fontSize_, dimensions_, face).size);
}

std::string Label::describe() const { return className() + " \"" + text_ + "\" " + fontFile_; }

// True with an empty bitmap means there is nothing to draw; false means there is no usable face or
// the picture would be too large.
bool drawLabelText(const Label& label, Bitmap* out) {
  FT_Face face = fonts().face(label.getFontPath(), label.getFontSize());
  if (!face) return false;
  Layout layout = layOut(label.getString(), label.getFontSize(), label.getDimensions(), face);
  int w = static_cast<int>(std::ceil(layout.size.width)), h = static_cast<int>(std::ceil(layout.size.height));
  *out = Bitmap();
  // Nothing to draw is drawn; a runaway size is left to the placeholder.
  if (w <= 0 || h <= 0) return true;
  if (w > kMaxTextSide || h > kMaxTextSide) return false;

  // Glyph coverage, row 0 at the top as FreeType draws.
  std::vector<uint8_t> coverage(static_cast<size_t>(w) * h, 0);
  // Places the block of lines in the label's height: three lines of 20 in a height of 100 start at
  // 0, 20 or 40 for top, centre or bottom. The start is negative when the text is taller than the
  // label.
  float textHeight = layout.lineHeight * layout.lines.size();
  float top = label.getVerticalAlignment() == TextVAlignment::TOP ? 0
              : label.getVerticalAlignment() == TextVAlignment::BOTTOM
                  ? layout.size.height - textHeight
                  : (layout.size.height - textHeight) / 2;
  for (size_t i = 0; i < layout.lines.size(); ++i) {
    const Line& line = layout.lines[i];
    float penX = label.getHorizontalAlignment() == TextHAlignment::LEFT ? 0
                 : label.getHorizontalAlignment() == TextHAlignment::RIGHT
                     ? layout.size.width - line.width
                     : (layout.size.width - line.width) / 2;
    // Rounded to a whole pixel row, from which each glyph's top is measured upwards.
    int baseline = static_cast<int>(std::lround(top + layout.lineHeight * i + layout.ascender));
    for (char32_t c : line.text) {
      if (FT_Load_Char(face, c, FT_LOAD_RENDER) != 0) continue;
      const FT_GlyphSlot g = face->glyph;
      const FT_Bitmap& bm = g->bitmap;
      // Glyphs in another pixel format are not drawn, but the pen still moves past them.
      if (bm.pixel_mode == FT_PIXEL_MODE_GRAY) {
        int ox = static_cast<int>(std::lround(penX)) + g->bitmap_left, oy = baseline - g->bitmap_top;
        for (unsigned r = 0; r < bm.rows; ++r) {
          int y = oy + static_cast<int>(r);
          if (y < 0 || y >= h) continue;
          // The pitch is the signed distance in bytes between rows and may differ from the width.
          const unsigned char* src = bm.buffer + static_cast<ptrdiff_t>(r) * bm.pitch;
          for (unsigned col = 0; col < bm.width; ++col) {
            int x = ox + static_cast<int>(col);
            if (x < 0 || x >= w) continue;
            uint8_t& dst = coverage[static_cast<size_t>(y) * w + x];
            // The larger value wins, so a glyph's empty pixels do not erase a neighbour it
            // overlaps.
            dst = std::max(dst, static_cast<uint8_t>(src[col]));
          }
        }
      }
      // The pen keeps its fraction and is rounded per glyph, so rounding errors do not add up
      // along the line.
      penX += static_cast<float>(g->advance.x) / 64.f;
    }
  }

  // The outline under the text, both in their own colours with straight alpha.
  *out = Bitmap(w, h);
  const Color4B text = label.getTextColor(), outline = label.getOutlineColor();
  std::vector<uint8_t> border;
  if (label.getOutlineWidth() > 0 && outline.a > 0) border = dilate(coverage, w, h, label.getOutlineWidth());
  for (int y = 0; y < h; ++y) {
    // The bitmap's rows run the other way: the top row of the coverage goes to row h - 1.
    uint8_t* row = out->row(h - 1 - y);
    for (int x = 0; x < w; ++x) {
      size_t i = static_cast<size_t>(y) * w + x;
      unsigned ta = coverage[i] * text.a / 255, oa = border.empty() ? 0 : border[i] * outline.a / 255;
      // Text over outline: a = ta + oa (1 - ta), colours weighted by their share.
      unsigned a255 = ta * 255 + oa * (255 - ta);
      // Leaves pixels without text or outline alone, and keeps the divisions below from dividing
      // by zero.
      if (!a255) continue;
      // Shares are scaled by 255 to stay in integers. White text at alpha 128 over an opaque black
      // outline: tw = 32640, ow = 32385, a255 = 65025, which gives red 128 and alpha 255. Adding
      // half the divisor rounds to nearest.
      unsigned tw = ta * 255, ow = oa * (255 - ta);
      uint8_t* p = row + x * 4;
      p[0] = static_cast<uint8_t>((text.r * tw + outline.r * ow + a255 / 2) / a255);
      p[1] = static_cast<uint8_t>((text.g * tw + outline.g * ow + a255 / 2) / a255);
      p[2] = static_cast<uint8_t>((text.b * tw + outline.b * ow + a255 / 2) / a255);
      p[3] = static_cast<uint8_t>((a255 + 127) / 255);
    }
  }
  return true;
}

}  // namespace engine
