#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/Renderer.h"
#include "tests/support/EngineTest.h"

// Pictures as grids of letters, top row first, so that an expectation reads like the picture.
// '.' is transparent black.
class RenderTest : public EngineTest {
 protected:
  std::map<char, engine::Color4B> palette{
      {'.', {0, 0, 0, 0}},       {'R', {255, 0, 0, 255}},     {'G', {0, 255, 0, 255}},
      {'B', {0, 0, 255, 255}},   {'W', {255, 255, 255, 255}}, {'K', {0, 0, 0, 255}},
      {'Y', {255, 255, 0, 255}}, {'C', {0, 255, 255, 255}},   {'M', {255, 0, 255, 255}}};

  // A fixture image drawn from a grid of palette letters.
  void addPicture(const std::string& file, const std::vector<std::string>& rows) {
    int h = static_cast<int>(rows.size()), w = static_cast<int>(rows.front().size());
    std::vector<uint8_t> rgba;
    for (const std::string& row : rows) {
      for (char c : row) {
        engine::Color4B p = palette.at(c);
        rgba.insert(rgba.end(), {p.r, p.g, p.b, p.a});
      }
    }
    ASSERT_TRUE(engine::png::write(assetDir + "/" + file, w, h, rgba));
  }

  // The picture as letters; a colour outside the palette shows as '?'.
  std::vector<std::string> grid(const engine::Bitmap& b) const {
    std::vector<std::string> rows;
    for (int y = b.height() - 1; y >= 0; --y) {
      std::string row;
      for (int x = 0; x < b.width(); ++x) {
        char letter = '?';
        for (const auto& [c, colour] : palette)
          if (colour == b.pixel(x, y)) letter = c;
        row += letter;
      }
      rows.push_back(row);
    }
    return rows;
  }

  engine::Bitmap draw(engine::Node* root, int w, int h, engine::Color4B background = {}) const {
    engine::Bitmap b(w, h, background);
    engine::Renderer(&b).draw(root);
    return b;
  }

  // A sprite with its lower-left corner at a point of its parent.
  engine::Sprite* spriteAt(const std::string& file, float x, float y) const {
    engine::Sprite* s = engine::Sprite::create(file);
    s->setAnchorPoint({0, 0});
    s->setPosition(x, y);
    return s;
  }
};
