#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/EventDispatcher.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

// The frame every scene class is built on: the factory, the setup order, design scaling
// from the design size, the first-touch listener and the back key.
class ActivityScene : public engine::Layer {
 public:
  ActivityScene();

  static constexpr float kDesignWidth = engine::kDesignWidth;
  static constexpr float kDesignHeight = engine::kDesignHeight;

  // The factory of every scene class, the engine's node factory: value-initialised members,
  // windowSize read (by the constructor) before the setup; yields nothing when the setup fails.
  template <class T>
  static T* createLayer() {
    return engine::makeNode<T>();
  }

  // Sets the enabled flag of touchListener.
  void TouchEnable(bool enabled);
  // Plays a file once as an effect, whatever "BG_Sound" says.
  void CallSound(const char* file);
  // A particle burst at a layer position, z-order 50, scaled by minScale, removed after 3.0 s.
  void CallPartical(engine::Vec2 position, const char* plistFile);

  // How an end-of-round celebration looks: the dimmer's opacity and fade, the particles' scale
  // (of minScale) and how long they stay.
  struct CelebrationLook {
    uint8_t dimOpacity;
    float fadeSeconds;
    float particleScale;
    float particleSeconds;
  };

  // A star of a starBurst: its picture, design place, opacity and wait before it grows.
  struct Star {
    const char* file;
    engine::Vec2 place;
    uint8_t opacity;
    float delay;
  };
  static constexpr int kStarsPerBurst = 5;

  engine::Size windowSize;
  engine::Vec2 designScale;
  float minScale = 0;
  engine::Vec2 touchPoint;
  engine::EventListenerTouchAllAtOnce* touchListener = nullptr;
  // The newest burst of CallPartical while it is alive; null once it is removed.
  engine::ParticleSystem* partical = nullptr;

 protected:
  // Setup steps 1 to 3: the layer's own setup, touchListener, designScale and minScale.
  bool initFrame();
  // Setup step 5: the key listener whose key-released callback is backKeyHandler.
  void addBackKeyListener();
  // A particle system at a layer point, removed after a wait; it becomes the newest burst.
  void particleBurst(engine::Vec2 position, const char* plistFile, int zOrder, float scale, float seconds);
  // The same burst in another node of the layer, at a point of that node.
  void particleBurst(engine::Node* parent, engine::Vec2 position, const char* plistFile, int zOrder,
                     float scale, float seconds);
  // The same burst, left in the layer; null when the property list cannot be read.
  engine::ParticleSystem* addParticle(engine::Vec2 position, const char* plistFile, int zOrder, float scale);
  engine::ParticleSystem* addParticle(engine::Node* parent, engine::Vec2 position, const char* plistFile,
                                      int zOrder, float scale);
  // An end-of-round celebration: a full-screen "Black_Screen.png" at z-order 5000 that fades
  // out, under a particle burst at z-order 5010.
  void celebrationBurst(engine::Vec2 position, const char* plistFile, const CelebrationLook& look);
  // One burst of a starBurst chain: each star grows to minScale turning half a circle, shrinks
  // to nothing and goes; then the chain's next member, once, 1.0 s later.
  void starBurst(const Star (&stars)[kStarsPerBurst], const std::function<void()>& next, const char* nextKey);
  // Music on entry: the scene's track looping when "BG_Sound" is on; otherwise the music stops.
  void startEntryMusic(const char* track);

  // A design point placed on the layer: design x designScale.
  engine::Vec2 designPoint(float x, float y) const;
  // A full-screen background: window centre, scaled by designScale per axis.
  engine::Sprite* addBackground(const char* file, int zOrder = 0);
  // The default home button: "Level_Screennext_button.png", design (60, 580), minScale, z 1000.
  engine::Sprite* addHomeButton();
  // The default home-button action: stop all effects, play "next.mp3", stop the background
  // music where the scene asks, SceneManager::GoBack.
  void homeButtonPressed(bool stopMusic = false);
  // The first touch of an event in this layer's space; false when the event has none.
  bool firstTouch(const std::vector<engine::Touch*>& touches, engine::Vec2* point) const;
  // Whether a node's bounding box contains a point of its parent's space.
  static bool hits(const engine::Node* node, const engine::Vec2& pointInParent);
  // Whether two nodes' bounding boxes meet (a dragProxy on a dropMarker).
  static bool boxesMeet(const engine::Node* a, const engine::Node* b);

  virtual void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event);
  virtual void onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event);
  virtual void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event);
  // Acts on key code 6 only; default: stop all effects, SceneManager::GoBack.
  virtual void backKeyHandler(int keyCode, engine::Event* event);
};
