/*
 * Supplies what a scene layer needs around its own content: listeners that pass touches and the
 * back key to its handlers, scaling from design units to the window, and helpers for particles,
 * sprites, music and hit tests. The constructor takes the window size and initFrame derives
 * designScale and minScale from it, so initFrame has to succeed before any helper that scales. The
 * particle helpers all end in the addParticle that takes a parent.
 */
#include "frame/ActivityScene.h"

#include "engine/Action.h"
#include "frame/ActionBuilder.h"
#include "frame/NodeBuilder.h"
#include "frame/SceneManager.h"

using engine::Engine;
using engine::Event;
using engine::Touch;
using engine::Vec2;

// Read before the setup, which scales from it.
ActivityScene::ActivityScene() : windowSize(engine::director().getWinSize()) {}

bool ActivityScene::initFrame() {
  // On failure no touch listener is registered and the scales are not computed.
  if (!Layer::init()) return false;

  touchListener = engine::EventListenerTouchAllAtOnce::create();
  touchListener->onTouchesBegan = [this](const std::vector<Touch*>& touches, Event* event) {
    onTouchesBegan(touches, event);
  };
  touchListener->onTouchesMoved = [this](const std::vector<Touch*>& touches, Event* event) {
    onTouchesMoved(touches, event);
  };
  touchListener->onTouchesEnded = [this](const std::vector<Touch*>& touches, Event* event) {
    onTouchesEnded(touches, event);
  };
  Engine::get().events().addEventListenerWithSceneGraphPriority(touchListener, this);

  designScale = Vec2(windowSize.width / kDesignWidth, windowSize.height / kDesignHeight);
  // The smaller factor lets a picture scaled evenly fit on both axes: factors 2 and 1.5 give 1.5.
  minScale = designScale.x < designScale.y ? designScale.x : designScale.y;
  return true;
}

void ActivityScene::addBackKeyListener() {
  auto* keys = engine::EventListenerKeyboard::create();
  keys->onKeyReleased = [this](int keyCode, Event* event) { backKeyHandler(keyCode, event); };
  Engine::get().events().addEventListenerWithSceneGraphPriority(keys, this);
}

void ActivityScene::TouchEnable(bool enabled) {
  if (touchListener) touchListener->setEnabled(enabled);
}

void ActivityScene::CallSound(const char* file) {
  Engine::get().audio().playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

void ActivityScene::CallPartical(Vec2 position, const char* plistFile) {
  particleBurst(position, plistFile, 50, minScale, 3.0f);
}

void ActivityScene::particleBurst(Vec2 position, const char* plistFile, int zOrder, float scale,
                                  float seconds) {
  particleBurst(this, position, plistFile, zOrder, scale, seconds);
}

// The parent must not keep the burst running after this scene is gone, because the closing action
// uses this scene.
void ActivityScene::particleBurst(engine::Node* parent, Vec2 position, const char* plistFile, int zOrder,
                                  float scale, float seconds) {
  engine::ParticleSystem* burst = addParticle(parent, position, plistFile, zOrder, scale);
  if (!burst) return;
  // A newer burst may have taken the member by the time this one goes.
  auto forget = engine::CallFunc::create([this, burst] {
    if (partical == burst) partical = nullptr;
  });
  // The member is cleared before RemoveSelf, which may release the burst and would leave the
  // pointer dangling.
  burst->runAction(
      engine::Sequence::create(engine::DelayTime::create(seconds), forget, engine::RemoveSelf::create()));
}

engine::ParticleSystem* ActivityScene::addParticle(Vec2 position, const char* plistFile, int zOrder,
                                                   float scale) {
  return addParticle(this, position, plistFile, zOrder, scale);
}

engine::ParticleSystem* ActivityScene::addParticle(engine::Node* parent, Vec2 position, const char* plistFile,
                                                   int zOrder, float scale) {
  engine::ParticleSystem* burst = engine::ParticleSystem::create(plistFile);
  if (!burst) return nullptr;
  burst->setVisible(true);
  parent->addChild(burst, zOrder);
  burst->setPosition(position);
  burst->setScale(scale);
  // Only the newest system is remembered; a failed create returns earlier and leaves the previous
  // one here.
  partical = burst;
  return burst;
}

void ActivityScene::celebrationBurst(Vec2 position, const char* plistFile, const CelebrationLook& look) {
  engine::Sprite* dimmer = addBackground("Black_Screen.png", 5000);
  dimmer->setOpacity(look.dimOpacity);
  dimmer->runAction(
      engine::Sequence::create(engine::FadeOut::create(look.fadeSeconds), engine::RemoveSelf::create()));
  // The burst at 5010 draws above the dimmer at 5000. Each removes itself on its own clock, so
  // fadeSeconds and particleSeconds may differ.
  particleBurst(position, plistFile, 5010, look.particleScale * minScale, look.particleSeconds);
}

void ActivityScene::starBurst(const Star (&stars)[kStarsPerBurst], const std::function<void()>& next,
                              const char* nextKey) {
  for (const Star& star : stars) {
    // The star starts at scale 0, grows to minScale during a half turn, then shrinks back. With a
    // delay of 0.2 it is gone after 0.2 + 0.7 + 0.7 = 1.6 seconds.
    engine::Sprite* sprite =
        frame::addSprite(this, {star.file, frame::kCentre, designPoint(star.place.x, star.place.y), 0, 0});
    sprite->setOpacity(star.opacity);
    // A star goes once it has shrunk away, so an open scene does not fill with them.
    sprite->runAction(frame::afterDelay(
        star.delay,
        {engine::Spawn::create(engine::ScaleTo::create(0.7f, minScale), engine::RotateBy::create(0.7f, 180)),
         engine::ScaleTo::create(0.7f, 0), engine::RemoveSelf::create()}));
  }
  // The callback is captured by copy, as the caller's object may be gone a second later. It does
  // not wait for the stars: even one without delay is still shrinking then, until 1.4 seconds.
  scheduleOnce([next](float) { next(); }, 1.0f, nextKey);
}

void ActivityScene::startEntryMusic(const char* track) {
  engine::Audio& audio = Engine::get().audio();
  // A setting that was never stored reads as false, so the music stops.
  if (Engine::get().settings().getBool("BG_Sound")) {
    audio.playBackgroundMusic(track, true);
  } else {
    audio.stopBackgroundMusic();
  }
}

// Each axis has its own factor: with factors 2 and 1.5, the point (60, 580) becomes (120, 870).
Vec2 ActivityScene::designPoint(float x, float y) const { return Vec2(x * designScale.x, y * designScale.y); }

engine::Sprite* ActivityScene::addBackground(const char* file, int zOrder) {
  engine::Sprite* background = frame::addSprite(
      this, {file, frame::kCentre, Vec2(windowSize.width * 0.5f, windowSize.height * 0.5f), zOrder});
  // Scaled by axis rather than by minScale, so a picture of the design size fills the window,
  // stretched if the proportions differ.
  background->setScale(designScale.x, designScale.y);
  return background;
}

engine::Sprite* ActivityScene::addHomeButton() {
  return frame::addSprite(
      this, {"Level_Screennext_button.png", frame::kCentre, designPoint(60, 580), 1000, minScale});
}

void ActivityScene::homeButtonPressed(bool stopMusic) {
  engine::Audio& audio = Engine::get().audio();
  // Effects are stopped before the button sound starts; the other way round would cut it off.
  audio.stopAllEffects();
  CallSound("next.mp3");
  if (stopMusic) audio.stopBackgroundMusic();
  SceneManager::GoBack();
}

// The point is in this layer's own space, and is left unwritten when the result is false.
bool ActivityScene::firstTouch(const std::vector<Touch*>& touches, Vec2* point) const {
  if (touches.empty() || !touches.front()) return false;
  *point = convertToNodeSpace(touches.front()->getLocation());
  return true;
}

// A bounding box lies in the parent's space, so a point from firstTouch suits direct children of
// this layer. A null node is never hit.
bool ActivityScene::hits(const engine::Node* node, const Vec2& pointInParent) {
  return node && node->getBoundingBox().containsPoint(pointInParent);
}

// Neither node may be null, and both need the same parent space for the comparison to mean
// anything.
bool ActivityScene::boxesMeet(const engine::Node* a, const engine::Node* b) {
  return a->getBoundingBox().intersectsRect(b->getBoundingBox());
}

// A scene that does not use a handler leaves it doing nothing.
void ActivityScene::onTouchesBegan(const std::vector<Touch*>&, Event*) {}
void ActivityScene::onTouchesMoved(const std::vector<Touch*>&, Event*) {}
void ActivityScene::onTouchesEnded(const std::vector<Touch*>&, Event*) {}

void ActivityScene::backKeyHandler(int keyCode, Event*) {
  if (keyCode != engine::kKeyBack) return;
  // Unlike homeButtonPressed, this plays no button sound and leaves the background music alone.
  Engine::get().audio().stopAllEffects();
  SceneManager::GoBack();
}
