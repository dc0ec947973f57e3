/*
 * Builds the vehicle scene once and then reuses its sprites for whichever vehicle is on show.
 * init() lays out the board and ends in AddItem(), which makes the clipped vehicle inside the
 * display and shows vehicle 1. From then on a key press only changes currentVehicle and runs
 * Call_Vehicle(), which clears the old parts, sounds and actions and starts the new ones from the
 * vehicle table. Timing lives in the table's step strings, which runSteps turns into actions on
 * the sprites.
 */
#include "devices/VehicleLearn.h"

#include "devices/StepNotation.h"
#include "devices/VehicleTable.h"
#include "engine/Action.h"
#include "frame/NodeBuilder.h"

using namespace engine;
using namespace frame;
using devices::vehicleRow;

namespace {

constexpr float kBounceStep = 0.15f;
constexpr float kDisplayScale = 0.925f;
constexpr float kAlphaThreshold = 0.1f;
const char* const kFirstScene = "VehicleScreen_BGMask1.png";
const Vec2 kDisplayPlace(430, 450);
// Holds only until Call_Vehicle, at the end of AddItem, moves the mask to kMaskPlace.
const Vec2 kFirstMaskPlace(275, 150);
// Where the mask and the overlay line up, from the first vehicle on.
const Vec2 kMaskPlace(286, 150);

}  // namespace

bool VehicleLearn::init() {
  if (!initFrame()) return false;
  addDeviceFrame(addBackgroundAndTable());
  homeButton = addHomeButton();
  addDisplay();
  addKeys("VehicleScreen_icon_%d.png", "VehicleScreen_icon_1.png");
  // Needs the display and the keys from the two calls above: it fills displaySprite and reads each
  // key's picture.
  AddItem();
  addBackKeyListener();
  finishSetup();
  return true;
}

void VehicleLearn::AddItem() {
  displaySprite->stopAllActions();
  displaySprite->setScale(kDisplayScale);
  displaySprite->setVisible(true);
  displaySprite->setTexture(kFirstScene);
  displaySprite->setAnchorPoint(kCentre);
  displaySprite->setPosition(kDisplayPlace);
  displaySprite->setOpacity(0);

  sceneMask = addSprite(displaySprite, {kFirstScene, kCentre, kFirstMaskPlace});
  // The one sprite serves twice: as the display's child it is the scene, and as the stencil it
  // bounds where the vehicle shows.
  vehicleClip = ClippingNode::create(sceneMask);
  vehicleClip->setAlphaThreshold(kAlphaThreshold);
  displaySprite->addChild(vehicleClip);
  vehicleSprite = addSprite(vehicleClip, {"VehicleScreen_Vehicle_3.png", kBottomCentre, {150, 0}});
  screenOverlay = addSprite(displaySprite, {"VehicleScreen_BGMask2.png", kCentre, kMaskPlace, 1});

  for (int k = 1; k <= kKeys; ++k) {
    iconTwin[k - 1]->setOpacity(255);
    iconTwin[k - 1]->setTexture(key(k)->getFile());
  }
  currentVehicle = 1;
  Call_Vehicle();
}

void VehicleLearn::Call_Vehicle() {
  const int n = currentVehicle;
  const devices::VehicleRow& row = vehicleRow(n);
  removeAllParts(vehicleSprite);
  // Must come before startSounds, since it would silence the new vehicle's sounds too.
  Engine::get().audio().stopAllEffects();
  startSounds(n);
  sceneMask->setTexture(row.scene);
  sceneMask->setPosition(kMaskPlace);
  // Without this the old drive and bounce would go on beside the new ones and pull at the same
  // position and scale. The bounce may be cut halfway, hence the scale reset.
  vehicleSprite->stopAllActions();
  vehicleSprite->setScale(1);
  vehicleSprite->setPosition(row.start);
  vehicleSprite->setTexture(devices::vehiclePicture(n));
  runMotions(n);
  addParts(n);
}

void VehicleLearn::startSounds(int n) {
  const devices::VehicleRow& row = vehicleRow(n);
  Audio& audio = Engine::get().audio();
  if (row.loopedName == devices::LoopedName::BeforeEngine) audio.playEffect(row.name, true);
  CallSound(row.engineSound);
  if (row.loopedName == devices::LoopedName::AfterEngine) audio.playEffect(row.name, true);
}

// The voice plan, the drive and the bounce side by side on the vehicle, in one frame.
void VehicleLearn::runMotions(int n) {
  const devices::VehicleRow& row = vehicleRow(n);
  devices::StepWords words;
  const char* name = row.name;
  // The pointer is captured by value and points into the constant table, so a step that runs
  // seconds later still has its name.
  words.say = [this, name] { CallSound(name); };
  words.stop = [this] { Call_VehicleVoiceStop(); };
  words.start = row.start;
  words.middle = row.middle;
  words.exit = row.exit;
  // The plan is null for vehicles 2, 6, 8 and 9, whose looped name speaks instead.
  devices::runSteps(vehicleSprite, row.voicePlan, words, false);
  devices::runSteps(vehicleSprite, row.driveSequence, words, false);
  // Only the bounce repeats. It changes scale while the drive changes position, so the two can
  // share the sprite.
  devices::runSteps(vehicleSprite, devices::vehicleBounce(n), words, true);
}

void VehicleLearn::addParts(int n) {
  const devices::VehicleRow& row = vehicleRow(n);
  for (int i = 0; i < row.partCount; ++i) {
    const devices::VehiclePart& part = row.parts[i];
    // As a child of the vehicle the part drives and bounces with it, and its place is measured in
    // the vehicle's picture.
    Sprite* sprite = addSprite(vehicleSprite, part.sprite);
    bool forever = false;
    const char* motion = devices::partMotionSteps(part.motion, &forever);
    devices::runSteps(sprite, motion, {}, forever);
  }
}

void VehicleLearn::Call_VehicleVoiceStop() { Engine::get().audio().stopAllEffects(); }

void VehicleLearn::homeButtonTouched() {
  // Ends the pending voice steps along with the drive, so no name is spoken later by them.
  vehicleSprite->stopAllActions();
  homeButtonPressed();
}

void VehicleLearn::afterHomeTest(Vec2 framePoint, bool) {
  int k = firstKeyAt(framePoint);
  // 0 means no key was hit, and the vehicle on show carries on. Touching the current vehicle's key
  // starts it over.
  if (!k) return;
  currentVehicle = k;
  CallSound("button_general.mp3");
  Call_Vehicle();
  buttonBounce(k, kBounceStep);
}
