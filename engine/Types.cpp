/*
 * Carries out the box tests, affine arithmetic, time conversion and printing behind the engine's
 * value types. Vec2::nowhere is a marker point that containsPoint refuses. Ask invertible before
 * inverted, which divides by the determinant untested.
 */
#include "engine/Types.h"

#include <cfloat>
#include <cmath>

namespace engine {

const Color3B Color3B::WHITE{255, 255, 255};
const Color3B Color3B::BLACK{0, 0, 0};
const Color3B Color3B::RED{255, 0, 0};
const Color3B Color3B::GREEN{0, 255, 0};
const Color3B Color3B::BLUE{0, 0, 255};

namespace {
// The marker is compared exactly: it survives copying, and adding an ordinary coordinate is lost
// in rounding, but scaling it gives a point that no longer matches.
constexpr float kNowhere = -FLT_MAX / 2;
}

Vec2 Vec2::nowhere() { return {kNowhere, kNowhere}; }
bool Vec2::isNowhere() const { return x == kNowhere && y == kNowhere; }

bool Rect::containsPoint(const Vec2& p) const {
  // Written as "not greater than zero" so that a NaN size fails too.
  if (!(size.width > 0) || !(size.height > 0) || p.isNowhere()) return false;
  return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
}

bool Rect::intersectsRect(const Rect& r) const {
  if (!(size.width > 0) || !(size.height > 0) || !(r.size.width > 0) || !(r.size.height > 0)) return false;
  // Touching counts: boxes that only share an edge intersect.
  return !(maxX() < r.minX() || r.maxX() < minX() || maxY() < r.minY() || r.maxY() < minY());
}

// Order matters: a move by (10, 0) times a scale of 2 takes (1, 1) to (12, 2), the reverse product
// to (22, 2).
Affine Affine::operator*(const Affine& o) const {
  Affine r;
  r.a = a * o.a + c * o.b;
  r.b = b * o.a + d * o.b;
  r.c = a * o.c + c * o.d;
  r.d = b * o.c + d * o.d;
  r.tx = a * o.tx + c * o.ty + tx;
  r.ty = b * o.tx + d * o.ty + ty;
  return r;
}

bool Affine::invertible() const {
  float det = a * d - b * c;
  return std::isfinite(det) && std::fabs(det) > 1e-12f;
}

Affine Affine::inverted() const {
  float det = a * d - b * c;
  Affine r;
  r.a = d / det;
  r.b = -b / det;
  r.c = -c / det;
  r.d = a / det;
  // The offset is undone through the inverse linear part: scale 2 with tx 10 gives -20 / 4 = -5.
  r.tx = (c * ty - d * tx) / det;
  r.ty = (b * tx - a * ty) / det;
  return r;
}

Rect Affine::applyToRect(const Rect& rc) const {
  // All four corners are needed, since a rotation can make any of them an extreme.
  Vec2 p[4] = {apply({rc.minX(), rc.minY()}), apply({rc.maxX(), rc.minY()}), apply({rc.minX(), rc.maxY()}),
               apply({rc.maxX(), rc.maxY()})};
  float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (const Vec2& q : p) {
    x0 = std::fmin(x0, q.x);
    x1 = std::fmax(x1, q.x);
    y0 = std::fmin(y0, q.y);
    y1 = std::fmax(y1, q.y);
  }
  return Rect(x0, y0, x1 - x0, y1 - y0);
}

// Rounding keeps a product just below a whole number from losing a microsecond.
Micros toMicros(double seconds) { return static_cast<Micros>(std::llround(seconds * 1e6)); }

std::ostream& operator<<(std::ostream& os, const Vec2& v) { return os << "(" << v.x << ", " << v.y << ")"; }
std::ostream& operator<<(std::ostream& os, const Size& s) { return os << s.width << " x " << s.height; }
std::ostream& operator<<(std::ostream& os, const Rect& r) {
  return os << "[" << r.origin << " " << r.size << "]";
}
std::ostream& operator<<(std::ostream& os, const Color3B& c) {
  return os << "rgb(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ")";
}
std::ostream& operator<<(std::ostream& os, const Color4B& c) {
  return os << "rgba(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}

}  // namespace engine
