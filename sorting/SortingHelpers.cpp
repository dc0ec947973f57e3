#include "sorting/SortingHelpers.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/ParticleSystem.h"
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
  Sprite* dimmer = addBackground("Black_Screen.png", 5000);
  dimmer->setOpacity(100);
  dimmer->runAction(engine::Sequence::create(engine::FadeOut::create(2.5f), engine::RemoveSelf::create()));
  particleBurst(point, plistFile, 5010, 1.5f * minScale, 2.7f);
}

bool SortingScene::initSortingFrame() {
  if (!initFrame()) return false;
  // No release follows a cancelled touch: without this a dragged item would stay in the air.
  touchListener->onTouchesCancelled = [this](const std::vector<Touch*>& touches, Event* event) {
    onTouchesEnded(touches, event);
  };
  return true;
}

void SortingScene::startPuzzleMusic() { startEntryMusic("BGSound_Puzzle.mp3"); }

Sprite* SortingScene::addStretched(const char* file, float x, float y, int zOrder) {
  Sprite* sprite = Sprite::create(file);
  sprite->setScale(designScale.x, designScale.y);
  sprite->setPosition(designPoint(x, y));
  addChild(sprite, zOrder);
  return sprite;
}

Sprite* SortingScene::addHitBox(const char* file, float scale, int zOrder, Vec2 position) {
  Sprite* box = Sprite::create(file);
  box->setScale(scale);
  box->setPosition(position);
  box->setOpacity(0);
  addChild(box, zOrder);
  return box;
}

bool SortingScene::boxesMeet(const Node* a, const Node* b) {
  return a->getBoundingBox().intersectsRect(b->getBoundingBox());
}

void SortingScene::grabPulse(Node* node, float scale) {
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

engine::Sequence* wobble(float degrees, float seconds) {
  return engine::Sequence::create(
      engine::RotateBy::create(seconds, degrees), engine::RotateBy::create(seconds, -degrees),
      engine::RotateBy::create(seconds, -degrees), engine::RotateBy::create(seconds, degrees));
}

engine::Sequence* popSequence(ActivityScene* scene, engine::ActionInterval* grow,
                              engine::ActionInterval* squash, engine::ActionInterval* settle) {
  return engine::Sequence::create(
      grow, engine::CallFunc::create([scene] { scene->CallSound("button_touch.mp3"); }), squash, settle);
}

int noRepeatPick(std::vector<int>& history, size_t possible, const std::function<int(uint32_t)>& valueOf) {
  if (history.size() >= possible) history.clear();
  auto& platform = Engine::get().platform();
  int value = valueOf(platform.arc4random());
  while (std::find(history.begin(), history.end(), value) != history.end()) {
    value = valueOf(platform.arc4random());
  }
  history.push_back(value);
  return value;
}

int storedIndex(const std::string& key, int count) {
  int value = Engine::get().settings().getInt(key);
  return value >= 0 && value < count ? value : 0;
}
