#pragma once

#include "devices/DeviceBoard.h"
#include "engine/ClippingNode.h"

// Nine vehicles on the nine-key board: a key sends its vehicle through a small road or sky
// scene on the display, in from the right, out to the left and in again, with its engine
// sound, its name and its moving parts. Vehicle 1 drives in by itself on entry.
class VehicleLearn : public DeviceBoard {
 public:
  static VehicleLearn* create() { return createLayer<VehicleLearn>(); }
  VehicleLearn() : DeviceBoard(Form::Laptop) {}

  bool init() override;
  // The display's content, then vehicle 1.
  void AddItem();
  // Shows currentVehicle in place of the one on show.
  void Call_Vehicle();
  // Stops every effect: engine sounds, names, the looped name and clicks.
  void Call_VehicleVoiceStop();

  int currentVehicle = 0;
  // The display's scene picture, and the stencil the vehicle is drawn through.
  engine::Sprite* sceneMask = nullptr;
  engine::ClippingNode* vehicleClip = nullptr;
  engine::Sprite* vehicleSprite = nullptr;
  engine::Sprite* screenOverlay = nullptr;

 protected:
  // Stops the vehicle where it is, then the shared home action.
  void homeButtonTouched() override;
  // The first key under the finger.
  void afterHomeTest(engine::Vec2 framePoint, bool homeHit) override;

 private:
  void startSounds(int n);
  void runMotions(int n);
  void addParts(int n);
};
