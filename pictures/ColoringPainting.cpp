// The colouring book's painting strokes, its size slider and saving.
#include <algorithm>
#include <cmath>

#include "frame/Globals.h"
#include "frame/InterfaceJNI.h"
#include "pictures/Coloring_Fruit.h"

using namespace engine;

namespace {

// The painting area in design units, ends included.
constexpr float kAreaLeft = 360, kAreaRight = 790, kAreaBottom = 20, kAreaTop = 605;
// The thumb's range on the size bar, in the bar's units.
constexpr float kThumbX = 25, kThumbLowest = 27, kThumbHighest = 360;

}  // namespace

// One touch drives both steps, and each step tests the point itself: a finger off the painting
// area can still move the thumb, and one off the bar can still paint.
void Coloring_Fruit::onTouchesMoved(const std::vector<Touch*>& touches, Event*) {
  Vec2 point;
  if (!firstTouch(touches, &point)) return;
  paintStep(*touches.front(), point);
  moveSizeSlider(point);
}

// Each edge is scaled on its own axis: with designScale.x at 0.5 the area runs from 180 to 395
// across, both ends included. The point must also hit the canvas.
bool Coloring_Fruit::inPaintingArea(Vec2 point) const {
  bool inArea = point.x >= kAreaLeft * designScale.x && point.x <= kAreaRight * designScale.x &&
                point.y >= kAreaBottom * designScale.y && point.y <= kAreaTop * designScale.y;
  return inArea && hits(canvas, point);
}

// The overlap of the canvas's box and the painting area. Where the two don't meet, the differences
// go negative, and the floor at 0 turns that into an empty box.
Rect Coloring_Fruit::paintingBox() const {
  Rect box = canvas->getBoundingBox();
  float left = std::max(box.minX(), kAreaLeft * designScale.x);
  float right = std::min(box.maxX(), kAreaRight * designScale.x);
  float bottom = std::max(box.minY(), kAreaBottom * designScale.y);
  float top = std::min(box.maxY(), kAreaTop * designScale.y);
  return Rect(left, bottom, std::max(right - left, 0.f), std::max(top - bottom, 0.f));
}

void Coloring_Fruit::paintStep(const Touch& touch, Vec2 point) {
  if ((drawTool != kPaint && drawTool != kErase) || !inPaintingArea(point)) {
    // Painting resumes from where the finger comes back, not across the gap.
    forgetStrokeOrigin();
    return;
  }
  Vec2 current = touch.getLocation();
  // A kept origin counts only for the finger that left it; with another finger, or after a break,
  // the step starts from the touch's own previous location.
  bool carried = hasStrokeOrigin && strokeFinger == touch.getId();
  Vec2 previous = carried ? strokeOrigin : touch.getPreviousLocation();
  float distance = std::hypot(current.x - previous.x, current.y - previous.y);
  paintLayer->begin();
  // A step of 1 unit or less stamps nothing and keeps its origin. Three moves of 0.4 along a line
  // measure 0.4, 0.8 and then 1.2, so the third one paints.
  if (distance > 1) {
    stampStroke(current, previous, distance);
    strokeOrigin = current;
  } else {
    strokeOrigin = previous;
  }
  paintLayer->end();
  hasStrokeOrigin = true;
  strokeFinger = touch.getId();
}

void Coloring_Fruit::stampStroke(Vec2 current, Vec2 previous, float distance) {
  strokeStamps.clear();
  brushSizeFactor = coloring::brushSizeFactorAt(sizeSliderThumb->getPositionY(), brushSizeFactor);
  Color3B tint = drawTool == kPaint ? coloring::paintColour(Color_Index).colour : Color3B::WHITE;
  Rect clip = paintingBox();
  int count = static_cast<int>(distance);
  // Stamps run back from the current point one unit apart: a distance of 3.5 gives three, at 0, 1
  // and 2 units back. The division needs a distance above 0, which the caller's test for more than
  // 1 ensures.
  for (int i = 0; i < count; ++i) {
    Sprite* stamp = Sprite::create("brush.png");
    stamp->setColor(tint);
    stamp->setScale(minScale * brushSizeFactor);
    stamp->setPosition(current + (previous - current) * (static_cast<float>(i) / distance));
    strokeStamps.emplace_back(stamp);
    paintLayer->visit(stamp, clip);
  }
}

void Coloring_Fruit::moveSizeSlider(Vec2 point) {
  // The bar's own units are needed because the thumb is placed in them. A height out of range
  // leaves the thumb where it was instead of pulling it to the nearer end.
  float y = sizeBar->convertToNodeSpace(convertToWorldSpace(point)).y;
  if (y >= kThumbLowest && y <= kThumbHighest && hits(sizeBar, point))
    sizeSliderThumb->setPosition(kThumbX, y);
}

void Coloring_Fruit::ImageGenerate1() {
  // One save at a time: a second press before the report would only write the file again.
  if (saveInFlight) return;
  saveInFlight = true;
  capture = RenderTexture::create();
  capture->begin();
  // The controls are hidden only while the scene is drawn into the capture, and come back once the
  // save has been handed over.
  showControls(false);
  capture->visit(getScene());
  capture->end();
  std::weak_ptr<bool> sceneAlive = alive;
  RenderTexture* target = capture.get();
  capture->saveToFile(kSavedFile, [this, sceneAlive, target](bool saved, const std::string& path) {
    if (!sceneAlive.expired()) {
      saveToFileCallback(target, path, saved);
    } else if (saved) {
      // The way back took the scene meanwhile; the picture is written all the same.
      InterfaceJNI::Saveimage();
    }
  });
  showControls(true);
  capture->setVisible(false);
}

void Coloring_Fruit::saveToFileCallback(RenderTexture*, const std::string&, bool saved) {
  saveInFlight = false;
  if (saved) InterfaceJNI::Saveimage();
}

void Coloring_Fruit::showControls(bool shown) {
  for (Sprite* control : {palette, backdrop, sizeBar, rightPanel, leftPanel, homeButton, eraserButton,
                          clearButton, saveButton, previousArrow, nextArrow})
    control->setVisible(shown);
}
