#include "engine/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/RenderTexture.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace engine {

// --- Bitmap

Bitmap::Bitmap(int width, int height, Color4B fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)) {
  data_.resize(static_cast<size_t>(width_) * height_ * 4);
  this->fill(fill);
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

void Bitmap::fill(Color4B c) {
  for (size_t i = 0; i < data_.size(); i += 4) {
    data_[i] = c.r, data_[i + 1] = c.g, data_[i + 2] = c.b, data_[i + 3] = c.a;
  }
}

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

// Where SSE2 is there, the arithmetic of a row runs two pixels a step in 16-bit lanes; the
// results are the same as the plain loops' below.
#if defined(__SSE2__)
inline __m128i div255x8(__m128i x) {
  x = _mm_add_epi16(x, _mm_set1_epi16(128));
  return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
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

inline bool allOpaque(const uint8_t* d, int n) {
  int i = 0;
  bool opaque = true;
#if defined(__SSE2__)
  __m128i all = _mm_set1_epi8(-1);
  for (; i + 4 <= n; i += 4)
    all = _mm_and_si128(all, _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i * 4)));
  opaque = (_mm_movemask_epi8(_mm_cmpeq_epi8(all, _mm_set1_epi8(-1))) & 0x8888) == 0x8888;
#endif
  for (; i < n; ++i) opaque &= d[i * 4 + 3] == 255;
  return opaque;
}

// Source-over onto opaque pixels: d = s a + d (1 - a), and the alpha stays 255.
inline void blendOverOpaque(uint8_t* __restrict d, const uint8_t* __restrict s, int n) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255);
  const __m128i opaqueAlpha = _mm_set1_epi32(static_cast<int>(0xff000000u));
  for (; i + 4 <= n; i += 4) {
    __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i * 4));
    __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i * 4));
    __m128i out[2];
    for (int k = 0; k < 2; ++k) {
      __m128i s16 = k ? _mm_unpackhi_epi8(src, zero) : _mm_unpacklo_epi8(src, zero);
      __m128i d16 = k ? _mm_unpackhi_epi8(dst, zero) : _mm_unpacklo_epi8(dst, zero);
      __m128i a = alphas(s16);
      out[k] = div255x8(_mm_add_epi16(_mm_mullo_epi16(s16, a), _mm_mullo_epi16(d16, _mm_sub_epi16(full, a))));
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i * 4),
                     _mm_or_si128(_mm_packus_epi16(out[0], out[1]), opaqueAlpha));
  }
#endif
  for (; i < n; ++i) {
    uint32_t a = s[i * 4 + 3], ia = 255 - a;
    for (int c = 0; c < 3; ++c) d[i * 4 + c] = uint8_t(div255(s[i * 4 + c] * a + d[i * 4 + c] * ia));
  }
}

// One row of a node: its texels gathered into `painted`, tinted and faded by the node's
// paint, then blended onto the row.
template <class Sample>
void fillSpan(uint8_t* __restrict d, uint8_t* __restrict painted, int n, int64_t s, int64_t ds, int64_t t,
              int64_t dt, int maxCol, int maxRow, Paint paint, Sample sample) {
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
  if (allOpaque(d, n)) {
    blendOverOpaque(d, painted, n);
    return;
  }
  for (int i = 0; i < n; ++i) {
    const uint8_t* q = painted + i * 4;
    blend(d + i * 4, q[0], q[1], q[2], q[3]);
  }
}

// Fills the target pixels whose centres fall inside a node's content rectangle, sampling a
// picture of texW x texH texels laid over that rectangle (rows counted from the bottom).
// sample(col, row) yields the RGBA of a texel.
template <class Sample>
void fillContent(Bitmap* target, const Affine& nodeToTarget, Size content, int texW, int texH, bool flipX,
                 bool flipY, Paint paint, const Sample& sample) {
  if (!(content.width > 0) || !(content.height > 0) || texW <= 0 || texH <= 0 || target->empty()) return;
  Matrix m(nodeToTarget);
  if (!m.finite() || !(std::fabs(m.det()) > 1e-12)) return;
  double sx = texW / double(content.width), sy = texH / double(content.height);
  Matrix toTexel(flipX ? -sx : sx, 0, 0, flipY ? -sy : sy, flipX ? texW : 0, flipY ? texH : 0);
  Matrix a = toTexel * m.inverted();
  // A picture squeezed below a hundredth of a pixel shows nothing, and its steps would not fit
  // the fixed point.
  if (!a.finite() || std::fabs(a.a) > 1e6 || std::fabs(a.b) > 1e6) return;

  Rect box = nodeToTarget.applyToRect(Rect(0, 0, content.width, content.height));
  int y0 = static_cast<int>(std::clamp(std::floor(double(box.minY())), 0.0, double(target->height())));
  int y1 = static_cast<int>(std::clamp(std::ceil(double(box.maxY())), 0.0, double(target->height())));
  int x0 = static_cast<int>(std::clamp(std::floor(double(box.minX())), 0.0, double(target->width())));
  int x1 = static_cast<int>(std::clamp(std::ceil(double(box.maxX())), 0.0, double(target->width())));
  int64_t ds = std::llround(a.a * kFixedOne), dt = std::llround(a.b * kFixedOne);
  std::vector<uint8_t> painted(static_cast<size_t>(std::max(x1 - x0, 0)) * 4);
  for (int y = y0; y < y1; ++y) {
    double cy = y + 0.5;
    double s0 = a.a * 0.5 + a.c * cy + a.tx, t0 = a.b * 0.5 + a.d * cy + a.ty;
    int from = x0, to = x1;
    narrow(s0, a.a, 0, texW, &from, &to);
    narrow(t0, a.b, 0, texH, &from, &to);
    if (from >= to) continue;
    uint8_t* d = target->row(y) + static_cast<size_t>(from) * 4;
    int64_t s = std::llround((s0 + a.a * from) * kFixedOne), t = std::llround((t0 + a.b * from) * kFixedOne);
    fillSpan(d, painted.data(), to - from, s, ds, t, dt, texW - 1, texH - 1, paint, sample);
  }
}

// A picture in memory; rows from the bottom at `bottom`, `stride` bytes apart (negative for
// pictures kept top row first).
struct ImageSampler {
  const uint8_t* bottom;
  ptrdiff_t stride;
  int width, height;
  const uint8_t* operator()(int col, int row) const { return bottom + row * stride + col * 4; }
};

void drawImage(Bitmap* target, const Affine& nodeToTarget, Size content, const ImageSampler& image,
               bool flipX, bool flipY, Paint paint) {
  fillContent(target, nodeToTarget, content, image.width, image.height, flipX, flipY, paint, image);
}

void drawBitmap(Bitmap* target, const Affine& nodeToTarget, Size content, const Bitmap& image, Paint paint) {
  if (image.empty()) return;
  ImageSampler sampler{image.row(0), static_cast<ptrdiff_t>(image.width()) * 4, image.width(),
                       image.height()};
  drawImage(target, nodeToTarget, content, sampler, false, false, paint);
}

// A missing picture: a faint box of the node's size with a solid outline two pixels wide.
void drawPlaceholder(Bitmap* target, const Affine& nodeToTarget, Size content, Paint paint) {
  static const uint8_t kFill[4] = {255, 0, 255, 64};
  static const uint8_t kOutline[4] = {255, 0, 255, 255};
  // About one texel a target pixel, so that the outline keeps its width at any scale.
  double unitX = std::hypot(nodeToTarget.a, nodeToTarget.b),
         unitY = std::hypot(nodeToTarget.c, nodeToTarget.d);
  double pixelsWide = std::round(content.width * unitX), pixelsHigh = std::round(content.height * unitY);
  if (!(pixelsWide >= 1) || !(pixelsHigh >= 1)) return;
  int w = static_cast<int>(std::min(pixelsWide, 1e6)), h = static_cast<int>(std::min(pixelsHigh, 1e6));
  fillContent(target, nodeToTarget, content, w, h, false, false, paint, [w, h](int col, int row) {
    bool edge = col < 2 || col >= w - 2 || row < 2 || row >= h - 2;
    return edge ? kOutline : kFill;
  });
}

}  // namespace

void Renderer::draw(Node* node, const Affine& parentToTarget) {
  if (!node || !node->isVisible()) return;
  Affine m = parentToTarget * node->nodeToParentTransform();
  const auto& children = node->getChildren();
  size_t i = 0;
  for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) draw(children[i].get(), m);
  drawSelf(node, m);
  for (; i < children.size(); ++i) draw(children[i].get(), m);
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
      drawBitmap(target_, m, content, copy, paint);
    } else {
      drawBitmap(target_, m, content, pixels, paint);
    }
  } else if (auto* sprite = dynamic_cast<Sprite*>(node)) {
    Texture* texture = sprite->getTexture();
    if (!texture) return;
    int w = static_cast<int>(texture->size().width), h = static_cast<int>(texture->size().height);
    const std::vector<uint8_t>& pixels = texture->pixels();
    if (!texture->found() || w <= 0 || h <= 0 || pixels.size() != static_cast<size_t>(w) * h * 4) {
      drawPlaceholder(target_, m, content, paint);
      return;
    }
    // Textures keep their top row first.
    ImageSampler sampler{pixels.data() + static_cast<size_t>(h - 1) * w * 4, -static_cast<ptrdiff_t>(w) * 4,
                         w, h};
    drawImage(target_, m, content, sampler, sprite->isFlippedX(), sprite->isFlippedY(), paint);
  } else if (auto* label = dynamic_cast<Label*>(node)) {
    Bitmap text;
    if (!drawLabelText(*label, &text)) {
      drawPlaceholder(target_, m, content, paint);
      return;
    }
    // One texel a unit, the picture's top on the content's top (the picture is rounded up).
    Affine lift;
    lift.ty = content.height - static_cast<float>(text.height());
    drawBitmap(target_, m * lift, Size(float(text.width()), float(text.height())), text, paint);
  }
}

Bitmap Renderer::pictureOfRunningScene() {
  if (!Engine::exists()) return Bitmap();
  Scene* scene = director().getRunningScene();
  if (!scene) return Bitmap();
  Size win = director().getWinSize();
  Bitmap picture(static_cast<int>(std::max(0.f, win.width)), static_cast<int>(std::max(0.f, win.height)),
                 {0, 0, 0, 255});
  Renderer(&picture).draw(scene);
  return picture;
}

bool Renderer::saveRunningScene(const std::string& path) {
  Bitmap picture = pictureOfRunningScene();
  return !picture.empty() && png::write(path, picture.width(), picture.height(), picture.topDown());
}

}  // namespace engine
