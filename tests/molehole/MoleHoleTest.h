#pragma once

#include <functional>
#include <string>
#include <vector>

#include "molehole/AnimalRigs.h"
#include "molehole/MoleHoleScreen.h"
#include "tests/support/EngineTest.h"

// The whack-an-animal game on a fresh engine, with pictures of known sizes for its hit tests
// and the game's rand stream scripted by the test.
class MoleHoleTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    addGameImages();
  }

  void addGameImages() {
    addImage("Level_Screennext_button.png", 80, 80);
    addImage("MoleHole_Screen_Tablet.png", 882, 680);
    addImage("Dummy_MoleHole.png", 200, 200);
    // The bases, whose boxes are the animals' hit areas (at 0.185 and 0.325: about 100 points).
    addImage("bear_Demo.png", 550, 550);
    addImage("SplashScreen_panda.png", 750, 750);
    addImage("MoleHoleGame_bule_body.png", 300, 350);
    addImage("MoleHoleGame_pink_body.png", 300, 350);
    addImage("MoleHoleScreen_Target_popup.png", 700, 400);
    addImage("MoleHoleGame_popup.png", 700, 650);
    addImage("Drawing_Screen_home_btn.png", 200, 120);
    addImage("Drawing_Screen_next_btn_1.png", 200, 120);
    addAsset("explosion_3.plist",
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
             "<key>maxParticles</key><real>40</real><key>duration</key><real>0.5</real></dict></plist>\n");
  }

  // Opens the game as the running scene, with these draws first in the rand stream.
  MoleHoleScreen* openGame(const std::vector<uint32_t>& draws = {}) {
    if (!draws.empty()) scriptRand(draws);
    MoleHoleScreen* game = MoleHoleScreen::create();
    EXPECT_NE(game, nullptr);
    if (!game) return nullptr;
    runScene(game);
    return game;
  }

  // When the first round's holes draw their first animals: the popup's 2.0 s and the start's 0.55 s.
  static constexpr double kFirstDraw = 2.55;

  // The frame before the clock reads t.
  void oneFrameBefore(double t) { advanceTo(t - 1.0 / 60); }

  // A rand value that draws this kind (kind = value % 4 + 1).
  static uint32_t kind(int k) { return static_cast<uint32_t>(k - 1); }

  static engine::Sprite* visibleBase(MoleHoleScreen* game, int hole) {
    for (int k = 1; k <= MoleHoleScreen::kKinds; ++k)
      if (game->rigBase(hole, k) && game->rigBase(hole, k)->isVisible()) return game->rigBase(hole, k);
    return nullptr;
  }
  static int phase(MoleHoleScreen* game, int hole) {
    engine::Sprite* base = visibleBase(game, hole);
    return base ? base->getTag() : 0;
  }

  // Until the round has built its rigs and every hole's animal is up.
  bool playUntilAllUp(MoleHoleScreen* game) {
    return advanceUntil([&] {
      for (int hole = 1; hole <= MoleHoleScreen::kHoles; ++hole)
        if (phase(game, hole) != MoleHoleScreen::kUp) return false;
      return true;
    });
  }

  void whack(MoleHoleScreen* game, int hole) {
    engine::Sprite* base = visibleBase(game, hole);
    ASSERT_NE(base, nullptr) << "hole " << hole;
    tapNode(base);
  }

  // Hits the first animal of the target kind that is up, in hole order; false if none is.
  bool whackTarget(MoleHoleScreen* game) {
    for (int hole = 1; hole <= MoleHoleScreen::kHoles; ++hole) {
      engine::Sprite* base = visibleBase(game, hole);
      if (base && base->getTag() == MoleHoleScreen::kUp &&
          game->holeAt(hole).holeAnchor->getTag() == game->targetKind) {
        tapNode(base);
        return true;
      }
    }
    return false;
  }
  // Right hits, as soon as a target animal is up, until the round is won.
  bool playToWin(MoleHoleScreen* game, double limit = 300) {
    return advanceUntil(
        [&] {
          if (game->gameResult == 1 && game->resultOverlay->isVisible()) return true;
          if (game->touchListener->isEnabled()) whackTarget(game);
          return false;
        },
        limit);
  }
  // Until the result popup has grown to its resting scale.
  bool waitForResultPopup(MoleHoleScreen* game) {
    return advanceUntil([&] {
      return game->resultPopup->isVisible() && game->resultPopup->getNumberOfRunningActions() == 0;
    });
  }

  int storedLevel() { return settings().getInt("MoleHoleScreen_Level"); }
};
