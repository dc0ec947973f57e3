/*
 * Runs the vehicle scene on a simulated clock and compares what it logs, moves and draws with
 * tables kept per vehicle. A key press stops the running effects, swaps the scene picture, the
 * vehicle and its parts, and starts a drive, a bounce and for some vehicles a voice plan; the
 * tests press through pressKeyOf and measure from the time it returns. VehicleClipTest, at the
 * end, renders the scene and reads pixels to see the clipping itself. Sounds and stops come from
 * the engine's log, so most checks clear it just before they act.
 */
#include <cmath>

#include "devices/VehicleLearn.h"
#include "engine/Image.h"
#include "engine/Renderer.h"
#include "tests/devices/DeviceTest.h"

using engine::Color4B;
using engine::Sprite;
using engine::Vec2;
using Strings = std::vector<std::string>;

namespace {

// Indexed by vehicle number minus 1, like kNames; the extensions differ, so the names cannot be
// built from one pattern.
const char* const kEngines[] = {"Vehicle_1.mp3", "Vehicle_2.mp3", "Vehicle_3.mp3",
                                "Vehicle_4.wav", "Vehicle_5.wav", "Vehicle_6.wav",
                                "Vehicle_7.wav", "Vehicle_8.mp3", "Vehicle_9.mp3"};
// Vehicles 6 and 8 share one file, so times looked up by this name tell them apart only if the log
// was cleared before the press.
const char* const kNames[] = {"Vehicle_Voice_1.mp3", "Vehicle_Voice_2.mp3", "Vehicle_Voice_3.wav",
                              "Vehicle_Voice_4.mp3", "Vehicle_Voice_5.wav", "Vehicle_Voice_6.mp3",
                              "Vehicle_Voice_7.mp3", "Vehicle_Voice_6.mp3", "Vehicle_Voice_9.mp3"};
// Vehicle bodies are red, their parts green and the surroundings grey, so a pixel's colour tells
// what was drawn there.
const Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kGrey{60, 60, 60, 255};

class VehicleLearnTest : public DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    addVehicleImages();
  }
  void addVehicleImages() {
    addImage("VehicleScreen_BGMask1.png", 572, 300);
    addImage("VehicleScreen_BGAirPlan.png", 572, 300);
    addImage("VehicleScreen_BGMask2.png", 600, 320);
    // The width of 200 matters to the pixel checks: the vehicle is anchored at its bottom middle,
    // so at x 285 it covers 185 to 385.
    for (int n = 1; n <= 9; ++n) addImage(numbered("VehicleScreen_Vehicle_%d.png", n), 200, 100, kRed);
    for (const char* part : {"VehicleScreen_Vehicle_2_part_1.png", "VehicleScreen_Vehicle_2_part_2.png",
                             "VehicleScreen_Vehicle_3_part_1.png", "VehicleScreen_Vehicle_3_part_2.png",
                             "VehicleScreen_Vehicle_5_part_1.png", "VehicleScreen_Vehicle_6_part_1.png",
                             "VehicleScreen_Vehicle_6_part_2.png", "VehicleScreen_Vehicle_7_part_1.png",
                             "VehicleScreen_Vehicle_8_part_1.png", "VehicleScreen_Vehicle_8_part_3.png"})
      addImage(part, 40, 40, kGreen);
  }
  VehicleLearn* openVehicles() { return open<VehicleLearn>(); }
  // The effects played and the stops ("stop") in the frame of a time; at -1, all of them.
  Strings soundsAt(double t) const {
    // A frame's events carry that frame's time, so the time returned by pressKeyOf picks out
    // exactly the sounds of the press, in the order they were made.
    Strings sounds;
    for (const auto& e : eng().log().events())
      if ((t < 0 || std::abs(engine::toSeconds(e.time) - t) < 1e-6) &&
          (e.kind == "effect" || e.kind == "effects"))
        sounds.push_back(e.text);
    return sounds;
  }
  // The times of the stops of every effect, from a start.
  std::vector<double> stopTimes(double since) const {
    // The margin leaves out the stop made in the press frame itself; the first time reported
    // belongs to something later.
    std::vector<double> times;
    for (const auto& e : eng().log().events())
      if (e.kind == "effects" && engine::toSeconds(e.time) > since + 1e-6)
        times.push_back(engine::toSeconds(e.time) - since);
    return times;
  }
};

TEST_F(VehicleLearnTest, TheDisplayHoldsTheSceneTheClippedVehicleAndTheOverlayAndTheKeysShowTheirTwins) {
  for (engine::Size size : {engine::Size(1136, 640), engine::Size(1704, 1280)}) {
    SCOPED_TRACE(testing::Message() << "window " << size);
    restartClean(size);
    // Music is started before the scene opens, so that a stop or restart on entry would show up in
    // the cleared log.
    eng().audio().playBackgroundMusic("BGSound_Drizzet.mp3", true);
    clearLog();
    VehicleLearn* scene = openVehicles();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(filesOf(scene), (Strings{"BG_Playarea.png", "Main_Screen_tabler.png", "Laptop.png",
                                       "Level_Screennext_button.png"}));
    EXPECT_EQ(scene->deviceFrame->getOpacity(), 0);
    EXPECT_EQ(scene->deviceFrame->getScale(), scene->minScale);
    // The music goes on.
    EXPECT_TRUE(events("music").empty());

    Sprite* display = scene->displaySprite;
    EXPECT_EQ(display->getParent(), scene->deviceFrame);
    EXPECT_EQ(display->getFile(), "VehicleScreen_BGMask1.png");
    EXPECT_EQ(display->getPosition(), Vec2(430, 450));
    EXPECT_EQ(display->getScale(), 0.925f);
    EXPECT_EQ(display->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(display->getOpacity(), 0);
    EXPECT_EQ(display->getLocalZOrder(), 100);
    EXPECT_EQ(filesOf(display),
              (Strings{"VehicleScreen_BGMask1.png", "ClippingNode", "VehicleScreen_BGMask2.png"}));
    // The first vehicle has moved the mask next to the overlay.
    EXPECT_EQ(scene->sceneMask->getPosition(), Vec2(286, 150));
    // One sprite serves as the picture behind the vehicle and as the stencil, so changing its file
    // for a vehicle changes the clipping along with the scenery.
    EXPECT_EQ(scene->vehicleClip->getStencil(), scene->sceneMask);
    EXPECT_FLOAT_EQ(scene->vehicleClip->getAlphaThreshold(), 0.1f);
    EXPECT_EQ(scene->vehicleClip->getPosition(), Vec2(0, 0));
    EXPECT_EQ(scene->vehicleSprite->getParent(), scene->vehicleClip);
    // The anchor at the bottom middle keeps the vehicle on the ground while the bounce changes its
    // height.
    EXPECT_EQ(scene->vehicleSprite->getAnchorPoint(), Vec2(0.5f, 0));
    EXPECT_EQ(scene->screenOverlay->getPosition(), Vec2(286, 150));
    EXPECT_EQ(scene->screenOverlay->getLocalZOrder(), 1);

    expectLaptopKeys(scene, "VehicleScreen_icon_%d.png");
    for (int k = 1; k <= 9; ++k) {
      Sprite* key = scene->keyIcons[k - 1];
      Sprite* twin = scene->iconTwin[k - 1];
      EXPECT_EQ(twin->getParent(), key);
      EXPECT_EQ(twin->getPosition(), Vec2(72, 74));
      EXPECT_EQ(twin->getFile(), key->getFile());
      EXPECT_EQ(twin->getOpacity(), 255);
    }
  }
}

TEST_F(VehicleLearnTest, VehicleOneDrivesInByItselfWithItsNameAtItsTimes) {
  // Taken before the scene opens, because vehicle 1 starts during the entry and its times count
  // from there.
  double start = now();
  VehicleLearn* scene = openVehicles();
  EXPECT_EQ(scene->currentVehicle, 1);
  EXPECT_EQ(events("effect"), Strings{"Vehicle_1.mp3"});
  Sprite* car = scene->vehicleSprite;
  EXPECT_EQ(car->getFile(), "VehicleScreen_Vehicle_1.png");
  EXPECT_EQ(scene->sceneMask->getFile(), "VehicleScreen_BGMask1.png");
  EXPECT_EQ(car->getChildrenCount(), 0u);
  // The voice plan, the drive and the bounce.
  EXPECT_EQ(car->getNumberOfRunningActions(), 3u);

  struct Sample {
    double t;
    Vec2 at;
    bool shown;
  };
  // The car covers 720 to 285 in 2 s, so it is at 502.5 after 1 s, and it rests until 4 s. It then
  // leaves for -350, passing (285 - 350) / 2 = -32.5 at 5 s. From 6.0 to 6.1 s it slides back to
  // 720 unseen, which puts it at 185 half way, and then drives in again.
  const Sample samples[] = {{1.0, {502.5, 30}, true}, {2.0, {285, 30}, true},   {3.9, {285, 30}, true},
                            {5.0, {-32.5, 30}, true}, {6.05, {185, 30}, false}, {6.1, {720, 30}, true},
                            {7.1, {502.5, 30}, true}, {8.2, {285, 30}, true},   {20, {285, 30}, true}};
  for (const Sample& s : samples) {
    advanceTo(start + s.t);
    EXPECT_NEAR(car->getPositionX(), s.at.x, 8) << s.t;
    EXPECT_EQ(car->getPositionY(), s.at.y) << s.t;
    EXPECT_EQ(car->isVisible(), s.shown) << s.t;
  }
  // The first three are 1.5 s apart; 6.1 and 8.1 fall with the car's reappearance and its second
  // arrival at the middle. The stop at 6.0 comes before the name at 6.1 and so does not cut it.
  expectTimes(effectTimes("Vehicle_Voice_1.mp3", start), {0.6, 2.1, 3.6, 6.1, 8.1});
  expectTimes(stopTimes(start), {6.0});
  // Still bouncing at the middle: 0.99 high at each half round.
  advanceTo(start + 20.2);
  EXPECT_NEAR(car->getScaleY(), 0.99f, 1e-4);
  EXPECT_FLOAT_EQ(car->getScaleX(), 1);
  advanceTo(start + 20.4);
  EXPECT_NEAR(car->getScaleY(), 1, 1e-4);
}

TEST_F(VehicleLearnTest, EveryVehicleIsShownFromItsTable) {
  struct Part {
    const char* file;
    Vec2 at;
    Vec2 anchor;
    // Zero for a part that is only a picture, such as the third one of vehicle 3.
    size_t actions;
  };
  struct Row {
    const char* scene;
    Vec2 start, middle;
    Strings pressSounds;
    // Seconds from the press. A looped start is logged with "loop" after the file name and
    // effectTimes compares the whole text, so it is not counted: vehicle 2 begins to loop at 0,
    // yet its list starts at 5.0. The press's own stop is left out of stops, as stopTimes skips
    // it.
    std::vector<double> says, stops;
    // When the drive comes to rest at the middle for good.
    double ends;
    std::vector<Part> parts;
  };
  const Vec2 c(0.5f, 0.5f);
  const char* const mask = "VehicleScreen_BGMask1.png";
  const char* const sky = "VehicleScreen_BGAirPlan.png";
  const Strings stopThen = {"button_general.mp3", "stop"};
  // Puts the click and the stop before the vehicle's own sounds. That order is part of the check:
  // a stop after them would silence the engine and the name just begun.
  auto pressed = [&](Strings sounds) {
    sounds.insert(sounds.begin(), stopThen.begin(), stopThen.end());
    return sounds;
  };
  const Part wheel2a{"VehicleScreen_Vehicle_2_part_1.png", {72, 72}, c, 1};
  // In vehicle 7's row the name comes every 2.5 s up to 15, and 7.01 stands out of step just after
  // the stop at 7.0. The drive is over at 9.01, so the voice plan can outlast it.
  const Row rows[] = {
      {mask, {720, 30}, {285, 30}, pressed({"Vehicle_1.mp3"}), {0.6, 2.1, 3.6, 6.1, 8.1}, {6.0}, 8.1, {}},
      {mask,
       {710, 20},
       {285, 20},
       pressed({"Vehicle_2.mp3", "Vehicle_Voice_2.mp3 loop"}),
       {5.0},
       {5.0},
       7.01,
       {wheel2a, {"VehicleScreen_Vehicle_2_part_2.png", {244, 79}, c, 1}}},
      {mask,
       {710, 20},
       {285, 20},
       pressed({"Vehicle_3.mp3", "Vehicle_Voice_3.wav"}),
       {0, 1.5, 3.0, 6.01},
       {6.0},
       8.01,
       {{"VehicleScreen_Vehicle_3_part_1.png", {65, 73}, c, 1},
        {"VehicleScreen_Vehicle_3_part_2.png", {255, 72}, c, 1},
        {"VehicleScreen_Vehicle_3.png", {159, 107}, c, 0}}},
      {sky,
       {770, 30},
       {285, 30},
       pressed({"Vehicle_4.wav", "Vehicle_Voice_4.mp3"}),
       {0, 4, 5.51},
       {2, 5.5, 6},
       7.51,
       {}},
      // Vehicle 5's stops every 0.4 s are checked on their own.
      {sky,
       {760, 30},
       {300, 30},
       pressed({"Vehicle_5.wav", "Vehicle_Voice_5.wav"}),
       {0, 0.7, 1.4, 2.1, 2.8, 3.5, 4.2, 4.9, 6.9, 7.01, 7.6, 8.3, 9.0, 9.01, 9.7},
       {},
       9.01,
       {{"VehicleScreen_Vehicle_5_part_1.png", {136, 200}, c, 1}}},
      {mask,
       {760, 10},
       {300, 10},
       pressed({"Vehicle_6.wav", "Vehicle_Voice_6.mp3 loop"}),
       {6.01},
       {6.0},
       8.01,
       {{"VehicleScreen_Vehicle_6_part_2.png", {90, 55}, c, 1},
        {"VehicleScreen_Vehicle_6_part_1.png", {235, 60}, c, 1}}},
      {mask,
       {760, 10},
       {300, 10},
       pressed({"Vehicle_7.wav", "Vehicle_Voice_7.mp3"}),
       {0, 2.5, 5, 7.01, 7.5, 10, 12.5, 15},
       {7.0},
       9.01,
       {{"VehicleScreen_Vehicle_7_part_1.png", {90, 50}, c, 1},
        {"VehicleScreen_Vehicle_7_part_1.png", {235, 50}, c, 1}}},
      // The same name file as vehicle 6, started before the engine.
      {mask,
       {690, 25},
       {300, 25},
       pressed({"Vehicle_Voice_6.mp3 loop", "Vehicle_8.mp3"}),
       {6.01},
       {6.0},
       8.01,
       {{"VehicleScreen_Vehicle_8_part_1.png", {190, 36}, c, 1},
        {"VehicleScreen_Vehicle_8_part_3.png", {9, 90}, {0.2f, 0.8f}, 1}}},
      {mask,
       {770, 30},
       {285, 30},
       pressed({"Vehicle_Voice_9.mp3 loop", "Vehicle_9.mp3"}),
       {6.01},
       {6.0},
       8.01,
       {}},
  };
  // False for vehicles 2, 6, 8 and 9, the ones whose name already loops from the press.
  const bool hasVoicePlan[] = {true, false, true, true, true, false, true, false, false};
  VehicleLearn* scene = openVehicles();
  // Vehicle 1 is in the middle of its drive by now, so the first key press has something to
  // replace.
  advance(1);
  for (int n = 1; n <= 9; ++n) {
    SCOPED_TRACE(testing::Message() << "vehicle " << n);
    const Row& row = rows[n - 1];
    clearLog();
    double start = pressKeyOf(scene, n);
    EXPECT_EQ(scene->currentVehicle, n);
    EXPECT_EQ(soundsAt(start), row.pressSounds);
    EXPECT_EQ(scene->sceneMask->getFile(), row.scene);
    EXPECT_EQ(scene->sceneMask->getPosition(), Vec2(286, 150));
    Sprite* vehicle = scene->vehicleSprite;
    EXPECT_EQ(vehicle->getFile(), numbered("VehicleScreen_Vehicle_%d.png", n));
    // pressKeyOf runs one more frame for the lift, so the vehicle has already moved a little from
    // its start point; the height does not change.
    EXPECT_NEAR(vehicle->getPositionX(), row.start.x, 8);
    EXPECT_EQ(vehicle->getPositionY(), row.start.y);
    // The voice plan where there is one, the drive and the bounce.
    EXPECT_EQ(vehicle->getNumberOfRunningActions(), hasVoicePlan[n - 1] ? 3u : 2u);

    ASSERT_EQ(vehicle->getChildrenCount(), row.parts.size());
    for (size_t i = 0; i < row.parts.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "part " << i + 1);
      // Parts are compared by position in the child list, so the table's order is the order in
      // which the scene must add them.
      auto* part = dynamic_cast<Sprite*>(vehicle->getChildren()[i].get());
      ASSERT_NE(part, nullptr);
      EXPECT_EQ(part->getFile(), row.parts[i].file);
      EXPECT_EQ(part->getPosition(), row.parts[i].at);
      EXPECT_EQ(part->getAnchorPoint(), row.parts[i].anchor);
      EXPECT_EQ(part->getScale(), 1);
      EXPECT_EQ(part->getNumberOfRunningActions(), row.parts[i].actions);
    }

    // The drive ends at the middle point, and the vehicle stays there, bouncing.
    advanceTo(start + row.ends + 0.5);
    EXPECT_NEAR(vehicle->getPositionX(), row.middle.x, 1e-3);
    EXPECT_EQ(vehicle->getPositionY(), row.middle.y);
    EXPECT_TRUE(vehicle->isVisible());
    // Late enough for the last name in the table, vehicle 7's at 15 s.
    advanceTo(start + 16);
    expectTimes(effectTimes(kNames[n - 1], start), row.says);
    if (n != 5) {
      expectTimes(stopTimes(start), row.stops);
    }
    // Drive and voice plan are over and the bounce alone is left.
    EXPECT_EQ(vehicle->getNumberOfRunningActions(), 1u);
    // The engine sounds at the press and is not repeated when the vehicle drives in again.
    EXPECT_EQ(effectTimes(kEngines[n - 1], start).size(), 1u);
  }
}

TEST_F(VehicleLearnTest, TheLoopedNamePlaysUntilTheDrivesStopAndVehicleFivesBounceStopsEveryEffect) {
  VehicleLearn* scene = openVehicles();
  double start = pressKeyOf(scene, 2);
  // Kept as a reference so that the checks after each advanceTo read the engine's present list; a
  // copy would stay at one entry.
  const auto& looping = eng().audio().loopingEffects();
  ASSERT_EQ(looping.size(), 1u);
  EXPECT_EQ(looping[0].file, "Vehicle_Voice_2.mp3");
  advanceTo(start + 4.9);
  EXPECT_EQ(looping.size(), 1u);
  advanceTo(start + 5.1);
  EXPECT_TRUE(looping.empty());

  clearLog();
  start = pressKeyOf(scene, 5);
  // Just past the fifth stop at 2.0 s and well before a sixth at 2.4 s.
  advanceTo(start + 2.05);
  std::vector<double> expected;
  for (int k = 1; k <= 5; ++k) expected.push_back(0.4 * k);
  expectTimes(stopTimes(start), expected);
}

TEST_F(VehicleLearnTest, ThePartsMoveAsTheirKindsSay) {
  VehicleLearn* scene = openVehicles();
  // Counts parts from 1 and looks them up at each call, so after a key press it gives the new
  // vehicle's parts.
  auto part = [&](int i) { return static_cast<Sprite*>(scene->vehicleSprite->getChildren()[i - 1].get()); };

  // A wheel: a turn back in 2 s, a wait of 2 s, another turn back.
  double start = pressKeyOf(scene, 6);
  advanceTo(start + 1);
  // Half of the 2 s turn gives half a circle; the 5 degrees allow for where the frame falls.
  EXPECT_NEAR(part(1)->getRotation(), -180, 5);
  advanceTo(start + 3);
  EXPECT_NEAR(part(1)->getRotation(), -360, 1e-3);
  advanceTo(start + 6.1);
  // The second turn runs from 4 to 6 s and adds to the first, so the angle is -720 and is not
  // wrapped back to 0.
  EXPECT_NEAR(part(2)->getRotation(), -720, 1e-3);
  EXPECT_EQ(part(2)->getNumberOfRunningActions(), 0u);

  // The rotor flickers every 0.1 s for ever.
  start = pressKeyOf(scene, 5);
  // Both samples lie midway between flips, with a single flip between them, so a small shift in
  // time does not upset the result.
  advanceTo(start + 10.05);
  bool flipped = part(1)->isFlippedX();
  advanceTo(start + 10.15);
  EXPECT_NE(part(1)->isFlippedX(), flipped);

  // The light blinks from 2.8 s and ends unmirrored at 12.4 s; the arm waves 30 degrees.
  start = pressKeyOf(scene, 8);
  Sprite* light = part(1);
  Sprite* arm = part(2);
  advanceTo(start + 2.75);
  EXPECT_FALSE(light->isFlippedX());
  advanceTo(start + 2.85);
  EXPECT_TRUE(light->isFlippedX());
  // The blinking lasts 2.8 + 19 * 0.2 + 2 + 19 * 0.2 = 12.4 s, and each round ends with the
  // picture unmirrored.
  advanceTo(start + 12.5);
  EXPECT_FALSE(light->isFlippedX());
  EXPECT_EQ(light->getNumberOfRunningActions(), 0u);
  advanceTo(start + 15.5);
  EXPECT_NEAR(arm->getRotation(), 30, 1);
  advanceTo(start + 19.5);
  EXPECT_NEAR(arm->getRotation(), 0, 1e-2);
  // Still one action after the arm is back at 0: the waving goes on, unlike the light's blinking.
  EXPECT_EQ(arm->getNumberOfRunningActions(), 1u);
}

TEST_F(VehicleLearnTest, AKeyPressCutsItsClickAndReplacesTheVehicleAtOnce) {
  VehicleLearn* scene = openVehicles();
  double start = pressKeyOf(scene, 3);
  Sprite* oldWheel = static_cast<Sprite*>(scene->vehicleSprite->getChildren()[0].get());
  // The next press removes this wheel from the tree. The extra reference keeps it alive to be
  // looked at, and the release below gives it back.
  oldWheel->retain();
  advanceTo(start + 1);
  // The same key during the drive: the vehicle starts again from its start point.
  clearLog();
  start = pressKeyOf(scene, 3);
  EXPECT_EQ(soundsAt(start), (Strings{"button_general.mp3", "stop", "Vehicle_3.mp3", "Vehicle_Voice_3.wav"}));
  EXPECT_EQ(oldWheel->getParent(), nullptr);
  EXPECT_FALSE(oldWheel->isVisible());
  EXPECT_EQ(oldWheel->getNumberOfRunningActions(), 0u);
  oldWheel->release();
  EXPECT_EQ(scene->vehicleSprite->getChildrenCount(), 3u);
  EXPECT_NEAR(scene->vehicleSprite->getPositionX(), 710, 8);
  EXPECT_TRUE(eng().audio().loopingEffects().empty());

  // Two keys in one frame: each is a touch of its own; the second stays.
  clearLog();
  press(designCentre(scene->keyIcons[1]), 0);
  press(designCentre(scene->keyIcons[8]), 1);
  frame();
  // The second key's stop ends the name loop that the first one had just started, so a single loop
  // is left, that of vehicle 9.
  EXPECT_EQ(soundsAt(now()),
            (Strings{"button_general.mp3", "stop", "Vehicle_2.mp3", "Vehicle_Voice_2.mp3 loop",
                     "button_general.mp3", "stop", "Vehicle_Voice_9.mp3 loop", "Vehicle_9.mp3"}));
  EXPECT_EQ(scene->currentVehicle, 9);
  // Vehicle 9 has no parts, so any child here would be a wheel left over from vehicle 2.
  EXPECT_EQ(scene->vehicleSprite->getChildrenCount(), 0u);
  ASSERT_EQ(eng().audio().loopingEffects().size(), 1u);
  EXPECT_EQ(eng().audio().loopingEffects()[0].file, "Vehicle_Voice_9.mp3");
  release(designCentre(scene->keyIcons[1]), 0);
  release(designCentre(scene->keyIcons[8]), 1);
  frame();
}

TEST_F(VehicleLearnTest, AKeyBouncesAfterItsVehicleStartsAndOverlappingKeysPressTheLowerNumber) {
  VehicleLearn* scene = openVehicles();
  Sprite* key = scene->keyIcons[3];
  double start = pressKeyOf(scene, 4);
  advanceTo(start + 0.15);
  // The top of the bounce, 0.15 s after the press; it is back at 0.75 after 0.3 s.
  EXPECT_NEAR(key->getScale(), 0.8f, 1e-4);
  // A new press restarts the bounce from its resting scale.
  start = pressKeyOf(scene, 4);
  // The press came at the top of the bounce. Without the return to 0.75 the key would still be
  // near 0.8 here and could settle at a wrong size after repeated presses.
  EXPECT_LT(key->getScale(), 0.76f);
  advanceTo(start + 0.3);
  EXPECT_NEAR(key->getScale(), 0.75f, 1e-4);

  scene->keyIcons[6]->setPosition(scene->keyIcons[1]->getPosition() + Vec2(10, 0));
  clearLog();
  // Key 7 now lies 10 units from key 2 and, being 90 wide, covers its centre too. One click shows
  // that the scan ends at the first key hit, whereas the phone presses both.
  tapNode(scene->keyIcons[1]);
  EXPECT_EQ(scene->currentVehicle, 2);
  EXPECT_EQ(effectTimes("button_general.mp3").size(), 1u);
}

TEST_F(VehicleLearnTest, TheHomeButtonStopsTheVehicleWhereItIsWhileItsPartsGoOn) {
  VehicleLearn* scene = openVehicles();
  double start = pressKeyOf(scene, 7);
  advanceTo(start + 1);
  clearLog();
  tapNode(scene->homeButton);
  // The stop comes first, so it does not cut the button's own sound.
  EXPECT_EQ(soundsAt(-1), (Strings{"stop", "next.mp3"}));
  Vec2 stoppedAt = scene->vehicleSprite->getPosition();
  Sprite* wheel = static_cast<Sprite*>(scene->vehicleSprite->getChildren()[0].get());
  float turned = wheel->getRotation();
  advance(2);
  EXPECT_EQ(scene->vehicleSprite->getPosition(), stoppedAt);
  EXPECT_NE(wheel->getRotation(), turned);
  // Vehicle 7 would have said its name again 2.5 s after the press, which falls within this wait,
  // so the voice plan has stopped along with the drive.
  EXPECT_EQ(events("effect"), Strings{"next.mp3"});

  // A key under the button is pressed by the same touch.
  scene->keyIcons[0]->setPosition(scene->deviceFrame->convertToNodeSpace(windowCentre(scene->homeButton)));
  clearLog();
  tapNode(scene->homeButton);
  // The button acts before the key scan: its sound starts and is then cut by the stop that belongs
  // to the key press.
  EXPECT_EQ(soundsAt(-1), (Strings{"stop", "next.mp3", "button_general.mp3", "stop", "Vehicle_1.mp3"}));
  EXPECT_EQ(scene->currentVehicle, 1);
}

// The pictures drawn: the mask's left half is opaque, its right half just below the clipping
// threshold; the vehicle is red and its parts green.
class VehicleClipTest : public VehicleLearnTest {
 protected:
  // The base setup has to run first, because the pictures below reuse its file names and must be
  // the ones that remain.
  void SetUp() override {
    VehicleLearnTest::SetUp();
    addImage("BG_Playarea.png", 1136, 640, kGrey);
    addImage("Main_Screen_tabler.png", 10, 10, kGrey);
    addImage("Laptop.png", 860, 700, kGrey);
    // Fully transparent, so the overlay, which lies above the vehicle, hides none of the pixels
    // read.
    addImage("VehicleScreen_BGMask2.png", 600, 320, {0, 0, 0, 0});
    std::vector<uint8_t> rgba;
    for (int y = 0; y < 300; ++y)
      for (int x = 0; x < 572; ++x) {
        // 25 / 255 is about 0.098, just under the threshold of 0.1; 26 would already be over it.
        uint8_t alpha = x < 286 ? 255 : 25;
        rgba.insert(rgba.end(), {255, 255, 255, alpha});
      }
    ASSERT_TRUE(engine::png::write(assetDir + "/VehicleScreen_BGMask1.png", 572, 300, rgba));
  }
  // The colour drawn at a point of the display's own units.
  Color4B at(const engine::Bitmap& picture, const Sprite* display, Vec2 point) const {
    // Going through the display's own transform lets the tests name points in its units, whatever
    // its position and its scale of 0.925.
    Vec2 w = display->convertToWorldSpace(point);
    return picture.pixel(static_cast<int>(std::floor(w.x)), static_cast<int>(std::floor(w.y)));
  }
  // White also has a high red value, so the low green and blue are what tell the vehicle from the
  // mask.
  static bool red(Color4B c) { return c.r > 200 && c.g < 50 && c.b < 50; }
  static bool green(Color4B c) { return c.g > 200 && c.r < 50; }
};

TEST_F(VehicleClipTest, TheVehicleAndItsPartsShowOnlyWhereTheSceneIsOpaqueEnough) {
  VehicleLearn* scene = openVehicles();
  Sprite* display = scene->displaySprite;
  // On entry vehicle 1 stands right of the scene: nothing of it shows.
  engine::Bitmap picture = engine::Renderer::pictureOfRunningScene();
  int redPixels = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) redPixels += red(picture.pixel(x, y));
  // Centred on 720 and 200 wide, the vehicle begins at 620, beyond the display's right edge at
  // 572.
  EXPECT_EQ(redPixels, 0);

  // At its middle point it spans 185..385 across: only its left part, over the opaque half.
  advance(3);
  picture = engine::Renderer::pictureOfRunningScene();
  // All four points lie on the vehicle, which stands from 30 to 130 high. The mask's opaque half
  // ends at 286, so 280 shows and 295 does not.
  EXPECT_TRUE(red(at(picture, display, {200, 80})));
  EXPECT_TRUE(red(at(picture, display, {280, 80})));
  EXPECT_FALSE(red(at(picture, display, {295, 80})));
  EXPECT_FALSE(red(at(picture, display, {370, 80})));
  // Above the vehicle the opaque half of the scene is drawn as a picture.
  EXPECT_EQ(at(picture, display, {200, 200}), (Color4B{255, 255, 255, 255}));

  // Vehicle 2 at its middle point: the first wheel over the opaque half, the second beyond.
  double start = pressKeyOf(scene, 2);
  advanceTo(start + 2.5);
  picture = engine::Renderer::pictureOfRunningScene();
  // A part's position counts from the vehicle's lower left corner, here (285 - 100, 20) = (185,
  // 20). The first wheel is therefore at x 257, left of 286, and the second at 429, beyond it.
  EXPECT_TRUE(green(at(picture, display, {185 + 72, 20 + 72})));
  EXPECT_FALSE(green(at(picture, display, {185 + 244, 20 + 79})));
  EXPECT_FALSE(red(at(picture, display, {185 + 244, 20 + 30})));
}

}  // namespace
