#pragma once

#include <vector>

#include "engine/Sprite.h"
#include "frame/ActivityScene.h"

// The nine-key board that the shape, vehicle and animal scenes share: a pretend device on a
// table, a display above and nine picture keys below. Each scene builds the board's pieces in
// its own order and says what a key press and the home button do.
class DeviceBoard : public ActivityScene {
 public:
  static constexpr int kKeys = 9;
  // The phone shows its picture; the laptop is a transparent frame whose size places the keys.
  enum class Form { Phone, Laptop };

  engine::Sprite* boardBackground = nullptr;
  engine::Sprite* deviceFrame = nullptr;
  engine::Sprite* displaySprite = nullptr;
  engine::Sprite* keyIcons[kKeys] = {};
  engine::Vec2 keySlots[kKeys];
  engine::Sprite* iconTwin[kKeys] = {};
  engine::Sprite* homeButton = nullptr;

 protected:
  explicit DeviceBoard(Form form) : form(form) {}

  // The background and the table; yields the table, which places what stands on it.
  engine::Sprite* addBackgroundAndTable();
  // The phone above the table, or the laptop in the table's place.
  void addDeviceFrame(const engine::Sprite* table);
  // The display on the device frame, from "Shape_1.png", at z-order 100.
  void addDisplay();
  // Fills keySlots and builds key k from the pattern with k, each with a transparent twin
  // built from twinFile unless it is null.
  void addKeys(const char* keyPattern, const char* twinFile);
  // The setup's last step.
  void finishSetup();

  // A touch's first point in the layer's and in the device frame's space.
  bool touchPoints(const std::vector<engine::Touch*>& touches, engine::Vec2* layerPoint,
                   engine::Vec2* framePoint) const;
  // The first key (1..9) whose box holds a frame point; 0 when none.
  int firstKeyAt(engine::Vec2 framePoint) const;
  engine::Sprite* key(int k) const { return keyIcons[k - 1]; }
  // The press feedback: from the resting scale to 0.8 and back, in two steps.
  void buttonBounce(int k, float stepTime);
  float restingScale() const { return form == Form::Phone ? 0.9f : 0.75f; }
  // Hides and removes every child of a node, whose actions end with it. The children are
  // walked in a copy, so nothing is freed while it is walked.
  static void removeAllParts(engine::Node* parent);

  // The home test first; it does not end the handler. Then the scene's own steps.
  void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
  // What the home button does in this scene.
  virtual void homeButtonTouched() = 0;
  // What follows the home test on the same touch.
  virtual void afterHomeTest(engine::Vec2 framePoint, bool homeHit) = 0;

  const Form form;
};
