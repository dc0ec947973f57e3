#pragma once

#include <string>
#include <vector>

#include "engine/Action.h"
#include "engine/Sprite.h"
#include "frame/ActivityScene.h"

// What the colour, shape and size games share: the end-of-round celebration, the praise
// voice, the music on entry, the invisible hit boxes of a drag, and one drag per scene.
class SortingScene : public ActivityScene {
 public:
  // praiseRotation.
  void RandomSound();
  // The celebration: "Claping.mp3" and two bursts of "endPart.plist", each under its own
  // fading dimmer.
  void CallPartical_1();
  void CallPartical_11(engine::Vec2 point, const char* plistFile);

 protected:
  // Setup steps 1 to 3, with a cancelled touch taken as a release.
  bool initSortingFrame();

  // A sprite stretched like a background, by designScale per axis, at a design point.
  engine::Sprite* addStretched(const char* file, float x, float y, int zOrder);
  // A sprite at opacity 0: never seen, but its box counts (a dropMarker or a dragProxy).
  engine::Sprite* addHitBox(const char* file, float scale, int zOrder, engine::Vec2 position);
  // The grab feedback: earlier actions stop, the node takes the scale and pulses to 0.85 of it
  // and back, 0.2 s each way.
  static void grabPulse(engine::Node* node, float scale);

  // One drag at a time: while a drag is live, a touch that begins is ignored, and only the
  // finger that started the drag moves or ends it.
  virtual bool dragLive() const = 0;
  // The handlers, given the touch in layer coordinates.
  virtual void touchBegan(engine::Vec2 point) = 0;
  virtual void touchMoved(engine::Vec2 point) = 0;
  virtual void touchEnded(engine::Vec2 point) = 0;

 private:
  void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
  void onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
  void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
  // The touch a handler acts on: the drag's own finger while a drag is live, else the first.
  bool handledTouch(const std::vector<engine::Touch*>& touches, engine::Vec2* point) const;

  int dragFinger = -1;
};

// Rotations by +a, -a, -a and +a, each in the time: a wobble that ends where it started.
engine::Sequence* wobble(float degrees, float seconds);

// A pop: the grow step, the sound "button_touch.mp3", then the two settling steps.
engine::Sequence* popSequence(ActivityScene* scene, engine::ActionInterval* grow,
                              engine::ActionInterval* squash, engine::ActionInterval* settle);

// A stored int that indexes a table of count entries; a value outside 0..count-1 reads as 0.
int storedIndex(const std::string& key, int count);
