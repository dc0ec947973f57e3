/*
 * Walks whole visits to the device scenes: a tap on a chooser icon puts a scene over LevelScreen,
 * the home button and runMyCppFunction lead back, and the back key is tried inside each scene.
 * Both tests loop over the same three scenes and call restartClean before opening one. Sound is
 * judged from the engine's log and the place in the visit from the director's stack.
 */
#include "app/LevelScreen.h"
#include "devices/Animal_Sound_Learn.h"
#include "devices/ShapeScreenLearing.h"
#include "devices/VehicleLearn.h"
#include "frame/Globals.h"
#include "frame/NativeCallback.h"
#include "tests/devices/DeviceTest.h"

namespace {

using DeviceVisitTest = DeviceTest;

TEST_F(DeviceVisitTest, EachDeviceSceneOpensFromItsChooserIconAndLeavesByTheWayBack) {
  struct Case {
    int icon;
    const char* scene;
  };
  const Case cases[] = {{5, "ShapeScreenLearing"}, {4, "VehicleLearn"}, {2, "Animal_Sound_Learn"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    restartClean();
    addImage("Level_Screen_Tablet.png", 900, 600);
    addImage("Level_Screen_icon_" + std::to_string(c.icon) + ".png", 150, 150);
    LevelScreen_Status = 1;
    Next_Index_XMas = 2;
    // The animal scene's first draw: the horse, whose step chain waits on its timer part.
    scriptArc4({6});
    LevelScreen* chooser = LevelScreen::create();
    ASSERT_NE(chooser, nullptr);
    runScene(chooser);
    clearLog();
    // Icons are numbered from 1 and gameIcons from 0, so icon 5 is gameIcons[4].
    tapNode(chooser->gameIcons[c.icon - 1]);
    EXPECT_EQ(eng().director().describeStack(), std::string("LevelScreen, ") + c.scene);
    EXPECT_EQ(events("purge").size(), 1u);

    auto* board = runningLayer<DeviceBoard>();
    ASSERT_NE(board, nullptr);
    if (auto* animals = dynamic_cast<Animal_Sound_Learn*>(board)) {
      // The scripted draw of 6 comes out as animal 7, so the draw counts from zero.
      EXPECT_EQ(animals->currentAnimal, 7);
    }
    tapNode(board->homeButton);
    runMyCppFunction();
    frame();
    EXPECT_EQ(eng().director().describeStack(), "LevelScreen");
    // Left at once: the animal's breathing call, its name loop and the horse's step chain were
    // still to come, and none of them reaches the scene that went.
    clearLog();
    advance(10);
    EXPECT_TRUE(events("effect").empty());
  }
}

TEST_F(DeviceVisitTest, TheBackKeyStopsEveryEffectOnItsReleaseOnlyInEachScene) {
  using Strings = std::vector<std::string>;
  const std::function<DeviceBoard*()> scenes[] = {
      [this] { return open<ShapeScreenLearing>(); },
      [this] { return open<VehicleLearn>(); },
      [this] { return open<Animal_Sound_Learn>(); },
  };
  for (const auto& openScene : scenes) {
    restartClean();
    DeviceBoard* scene = openScene();
    ASSERT_NE(scene, nullptr);
    SCOPED_TRACE(scene->className());
    advance(0.5);
    clearLog();
    pressKey(engine::kKeyBack);
    frame();
    EXPECT_TRUE(events("effects").empty());
    releaseKey(engine::kKeyBack);
    frame();
    EXPECT_EQ(events("effects"), Strings{"stop"});
    // A neighbouring key code. The log has not been cleared since the back key's release, so a
    // list that still holds one stop shows that this release added none.
    releaseKey(engine::kKeyBack + 1);
    frame();
    EXPECT_EQ(events("effects"), Strings{"stop"});
  }
}

}  // namespace
