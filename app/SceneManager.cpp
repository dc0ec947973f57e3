#include "frame/SceneManager.h"

#include "app/LevelScreen.h"
#include "app/MainMenu.h"
#include "devices/Animal_Sound_Learn.h"
#include "devices/Chat_Screen.h"
#include "devices/ShapeScreenLearing.h"
#include "devices/VehicleLearn.h"
#include "frame/ActivityScene.h"
#include "frame/InterfaceJNI.h"
#include "molehole/MoleHoleScreen.h"
#include "music/Joney_Joney.h"
#include "music/OldmacDonal.h"
#include "music/PlayArea.h"
#include "music/Twinckle_LittleStar.h"
#include "pictures/Cnt_ChooseBunch.h"
#include "pictures/Coloring_Fruit.h"
#include "pictures/JointPicture.h"
#include "pictures/Memory_Screen.h"
#include "pictures/Puzzle_4_6_Screen.h"
#include "sorting/Parashoot.h"
#include "sorting/Shape_Screen.h"
#include "sorting/Sort_By_Color.h"
#include "sorting/Sorted_By_Size.h"

namespace {

// Purges the texture cache, builds the layer and puts it into a new scene; null when the
// factory yields nothing.
engine::Scene* newSceneWith(const SceneManager::LayerFactory& factory) {
  engine::Engine::get().textures().removeAllTextures();
  engine::Layer* layer = factory ? factory() : nullptr;
  // A scene without its layer would show nothing and trap the child: stay where we are.
  if (!layer) return nullptr;
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(layer);
  return scene;
}

}  // namespace

void SceneManager::show(const LayerFactory& factory, Place place) {
  engine::Director& director = engine::director();
  engine::Scene* running = director.getRunningScene();
  if (place == Place::Routed && (runningIs<MainMenu>() || runningIs<LevelScreen>())) place = Place::Over;
  engine::Scene* scene = newSceneWith(factory);
  if (!scene) return;
  // The way back may have taken the activity off in this frame already: then the new one
  // goes over the chooser, not in the chooser's place.
  if (place == Place::Routed)
    place = director.getSceneAfterRequests() == running ? Place::InPlace : Place::Over;
  if (!running) {
    director.runWithScene(scene);
  } else if (place == Place::Over) {
    director.pushScene(scene);
  } else {
    director.replaceScene(scene);
  }
}

void SceneManager::open(const LayerFactory& factory) { show(factory, Place::Routed); }
void SceneManager::openInPlace(const LayerFactory& factory) { show(factory, Place::InPlace); }
void SceneManager::openOnTop(const LayerFactory& factory) { show(factory, Place::Over); }

void SceneManager::OnPlayArea() { open(&PlayArea::create); }
void SceneManager::OnAnimal_Sound_Learn() { open(&Animal_Sound_Learn::create); }
void SceneManager::OnVehicleLearn() { open(&VehicleLearn::create); }
void SceneManager::OnShapeScreenLearing() { open(&ShapeScreenLearing::create); }
void SceneManager::OnColoring_Fruit() { open(&Coloring_Fruit::create); }
void SceneManager::OnMemory_Screen() { open(&Memory_Screen::create); }
void SceneManager::OnSorted_By_Size() { open(&Sorted_By_Size::create); }
void SceneManager::OnJointPicture() { open(&JointPicture::create); }
// The messenger has no factory of its own: it is built as the frame's factory builds a layer.
void SceneManager::OnChat_Screen() { open(&ActivityScene::createLayer<Chat_Screen>); }
void SceneManager::OnMoleHoleScreen() { open(&MoleHoleScreen::create); }
// The rhymes have no factory of their own: they are built here as the frame's factory builds
// a layer, members value-initialised. From the chooser the row is entered at its end; an arrow
// takes the place of the rhyme it is on.
void SceneManager::OnTwinckle_LittleStar() { open(&ActivityScene::createLayer<Twinckle_LittleStar>); }
void SceneManager::OnCnt_ChooseBunch() { open(&Cnt_ChooseBunch::create); }
void SceneManager::OnParashoot() { open(&Parashoot::create); }
// The jigsaw pops its own scene, so it goes over the puzzle chooser, which then shows as left.
void SceneManager::OnPuzzle_4_6_Screen() { openOver<Cnt_ChooseBunch>(&Puzzle_4_6_Screen::create); }
void SceneManager::OnShape_Screen() { open(&Shape_Screen::create); }
void SceneManager::OnSort_By_Color() { open(&Sort_By_Color::create); }
void SceneManager::OnJoney_Joney() { open(&ActivityScene::createLayer<Joney_Joney>); }
void SceneManager::OnOldmacDonal() { open(&ActivityScene::createLayer<OldmacDonal>); }

void SceneManager::GoBack() { InterfaceJNI::GoBack(); }
