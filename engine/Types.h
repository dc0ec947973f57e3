#pragma once

#include <cstdint>
#include <ostream>

namespace engine {

struct Vec2 {
  float x = 0;
  float y = 0;
  Vec2() = default;
  Vec2(float x_, float y_) : x(x_), y(y_) {}
  Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
  Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
  Vec2 operator*(float s) const { return {x * s, y * s}; }
  Vec2 operator/(float s) const { return {x / s, y / s}; }
  bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
  bool operator!=(const Vec2& o) const { return !(*this == o); }
  // A point no box contains: what a conversion through a non-invertible transform yields.
  static Vec2 nowhere();
  bool isNowhere() const;
};

struct Size {
  float width = 0;
  float height = 0;
  Size() = default;
  Size(float w, float h) : width(w), height(h) {}
  Size operator*(float s) const { return {width * s, height * s}; }
  bool operator==(const Size& o) const { return width == o.width && height == o.height; }
  bool operator!=(const Size& o) const { return !(*this == o); }
};

// The size the scenes are laid out in, in design units; a window's design scale is its size
// over this.
constexpr float kDesignWidth = 1136;
constexpr float kDesignHeight = 640;

struct Rect {
  Vec2 origin;
  Size size;
  Rect() = default;
  Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
  float minX() const { return origin.x; }
  float maxX() const { return origin.x + size.width; }
  float minY() const { return origin.y; }
  float maxY() const { return origin.y + size.height; }
  // A box of zero width or height contains nothing.
  bool containsPoint(const Vec2& p) const;
  bool intersectsRect(const Rect& r) const;
  bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
};

struct Color3B {
  uint8_t r = 255, g = 255, b = 255;
  constexpr Color3B() = default;
  constexpr Color3B(uint8_t r_, uint8_t g_, uint8_t b_) : r(r_), g(g_), b(b_) {}
  bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
  bool operator!=(const Color3B& o) const { return !(*this == o); }
  static const Color3B WHITE, BLACK, RED, GREEN, BLUE;
};

struct Color4B {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  constexpr Color4B() = default;
  constexpr Color4B(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
  bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
  bool operator!=(const Color4B& o) const { return !(*this == o); }
};

// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // this after other: (this * other)(p) == this(other(p)).
  Affine operator*(const Affine& o) const;
  bool invertible() const;
  Affine inverted() const;
  Rect applyToRect(const Rect& r) const;
};

// Time is counted in whole microseconds; a duration in seconds is converted once.
using Micros = int64_t;
Micros toMicros(double seconds);
inline double toSeconds(Micros us) { return static_cast<double>(us) / 1e6; }

std::ostream& operator<<(std::ostream& os, const Vec2& v);
std::ostream& operator<<(std::ostream& os, const Size& s);
std::ostream& operator<<(std::ostream& os, const Rect& r);
std::ostream& operator<<(std::ostream& os, const Color3B& c);
std::ostream& operator<<(std::ostream& os, const Color4B& c);

}  // namespace engine
