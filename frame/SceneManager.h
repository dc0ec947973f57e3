#pragma once

#include <functional>

#include "engine/Engine.h"
#include "engine/Scene.h"

// The one place where scenes are opened and activities left.
class SceneManager {
 public:
  SceneManager() = delete;

  static void OnPlayArea();
  static void OnAnimal_Sound_Learn();
  static void OnVehicleLearn();
  static void OnShapeScreenLearing();
  static void OnColoring_Fruit();
  static void OnMemory_Screen();
  static void OnSorted_By_Size();
  static void OnJointPicture();
  static void OnChat_Screen();
  static void OnMoleHoleScreen();
  static void OnTwinckle_LittleStar();
  static void OnCnt_ChooseBunch();
  static void OnParashoot();
  static void OnPuzzle_4_6_Screen();
  static void OnShape_Screen();
  static void OnSort_By_Color();
  static void OnJoney_Joney();
  static void OnOldmacDonal();

  // Starts the way back: asks the Java side, which answers with myCppFunction.
  static void GoBack();

  // Every opener purges the texture cache, builds the layer and shows it in a new scene, run
  // as the first scene when none runs. A factory that yields nothing opens nothing.
  using LayerFactory = std::function<engine::Layer*()>;
  // Opens an activity. Over the title scene or the chooser it is pushed, so the way back ends
  // there; over another activity it replaces that one, so activities that open one another
  // never grow the stack.
  static void open(const LayerFactory& factory);
  // The same, but pushed over a Keeper too: a scene that the opened one pops back to.
  template <class Keeper>
  static void openOver(const LayerFactory& factory) {
    show(factory, runningIs<Keeper>() ? Place::Over : Place::Routed);
  }
  // In place of the running scene: the title scene and the chooser open each other so, and
  // neither grows the stack.
  static void openInPlace(const LayerFactory& factory);
  // Pushed over whatever runs, which it pops back to.
  static void openOnTop(const LayerFactory& factory);

  // Whether the running scene holds a layer of class T.
  template <class T>
  static bool runningIs() {
    engine::Scene* scene = engine::director().getRunningScene();
    if (!scene) return false;
    for (const auto& child : scene->getChildren()) {
      if (dynamic_cast<const T*>(child.get())) return true;
    }
    return false;
  }

 private:
  // Where a new scene goes: by the activities' rule, over the running scene or in its place.
  enum class Place { Routed, Over, InPlace };
  static void show(const LayerFactory& factory, Place place);
};
