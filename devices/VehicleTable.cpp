/*
 * Holds the vehicles as constant data and answers the scene's lookups by vehicle number. A row
 * joins sounds, points and step strings; words such as "middle" or "say" in those strings get
 * their meaning from the points and callbacks the scene supplies when it runs them. The row table
 * and the picture list share one index, so they must keep the same order. A number outside 1 to 9
 * gets vehicle 1's row and picture.
 */
#include "devices/VehicleTable.h"

using namespace engine;
using namespace frame;

namespace devices {

namespace {

// Places are in the vehicle picture's own coordinates. Parts are added in list order, which
// matters where they overlap.
const VehiclePart kCarParts[] = {
    {{"VehicleScreen_Vehicle_2_part_1.png", kCentre, {72, 72}}, PartMotion::Wheel},
    {{"VehicleScreen_Vehicle_2_part_2.png", kCentre, {244, 79}}, PartMotion::Wheel},
};
// The third part is a second copy of the vehicle, drawn over the wheels.
const VehiclePart kBusParts[] = {
    {{"VehicleScreen_Vehicle_3_part_1.png", kCentre, {65, 73}}, PartMotion::Wheel},
    {{"VehicleScreen_Vehicle_3_part_2.png", kCentre, {255, 72}}, PartMotion::Wheel},
    {{"VehicleScreen_Vehicle_3.png", kCentre, {159, 107}}, PartMotion::Still},
};
const VehiclePart kHelicopterParts[] = {
    {{"VehicleScreen_Vehicle_5_part_1.png", kCentre, {136, 200}}, PartMotion::Rotor},
};
const VehiclePart kSixParts[] = {
    {{"VehicleScreen_Vehicle_6_part_2.png", kCentre, {90, 55}}, PartMotion::Wheel},
    {{"VehicleScreen_Vehicle_6_part_1.png", kCentre, {235, 60}}, PartMotion::Wheel},
};
// One wheel picture serves both axles.
const VehiclePart kSevenParts[] = {
    {{"VehicleScreen_Vehicle_7_part_1.png", kCentre, {90, 50}}, PartMotion::Wheel},
    {{"VehicleScreen_Vehicle_7_part_1.png", kCentre, {235, 50}}, PartMotion::Wheel},
};
// The arm's anchor is off centre, at (0.2, 0.8) of its picture, so it swings about that point,
// which sits at (9, 90) on the vehicle.
const VehiclePart kEightParts[] = {
    {{"VehicleScreen_Vehicle_8_part_1.png", kCentre, {190, 36}}, PartMotion::Light},
    {{"VehicleScreen_Vehicle_8_part_3.png", {0.2f, 0.8f}, {9, 90}}, PartMotion::Arm},
};

// Takes the length from the array's type, so a row's partCount follows when a part is added. A
// plain pointer does not compile here.
template <size_t N>
constexpr int count(const VehiclePart (&)[N]) {
  return static_cast<int>(N);
}

const char* const kMask = "VehicleScreen_BGMask1.png";
const char* const kSky = "VehicleScreen_BGAirPlan.png";
// Shared by vehicles 6, 8 and 9. For vehicle 6: in from x 760 to 300, a 2 second stand, out to
// -260, all sound stopped, back to 760, the name once, and in to 300 to stay.
const char* const kDriveAndBack = "show; middle; wait 2; exit; stop; start 0.01; say; show; middle";

// Fields are given by position, in the order of VehicleRow. Within a row the three points share
// one y, so the drive is level, and the voice plan is null exactly where the name loops. Each
// drive opens with "show", which brings back a sprite left hidden when its earlier drive was cut
// short. As an example of a plan, vehicle 5's says the name 7 + 1 + 4 + 1 = 13 times, with waits
// of 4.9 + 2 + 2.8 = 9.7 seconds in all.
const VehicleRow kVehicleTable[kVehicles] = {
    {"Vehicle_1.mp3",
     "Vehicle_Voice_1.mp3",
     LoopedName::No,
     kMask,
     {720, 30},
     {285, 30},
     {-350, 30},
     "wait 0.6; say; wait 1.5; say; wait 1.5; say",
     "show; middle; wait 2; exit; stop; hide; start 0.1; show; say; middle; say",
     nullptr,
     0},
    {"Vehicle_2.mp3",
     "Vehicle_Voice_2.mp3",
     LoopedName::AfterEngine,
     kMask,
     {710, 20},
     {285, 20},
     {-260, 20},
     nullptr,
     "show; middle; wait 1; exit; stop; say; hide; start 0.01; show; middle",
     kCarParts,
     count(kCarParts)},
    {"Vehicle_3.mp3",
     "Vehicle_Voice_3.wav",
     LoopedName::No,
     kMask,
     {710, 20},
     {285, 20},
     {-260, 20},
     "say; wait 1.5; say; wait 1.5; say",
     "show; middle; wait 2; exit; stop; hide; start 0.01; say; show; middle",
     kBusParts,
     count(kBusParts)},
    {"Vehicle_4.wav",
     "Vehicle_Voice_4.mp3",
     LoopedName::No,
     kSky,
     {770, 30},
     {285, 30},
     {-350, 30},
     "say; wait 2; stop; wait 2; say; wait 2; stop",
     "show; middle; wait 1.5; exit; stop; hide; start 0.01; say; show; middle",
     nullptr,
     0},
    {"Vehicle_5.wav",
     "Vehicle_Voice_5.wav",
     LoopedName::No,
     kSky,
     {760, 30},
     {300, 30},
     {-260, 30},
     "(say; wait 0.7) x7; say; wait 2; (say; wait 0.7) x4; say",
     "show; middle; wait 2; exit; wait 1; stop; start 0.01; say; show; middle; say",
     kHelicopterParts,
     count(kHelicopterParts)},
    {"Vehicle_6.wav",
     "Vehicle_Voice_6.mp3",
     LoopedName::AfterEngine,
     kMask,
     {760, 10},
     {300, 10},
     {-260, 10},
     nullptr,
     kDriveAndBack,
     kSixParts,
     count(kSixParts)},
    {"Vehicle_7.wav",
     "Vehicle_Voice_7.mp3",
     LoopedName::No,
     kMask,
     {760, 10},
     {300, 10},
     {-260, 10},
     "say; (wait 2.5; say) x6",
     "show; middle; wait 2; exit; wait 1; stop; start 0.01; say; show; middle",
     kSevenParts,
     count(kSevenParts)},
    // Vehicle 8 speaks vehicle 6's name file.
    {"Vehicle_8.mp3",
     "Vehicle_Voice_6.mp3",
     LoopedName::BeforeEngine,
     kMask,
     {690, 25},
     {300, 25},
     {-260, 25},
     nullptr,
     kDriveAndBack,
     kEightParts,
     count(kEightParts)},
    {"Vehicle_9.mp3",
     "Vehicle_Voice_9.mp3",
     LoopedName::BeforeEngine,
     kMask,
     {770, 30},
     {285, 30},
     {-350, 30},
     nullptr,
     kDriveAndBack,
     nullptr,
     0},
};

// Entry n - 1 must belong to row n - 1 of kVehicleTable.
const char* const kVehiclePictures[kVehicles] = {
    "VehicleScreen_Vehicle_1.png", "VehicleScreen_Vehicle_2.png", "VehicleScreen_Vehicle_3.png",
    "VehicleScreen_Vehicle_4.png", "VehicleScreen_Vehicle_5.png", "VehicleScreen_Vehicle_6.png",
    "VehicleScreen_Vehicle_7.png", "VehicleScreen_Vehicle_8.png", "VehicleScreen_Vehicle_9.png",
};

// Turns a vehicle number into an index: 9 gives 8, while 0 and 10 both give 0, so a lookup cannot
// read outside the arrays.
int rowIndex(int n) { return n < 1 || n > kVehicles ? 0 : n - 1; }

}  // namespace

// The reference is to constant data that lasts as long as the program, so callers may keep it.
const VehicleRow& vehicleRow(int n) { return kVehicleTable[rowIndex(n)]; }

const char* vehiclePicture(int n) { return kVehiclePictures[rowIndex(n)]; }

const char* vehicleBounce(int n) {
  // A round takes 0.4 seconds and squeezes only the height, by one hundredth.
  return n == 5 ? "scale 1 0.99 0.2; scale 1 1 0.2; stop" : "scale 1 0.99 0.2; scale 1 1 0.2";
}

// Writes *forever on each call, also when it returns null, so the pointer must not be null.
const char* partMotionSteps(PartMotion motion, bool* forever) {
  *forever = motion == PartMotion::Rotor || motion == PartMotion::Arm;
  switch (motion) {
    case PartMotion::Still:
      return nullptr;
    case PartMotion::Wheel:
      // 2 + 2 + 2 = 6 seconds, run once.
      return "turn -360 2; wait 2; turn -360 2";
    case PartMotion::Rotor:
      return "mirror; wait 0.1; unmirror; wait 0.1";
    case PartMotion::Light:
      // 19 blinks of 0.2 seconds make 3.8, so the first run ends at 6.6 seconds and the second at
      // 12.4.
      return "wait 2.8; (mirror; wait 0.1; unmirror; wait 0.1) x19; wait 2; "
             "(mirror; wait 0.1; unmirror; wait 0.1) x19";
    case PartMotion::Arm:
      // A pass lasts 4 x 1 + 1 = 5 seconds.
      return "(turn 30 0.5; turn -30 0.5) x4; wait 1";
  }
  // Reached only by a value that is none of the enumerators.
  return nullptr;
}

}  // namespace devices
