#include "sorting/Parashoot.h"

#include "frame/InterfaceJNI.h"
#include "frame/NodeBuilder.h"

using engine::Vec2;

namespace {
constexpr float kDesignCentreX = 568;
}  // namespace

bool Parashoot::init() {
  if (!initFrame()) return false;
  isDragging = 0;
  roundCount = 0;
  // This scene takes the back key before it builds anything.
  addBackKeyListener();
  InterfaceJNI::IntertialCall();

  background = addBackground("ParashootBg.png");
  bigObject = frame::addSprite(
      this, {"Prsht_Big_obj_2.png", frame::kCentre, centredPosition(kDesignCentreX, 210), 10, minScale});
  fallHeight = 750;
  buildParachutes();
  buildClouds();
  buildPanels();
  homeButton = addHomeButton();
  landingLift = 100;
  CallNextLevel();
  return true;
}

engine::Label* Parashoot::addPanel(engine::Sprite** panel, const char* file, Vec2 at, const char* text,
                                   float fontSize, Vec2 labelAt) {
  *panel = frame::addSprite(this, {file, frame::kCentre, designPoint(at.x, at.y), 0, minScale});
  return frame::addLabel(
      *panel,
      {text, "ARLRDBD_0.TTF", fontSize, labelAt, {255, 255, 255, 255}, 0, engine::TextHAlignment::CENTER});
}

void Parashoot::buildPanels() {
  clockLabel = addPanel(&clockPanel, "Timer.png", Vec2(1050, 125), "02:00", 30, Vec2(93, 31));
  timeLeft = 120;
  clockMinutes = 2;
  clockSeconds = 0;
  schedule([this](float elapsed) { TimerCall(elapsed); }, 1.0f, "TimerCall");

  scoreLabel = addPanel(&scorePanel, "Target.png", Vec2(70, 125), "00/05", 35, Vec2(65, 31));

  dragProxy = frame::addSprite(
      this, {"Dummy.png", frame::kCentre, designPoint(555, 349), 200, minScale, 0, frame::kInvisible});
}

Vec2 Parashoot::centredPosition(float x, float y) const {
  float px = x * minScale;
  if (designScale.x > minScale) px += (designScale.x - minScale) * kDesignCentreX;
  return Vec2(px, y * minScale);
}

bool Parashoot::isTablet() const {
  for (float side : {768.f, 1024.f, 1536.f, 2048.f}) {
    if (windowSize.width == side || windowSize.height == side) return true;
  }
  return false;
}
