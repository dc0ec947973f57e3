/*
 * Builds the board's sprites and turns a touch into a step of the scene. A scene calls the add
 * steps in its own order, but the device frame has to exist before the display and the keys, which
 * are its children and use its coordinates. A touch is converted once into a layer point, used for
 * the home button, and a frame point, handed on to the scene for its key tests.
 */
#include "devices/DeviceBoard.h"

#include "engine/Action.h"
#include "frame/InterfaceJNI.h"
#include "frame/NodeBuilder.h"

using namespace engine;
using namespace frame;

namespace {

// Keys 1 to 5 form the upper row, 6 to 9 the lower one, shifted right by half a step.
const Vec2 kPhoneSlots[DeviceBoard::kKeys] = {{305, 215}, {445, 215}, {585, 215}, {725, 215}, {865, 215},
                                              {375, 87},  {515, 87},  {655, 87},  {795, 87}};
const Vec2 kLaptopSlots[DeviceBoard::kKeys] = {{150, 236}, {290, 236}, {430, 236}, {570, 236}, {710, 236},
                                               {220, 121}, {360, 121}, {500, 121}, {640, 121}};

const Vec2 kPhoneDisplay(585, 425);
const Vec2 kLaptopDisplay(335, 815);
const Vec2 kTwinPlace(72, 74);
constexpr int kDisplayZ = 100;
constexpr float kPressedScale = 0.8f;

}  // namespace

Sprite* DeviceBoard::addBackgroundAndTable() {
  boardBackground = addBackground("BG_Playarea.png");
  return addSprite(this, {"Main_Screen_tabler.png", kCentre, designPoint(568, 320), 0, minScale});
}

void DeviceBoard::addDeviceFrame(const Sprite* table) {
  if (form == Form::Phone) {
    // The offset is scaled like the table picture, so the phone keeps its place over the table at
    // any minScale.
    Vec2 place = table->getPosition() + Vec2(-258, 285) * minScale;
    deviceFrame = addSprite(this, {"Main_Phone.png", kCentre, place, 0, minScale});
  } else {
    deviceFrame = addSprite(this, {"Laptop.png", kCentre, designPoint(568, 320), 0, minScale});
    deviceFrame->setOpacity(0);
  }
}

void DeviceBoard::addDisplay() {
  Vec2 place = form == Form::Phone ? kPhoneDisplay : kLaptopDisplay;
  displaySprite = addSprite(deviceFrame, {"Shape_1.png", kCentre, place, kDisplayZ});
}

void DeviceBoard::addKeys(const char* keyPattern, const char* twinFile) {
  const Vec2* slots = form == Form::Phone ? kPhoneSlots : kLaptopSlots;
  for (int k = 1; k <= kKeys; ++k) {
    keySlots[k - 1] = slots[k - 1];
    Sprite* icon = addSprite(deviceFrame,
                             {numbered(keyPattern, k).c_str(), kCentre, keySlots[k - 1], 0, restingScale()});
    icon->setTag(1);
    keyIcons[k - 1] = icon;
    // The twin is a child of its icon, so it follows the icon's bounce without actions of its own.
    if (twinFile) iconTwin[k - 1] = addSprite(icon, {twinFile, kCentre, kTwinPlace, 0, 1, 0, kInvisible});
  }
}

void DeviceBoard::finishSetup() { InterfaceJNI::IntertialCall(); }

bool DeviceBoard::touchPoints(const std::vector<Touch*>& touches, Vec2* layerPoint, Vec2* framePoint) const {
  if (!firstTouch(touches, layerPoint)) return false;
  *framePoint = deviceFrame->convertToNodeSpace(touches.front()->getLocation());
  return true;
}

int DeviceBoard::firstKeyAt(Vec2 framePoint) const {
  // Where boxes overlap, the lowest key number wins.
  for (int k = 1; k <= kKeys; ++k)
    if (hits(key(k), framePoint)) return k;
  return 0;
}

void DeviceBoard::buttonBounce(int k, float stepTime) {
  Sprite* icon = key(k);
  // A press during a bounce would otherwise start from a half-shrunk key. The reset makes each
  // bounce run from rest, on the phone from 0.9 to 0.8 and back.
  icon->stopAllActions();
  icon->setScale(restingScale());
  icon->runAction(
      Sequence::create(ScaleTo::create(stepTime, kPressedScale), ScaleTo::create(stepTime, restingScale())));
}

void DeviceBoard::removeAllParts(Node* parent) {
  const std::vector<RefPtr<Node>> children = parent->getChildren();
  for (const RefPtr<Node>& child : children) {
    child->setVisible(false);
    parent->removeChild(child.get());
  }
}

void DeviceBoard::onTouchesBegan(const std::vector<Touch*>& touches, Event*) {
  Vec2 layerPoint, framePoint;
  if (!touchPoints(touches, &layerPoint, &framePoint)) return;
  bool homeHit = hits(homeButton, layerPoint);
  if (homeHit) homeButtonTouched();
  // This runs even after a home press, so a scene that wants to stop there has to look at homeHit.
  afterHomeTest(framePoint, homeHit);
}
