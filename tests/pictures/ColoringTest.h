#pragma once

#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/Renderer.h"
#include "frame/Globals.h"
#include "pictures/Coloring_Fruit.h"
#include "tests/support/EngineTest.h"

// The colouring book on a fresh engine. Every picture is a fixture of a known size in a colour
// of its own, so a picture of the screen tells which node shows where; the canvas, the drawing
// tab and the line art are frames with clear middles, as the paper shows through them.
class ColoringTest : public EngineTest {
 protected:
  struct Look {
    const char* file;
    int width, height;
    engine::Color4B colour;
    int frame = 0;  // a border this wide around a clear middle; 0 for a solid picture
  };
  // The controls that a saved picture leaves out, then what it keeps.
  static const std::vector<Look>& controlLooks() {
    static const std::vector<Look> looks = {
        {"COLORPALETTE.png", 220, 580, {30, 200, 100, 255}},
        {"New_Draw_Plainbackground.png", 1136, 640, {31, 200, 100, 255}, 30},
        {"New_Draw_Playarea_bar1.png", 60, 370, {32, 200, 100, 255}},
        {"New_Draw_right_panel.png", 100, 640, {33, 200, 100, 255}},
        {"New_Draw_Left_panel.png", 150, 640, {34, 200, 100, 255}},
        {"Level_Screennext_button.png", 80, 80, {35, 200, 100, 255}},
        {"New_Draw_Eraser_btn.png", 60, 60, {36, 200, 100, 255}},
        {"refreshBtn.png", 80, 80, {37, 200, 100, 255}},
        {"New_Draw_BT_Share.png", 60, 60, {38, 200, 100, 255}},
        {"New_Draw_previous_Btn.png", 80, 80, {39, 200, 100, 255}},
        {"New_Draw_Next_Btn.png", 80, 80, {40, 200, 100, 255}},
        {"New_Draw_Playarea_bar1_1.png", 50, 20, {41, 200, 100, 255}},
    };
    return looks;
  }
  static constexpr engine::Color4B kCanvas{50, 60, 70, 255}, kTab{51, 60, 70, 255}, kLineArt{20, 20, 20, 255};
  static constexpr engine::Color4B kIcon{42, 200, 100, 255};
  static constexpr engine::Color4B kWhite{255, 255, 255, 255};

  void SetUp() override {
    EngineTest::SetUp();
    for (const Look& look : controlLooks()) addLook(look);
    for (int k = 1; k <= coloring::kColourCount; ++k)
      addImage("Color_Icon_" + std::to_string(k) + ".png", 90, 90, kIcon);
    // At 0.78, a box from (354, 32) to (822, 578): the painting area cuts it at 360 and 790.
    addLook({"Playarea_canvas.png", 600, 700, kCanvas, 8});
    addLook({"Drawing_tab.png", 540, 600, kTab, 4});
    for (int n = 1; n <= Coloring_Fruit::kPictureCount; ++n)
      addLook({("Fruit_Line_" + std::to_string(n) + ".png").c_str(), 400, 400, kLineArt, 4});
    addImage("brush.png", 9, 9);
    Level_Index_Pic_Fruit = 1;
    Color_Index = 1;
  }

  // A picture of one colour, or a frame of it around a clear middle.
  void addLook(const Look& look) {
    std::vector<uint8_t> rgba(static_cast<size_t>(look.width) * look.height * 4);
    for (int y = 0; y < look.height; ++y) {
      for (int x = 0; x < look.width; ++x) {
        bool edge =
            x < look.frame || y < look.frame || x >= look.width - look.frame || y >= look.height - look.frame;
        if (look.frame != 0 && !edge) continue;
        uint8_t* p = &rgba[(static_cast<size_t>(y) * look.width + x) * 4];
        p[0] = look.colour.r, p[1] = look.colour.g, p[2] = look.colour.b, p[3] = look.colour.a;
      }
    }
    ASSERT_TRUE(engine::png::write(assetDir + "/" + look.file, look.width, look.height, rgba)) << look.file;
  }

  // The scene as the running scene.
  Coloring_Fruit* openBook() {
    Coloring_Fruit* book = Coloring_Fruit::create();
    EXPECT_NE(book, nullptr);
    if (book) runScene(book);
    return book;
  }

  // One painting step of finger 0 from the last point it touched, in window points.
  void strokeTo(engine::Vec2 to) {
    moveWindow(to);
    frame();
  }
  // A finger down at `from`, moved in steps to each point, and lifted.
  void drag(engine::Vec2 from, const std::vector<engine::Vec2>& through) {
    pressWindow(from);
    frame();
    for (engine::Vec2 p : through) strokeTo(p);
    releaseWindow(through.empty() ? from : through.back());
    frame();
  }

  engine::Color4B paperAt(Coloring_Fruit* book, int x, int y) const {
    return book->paintLayer->readPixel(x, y);
  }
  static engine::Bitmap blankPaper(Coloring_Fruit* book) {
    return engine::Bitmap(book->paintLayer->getPixelsWide(), book->paintLayer->getPixelsHigh(), kWhite);
  }
  // Whether any pixel of the picture has this colour.
  static bool shows(const engine::Bitmap& picture, engine::Color4B colour) {
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x)
        if (picture.pixel(x, y) == colour) return true;
    return false;
  }

  static constexpr engine::Color4B blue() { return {0, 24, 255, 255}; }
};
