#pragma once

#include <vector>

#include "devices/DeviceBoard.h"

// Nine shapes on a pretend phone: a key shows its shape on the display, popping in with its
// name spoken, and a talking face sits on whatever shape is shown.
class ShapeScreenLearing : public DeviceBoard {
 public:
  // A key's tag: a pressed key ignores touches that begin on it until a touch ends over it.
  enum KeyTagState { Armed = 1, Pressed = 2 };

  static ShapeScreenLearing* create() { return createLayer<ShapeScreenLearing>(); }
  ShapeScreenLearing() : DeviceBoard(Form::Phone) {}

  bool init() override;
  // The second half of the setup: the face, the key pictures, the first shape and the music.
  void AddItem();

  engine::Sprite* faceMouth = nullptr;
  engine::Sprite* faceEyes = nullptr;

 protected:
  void homeButtonTouched() override;
  // Every armed key under the finger is pressed, in key order.
  void afterHomeTest(engine::Vec2 framePoint, bool homeHit) override;
  // Keys under the lifted finger are armed again.
  void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event) override;

 private:
  void addTalkingFace();
  void pressKey(int k);
  // The display grows from nothing while the name is spoken.
  void shapePopIn(const char* spokenName);
  void startMusic();
};
