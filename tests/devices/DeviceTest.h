#pragma once

#include <string>
#include <vector>

#include "devices/DeviceBoard.h"
#include "frame/NodeBuilder.h"
#include "tests/support/EngineTest.h"

using frame::numbered;

// The device scenes on a fresh engine, with pictures of known sizes: they decide where the
// keys and the display stand inside the device frames, and what a tap hits.
class DeviceTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    addBoardImages();
  }

  void addBoardImages() {
    addImage("BG_Playarea.png", 114, 64);
    addImage("Main_Screen_tabler.png", 114, 30);
    addImage("Main_Phone.png", 1170, 850);
    addImage("Laptop.png", 860, 700);
    addImage("Level_Screennext_button.png", 80, 80);
    addImage("Shape_1.png", 100, 100);
    addImage("Animal_Deiplay.png", 700, 400);
    for (int k = 1; k <= DeviceBoard::kKeys; ++k) {
      for (const char* pattern :
           {"ShapedLearning_icon_%d.png", "VehicleScreen_icon_%d.png", "Animal_icon_%d.png"})
        addImage(numbered(pattern, k), 120, 120);
      addImage(numbered("ShapedLearning_%d.png", k), 50, 44);
    }
  }

  template <class T>
  T* open() {
    T* scene = T::create();
    EXPECT_NE(scene, nullptr);
    if (scene) runScene(scene);
    return scene;
  }

  // A node's centre in design units, for press and release.
  engine::Vec2 designCentre(const engine::Node* node) const {
    engine::Vec2 w = windowCentre(node);
    return {w.x * 1136 / window.width, w.y * 640 / window.height};
  }

  // Key n pressed and lifted; the time of the press.
  double pressKeyOf(const DeviceBoard* scene, int n) {
    engine::Vec2 at = designCentre(scene->keyIcons[n - 1]);
    press(at);
    frame();
    double pressed = now();
    release(at);
    frame();
    return pressed;
  }

  // The laptop's nine keys as the setup leaves them: pictures from the pattern, in their slots.
  static void expectLaptopKeys(const DeviceBoard* scene, const char* pattern) {
    const engine::Vec2 slots[] = {{150, 236}, {290, 236}, {430, 236}, {570, 236}, {710, 236},
                                  {220, 121}, {360, 121}, {500, 121}, {640, 121}};
    for (int k = 1; k <= DeviceBoard::kKeys; ++k) {
      SCOPED_TRACE(testing::Message() << "key " << k);
      const engine::Sprite* key = scene->keyIcons[k - 1];
      EXPECT_EQ(key->getParent(), scene->deviceFrame);
      EXPECT_EQ(key->getFile(), numbered(pattern, k));
      EXPECT_EQ(key->getPosition(), slots[k - 1]);
      EXPECT_EQ(scene->keySlots[k - 1], slots[k - 1]);
      EXPECT_EQ(key->getScale(), 0.75f);
      EXPECT_EQ(key->getTag(), 1);
    }
  }

  // Times, one for each wanted time and each within the tolerance of it.
  static void expectTimes(const std::vector<double>& got, const std::vector<double>& want,
                          double tolerance = 0.03) {
    ASSERT_EQ(got.size(), want.size()) << testing::PrintToString(got);
    for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], tolerance) << i;
  }

  // The times, from a start, at which an effect of this file began.
  std::vector<double> effectTimes(const std::string& file, double since = 0) const {
    std::vector<double> times;
    for (const auto& e : eng().log().events())
      if (e.kind == "effect" && e.text == file) times.push_back(engine::toSeconds(e.time) - since);
    return times;
  }
};
