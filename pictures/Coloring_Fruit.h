#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/RenderTexture.h"
#include "engine/Sprite.h"
#include "frame/ActivityScene.h"
#include "pictures/ColoringPaints.h"

// The colouring book: one of 13 line-art pictures stands on a paper canvas; the child picks
// one of ten colours or the eraser and paints with a finger, clears the painting, steps to the
// previous or next picture, picks the brush size on a slider and saves the picture to the
// gallery. The painting lives in paintLayer, under every other node.
class Coloring_Fruit : public ActivityScene {
 public:
  static constexpr int kPictureCount = 13;
  // drawTool
  enum DrawTool { kErase = 100, kPaint = 300 };
  // The arrows' opacityState: a disabled arrow is grey and ignores touches.
  static constexpr uint8_t kArrowActive = 255;
  static constexpr uint8_t kArrowDisabled = 150;
  static constexpr const char* kSavedFile = "screeshot.png";

  static Coloring_Fruit* create() { return createLayer<Coloring_Fruit>(); }

  bool init() override;

  // Loads the picture Level_Index_Pic_Fruit and shows it.
  void ShowAlert_Call();
  // The touch-began dispatch on touchPoint and palettePoint.
  void TouchOnSprite();
  // Saves the picture without the controls as "screeshot.png".
  void ImageGenerate1();
  // The engine's report on a save: the gallery is asked to take a written file.
  void saveToFileCallback(engine::RenderTexture* target, const std::string& path, bool saved);

  // Public so that a painting step can be timed through the scene's own handler.
  void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
  void onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event) override;

  // The painting area (ends included) within the canvas's box, in layer units: the stamps
  // paint nowhere else.
  engine::Rect paintingBox() const;

  int drawTool = kPaint;
  float brushSizeFactor = 1;
  // The window-sized paper, held for the scene's whole life.
  engine::RefPtr<engine::RenderTexture> paintLayer;
  // The stamps of the latest painting step only.
  std::vector<engine::RefPtr<engine::Sprite>> strokeStamps;
  // The first touch of the latest touch-began in the palette's units.
  engine::Vec2 palettePoint;

  engine::Sprite* backdrop = nullptr;
  engine::Sprite* canvas = nullptr;
  engine::Sprite* picture = nullptr;
  engine::Sprite* rightPanel = nullptr;
  engine::Sprite* leftPanel = nullptr;
  engine::Sprite* palette = nullptr;
  engine::Sprite* colourIcons[coloring::kColourCount] = {};
  engine::Sprite* homeButton = nullptr;
  engine::Sprite* saveButton = nullptr;
  engine::Sprite* sizeBar = nullptr;
  engine::Sprite* sizeSliderThumb = nullptr;
  engine::Sprite* eraserButton = nullptr;
  engine::Sprite* clearButton = nullptr;
  engine::Sprite* previousArrow = nullptr;
  engine::Sprite* nextArrow = nullptr;
  engine::Sprite* drawingTab = nullptr;

  // The latest save's picture, kept until the engine has reported the save.
  engine::RefPtr<engine::RenderTexture> capture;
  // From a save's start until its report: another press saves nothing.
  bool saveInFlight = false;

 private:
  // Setup.
  void makePaintLayer();
  void addScreenNodes();
  // Both arrows active, then the picture number kept in 1..13 with the arrow at an end greyed.
  void updateArrows();
  void setArrowActive(engine::Sprite* arrow, bool active);

  // Touch began.
  void colourTouched(int k);
  // An arrow: one picture on or back, then the picture change.
  void stepPicture(int step);
  void pictureChange();
  void clearPainting();

  // Touch moved: a painting step, then the size slider.
  void paintStep(const engine::Touch& touch, engine::Vec2 point);
  bool inPaintingArea(engine::Vec2 point) const;
  void stampStroke(engine::Vec2 current, engine::Vec2 previous, float distance);
  void moveSizeSlider(engine::Vec2 point);
  void forgetStrokeOrigin(int finger) { strokeOrigins.erase(finger); }

  // Saving.
  void showControls(bool shown);

  // By finger: where its next step's stamps run back to when it last stamped, so a slow
  // finger's short steps add up instead of each being too short to paint. Each finger keeps
  // its own, as two slow fingers at once would otherwise wipe out each other's.
  std::map<int, engine::Vec2> strokeOrigins;
  // Expires with the scene: a save reported after the scene is gone leaves it alone.
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};
