/*
 * Routes touches for the sorting scenes and supplies their shared sprites, effects and animations.
 * A touch list is narrowed to one finger, turned into a point and handed to the scene's
 * touchBegan, touchMoved or touchEnded. The scene's dragLive steers this: while it is true, new
 * touches are ignored and only the finger that began the drag counts.
 */
#include "sorting/SortingHelpers.h"

#include "engine/Engine.h"
#include "frame/NodeBuilder.h"
#include "frame/Praise.h"

using engine::Engine;
using engine::Event;
using engine::Node;
using engine::Sprite;
using engine::Touch;
using engine::Vec2;

void SortingScene::RandomSound() { praiseRotation(); }

void SortingScene::CallPartical_1() {
  runAction(engine::Sequence::create(
      engine::CallFunc::create([this] { CallSound("Claping.mp3"); }),
      engine::CallFunc::create([this] { CallPartical_11(designPoint(770, 270), "endPart.plist"); }),
      engine::CallFunc::create([this] { CallPartical_11(designPoint(300, 370), "endPart.plist"); })));
}

void SortingScene::CallPartical_11(Vec2 point, const char* plistFile) {
  celebrationBurst(point, plistFile, {100, 2.5f, 1.5f, 2.7f});
}

bool SortingScene::initSortingFrame() {
  if (!initFrame()) return false;
  // No release follows a cancelled touch: without this a dragged item would stay in the air.
  touchListener->onTouchesCancelled = [this](const std::vector<Touch*>& touches, Event* event) {
    onTouchesEnded(touches, event);
  };
  return true;
}

Sprite* SortingScene::addStretched(const char* file, float x, float y, int zOrder) {
  Sprite* sprite = frame::addSprite(this, {file, frame::kCentre, designPoint(x, y), zOrder});
  sprite->setScale(designScale.x, designScale.y);
  return sprite;
}

// The position is used as given, unlike in addStretched, so callers convert design points first.
Sprite* SortingScene::addHitBox(const char* file, float scale, int zOrder, Vec2 position) {
  return frame::addSprite(this, {file, frame::kCentre, position, zOrder, scale, 0, frame::kInvisible});
}

void SortingScene::grabPulse(Node* node, float scale) {
  // A movement still running would pull the node away from the finger.
  node->stopAllActions();
  node->setScale(scale);
  node->runAction(engine::Sequence::create(engine::ScaleTo::create(0.2f, 0.85f * scale),
                                           engine::ScaleTo::create(0.2f, scale)));
}

void SortingScene::onTouchesBegan(const std::vector<Touch*>& touches, Event*) {
  // A second finger must not take another item and strand the one in the air.
  if (dragLive() || touches.empty() || !touches.front()) return;
  Vec2 point;
  if (!firstTouch(touches, &point)) return;
  // Set before touchBegan, which may start the drag that later events are matched against.
  dragFinger = touches.front()->getId();
  touchBegan(point);
}

void SortingScene::onTouchesMoved(const std::vector<Touch*>& touches, Event*) {
  Vec2 point;
  if (handledTouch(touches, &point)) touchMoved(point);
}

void SortingScene::onTouchesEnded(const std::vector<Touch*>& touches, Event*) {
  Vec2 point;
  if (handledTouch(touches, &point)) touchEnded(point);
}

// With no drag live, firstTouch chooses, so a release after a drop still reaches touchEnded, where
// Sorted_By_Size checks for completion. During a drag, false means the list lacks dragFinger and
// the event is dropped.
bool SortingScene::handledTouch(const std::vector<Touch*>& touches, Vec2* point) const {
  if (!dragLive()) return firstTouch(touches, point);
  for (Touch* touch : touches) {
    if (touch && touch->getId() == dragFinger) {
      *point = convertToNodeSpace(touch->getLocation());
      return true;
    }
  }
  return false;
}

// The turns cancel out: 10 degrees gives offsets of 10, 0, -10 and 0, so repeats don't drift.
engine::Sequence* wobble(float degrees, float seconds) {
  return engine::Sequence::create(
      engine::RotateBy::create(seconds, degrees), engine::RotateBy::create(seconds, -degrees),
      engine::RotateBy::create(seconds, -degrees), engine::RotateBy::create(seconds, degrees));
}

// The callback holds a bare pointer, so the scene must outlive the sequence.
engine::Sequence* popSequence(ActivityScene* scene, engine::ActionInterval* grow,
                              engine::ActionInterval* squash, engine::ActionInterval* settle) {
  return engine::Sequence::create(
      grow, engine::CallFunc::create([scene] { scene->CallSound("button_touch.mp3"); }), squash, settle);
}

int storedIndex(const std::string& key, int count) {
  int value = Engine::get().settings().getInt(key);
  // With count 5, a stored 5 or -1 gives 0, keeping the result usable as an array index.
  return value >= 0 && value < count ? value : 0;
}
