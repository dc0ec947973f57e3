// The renderer's full frame and brush strokes drawn by pixman, to read the renderer's times
// against: the same pictures, transforms, z-order and nearest sampling, source-over onto the
// same targets. pixman keeps premultiplied pixels, so the pictures are converted once, outside
// the clock. They run in render_bench beside the renderer's cases; for the ratio, run both
// interleaved in one run (the README shows the command).
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "bench/DrawingBench.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace {

using namespace engine;

constexpr int kWidth = 1136, kHeight = 640;

uint8_t times(uint32_t x, uint32_t y) { return static_cast<uint8_t>((x * y + 127) / 255); }

// A premultiplied copy of straight RGBA rows, top first (pixman's order too).
pixman_image_t* premultiplied(int w, int h, const std::vector<uint8_t>& rgba) {
  pixman_image_t* image = pixman_image_create_bits(PIXMAN_a8b8g8r8, w, h, nullptr, w * 4);
  auto* bits = reinterpret_cast<uint8_t*>(pixman_image_get_data(image));
  for (size_t i = 0; i < rgba.size(); i += 4) {
    uint8_t a = rgba[i + 3];
    bits[i] = times(rgba[i], a), bits[i + 1] = times(rgba[i + 1], a), bits[i + 2] = times(rgba[i + 2], a);
    bits[i + 3] = a;
  }
  return image;
}

// A premultiplied picture tinted once, as the renderer's tint cache does.
pixman_image_t* tinted(int w, int h, const std::vector<uint8_t>& rgba, Color3B c) {
  std::vector<uint8_t> copy = rgba;
  for (size_t i = 0; i < copy.size(); i += 4)
    copy[i] = times(copy[i], c.r), copy[i + 1] = times(copy[i + 1], c.g),
    copy[i + 2] = times(copy[i + 2], c.b);
  return premultiplied(w, h, copy);
}

// A solid colour that multiplies each channel on its own (a component-alpha mask).
pixman_image_t* tintMask(Color3B c) {
  pixman_color_t colour{static_cast<uint16_t>(c.r * 257), static_cast<uint16_t>(c.g * 257),
                        static_cast<uint16_t>(c.b * 257), 0xffff};
  pixman_image_t* mask = pixman_image_create_solid_fill(&colour);
  pixman_image_set_component_alpha(mask, 1);
  return mask;
}

// Composites a picture of texW x texH over the target where a node with this content size and
// node-to-target transform (y up, as the renderer's) shows it, sampling the nearest texel.
void drawOver(pixman_image_t* picture, int texW, int texH, const Affine& m, Size content,
              pixman_image_t* target) {
  // Target rows run top down: (X, Y) is the renderer's (X, height - Y).
  pixman_f_transform flip{{{1, 0, 0}, {0, -1, double(kHeight)}, {0, 0, 1}}};
  pixman_f_transform toNode{{{m.a, m.c, m.tx}, {m.b, m.d, m.ty}, {0, 0, 1}}}, fromNode;
  pixman_f_transform_invert(&fromNode, &toNode);
  pixman_f_transform toTexel{
      {{texW / double(content.width), 0, 0}, {0, -texH / double(content.height), double(texH)}, {0, 0, 1}}};
  pixman_f_transform step, whole;
  pixman_f_transform_multiply(&step, &fromNode, &flip);
  pixman_f_transform_multiply(&whole, &toTexel, &step);
  pixman_transform_t fixed;
  pixman_transform_from_pixman_f_transform(&fixed, &whole);
  pixman_image_set_transform(picture, &fixed);
  pixman_image_set_filter(picture, PIXMAN_FILTER_NEAREST, nullptr, 0);

  Rect box = m.applyToRect(Rect(0, 0, content.width, content.height));
  int x0 = std::max(0, static_cast<int>(std::floor(box.minX())));
  int x1 = std::min(kWidth, static_cast<int>(std::ceil(box.maxX())));
  int y0 = std::max(0, static_cast<int>(std::floor(kHeight - box.maxY())));
  int y1 = std::min(kHeight, static_cast<int>(std::ceil(kHeight - box.minY())));
  if (x1 <= x0 || y1 <= y0) return;
  pixman_image_composite32(PIXMAN_OP_OVER, picture, nullptr, target, x0, y0, 0, 0, x0, y0, x1 - x0, y1 - y0);
}

// The renderer's full frame: each sprite is tinted while it is drawn, into a scratch picture
// of its size, then composited over. With tint 0 the sprites are drawn untinted: the least any
// way of tinting with pixman can cost.
void BM_PixmanFullFrameOf300Sprites(benchmark::State& state) {
  const bool tint = state.range(0) != 0;
  DrawingBench bench;
  RefPtr<Scene> scene(Scene::create());
  bench.add300Sprites(scene.get());
  struct Draw {
    pixman_image_t* texels;
    pixman_image_t* mask;  // null: untinted
    int w, h;
    Affine m;
    Size content;
  };
  std::vector<Draw> draws;
  for (const RefPtr<Node>& child : scene->getChildren()) {
    auto* sprite = static_cast<Sprite*>(child.get());
    Texture* texture = sprite->getTexture();
    int w = static_cast<int>(texture->size().width), h = static_cast<int>(texture->size().height);
    Color3B c = sprite->getColor();
    draws.push_back({premultiplied(w, h, texture->pixels()), !tint || c == Color3B() ? nullptr : tintMask(c),
                     w, h, sprite->nodeToParentTransform(), sprite->getContentSize()});
  }
  pixman_image_t* scratch = pixman_image_create_bits(PIXMAN_a8b8g8r8, 64, 64, nullptr, 64 * 4);
  pixman_color_t black{0, 0, 0, 0xffff};
  pixman_box32_t whole{0, 0, kWidth, kHeight};
  for (auto _ : state) {
    pixman_image_t* frame = pixman_image_create_bits(PIXMAN_a8b8g8r8, kWidth, kHeight, nullptr, kWidth * 4);
    pixman_image_fill_boxes(PIXMAN_OP_SRC, frame, &black, 1, &whole);
    for (const Draw& d : draws) {
      if (!d.mask) {
        drawOver(d.texels, d.w, d.h, d.m, d.content, frame);
        continue;
      }
      pixman_image_composite32(PIXMAN_OP_SRC, d.texels, d.mask, scratch, 0, 0, 0, 0, 0, 0, d.w, d.h);
      drawOver(scratch, d.w, d.h, d.m, d.content, frame);
    }
    benchmark::DoNotOptimize(pixman_image_get_data(frame));
    pixman_image_unref(frame);
  }
  pixman_image_unref(scratch);
  for (Draw& d : draws) {
    pixman_image_unref(d.texels);
    if (d.mask) pixman_image_unref(d.mask);
  }
}
BENCHMARK(BM_PixmanFullFrameOf300Sprites)->ArgName("tint")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The renderer's brush stroke, the tint cached: 50 stamps of the tinted brush, scaled and
// placed one unit apart, over the window-sized paper.
void BM_PixmanBrushStrokeOf50Stamps(benchmark::State& state) {
  DrawingBench bench;
  int side = static_cast<int>(state.range(0));
  pixman_image_t* brush =
      tinted(side, side, DrawingBench::pictureTexels(side, side, true), DrawingBench::kBrushColor);
  pixman_image_t* paper = pixman_image_create_bits(PIXMAN_a8b8g8r8, kWidth, kHeight, nullptr, kWidth * 4);
  pixman_color_t white{0xffff, 0xffff, 0xffff, 0xffff};
  pixman_box32_t whole{0, 0, kWidth, kHeight};
  pixman_image_fill_boxes(PIXMAN_OP_SRC, paper, &white, 1, &whole);
  // The stamp's transform, as a sprite of the brush's size, centred, scaled, has it.
  Size content(static_cast<float>(side), static_cast<float>(side));
  float y = 320;
  for (auto _ : state) {
    for (int i = 0; i < DrawingBench::kStamps; ++i) {
      Vec2 at = DrawingBench::stampAt(i, y);
      Affine m;
      m.a = m.d = DrawingBench::kStampScale;
      m.tx = at.x - m.a * content.width / 2;
      m.ty = at.y - m.d * content.height / 2;
      drawOver(brush, side, side, m, content, paper);
    }
    y = DrawingBench::nextStroke(y);
  }
  benchmark::DoNotOptimize(pixman_image_get_data(paper));
  pixman_image_unref(paper);
  pixman_image_unref(brush);
  state.counters["stamp px"] = static_cast<double>(side) * 1.5 * side * 1.5;
}
BENCHMARK(BM_PixmanBrushStrokeOf50Stamps)->Arg(32)->Arg(64)->Unit(benchmark::kMicrosecond);

}  // namespace
