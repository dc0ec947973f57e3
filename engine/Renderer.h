#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/Texture.h"
#include "engine/Types.h"

namespace engine {

class ClippingNode;
class Label;
class Node;

// An RGBA picture, 8 bits a channel, straight alpha. Row 0 is the bottom row, as the
// window counts; PNG files keep the top row first (topDown).
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Color4B fill = {});
  // From rows top first, as png::read yields them.
  static Bitmap fromTopDown(int width, int height, const std::vector<uint8_t>& rgba);

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }
  // Transparent black outside the picture.
  Color4B pixel(int x, int y) const;
  void setPixel(int x, int y, Color4B c);
  void fill(Color4B c);
  uint8_t* row(int y) { return data_.data() + static_cast<size_t>(y) * width_ * 4; }
  const uint8_t* row(int y) const { return data_.data() + static_cast<size_t>(y) * width_ * 4; }
  const std::vector<uint8_t>& data() const { return data_; }
  std::vector<uint8_t> topDown() const;
  bool operator==(const Bitmap& o) const {
    return width_ == o.width_ && height_ == o.height_ && data_ == o.data_;
  }

 private:
  int width_ = 0, height_ = 0;
  std::vector<uint8_t> data_;
};

// The pixel columns [x0, x1) and rows [y0, y1) that drawing may touch; with a mask, only
// those of them whose byte mask[(y - maskY) * maskStride + x - maskX] is not 0.
struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  const uint8_t* mask = nullptr;
  int maskX = 0, maskY = 0, maskStride = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
};

// Tinted and faded copies of the pictures a target is painted with again and again, as a
// brush stamps one picture in one colour: a few small ones kept, the oldest dropped first.
// Each copy keeps its last unturned draw as drawn, so a stamp drawn again at that size and at
// the same fraction of a pixel is only blended, not sampled again.
class TintCache {
 public:
  struct Copy {
    // The texture's texels (top row first) times the colour and opacity.
    std::vector<uint8_t> texels;
    // Pixel (i, j) of the last draw's box showed texel (cols[i], rows[j]); no row where
    // rows[j] < 0. `drawn` holds those pixels, cols.size() a row; row j is clear outside
    // [shown[j].first, shown[j].second).
    std::vector<int> cols, rows;
    std::vector<uint8_t> drawn;
    std::vector<std::pair<int, int>> shown;
  };
  // Null when the picture is too large to keep or has no texels.
  Copy* find(Texture* texture, Color3B color, uint8_t opacity);

 private:
  struct Entry {
    RefPtr<Texture> texture;
    Color3B color;
    uint8_t opacity;
    Copy copy;
  };
  std::vector<Entry> entries_;
  size_t next_ = 0;
};

// Draws node trees into a Bitmap in software: sprites, labels and render textures with
// anchor, per-axis scale, rotation, flip, opacity and colour tint; nearest sampling;
// source-over blending with straight alpha. A hidden node hides its subtree. Opacity and
// colour are a node's own: an opacity-0 node draws nothing itself, its children still draw.
// Children of negative z-order are drawn under their parent, the others over it. A scroll
// view's subtree shows only inside its view; a clipping node's only where its stencil passes.
class Renderer {
 public:
  // Tinted copies come from `tints` when given.
  explicit Renderer(Bitmap* target, TintCache* tints = nullptr);

  // From now on only the target's pixels whose centres lie inside the box are drawn.
  void setClip(const Rect& box);

  // Draws the node and its subtree; parentToTarget maps the node's parent space to the
  // target's pixels (one unit a pixel, origin at the bottom left).
  void draw(Node* node, const Affine& parentToTarget = Affine());
  // The same, with the transforms of the node's parents: as the window would show it.
  void drawInWorld(Node* node);

  // The running scene as the window shows it, over opaque black; empty when nothing runs.
  static Bitmap pictureOfRunningScene();
  // Saves that picture as a PNG file (any path); false when nothing runs or writing failed,
  // with *why (if given) saying which.
  static bool saveRunningScene(const std::string& path, std::string* why = nullptr);

 private:
  void drawSelf(Node* node, const Affine& nodeToTarget);
  // Narrow the clip to a node's content rectangle, or to where its stencil passes; `mask`
  // holds the new mask's bytes where one is needed.
  void clipToContent(const Affine& nodeToTarget, Size content, std::vector<uint8_t>* mask);
  void clipToStencil(ClippingNode* node, const Affine& nodeToTarget, std::vector<uint8_t>* mask);

  Bitmap* target_;
  TintCache* tints_;
  PixelBox clip_;
  // Drawing a stencil: pictures that are missing count as nothing.
  bool stencil_ = false;
};

// A label's text drawn with FreeType into a picture of the label's content size (rounded up),
// text colour and outline included; false when its font cannot be used. Lives with the font
// code in Label.cpp.
bool drawLabelText(const Label& label, Bitmap* out);

}  // namespace engine
