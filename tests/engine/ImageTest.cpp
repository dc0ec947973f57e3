/*
 * Checks that png::read turns a PNG of any tested format into RGBA bytes or refuses it without
 * touching its outputs, and that png::write either replaces a file completely or leaves it alone.
 * Input comes from three places: the fixture's addImage(), writeRaw(), which drives libpng
 * directly for formats that png::write is not asked for here, and good files that are then cut or
 * altered byte by byte. All files live in the fixture's assetDir, which one test also lists to see
 * that nothing else was left there.
 */
#include <png.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>

#include "engine/Image.h"
#include "tests/engine/FileHelpers.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// A PNG in any of the formats other programs write: rows of packed samples as libpng takes them.
struct RawPng {
  int colorType = PNG_COLOR_TYPE_RGB;
  int bitDepth = 8;
  int width = 1, height = 1;
  // Samples narrower than a byte are packed and each row starts on a new byte: three 4-bit pixels
  // take two bytes.
  std::vector<uint8_t> samples;  // all rows, each samples.size() / height bytes
  std::vector<png_color> palette;
  // Matches the palette from its first entry; it may be shorter, and the entries without a value
  // are opaque.
  std::vector<uint8_t> paletteAlpha;
  // -1 stands for none, since 0 is a gray value that can itself be transparent.
  int transparentGray = -1;
  bool interlaced = false;
};

// Needs a height above zero and samples that divide evenly into rows, because the row length is
// worked out from the two. The ASSERT returns from this helper only; the calling test goes on to
// its own checks.
void writeRaw(const std::string& path, const RawPng& p) {
  FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, f);
  png_set_IHDR(png, info, p.width, p.height, p.bitDepth, p.colorType,
               p.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  if (!p.palette.empty()) png_set_PLTE(png, info, p.palette.data(), static_cast<int>(p.palette.size()));
  if (!p.paletteAlpha.empty())
    png_set_tRNS(png, info, p.paletteAlpha.data(), static_cast<int>(p.paletteAlpha.size()), nullptr);
  png_color_16 gray{};
  if (p.transparentGray >= 0) {
    gray.gray = static_cast<png_uint_16>(p.transparentGray);
    png_set_tRNS(png, info, nullptr, 0, &gray);
  }
  png_write_info(png, info);
  size_t stride = p.samples.size() / p.height;
  std::vector<png_bytep> rows;
  // libpng takes rows through non-const pointers but only reads them when writing, so the cast
  // does not let it change the samples.
  for (int y = 0; y < p.height; ++y) rows.push_back(const_cast<png_bytep>(p.samples.data() + y * stride));
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(f);
}

class ImageTest : public EngineTest {
 protected:
  std::string path(const std::string& file) const { return assetDir + "/" + file; }
};

TEST_F(ImageTest, SizeComesFromRealFiles) {
  const std::vector<std::pair<int, int>> sizes{{1, 1}, {3, 7}, {640, 2}, {17, 300}};
  for (auto [w, h] : sizes) {
    addImage("pic.png", w, h);
    int rw = 0, rh = 0;
    std::vector<uint8_t> rgba;
    ASSERT_TRUE(png::read(path("pic.png"), &rw, &rh, &rgba));
    EXPECT_EQ(std::make_pair(rw, rh), std::make_pair(w, h));
    EXPECT_EQ(rgba.size(), size_t(w) * h * 4);
  }
}

TEST_F(ImageTest, WrittenPixelsReadBackExactly) {
  const int w = 3, h = 2;
  std::vector<uint8_t> rgba;
  // The first pixel is (0, 255, 7, 0): its colour must survive although its alpha is 0, which
  // would fail if colours were multiplied by alpha on the way.
  for (int i = 0; i < w * h; ++i)
    rgba.insert(rgba.end(), {uint8_t(i * 40), uint8_t(255 - i), 7, uint8_t(i * 50)});
  ASSERT_TRUE(png::write(path("out.png"), w, h, rgba));
  int rw = 0, rh = 0;
  std::vector<uint8_t> back;
  ASSERT_TRUE(png::read(path("out.png"), &rw, &rh, &back));
  EXPECT_EQ(rw, w);
  EXPECT_EQ(rh, h);
  EXPECT_EQ(back, rgba);
}

TEST_F(ImageTest, EveryFormatDecodesToStraightRgba) {
  struct Case {
    const char* name;
    RawPng png;
    std::vector<uint8_t> rgba;
  };
  auto raw = [](int type, int depth, int w, int h, std::vector<uint8_t> samples) {
    RawPng p;
    p.colorType = type, p.bitDepth = depth, p.width = w, p.height = h, p.samples = std::move(samples);
    return p;
  };
  RawPng transparentGray = raw(PNG_COLOR_TYPE_GRAY, 8, 2, 1, {0, 200});
  transparentGray.transparentGray = 0;
  // Two 4-bit indices to a byte, high half first: 0x01 0x20 holds the indices 0, 1, 2 and an
  // unused half. Only entry 0 gets an alpha, so red comes back at 128 and the other two at 255.
  RawPng palette = raw(PNG_COLOR_TYPE_PALETTE, 4, 3, 1, {0x01, 0x20});
  palette.palette = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
  palette.paletteAlpha = {128};
  // The rows are given in plain order; png_write_image makes the Adam7 passes itself. The reader
  // has to put the passes together again to get 1 to 9 in order.
  RawPng interlaced = raw(PNG_COLOR_TYPE_GRAY, 8, 3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9});
  interlaced.interlaced = true;
  std::vector<uint8_t> interlacedRgba;
  for (uint8_t v = 1; v <= 9; ++v) interlacedRgba.insert(interlacedRgba.end(), {v, v, v, 255});

  // Samples of fewer than 8 bits are stretched to the full range: the byte 0x80 in 1-bit gray is
  // one white pixel and one black. For 16-bit samples the expected value is the high byte, so
  // 0xABCD becomes 0xAB. Formats without alpha get 255.
  const std::vector<Case> cases{
      {"rgb", raw(PNG_COLOR_TYPE_RGB, 8, 2, 1, {10, 20, 30, 40, 50, 60}), {10, 20, 30, 255, 40, 50, 60, 255}},
      {"gray", raw(PNG_COLOR_TYPE_GRAY, 8, 2, 1, {0, 77}), {0, 0, 0, 255, 77, 77, 77, 255}},
      {"gray 1-bit", raw(PNG_COLOR_TYPE_GRAY, 1, 2, 1, {0x80}), {255, 255, 255, 255, 0, 0, 0, 255}},
      {"gray and alpha", raw(PNG_COLOR_TYPE_GRAY_ALPHA, 8, 1, 1, {100, 50}), {100, 100, 100, 50}},
      {"gray with a transparent value", transparentGray, {0, 0, 0, 0, 200, 200, 200, 255}},
      {"palette with alpha", palette, {255, 0, 0, 128, 0, 255, 0, 255, 0, 0, 255, 255}},
      {"rgb 16-bit",
       raw(PNG_COLOR_TYPE_RGB, 16, 1, 1, {0xAB, 0xCD, 0x12, 0x34, 0xFF, 0xFF}),
       {0xAB, 0x12, 0xFF, 255}},
      {"rgba 16-bit", raw(PNG_COLOR_TYPE_RGB_ALPHA, 16, 1, 1, {1, 0, 2, 0, 3, 0, 0x80, 0}), {1, 2, 3, 0x80}},
      {"interlaced", interlaced, interlacedRgba},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeRaw(path("raw.png"), c.png);
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    ASSERT_TRUE(png::read(path("raw.png"), &w, &h, &rgba));
    EXPECT_EQ(w, c.png.width);
    EXPECT_EQ(h, c.png.height);
    EXPECT_EQ(rgba, c.rgba);
  }
}

// The same PNG with one byte of its compressed pixels changed and the chunk's checksum made
// right again: every chunk is whole, only the pixels do not decode.
std::string withBrokenPixels(std::string png) {
  // The chunk's length is the four bytes before its type, highest byte first. The cast to uint8_t
  // keeps a byte above 127 from being sign-extended into the length.
  size_t idat = png.find("IDAT");
  uint32_t length = 0;
  for (int i = 0; i < 4; ++i) length = length << 8 | uint8_t(png[idat - 4 + i]);
  // Past the two-byte zlib header: a block type that does not exist.
  png[idat + 4 + 2] = char(0xFF);
  // A chunk's checksum covers its type and data but not its length field, hence 4 + length bytes
  // from the type on. It is stored right after the data, highest byte first.
  uint32_t crc = crc32(0, reinterpret_cast<const Bytef*>(png.data() + idat), 4 + length);
  for (int i = 0; i < 4; ++i) png[idat + 4 + length + i] = char(crc >> (24 - 8 * i));
  return png;
}

TEST_F(ImageTest, APictureIsReadWholeOrRefused) {
  addImage("good.png", 40, 30);
  const std::string good = readBytes(path("good.png"));
  for (const char* fixture :
       {"picture-header-only-8192.png", "picture-cut-after-header.png", "picture-cut-in-data.png"})
    addFixture(fixture, fixture);
  writeBytes(path("text.png"), "not a picture at all");
  writeBytes(path("empty.png"), "");
  writeBytes(path("signature.png"), good.substr(0, 8));
  // The signature takes 8 bytes and the whole IHDR chunk 25, so 40 bytes end 7 bytes into the
  // chunk that follows.
  writeBytes(path("cut.png"), good.substr(0, 40));
  // The last 12 bytes are the IEND chunk: length, type and checksum, with no data. All pixels are
  // still there, yet the file must be refused.
  writeBytes(path("no-end.png"), good.substr(0, good.size() - 12));
  writeBytes(path("broken-pixels.png"), withBrokenPixels(good));
  writeBytes(path("header-only.png"), pngHeaderClaiming(40, 30));
  for (const char* file : {"missing.png", "text.png", "empty.png", "signature.png", "cut.png", "no-end.png",
                           "broken-pixels.png", "header-only.png", "picture-header-only-8192.png",
                           "picture-cut-after-header.png", "picture-cut-in-data.png"}) {
    SCOPED_TRACE(file);
    // Starting values that no successful read could leave, so the checks below show that a refused
    // file changes none of the outputs.
    int w = -1, h = -1;
    std::vector<uint8_t> rgba{1};
    EXPECT_FALSE(png::read(path(file), &w, &h, &rgba));
    EXPECT_EQ(std::make_pair(w, h), std::make_pair(-1, -1));
    EXPECT_EQ(rgba, std::vector<uint8_t>{1});
  }
}

TEST_F(ImageTest, ASideOverTheLimitIsRefused) {
  struct Case {
    int width, height;
    bool taken;
  };
  // 8192 is the longest side taken, and each side is tested alone. The other side is 1, and gray
  // needs one byte a pixel, so even the largest picture stays small.
  for (const Case& c :
       {Case{8192, 1, true}, Case{1, 8192, true}, Case{8193, 1, false}, Case{1, 8193, false}}) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    RawPng raw;
    raw.colorType = PNG_COLOR_TYPE_GRAY;
    raw.width = c.width, raw.height = c.height;
    raw.samples.assign(size_t(c.width) * c.height, 9);
    writeRaw(path("side.png"), raw);
    int w = -1, h = -1;
    std::vector<uint8_t> rgba;
    EXPECT_EQ(png::read(path("side.png"), &w, &h, &rgba), c.taken);
    EXPECT_EQ(std::make_pair(w, h), c.taken ? std::make_pair(c.width, c.height) : std::make_pair(-1, -1));
  }
}

TEST_F(ImageTest, AFailedWriteLeavesTheEarlierFileWhole) {
  addImage("keep.png", 4, 4);
  const std::string before = readBytes(path("keep.png"));
  // Three failures that need no full disk: a width of zero, 10 bytes where 4 x 4 pixels need 64,
  // and a directory that does not exist.
  EXPECT_FALSE(png::write(path("keep.png"), 0, 4, {}));
  EXPECT_FALSE(png::write(path("keep.png"), 4, 4, std::vector<uint8_t>(10)));
  EXPECT_FALSE(png::write(assetDir + "/no/such/dir/x.png", 1, 1, std::vector<uint8_t>(4)));

  // Noise does not compress, so the new file is far larger than the room left.
  std::vector<uint8_t> noise(64 * 64 * 4);
  uint32_t x = 12345;
  // A fixed seed gives the same noise on every run. The unsigned product wraps around by
  // definition, and the top byte is taken because the low bits of such a generator repeat quickly.
  for (uint8_t& b : noise) b = static_cast<uint8_t>((x = x * 1103515245u + 12345u) >> 24);
  {
    // The limit must end with this block, since the same write has to succeed further down.
    FileSizeLimit limit(before.size() + 100);
    EXPECT_FALSE(png::write(path("keep.png"), 64, 64, noise));
  }
  EXPECT_EQ(readBytes(path("keep.png")), before);
  // A failed write must not leave a partial file beside the old one either.
  EXPECT_EQ(filesIn(assetDir), std::set<std::string>{"keep.png"});
  // The same call now succeeds, which shows that it was the size limit that made it fail above.
  EXPECT_TRUE(png::write(path("keep.png"), 64, 64, noise));
  int w = 0, h = 0;
  std::vector<uint8_t> back;
  EXPECT_TRUE(png::read(path("keep.png"), &w, &h, &back));
  EXPECT_EQ(back, noise);
}

}  // namespace
