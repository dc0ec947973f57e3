// The colouring book's calls to the Java side, against the real JVM.

#include "host/JavaHost.h"
#include "tests/engine/FileHelpers.h"
#include "tests/host/JvmEnvironment.h"
#include "tests/pictures/ColoringTest.h"

namespace {

using host::JavaHost;
using Strings = std::vector<std::string>;

class ColoringJavaTest : public WithJava<ColoringTest> {
 protected:
  // The book pushed over a root scene, as the chooser opens it.
  Coloring_Fruit* pushBook() {
    runScene(engine::Layer::create());
    Coloring_Fruit* book = Coloring_Fruit::create();
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(book);
    eng().director().pushScene(scene);
    frame();
    return book;
  }
};

TEST_F(ColoringJavaTest, SetupAsksForTheGalleryPermissionThenShowsTheAdvertBeforeItsMusic) {
  settings().setBool("BG_Sound", true);
  clearLog();
  openBook();
  EXPECT_EQ(JavaHost::calls(), (Strings{"ImagePermission", "IntertialCall"}));
  Strings order;
  for (const std::string& line : lines())
    if (line.find(" java ") != std::string::npos || line.find(" music ") != std::string::npos)
      order.push_back(line.substr(line.find(' ') + 1));
  EXPECT_EQ(order,
            (Strings{"java ImagePermission", "java IntertialCall", "music play BGSound_Plinket.mp3 loop"}));
}

TEST_F(ColoringJavaTest, TheGalleryIsAskedOnlyForAPictureThatWasWritten) {
  Coloring_Fruit* book = openBook();
  JavaHost::clearCalls();
  engine::Vec2 save = windowCentre(book->saveButton);
  pressWindow(save);
  frame();
  EXPECT_EQ(events("saved"), Strings{"screeshot.png ok"});
  // Asked once the engine has reported the file, at the next frame.
  EXPECT_TRUE(JavaHost::calls().empty());
  releaseWindow(save);
  frame();
  EXPECT_EQ(JavaHost::calls(), Strings{"ImageAddInJava"});

  JavaHost::clearCalls();
  {
    FileSizeLimit limit(64);
    tapNode(book->saveButton);
  }
  frame();
  EXPECT_EQ(events("saved").back(), "screeshot.png failed: File too large");
  EXPECT_TRUE(JavaHost::calls().empty());

  tapNode(book->saveButton);
  EXPECT_EQ(events("saved").back(), "screeshot.png ok");
  EXPECT_EQ(JavaHost::calls(), Strings{"ImageAddInJava"});
}

TEST_F(ColoringJavaTest, APictureSavedAsTheWayBackArrivesStillGoesToTheGallery) {
  Coloring_Fruit* book = pushBook();
  drag({450, 300}, {{550, 300}});
  JavaHost::clearCalls();
  JavaHost::holdAnswers();
  tapNode(book->homeButton);
  ASSERT_EQ(JavaHost::calls(), Strings{"GoBack"});
  JavaHost::clearCalls();
  // A save made in the frame the answer arrives, after it: the book goes at the switch point
  // and the report comes in the next frame.
  JavaHost::releaseAnswers();
  eng().director().performOnEngineThread([book] { book->ImageGenerate1(); });
  frame();
  EXPECT_EQ(eng().director().getStackDepth(), 1u);
  EXPECT_EQ(events("saved"), Strings{"screeshot.png ok"});
  frame();
  EXPECT_EQ(JavaHost::calls(), Strings{"ImageAddInJava"});
}

}  // namespace
