#pragma once

#include <functional>
#include <string>
#include <vector>

#include "frame/ActivityScene.h"
#include "frame/SceneManager.h"
#include "sorting/Parashoot.h"
#include "tests/support/EngineTest.h"

// The parachute game on a fresh engine, with pictures of known sizes for its hit tests.
class ParashootTest : public EngineTest {
 protected:
  // Draws of a first round: types 1, 2, 3, 4 for slots 0 to 3, arrangement 1.
  static std::vector<uint32_t> plainRound() { return {1, 2, 3, 4, 1}; }

  void SetUp() override {
    EngineTest::SetUp();
    addImages();
  }

  void addImages(int parachuteHeight = 200) {
    addImage("ParashootBg.png", 1136, 640);
    for (int type = 1; type <= 8; ++type) {
      addImage("Prsht_Big_obj_" + std::to_string(type) + ".png", 150, 150);
      addImage("Prsht_shape_" + std::to_string(type) + ".png", 100, 100);
      addImage("Prsht_obj_" + std::to_string(type) + ".png", 100, 100);
    }
    addImage("New_perachut.png", 220, parachuteHeight);
    for (int cloud = 1; cloud <= 4; ++cloud)
      addImage("Prsht_cloud_" + std::to_string(cloud) + ".png", 200, 100);
    addImage("Timer.png", 186, 62);
    addImage("Target.png", 130, 62);
    addImage("Dummy.png", 60, 60);
    addImage("Level_Screennext_button.png", 80, 80);
    addImage("BG_CompleteQuestion.png", 1136, 640);
    addImage("Level_Alert_Task.png", 510, 400);
    addImage("PopupCircle.png", 300, 300);
    addImage("time_out.png", 300, 80);
    addImage("level_complete.png", 300, 80);
    addImage("Level_timer.png", 120, 120);
    addImage("blank_star.png", 80, 80);
    addImage("Level_star.png", 80, 80);
    // Small enough that the buttons of two popups over each other do not all overlap.
    for (const char* button : {"homeBtn.png", "refreshBtn.png", "nextBtn.png"}) addImage(button, 40, 40);
    addParticleLists({"abcItemTouched_ShapeScreen.plist"});
  }

  // Opens a game with these draws (the first round's five) and runs its first frame.
  Parashoot* start(const std::vector<uint32_t>& draws = plainRound()) {
    scriptArc4(draws);
    SceneManager::openOnTop([] { return Parashoot::create(); });
    frame();
    return game();
  }

  Parashoot* game() const { return runningLayer<Parashoot>(); }

  bool touchOn() const { return game()->touchListener->isEnabled(); }

  // The layer fills the window from its origin, so a layer point is a window point.
  // A point in the middle of a parachute's canopy (it hangs from its top centre).
  engine::Vec2 canopy(int slot) const {
    const engine::Sprite* p = game()->chutes[slot].parachute;
    return p->getPosition() - engine::Vec2(0, p->getContentSize().height * 0.5f * game()->minScale);
  }

  // Grab the big object, hold it while its bounce plays, drag it to a layer point and let go.
  void dragTo(engine::Vec2 point, double hold = 0.2) {
    pressWindow(game()->bigObject->getPosition());
    frame();
    advance(hold);
    moveWindow(point);
    frame();
    releaseWindow(point);
    frame();
  }

  // The falls are over: column 3 lands 3.4 s after the round starts.
  void waitForLanding() { advance(3.5); }
  // The next object has popped in, 1.35 s after a delivery.
  void waitForNextObject() { advance(1.4); }

  // Waits for the landing and delivers the first objects of the round in slot order.
  void deliverInOrder(int count) {
    waitForLanding();
    for (int slot = 0; slot < count; ++slot) {
      dragTo(canopy(slot));
      waitForNextObject();
    }
  }

  // Delivers the round's four objects, then waits for the next round's drop.
  void playRound() {
    deliverInOrder(Parashoot::kSlots);
    // 0.65 s pause, then column 4 rises for 3.1 s; the next round starts a frame later.
    advance(2.5);
  }

  // Round r carries types r to r + 3 in slots 0 to 3, and arrangement r.
  static std::vector<uint32_t> levelDraws() {
    std::vector<uint32_t> draws;
    for (uint32_t round = 1; round <= 5; ++round) {
      for (uint32_t slot = 0; slot < 4; ++slot) draws.push_back(round + slot);
      draws.push_back(round);
    }
    return draws;
  }

  // Frames until the condition holds (at most a level's clock of them); whether it does.
  bool frameUntil(const std::function<bool()>& condition) {
    for (int guard = 0; !condition() && guard < 130 * 60; ++guard) frame();
    return condition();
  }

  // Every sprite of the running scene shows a picture: a misnamed file leaves one blank.
  void expectEveryPicture() const {
    for (engine::Node* node : findAll([](engine::Node* n) { return dynamic_cast<engine::Sprite*>(n); }))
      EXPECT_NE(static_cast<engine::Sprite*>(node)->getFile(), "") << node->describe();
  }

  // Taps a popup button where it stands in the window.
  void tapItem(const engine::Node* item) {
    ASSERT_NE(item, nullptr);
    tapWindow(item->getParent()->convertToWorldSpace(item->getPosition()));
  }
};
