/*
 * Runs the colouring screen: it builds the nodes from a table, turns touches into tool changes or
 * paint, and saves the result. A touch that begins goes to the first control it hits, which may
 * change the tool, colour or picture; a touch that moves feeds both the painting and the size
 * slider. These meet in the stamping step, which reads the tool, the colour number and the thumb's
 * height afresh each time. The picture number is shared beyond the scene, so it is brought into
 * range before a file name is made from it. A save stays open until the engine reports back.
 */
#include "pictures/Coloring_Fruit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/Action.h"
#include "frame/Globals.h"
#include "frame/InterfaceJNI.h"
#include "frame/NodeBuilder.h"

using namespace engine;
using coloring::kColourCount;
using coloring::kPaintColours;

namespace {

constexpr const char* kToolSound = "10 - tools selcet.mp3";
const Color3B kArrowGrey(166, 166, 166);

// How a screen node is scaled: by minScale times its factor, or stretched by designScale.
enum class Fit { MinScale, Stretched };

// The screen's nodes after paintLayer, in the order they are added; positions in design units.
struct ScreenNode {
  // A pointer to member, so that one loop can both create the nodes and fill the scene's separate
  // fields.
  Sprite* Coloring_Fruit::*member;
  const char* file;
  Vec2 design;
  Fit fit;
  float factor;
  int z;
};
// Positions are scaled when the nodes are added. The factor counts only for MinScale rows;
// Stretched rows take their scale from designScale alone.
const ScreenNode kScreenNodes[] = {
    {&Coloring_Fruit::backdrop, "New_Draw_Plainbackground.png", {575, 320}, Fit::Stretched, 1, 0},
    {&Coloring_Fruit::canvas, "Playarea_canvas.png", {588, 305}, Fit::MinScale, 0.78f, 0},
    {&Coloring_Fruit::picture, "Fruit_Line_1.png", {588, 330}, Fit::MinScale, 0.74f, 50},
    {&Coloring_Fruit::rightPanel, "New_Draw_right_panel.png", {1085, 320}, Fit::Stretched, 1, 0},
    {&Coloring_Fruit::leftPanel, "New_Draw_Left_panel.png", {78, 320}, Fit::Stretched, 1, 0},
    {&Coloring_Fruit::palette, "COLORPALETTE.png", {70, 325}, Fit::MinScale, 0.75f, 0},
    {&Coloring_Fruit::homeButton, "Level_Screennext_button.png", {60, 595}, Fit::MinScale, 0.87f, 0},
    {&Coloring_Fruit::saveButton, "New_Draw_BT_Share.png", {1080, 585}, Fit::MinScale, 1, 0},
    {&Coloring_Fruit::sizeBar, "New_Draw_Playarea_bar1.png", {1080, 370}, Fit::MinScale, 1, 100},
    {&Coloring_Fruit::eraserButton, "New_Draw_Eraser_btn.png", {1080, 150}, Fit::MinScale, 1, 0},
    {&Coloring_Fruit::clearButton, "refreshBtn.png", {890, 520}, Fit::MinScale, 0.8f, 0},
    {&Coloring_Fruit::previousArrow, "New_Draw_previous_Btn.png", {260, 150}, Fit::MinScale, 1, 0},
    {&Coloring_Fruit::nextArrow, "New_Draw_Next_Btn.png", {910, 150}, Fit::MinScale, 1, 0},
    {&Coloring_Fruit::drawingTab, "Drawing_tab.png", {585, 310}, Fit::MinScale, 1, 0},
};

// The painting area in design units, ends included.
constexpr float kAreaLeft = 360, kAreaRight = 790, kAreaBottom = 20, kAreaTop = 605;
// The thumb's first place and its range on the size bar, in the bar's units.
const Vec2 kThumbStart(25, 162);
constexpr float kThumbX = 25, kThumbLowest = 27, kThumbHighest = 360;

std::string pictureFile(int number) { return "Fruit_Line_" + std::to_string(number) + ".png"; }

}  // namespace

// The order matters: the paper goes in before the other nodes at z 0, the arrows must exist before
// updateArrows sets them, and updateArrows must correct the number before ShowAlert_Call loads
// that picture.
bool Coloring_Fruit::init() {
  if (!initFrame()) return false;

  makePaintLayer();
  addScreenNodes();
  drawTool = kPaint;
  // The number may come from anywhere in the process: keep it a picture that exists.
  updateArrows();
  ShowAlert_Call();
  InterfaceJNI::ImagePermission();
  InterfaceJNI::IntertialCall();
  addBackKeyListener();
  startEntryMusic("BGSound_Plinket.mp3");
  return true;
}

void Coloring_Fruit::makePaintLayer() {
  paintLayer = RenderTexture::create();
  paintLayer->setPosition(designPoint(568, 320));
  addChild(paintLayer.get(), 0);
  // Opaque white is the blank paper, and the eraser paints in the same white.
  paintLayer->clear(1, 1, 1, 1);
  brushSizeFactor = 1;
}

void Coloring_Fruit::addScreenNodes() {
  for (const ScreenNode& node : kScreenNodes) {
    // The 1 for a stretched node only fills the field; the two-axis scale set below replaces it.
    float scale = node.fit == Fit::MinScale ? node.factor * minScale : 1;
    Sprite* sprite = frame::addSprite(
        this, {node.file, frame::kCentre, designPoint(node.design.x, node.design.y), node.z, scale});
    if (node.fit == Fit::Stretched) sprite->setScale(designScale.x, designScale.y);
    this->*node.member = sprite;
  }
  picture->setVisible(false);
  // The icons are the palette's children, placed in its units, which is why touches on them are
  // tested with palettePoint.
  for (int k = 1; k <= kColourCount; ++k) {
    const coloring::PaintColour& colour = kPaintColours[k - 1];
    colourIcons[k - 1] = frame::addSprite(palette, {colour.icon, frame::kCentre, colour.place});
  }
  sizeSliderThumb = frame::addSprite(sizeBar, {"New_Draw_Playarea_bar1_1.png", frame::kCentre, kThumbStart});
  setArrowActive(previousArrow, false);
}

void Coloring_Fruit::ShowAlert_Call() {
  picture->setTexture(pictureFile(Level_Index_Pic_Fruit));
  picture->setVisible(true);
}

// Corrects the number as well as the arrows: 0 becomes 1 with the previous arrow greyed, and 20
// becomes 13 with the next arrow greyed. Between the ends both stay active.
void Coloring_Fruit::updateArrows() {
  setArrowActive(previousArrow, true);
  setArrowActive(nextArrow, true);
  if (Level_Index_Pic_Fruit >= kPictureCount) {
    Level_Index_Pic_Fruit = kPictureCount;
    setArrowActive(nextArrow, false);
  }
  if (Level_Index_Pic_Fruit <= 1) {
    Level_Index_Pic_Fruit = 1;
    setArrowActive(previousArrow, false);
  }
}

// The opacity is also the arrow's state: TouchOnSprite compares it with kArrowActive, so a
// different value here would make the arrow ignore presses.
void Coloring_Fruit::setArrowActive(Sprite* arrow, bool active) {
  arrow->setOpacity(active ? kArrowActive : kArrowDisabled);
  arrow->setColor(active ? Color3B::WHITE : kArrowGrey);
}

void Coloring_Fruit::onTouchesBegan(const std::vector<Touch*>& touches, Event*) {
  if (!firstTouch(touches, &touchPoint)) return;
  palettePoint = palette->convertToNodeSpace(touches.front()->getLocation());
  // A new finger starts a new stroke: nothing joins it to the last one.
  for (const Touch* touch : touches) forgetStrokeOrigin(touch->getId());
  TouchOnSprite();
}

// The first control hit takes the touch, so the order decides wherever two overlap. The colours
// come last and use the point in palette units; a touch that hits nothing changes nothing.
void Coloring_Fruit::TouchOnSprite() {
  if (hits(saveButton, touchPoint)) {
    CallSound(kToolSound);
    ImageGenerate1();
  } else if (hits(homeButton, touchPoint)) {
    homeButtonPressed();
  } else if (hits(eraserButton, touchPoint)) {
    CallSound(kToolSound);
    drawTool = kErase;
  } else if (hits(clearButton, touchPoint)) {
    CallSound(kToolSound);
    clearPainting();
    ShowAlert_Call();
  } else if (nextArrow->getOpacity() == kArrowActive && hits(nextArrow, touchPoint)) {
    CallSound(kToolSound);
    stepPicture(1);
  } else if (previousArrow->getOpacity() == kArrowActive && hits(previousArrow, touchPoint)) {
    CallSound(kToolSound);
    stepPicture(-1);
  } else {
    for (int k = 1; k <= kColourCount; ++k) {
      if (hits(colourIcons[k - 1], palettePoint)) {
        colourTouched(k);
        return;
      }
    }
  }
}

void Coloring_Fruit::colourTouched(int k) {
  Sprite* icon = colourIcons[k - 1];
  // A second tap may come during the first one's shrink. Stopping that and going back to full size
  // keeps the two animations from running together.
  icon->stopAllActions();
  icon->setScale(1);
  icon->runAction(Sequence::create(ScaleTo::create(0.15f, 0.9f), ScaleTo::create(0.15f, 1.0f)));
  CallSound(kPaintColours[k - 1].voice);
  // Picking a colour also puts the eraser away.
  drawTool = kPaint;
  Color_Index = k;
}

void Coloring_Fruit::stepPicture(int step) {
  // The number may have been set to anything since: step it without overflow, and the
  // picture change brings it back among the pictures.
  const int64_t stepped = int64_t{Level_Index_Pic_Fruit} + step;
  Level_Index_Pic_Fruit = static_cast<int>(std::clamp<int64_t>(stepped, 1, kPictureCount));
  pictureChange();
}

void Coloring_Fruit::pictureChange() {
  // Must come before ShowAlert_Call, which builds the file name from the number as it stands. The
  // painting is cleared so that it doesn't show under the new picture.
  updateArrows();
  clearPainting();
  ShowAlert_Call();
}

void Coloring_Fruit::clearPainting() { paintLayer->clear(1, 1, 1, 1); }

void Coloring_Fruit::onTouchesMoved(const std::vector<Touch*>& touches, Event*) {
  Vec2 point;
  if (!firstTouch(touches, &point)) return;
  paintStep(*touches.front(), point);
  moveSizeSlider(point);
}

bool Coloring_Fruit::inPaintingArea(Vec2 point) const {
  bool inArea = point.x >= kAreaLeft * designScale.x && point.x <= kAreaRight * designScale.x &&
                point.y >= kAreaBottom * designScale.y && point.y <= kAreaTop * designScale.y;
  return inArea && hits(canvas, point);
}

Rect Coloring_Fruit::paintingBox() const {
  Rect box = canvas->getBoundingBox();
  float left = std::max(box.minX(), kAreaLeft * designScale.x);
  float right = std::min(box.maxX(), kAreaRight * designScale.x);
  float bottom = std::max(box.minY(), kAreaBottom * designScale.y);
  float top = std::min(box.maxY(), kAreaTop * designScale.y);
  return Rect(left, bottom, std::max(right - left, 0.f), std::max(top - bottom, 0.f));
}

// Paints one move of one finger. The stamps must be drawn between begin and end, and the origin is
// stored after either outcome, ready for the finger's next move.
void Coloring_Fruit::paintStep(const Touch& touch, Vec2 point) {
  if ((drawTool != kPaint && drawTool != kErase) || !inPaintingArea(point)) {
    // Painting resumes from where the finger comes back, not across the gap.
    forgetStrokeOrigin(touch.getId());
    return;
  }
  Vec2 current = touch.getLocation();
  auto carried = strokeOrigins.find(touch.getId());
  // With no origin kept, as on a stroke's first move or after leaving the area, the touch's own
  // previous location is the start.
  Vec2 previous = carried != strokeOrigins.end() ? carried->second : touch.getPreviousLocation();
  float distance = std::hypot(current.x - previous.x, current.y - previous.y);
  paintLayer->begin();
  if (distance > 1) stampStroke(current, previous, distance);
  paintLayer->end();
  // After stamping, the next step starts here. A step too short to stamp keeps the old start, so
  // the distance goes on growing until it passes 1.
  strokeOrigins[touch.getId()] = distance > 1 ? current : previous;
}

void Coloring_Fruit::stampStroke(Vec2 current, Vec2 previous, float distance) {
  // Drops the stamps of the step before, so the list never grows over a long stroke.
  strokeStamps.clear();
  // The thumb's height is the real source of the size: at its first place, 162, the band from 160
  // to 180 gives 1.5, whatever the factor was before.
  brushSizeFactor = coloring::brushSizeFactorAt(sizeSliderThumb->getPositionY(), brushSizeFactor);
  Color3B tint = drawTool == kPaint ? coloring::paintColour(Color_Index).colour : Color3B::WHITE;
  Rect clip = paintingBox();
  int count = static_cast<int>(distance);
  // The stamp at the previous point itself is left out, since an earlier stamping step ended
  // there. A distance of 2.5 gives two stamps, at 0 and 1 units back.
  for (int i = 0; i < count; ++i) {
    Sprite* stamp = Sprite::create("brush.png");
    stamp->setColor(tint);
    stamp->setScale(minScale * brushSizeFactor);
    stamp->setPosition(current + (previous - current) * (static_cast<float>(i) / distance));
    strokeStamps.emplace_back(stamp);
    paintLayer->visit(stamp, clip);
  }
}

// Higher means finer: the thumb at 360 gives factor 0.6, and at its lowest, 27, gives 2.1.
void Coloring_Fruit::moveSizeSlider(Vec2 point) {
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
  showControls(false);
  capture->visit(getScene());
  capture->end();
  // The callback may run after the scene is destroyed. It holds only a weak pointer, so it neither
  // keeps the scene alive nor touches its members once that pointer has expired.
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
  // Cleared after a failed save too; otherwise no later press could save.
  saveInFlight = false;
  if (saved) InterfaceJNI::Saveimage();
}

// Canvas, line art and drawing tab are not in the list, so they stay in the saved picture.
void Coloring_Fruit::showControls(bool shown) {
  for (Sprite* control : {palette, backdrop, sizeBar, rightPanel, leftPanel, homeButton, eraserButton,
                          clearButton, saveButton, previousArrow, nextArrow})
    control->setVisible(shown);
}
