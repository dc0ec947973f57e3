#include "engine/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/ClippingNode.h"
#include "engine/Current.h"
#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/RenderTexture.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"

namespace engine {

// --- Bitmap

namespace {
// n pixels of one colour, a word a pixel (the compiler writes several a step).
void fillPixels(uint8_t* p, size_t n, Color4B c) {
  const uint8_t bytes[4] = {c.r, c.g, c.b, c.a};
  uint32_t word;
  std::memcpy(&word, bytes, 4);
  for (size_t i = 0; i < n; ++i) std::memcpy(p + i * 4, &word, 4);
}
}  // namespace

Bitmap::Bitmap(int width, int height, Color4B fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)) {
  size_t bytes = static_cast<size_t>(width_) * height_ * 4;
  if (!(fill.r || fill.g || fill.b || fill.a)) {
    data_.resize(bytes);
    return;
  }
  // Written once, row by row, rather than zeroed first and filled after.
  std::vector<uint8_t> row(static_cast<size_t>(width_) * 4);
  fillPixels(row.data(), static_cast<size_t>(width_), fill);
  data_.reserve(bytes);
  for (int y = 0; y < height_; ++y) data_.insert(data_.end(), row.begin(), row.end());
}

Bitmap Bitmap::fromTopDown(int width, int height, const std::vector<uint8_t>& rgba) {
  Bitmap b(width, height);
  if (rgba.size() != b.data_.size()) return Bitmap();
  size_t rowBytes = static_cast<size_t>(b.width_) * 4;
  for (int y = 0; y < b.height_; ++y)
    std::copy_n(rgba.data() + (b.height_ - 1 - y) * rowBytes, rowBytes, b.row(y));
  return b;
}

Color4B Bitmap::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  const uint8_t* p = row(y) + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

void Bitmap::setPixel(int x, int y, Color4B c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint8_t* p = row(y) + x * 4;
  p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
}

void Bitmap::fill(Color4B c) { fillPixels(data_.data(), data_.size() / 4, c); }

std::vector<uint8_t> Bitmap::topDown() const {
  std::vector<uint8_t> out(data_.size());
  size_t rowBytes = static_cast<size_t>(width_) * 4;
  for (int y = 0; y < height_; ++y) std::copy_n(row(y), rowBytes, out.data() + (height_ - 1 - y) * rowBytes);
  return out;
}

// --- drawing

namespace {

// round(x / 255) for x up to 255 * 255.
inline uint32_t div255(uint32_t x) { return (x + 128 + ((x + 128) >> 8)) >> 8; }

// Source-over with straight alpha on both sides.
inline void blend(uint8_t* d, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
  if (a == 0) return;
  uint32_t da = d[3];
  if (a == 255 || da == 0) {
    d[0] = uint8_t(r), d[1] = uint8_t(g), d[2] = uint8_t(b), d[3] = uint8_t(a);
    return;
  }
  uint32_t ia = 255 - a;
  if (da == 255) {
    d[0] = uint8_t(div255(r * a + d[0] * ia));
    d[1] = uint8_t(div255(g * a + d[1] * ia));
    d[2] = uint8_t(div255(b * a + d[2] * ia));
    return;
  }
  // The colours weighted by their alphas, over the result's alpha (both scaled by 255).
  uint32_t outA = a * 255 + da * ia;
  uint32_t sw = a * 255, dw = da * ia, half = outA / 2;
  d[0] = uint8_t((r * sw + d[0] * dw + half) / outA);
  d[1] = uint8_t((g * sw + d[1] * dw + half) / outA);
  d[2] = uint8_t((b * sw + d[2] * dw + half) / outA);
  d[3] = uint8_t((outA + 127) / 255);
}

// A node's own tint and opacity.
struct Paint {
  uint32_t r, g, b, a;
  bool plain() const { return r == 255 && g == 255 && b == 255 && a == 255; }
};

struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  Matrix() = default;
  explicit Matrix(const Affine& m) : a(m.a), b(m.b), c(m.c), d(m.d), tx(m.tx), ty(m.ty) {}
  Matrix(double a_, double b_, double c_, double d_, double tx_, double ty_)
      : a(a_), b(b_), c(c_), d(d_), tx(tx_), ty(ty_) {}
  Matrix operator*(const Matrix& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  double det() const { return a * d - b * c; }
  Matrix inverted() const {
    double k = det();
    return {d / k, -b / k, -c / k, a / k, (c * ty - d * tx) / k, (b * tx - a * ty) / k};
  }
  bool finite() const {
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d) &&
           std::isfinite(tx) && std::isfinite(ty);
  }
};

// Narrows [*from, *to) to the integers x with lo <= s0 + k x < hi.
void narrow(double s0, double k, double lo, double hi, int* from, int* to) {
  if (k == 0) {
    if (!(s0 >= lo && s0 < hi)) *to = *from;
    return;
  }
  auto clampInt = [](double v) { return static_cast<int>(std::clamp(v, -1e9, 1e9)); };
  double x0 = (lo - s0) / k, x1 = (hi - s0) / k;
  int first, last;
  if (k > 0) {
    first = clampInt(std::ceil(x0));
    last = clampInt(std::ceil(x1));
  } else {
    first = clampInt(std::floor(x1) + 1);
    last = clampInt(std::floor(x0) + 1);
  }
  *from = std::max(*from, first);
  *to = std::min(*to, last);
}

// Steps through texel space in fixed point, 32 bits of fraction.
constexpr double kFixedOne = 4294967296.0;

// std::llround without the library call, which a row would pay: the same result, exactly, below
// 2^52 (x - trunc(x) is exact there); the library's above.
inline int64_t roundToFixed(double x) {
  if (!(std::fabs(x) < 0x1p52)) return std::llround(x);
  int64_t i = static_cast<int64_t>(x);
  double rest = x - static_cast<double>(i);
  return rest >= 0.5 ? i + 1 : rest <= -0.5 ? i - 1 : i;
}

// Scratch rows a draw reuses rather than allocates: drawing runs on the engine thread and a draw
// never starts another inside it.
struct Scratch {
  std::vector<uint8_t> painted;
  std::vector<int> cols, rows;
};
Scratch& scratch() {
  thread_local Scratch rows;
  return rows;
}

// Where SSE2 is there, the arithmetic of a row runs two pixels a step in 16-bit lanes; the
// results are the same as the plain loops' below.
#if defined(__SSE2__)
// div255 of eight lanes: (x + 128) * 257 >> 16 is the same for x up to 255 * 255.
inline __m128i div255x8(__m128i x) {
  return _mm_mulhi_epu16(_mm_add_epi16(x, _mm_set1_epi16(128)), _mm_set1_epi16(257));
}
inline __m128i alphas(__m128i p16) { return _mm_shufflehi_epi16(_mm_shufflelo_epi16(p16, 0xff), 0xff); }
#endif

// Tints and fades n pixels in place: each channel times the paint's, over 255.
inline void modulate(uint8_t* p, int n, Paint paint) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i times = _mm_setr_epi16(short(paint.r), short(paint.g), short(paint.b), short(paint.a),
                                       short(paint.r), short(paint.g), short(paint.b), short(paint.a));
  for (; i + 4 <= n; i += 4) {
    __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i * 4));
    __m128i lo = div255x8(_mm_mullo_epi16(_mm_unpacklo_epi8(v, zero), times));
    __m128i hi = div255x8(_mm_mullo_epi16(_mm_unpackhi_epi8(v, zero), times));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i * 4), _mm_packus_epi16(lo, hi));
  }
#endif
  const uint32_t by[4] = {paint.r, paint.g, paint.b, paint.a};
  for (; i < n; ++i)
    for (int c = 0; c < 4; ++c) p[i * 4 + c] = uint8_t(div255(p[i * 4 + c] * by[c]));
}

// Source-over of n gathered pixels onto a row. Four at a time where SSE2 is there: clear
// texels leave the row alone, solid ones, or any onto clear pixels, replace it, and onto
// opaque pixels the blend is d = s a + d (1 - a) with the alpha staying 255; any other four go
// pixel by pixel.
inline void blendSpan(uint8_t* __restrict d, const uint8_t* __restrict s, int n) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), ones = _mm_set1_epi8(-1), full = _mm_set1_epi16(255);
  const __m128i alphaBits = _mm_set1_epi32(static_cast<int>(0xff000000u));
  // Bit 4k + 3 of a movemask is pixel k's alpha byte.
  constexpr int kAlphas = 0x8888;
  for (; i + 4 <= n; i += 4) {
    __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i * 4));
    if ((_mm_movemask_epi8(_mm_cmpeq_epi8(src, ones)) & kAlphas) == kAlphas) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i * 4), src);
      continue;
    }
    if ((_mm_movemask_epi8(_mm_cmpeq_epi8(src, zero)) & kAlphas) == kAlphas) continue;
    __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i * 4));
    if ((_mm_movemask_epi8(_mm_cmpeq_epi8(dst, ones)) & kAlphas) == kAlphas) {
      __m128i out[2];
      for (int k = 0; k < 2; ++k) {
        __m128i s16 = k ? _mm_unpackhi_epi8(src, zero) : _mm_unpacklo_epi8(src, zero);
        __m128i d16 = k ? _mm_unpackhi_epi8(dst, zero) : _mm_unpacklo_epi8(dst, zero);
        __m128i a = alphas(s16);
        out[k] =
            div255x8(_mm_add_epi16(_mm_mullo_epi16(s16, a), _mm_mullo_epi16(d16, _mm_sub_epi16(full, a))));
      }
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i * 4),
                       _mm_or_si128(_mm_packus_epi16(out[0], out[1]), alphaBits));
      continue;
    }
    if ((_mm_movemask_epi8(_mm_cmpeq_epi8(dst, zero)) & kAlphas) == kAlphas) {
      // Clear texels still leave their pixels alone.
      __m128i clear = _mm_cmpeq_epi32(_mm_and_si128(src, alphaBits), zero);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i * 4),
                       _mm_or_si128(_mm_and_si128(clear, dst), _mm_andnot_si128(clear, src)));
      continue;
    }
    for (int k = i; k < i + 4; ++k) blend(d + k * 4, s[k * 4], s[k * 4 + 1], s[k * 4 + 2], s[k * 4 + 3]);
  }
#endif
  for (; i < n; ++i) blend(d + i * 4, s[i * 4], s[i * 4 + 1], s[i * 4 + 2], s[i * 4 + 3]);
}

// The clip's mask bytes from pixel (x, y) on, or null where the clip has no mask.
inline const uint8_t* maskAt(const PixelBox& clip, int x, int y) {
  if (!clip.mask) return nullptr;
  return clip.mask + static_cast<ptrdiff_t>(y - clip.maskY) * clip.maskStride + (x - clip.maskX);
}

// blendSpan over the runs of pixels that the mask lets through.
inline void blendMasked(uint8_t* d, const uint8_t* s, int n, const uint8_t* mask) {
  if (!mask) {
    blendSpan(d, s, n);
    return;
  }
  // Runs are found eight mask bytes a step where they are all alike.
  constexpr uint64_t kAllSet = 0x0101010101010101ull;
  auto eight = [mask](int i) {
    uint64_t w;
    std::memcpy(&w, mask + i, 8);
    return w;
  };
  for (int i = 0; i < n;) {
    while (i + 8 <= n && eight(i) == 0) i += 8;
    while (i < n && !mask[i]) ++i;
    int from = i;
    while (i + 8 <= n && eight(i) == kAllSet) i += 8;
    while (i < n && mask[i]) ++i;
    if (i > from) blendSpan(d + from * 4, s + from * 4, i - from);
  }
}

// Where the drawing of a node puts each row of its painted pixels (y, from x, n of them).
// Drawing blends them onto the target where the clip lets them through.
struct BlendOnto {
  Bitmap* target;
  const PixelBox& clip;
  void operator()(int y, int x, const uint8_t* painted, int n) const {
    blendMasked(target->row(y) + static_cast<size_t>(x) * 4, painted, n, maskAt(clip, x, y));
  }
};

// A stencil marks, in a mask of stride bytes a row from (x0, y0), the pixels it paints with an
// alpha above the limit.
struct AlphaAbove {
  uint8_t* mask;
  int x0, y0, stride, limit;
  void operator()(int y, int x, const uint8_t* painted, int n) const {
    uint8_t* m = mask + static_cast<ptrdiff_t>(y - y0) * stride + (x - x0);
    for (int i = 0; i < n; ++i) m[i] = painted[i * 4 + 3] > limit;
  }
};

// A picture in memory; rows from the bottom at `bottom`, `stride` bytes apart (negative for
// pictures kept top row first).
struct ImageSampler {
  const uint8_t* bottom;
  ptrdiff_t stride;
  int width, height;
  const uint8_t* operator()(int col, int row) const { return bottom + row * stride + col * 4; }
};

// One row of a node: its texels gathered into `painted`, tinted and faded by the node's
// paint, then handed to the sink.
template <class Sample, class Sink>
void fillSpan(const Sink& sink, int y, int x, uint8_t* __restrict painted, int n, int64_t s, int64_t ds,
              int64_t t, int64_t dt, int maxCol, int maxRow, Paint paint, Sample sample) {
  if (dt == 0) {
    // Unturned: the whole row reads one row of texels.
    int row = std::clamp(static_cast<int>(t >> 32), 0, maxRow);
    for (int i = 0; i < n; ++i, s += ds)
      std::memcpy(painted + i * 4, sample(std::clamp(static_cast<int>(s >> 32), 0, maxCol), row), 4);
  } else {
    for (int i = 0; i < n; ++i, s += ds, t += dt) {
      const uint8_t* p = sample(std::clamp(static_cast<int>(s >> 32), 0, maxCol),
                                std::clamp(static_cast<int>(t >> 32), 0, maxRow));
      std::memcpy(painted + i * 4, p, 4);
    }
  }
  if (!paint.plain()) modulate(painted, n, paint);
  sink(y, x, painted, n);
}

// Texels a draw's pixels are kept for at most, as for a tinted copy.
constexpr size_t kMaxKeptTexels = 512 * 512;

// An unturned picture (scaled or flipped only), a stamp's usual case: every row reads the
// same columns, and target rows over the same texel row look alike, so a row of texels is
// gathered and tinted once. It picks the texels the general path below picks. A tinted copy
// (`copy`) keeps the pixels it drew, and draws them again while the texels picked are the same.
template <class Sample, class Sink>
void fillUnturned(const Sink& sink, const Matrix& a, int x0, int x1, int y0, int y1, int texW, int texH,
                  uint8_t* __restrict painted, Paint paint, Sample sample, TintCache::Copy* copy) {
  int from = x0, to = x1;
  double s0 = a.a * 0.5 + a.tx;
  narrow(s0, a.a, 0, texW, &from, &to);
  if (from >= to || y0 >= y1) return;
  int n = to - from;
  Scratch& rows = scratch();
  std::vector<int>& cols = rows.cols;
  cols.resize(static_cast<size_t>(n));
  int64_t s = roundToFixed((s0 + a.a * from) * kFixedOne), ds = roundToFixed(a.a * kFixedOne);
  for (int i = 0; i < n; ++i, s += ds) cols[i] = std::clamp(static_cast<int>(s >> 32), 0, texW - 1);
  // The texel row under each target row; -1 under none.
  std::vector<int>& texelRows = rows.rows;
  texelRows.assign(static_cast<size_t>(y1 - y0), -1);
  for (int y = y0; y < y1; ++y) {
    double t0 = a.d * (y + 0.5) + a.ty;
    if (t0 >= 0 && t0 < texH)
      texelRows[y - y0] = std::clamp(static_cast<int>(roundToFixed(t0 * kFixedOne) >> 32), 0, texH - 1);
  }
  auto gather = [&](int row, uint8_t* out) {
    for (int i = 0; i < n; ++i) std::memcpy(out + i * 4, sample(cols[i], row), 4);
    if (!paint.plain()) modulate(out, n, paint);
  };

  // Drawn at its own size, untinted: the texels of a row are the row's pixels as they stand.
  if constexpr (std::is_same_v<Sample, ImageSampler>) {
    if (paint.plain() && ds == (int64_t{1} << 32) && cols[n - 1] - cols[0] == n - 1) {
      for (int y = y0; y < y1; ++y)
        if (int row = texelRows[y - y0]; row >= 0) sink(y, from, sample(cols[0], row), n);
      return;
    }
  }
  if (copy && texelRows.size() * n <= kMaxKeptTexels) {
    if (copy->cols != cols || copy->rows != texelRows) {
      copy->cols = cols;
      copy->rows = texelRows;
      copy->drawn.resize(texelRows.size() * n * 4);
      copy->shown.assign(texelRows.size(), {0, 0});
      for (size_t j = 0; j < texelRows.size(); ++j) {
        if (texelRows[j] < 0) continue;
        uint8_t* row = copy->drawn.data() + j * n * 4;
        // A picture drawn larger than its size repeats texel rows: gather each once.
        if (j > 0 && texelRows[j] == texelRows[j - 1]) {
          std::memcpy(row, row - static_cast<size_t>(n) * 4, static_cast<size_t>(n) * 4);
          copy->shown[j] = copy->shown[j - 1];
          continue;
        }
        gather(texelRows[j], row);
        // Clear pixels at the ends change nothing: they are not blended.
        int first = 0, last = n;
        while (first < last && row[first * 4 + 3] == 0) ++first;
        while (last > first && row[(last - 1) * 4 + 3] == 0) --last;
        copy->shown[j] = {first, last};
      }
    }
    for (int y = y0; y < y1; ++y) {
      auto [first, last] = copy->shown[y - y0];
      if (last > first)
        sink(y, from + first, copy->drawn.data() + (static_cast<size_t>(y - y0) * n + first) * 4,
             last - first);
    }
    return;
  }
  int gathered = -1;
  for (int y = y0; y < y1; ++y) {
    int row = texelRows[y - y0];
    if (row < 0) continue;
    if (row != gathered) {
      gather(row, painted);
      gathered = row;
    }
    sink(y, from, painted, n);
  }
}

// Paints the pixels of the clip's rectangle whose centres fall inside a node's content
// rectangle, sampling a picture of texW x texH texels laid over that rectangle (rows counted
// from the bottom), and hands them to the sink. sample(col, row) yields the RGBA of a texel.
template <class Sample, class Sink>
void fillContent(const PixelBox& clip, const Sink& sink, const Affine& nodeToTarget, Size content, int texW,
                 int texH, bool flipX, bool flipY, Paint paint, const Sample& sample,
                 TintCache::Copy* copy = nullptr) {
  if (!(content.width > 0) || !(content.height > 0) || texW <= 0 || texH <= 0 || clip.empty()) return;
  Matrix m(nodeToTarget);
  if (!m.finite() || !(std::fabs(m.det()) > 1e-12)) return;
  double sx = texW / double(content.width), sy = texH / double(content.height);
  Matrix toTexel(flipX ? -sx : sx, 0, 0, flipY ? -sy : sy, flipX ? texW : 0, flipY ? texH : 0);
  Matrix a = toTexel * m.inverted();
  // A picture squeezed below a hundredth of a pixel shows nothing, and its steps would not fit
  // the fixed point.
  if (!a.finite() || std::fabs(a.a) > 1e6 || std::fabs(a.b) > 1e6) return;

  Rect box = nodeToTarget.applyToRect(Rect(0, 0, content.width, content.height));
  int y0 = static_cast<int>(std::clamp(std::floor(double(box.minY())), double(clip.y0), double(clip.y1)));
  int y1 = static_cast<int>(std::clamp(std::ceil(double(box.maxY())), double(clip.y0), double(clip.y1)));
  int x0 = static_cast<int>(std::clamp(std::floor(double(box.minX())), double(clip.x0), double(clip.x1)));
  int x1 = static_cast<int>(std::clamp(std::ceil(double(box.maxX())), double(clip.x0), double(clip.x1)));
  int64_t ds = roundToFixed(a.a * kFixedOne), dt = roundToFixed(a.b * kFixedOne);
  std::vector<uint8_t>& painted = scratch().painted;
  painted.resize(static_cast<size_t>(std::max(x1 - x0, 0)) * 4);
  if (a.b == 0 && a.c == 0) {
    fillUnturned(sink, a, x0, x1, y0, y1, texW, texH, painted.data(), paint, sample, copy);
    return;
  }
  for (int y = y0; y < y1; ++y) {
    double cy = y + 0.5;
    double s0 = a.a * 0.5 + a.c * cy + a.tx, t0 = a.b * 0.5 + a.d * cy + a.ty;
    int from = x0, to = x1;
    narrow(s0, a.a, 0, texW, &from, &to);
    narrow(t0, a.b, 0, texH, &from, &to);
    if (from >= to) continue;
    int64_t s = roundToFixed((s0 + a.a * from) * kFixedOne), t = roundToFixed((t0 + a.b * from) * kFixedOne);
    fillSpan(sink, y, from, painted.data(), to - from, s, ds, t, dt, texW - 1, texH - 1, paint, sample);
  }
}

// Texels kept top row first, as textures keep them.
ImageSampler topRowFirst(const std::vector<uint8_t>& texels, int w, int h) {
  return {texels.data() + static_cast<size_t>(h - 1) * w * 4, -static_cast<ptrdiff_t>(w) * 4, w, h};
}

// A texture's texels when it holds a whole picture to draw, else null.
const std::vector<uint8_t>* drawableTexels(Texture* texture) {
  if (!texture || !texture->found()) return nullptr;
  int w = static_cast<int>(texture->size().width), h = static_cast<int>(texture->size().height);
  const std::vector<uint8_t>& pixels = texture->pixels();
  if (w <= 0 || h <= 0 || pixels.size() != static_cast<size_t>(w) * h * 4) return nullptr;
  return &pixels;
}

void drawImage(Bitmap* target, const PixelBox& clip, const Affine& nodeToTarget, Size content,
               const ImageSampler& image, bool flipX, bool flipY, Paint paint,
               TintCache::Copy* copy = nullptr) {
  fillContent(clip, BlendOnto{target, clip}, nodeToTarget, content, image.width, image.height, flipX, flipY,
              paint, image, copy);
}

void drawBitmap(Bitmap* target, const PixelBox& clip, const Affine& nodeToTarget, Size content,
                const Bitmap& image, Paint paint) {
  if (image.empty()) return;
  ImageSampler sampler{image.row(0), static_cast<ptrdiff_t>(image.width()) * 4, image.width(),
                       image.height()};
  drawImage(target, clip, nodeToTarget, content, sampler, false, false, paint);
}

// A missing picture: a faint box of the node's size with a solid outline two pixels wide.
void drawPlaceholder(Bitmap* target, const PixelBox& clip, const Affine& nodeToTarget, Size content,
                     Paint paint) {
  static const uint8_t kFill[4] = {255, 0, 255, 64};
  static const uint8_t kOutline[4] = {255, 0, 255, 255};
  // About one texel a target pixel, so that the outline keeps its width at any scale.
  double unitX = std::hypot(nodeToTarget.a, nodeToTarget.b),
         unitY = std::hypot(nodeToTarget.c, nodeToTarget.d);
  double pixelsWide = std::round(content.width * unitX), pixelsHigh = std::round(content.height * unitY);
  if (!(pixelsWide >= 1) || !(pixelsHigh >= 1)) return;
  int w = static_cast<int>(std::min(pixelsWide, 1e6)), h = static_cast<int>(std::min(pixelsHigh, 1e6));
  fillContent(clip, BlendOnto{target, clip}, nodeToTarget, content, w, h, false, false, paint,
              [w, h](int col, int row) {
                bool edge = col < 2 || col >= w - 2 || row < 2 || row >= h - 2;
                return edge ? kOutline : kFill;
              });
}

}  // namespace

TintCache::Copy* TintCache::find(Texture* texture, Color3B color, uint8_t opacity) {
  // 1 MB a copy at most, four copies.
  constexpr size_t kEntries = 4;
  for (Entry& e : entries_)
    if (e.texture == texture && e.color == color && e.opacity == opacity) return &e.copy;
  const std::vector<uint8_t>& pixels = texture->pixels();
  if (pixels.empty() || pixels.size() / 4 > kMaxKeptTexels) return nullptr;
  Entry entry{texture, color, opacity, Copy{pixels, {}, {}, {}, {}}};
  modulate(entry.copy.texels.data(), static_cast<int>(pixels.size() / 4),
           Paint{color.r, color.g, color.b, opacity});
  if (entries_.size() < kEntries) {
    entries_.push_back(std::move(entry));
    return &entries_.back().copy;
  }
  Entry& oldest = entries_[next_];
  next_ = (next_ + 1) % kEntries;
  oldest = std::move(entry);
  return &oldest.copy;
}

Renderer::Renderer(Bitmap* target, TintCache* tints)
    : target_(target), tints_(tints), clip_{0, 0, target->width(), target->height()} {}

namespace {
// The first pixel whose centre lies at or past v, within [0, size].
int pixelEdge(float v, int size) {
  if (!(v > 0.5f)) return 0;
  if (!(v < size + 0.5f)) return size;
  return static_cast<int>(std::ceil(v - 0.5f));
}
}  // namespace

void Renderer::setClip(const Rect& box) {
  int w = target_->width(), h = target_->height();
  clip_.x0 = pixelEdge(box.minX(), w);
  clip_.y0 = pixelEdge(box.minY(), h);
  clip_.x1 = std::max(clip_.x0, pixelEdge(box.maxX(), w));
  clip_.y1 = std::max(clip_.y0, pixelEdge(box.maxY(), h));
}

void Renderer::draw(Node* node, const Affine& parentToTarget) {
  if (!node || !node->isVisible()) return;
  Affine m = parentToTarget * node->nodeToParentTransform();
  PixelBox outer = clip_;
  std::vector<uint8_t> mask;
  if (auto* view = dynamic_cast<ScrollView*>(node))
    clipToContent(m, view->getContentSize(), &mask);
  else if (auto* clipping = dynamic_cast<ClippingNode*>(node))
    clipToStencil(clipping, m, &mask);
  if (!clip_.empty()) {
    const auto& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) draw(children[i].get(), m);
    drawSelf(node, m);
    for (; i < children.size(); ++i) draw(children[i].get(), m);
  }
  clip_ = outer;
}

namespace {

// The box, in target pixels, of a subtree's visible content; false when it has none.
bool subtreeBox(Node* node, const Affine& parentToTarget, Rect* box) {
  if (!node->isVisible()) return false;
  Affine m = parentToTarget * node->nodeToParentTransform();
  bool any = false;
  const Size& size = node->getContentSize();
  if (size.width > 0 && size.height > 0) {
    *box = m.applyToRect(Rect(0, 0, size.width, size.height));
    any = true;
  }
  for (const RefPtr<Node>& child : node->getChildren()) {
    Rect b;
    if (!subtreeBox(child.get(), m, &b)) continue;
    if (!any) {
      *box = b;
      any = true;
      continue;
    }
    float x0 = std::min(box->minX(), b.minX()), y0 = std::min(box->minY(), b.minY());
    float x1 = std::max(box->maxX(), b.maxX()), y1 = std::max(box->maxY(), b.maxY());
    *box = Rect(x0, y0, x1 - x0, y1 - y0);
  }
  return any;
}

// Narrows the clip's rectangle to the pixels whose centres lie inside the box.
void narrowTo(PixelBox* clip, const Rect& box, int width, int height) {
  clip->x0 = std::max(clip->x0, pixelEdge(box.minX(), width));
  clip->y0 = std::max(clip->y0, pixelEdge(box.minY(), height));
  clip->x1 = std::max(clip->x0, std::min(clip->x1, pixelEdge(box.maxX(), width)));
  clip->y1 = std::max(clip->y0, std::min(clip->y1, pixelEdge(box.maxY(), height)));
}

// Gives the clip a mask over its rectangle: pixels the old clip and `keep` both let through.
// keep(bytes) sets to 1 the bytes, w a row from the rectangle's lower-left pixel, of the
// pixels it keeps; the others stay 0.
template <class Keep>
void maskClip(PixelBox* clip, const PixelBox& outer, std::vector<uint8_t>* mask, Keep keep) {
  int w = clip->x1 - clip->x0, h = clip->y1 - clip->y0;
  mask->assign(static_cast<size_t>(w) * h, 0);
  keep(mask->data());
  // The clip's rectangle lies inside the old one: only the old mask is left to ask.
  for (int y = 0; y < h; ++y) {
    uint8_t* row = mask->data() + static_cast<size_t>(y) * w;
    if (const uint8_t* old = maskAt(outer, clip->x0, clip->y0 + y))
      for (int x = 0; x < w; ++x) row[x] &= old[x];
  }
  clip->mask = mask->data();
  clip->maskX = clip->x0;
  clip->maskY = clip->y0;
  clip->maskStride = w;
}

}  // namespace

void Renderer::clipToContent(const Affine& m, Size content, std::vector<uint8_t>* mask) {
  Matrix mm(m);
  if (!(content.width > 0) || !(content.height > 0) || !mm.finite() || !(std::fabs(mm.det()) > 1e-12)) {
    clip_.x1 = clip_.x0;
    return;
  }
  PixelBox outer = clip_;
  narrowTo(&clip_, m.applyToRect(Rect(0, 0, content.width, content.height)), target_->width(),
           target_->height());
  // An unturned rectangle is its box; a turned one needs a mask.
  if (clip_.empty() || (m.b == 0 && m.c == 0)) return;
  Matrix back = mm.inverted();
  int w = clip_.x1 - clip_.x0, h = clip_.y1 - clip_.y0;
  maskClip(&clip_, outer, mask, [&](uint8_t* bytes) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        double cx = clip_.x0 + x + 0.5, cy = clip_.y0 + y + 0.5;
        double u = back.a * cx + back.c * cy + back.tx, v = back.b * cx + back.d * cy + back.ty;
        bytes[static_cast<size_t>(y) * w + x] = u >= 0 && u < content.width && v >= 0 && v < content.height;
      }
  });
}

void Renderer::clipToStencil(ClippingNode* node, const Affine& m, std::vector<uint8_t>* mask) {
  Node* stencil = node->getStencil();
  Rect box;
  if (!stencil || node->stenciling_ || !subtreeBox(stencil, m, &box)) {
    clip_.x1 = clip_.x0;
    return;
  }
  PixelBox outer = clip_;
  narrowTo(&clip_, box, target_->width(), target_->height());
  if (clip_.empty()) return;
  // Alpha a passes when a > threshold x 255, that is when a > floor(threshold x 255).
  int limit = static_cast<int>(std::floor(node->getAlphaThreshold() * 255.f));
  int w = clip_.x1 - clip_.x0, h = clip_.y1 - clip_.y0;
  auto* sprite = dynamic_cast<Sprite*>(stencil);
  if (sprite && sprite->getChildren().empty()) {
    // One sprite, the usual stencil: its alphas go straight into the mask, as drawing it
    // alone would leave them.
    maskClip(&clip_, outer, mask, [&](uint8_t* bytes) {
      const std::vector<uint8_t>* texels = drawableTexels(sprite->getTexture());
      if (!texels || sprite->getOpacity() == 0) return;
      int tw = static_cast<int>(sprite->getTexture()->size().width);
      int th = static_cast<int>(sprite->getTexture()->size().height);
      fillContent(clip_, AlphaAbove{bytes, clip_.x0, clip_.y0, w, limit}, m * sprite->nodeToParentTransform(),
                  sprite->getContentSize(), tw, th, sprite->isFlippedX(), sprite->isFlippedY(),
                  Paint{255, 255, 255, sprite->getOpacity()}, topRowFirst(*texels, tw, th));
    });
    return;
  }
  // Any other stencil is drawn alone into a picture of the clip's rectangle.
  Bitmap alpha(w, h);
  Affine shift;
  shift.tx = static_cast<float>(-clip_.x0);
  shift.ty = static_cast<float>(-clip_.y0);
  Renderer pass(&alpha);
  pass.stencil_ = true;
  node->stenciling_ = true;
  pass.draw(stencil, shift * m);
  node->stenciling_ = false;
  maskClip(&clip_, outer, mask, [&](uint8_t* bytes) {
    for (int y = 0; y < h; ++y) {
      const uint8_t* a = alpha.row(y) + 3;
      for (int x = 0; x < w; ++x) bytes[static_cast<size_t>(y) * w + x] = a[x * 4] > limit;
    }
  });
}

void Renderer::drawInWorld(Node* node) {
  if (!node) return;
  Node* parent = node->getParent();
  draw(node, parent ? parent->nodeToWorldTransform() : Affine());
}

void Renderer::drawSelf(Node* node, const Affine& m) {
  if (node->getOpacity() == 0) return;
  const Color3B& c = node->getColor();
  Paint paint{c.r, c.g, c.b, node->getOpacity()};
  Size content = node->getContentSize();

  if (auto* rt = dynamic_cast<RenderTexture*>(node)) {
    // A target drawn into itself reads what it held before this draw.
    const Bitmap& pixels = rt->getImage();
    if (&pixels == target_) {
      Bitmap copy = pixels;
      drawBitmap(target_, clip_, m, content, copy, paint);
    } else {
      drawBitmap(target_, clip_, m, content, pixels, paint);
    }
  } else if (auto* sprite = dynamic_cast<Sprite*>(node)) {
    Texture* texture = sprite->getTexture();
    if (!texture) return;
    const std::vector<uint8_t>* texels = drawableTexels(texture);
    if (!texels) {
      if (!stencil_) drawPlaceholder(target_, clip_, m, content, paint);
      return;
    }
    int w = static_cast<int>(texture->size().width), h = static_cast<int>(texture->size().height);
    // Tinting a copy once spares tinting each texel at each draw.
    TintCache::Copy* tinted = tints_ && !paint.plain() ? tints_->find(texture, c, paint.a) : nullptr;
    if (tinted) {
      texels = &tinted->texels;
      paint = Paint{255, 255, 255, 255};
    }
    drawImage(target_, clip_, m, content, topRowFirst(*texels, w, h), sprite->isFlippedX(),
              sprite->isFlippedY(), paint, tinted);
  } else if (auto* label = dynamic_cast<Label*>(node)) {
    Bitmap text;
    if (!drawLabelText(*label, &text)) {
      if (!stencil_) drawPlaceholder(target_, clip_, m, content, paint);
      return;
    }
    // One texel a unit, the picture's top on the content's top (the picture is rounded up).
    Affine lift;
    lift.ty = content.height - static_cast<float>(text.height());
    drawBitmap(target_, clip_, m * lift, Size(float(text.width()), float(text.height())), text, paint);
  }
}

Bitmap Renderer::pictureOfRunningScene() {
  if (!Current<Director>::get()) return Bitmap();
  Scene* scene = Current<Director>::need().getRunningScene();
  if (!scene) return Bitmap();
  Size win = Current<Director>::need().getWinSize();
  Bitmap picture(static_cast<int>(std::max(0.f, win.width)), static_cast<int>(std::max(0.f, win.height)),
                 {0, 0, 0, 255});
  Renderer(&picture).draw(scene);
  return picture;
}

bool Renderer::saveRunningScene(const std::string& path, std::string* why) {
  Bitmap picture = pictureOfRunningScene();
  if (picture.empty()) {
    if (why) *why = "no scene is running";
    return false;
  }
  return png::write(path, picture.width(), picture.height(), picture.topDown(), why);
}

}  // namespace engine
