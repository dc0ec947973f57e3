#pragma once

#include "engine/Types.h"
#include "frame/NodeBuilder.h"

// The vehicle scene's nine vehicles as data: sounds, scene, points, and the voice plan, drive
// and parts' motions in the step notation.
namespace devices {

constexpr int kVehicles = 9;

// Whether the name is started looping with the engine sound, and which comes first.
enum class LoopedName { No, AfterEngine, BeforeEngine };

enum class PartMotion {
  Still,
  Wheel,  // once: one turn back, a wait, another turn back
  Rotor,  // forever: the picture flickers mirrored and unmirrored
  Light,  // once: two runs of blinking, the first after a wait
  Arm,    // forever: four waves, then a rest
};

struct VehiclePart {
  frame::SpriteSpec sprite;
  PartMotion motion;
};

struct VehicleRow {
  const char* engineSound;
  const char* name;
  LoopedName loopedName;
  const char* scene;
  engine::Vec2 start, middle, exit;
  // Null where the looped name speaks instead.
  const char* voicePlan;
  const char* driveSequence;
  const VehiclePart* parts;
  int partCount;
};

// Row n = 1..9 of the vehicle table.
const VehicleRow& vehicleRow(int n);
// The picture of vehicle n, "VehicleScreen_Vehicle_n.png".
const char* vehiclePicture(int n);
// The bounce every vehicle runs for ever; vehicle 5's stops every effect at each round's end.
const char* vehicleBounce(int n);
// A part's motion in the step notation, and whether it repeats for ever; null for none.
const char* partMotionSteps(PartMotion motion, bool* forever);

}  // namespace devices
