/*
 * Paints in a running colouring book, taps save, and compares the PNG read back from the writable
 * directory with the picture the book captured and with known pixels. The write is logged in the
 * frame of the press, but the book hears of it one frame later, and saveInFlight is set in
 * between. The cases cover what the file holds, a repeated save, a press that comes too early, a
 * failed write and a book destroyed before its report.
 */
#include <filesystem>

#include "tests/engine/FileHelpers.h"
#include "tests/pictures/ColoringTest.h"

using engine::Bitmap;
using engine::Color4B;
using engine::Sprite;
using engine::Vec2;
using Strings = std::vector<std::string>;

namespace {

class ColoringSaveTest : public ColoringTest {
 protected:
  std::string savedPath() const { return writableDir + "/screeshot.png"; }
  // Decodes the file afresh on each call. A failed read gives a default Bitmap without failing the
  // test, so the caller's own checks on size or pixels have to catch it.
  Bitmap savedPicture() const {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    if (!engine::png::read(savedPath(), &w, &h, &rgba)) return Bitmap();
    return Bitmap::fromTopDown(w, h, rgba);
  }
  // The nodes hidden while the picture is taken. The icons and the slider thumb are not listed
  // because they are children of the palette and the bar and vanish with them; the canvas, drawing
  // tab and line art are not listed because the file keeps them.
  static std::vector<Sprite*> controls(Coloring_Fruit* book) {
    return {book->palette,    book->backdrop,      book->sizeBar,      book->rightPanel,
            book->leftPanel,  book->homeButton,    book->eraserButton, book->clearButton,
            book->saveButton, book->previousArrow, book->nextArrow};
  }
};

TEST_F(ColoringSaveTest, TheSavedPictureIsThePaintedPaperCanvasTabAndLineArtWithoutTheControls) {
  // Both arrows active, so that they show in their own colours.
  Level_Index_Pic_Fruit = 5;
  Coloring_Fruit* book = openBook();
  drag({450, 300}, {{550, 300}, {550, 500}});
  clearLog();
  tapNode(book->saveButton);
  EXPECT_EQ(events("effect"), Strings{"10 - tools selcet.mp3"});
  EXPECT_EQ(events("saved"), Strings{"screeshot.png ok"});
  ASSERT_TRUE(book->capture);
  EXPECT_EQ(book->capture->getParent(), nullptr);
  EXPECT_FALSE(book->capture->isVisible());

  const Bitmap saved = savedPicture();
  EXPECT_TRUE(saved == book->capture->getImage());
  EXPECT_EQ(saved.width(), 1136);
  EXPECT_EQ(saved.height(), 640);
  // Every control shows on the screen, and none of them in the file.
  const Bitmap screen = engine::Renderer::pictureOfRunningScene();
  // Each look has a colour of its own, with red running from 30 to 41, so a single matching pixel
  // tells which node was drawn.
  for (const Look& look : controlLooks()) {
    EXPECT_TRUE(shows(screen, look.colour)) << look.file;
    EXPECT_FALSE(shows(saved, look.colour)) << look.file;
  }
  EXPECT_TRUE(shows(screen, kIcon));
  EXPECT_FALSE(shows(saved, kIcon));
  for (Color4B kept : {kCanvas, kTab, kLineArt, kWhite, blue()}) EXPECT_TRUE(shows(saved, kept)) << kept;
  EXPECT_EQ(saved.pixel(500, 300), blue());
  EXPECT_EQ(saved.pixel(700, 300), kWhite);

  // The controls came back at once.
  for (Sprite* control : controls(book)) EXPECT_TRUE(control->isVisible()) << control->getFile();
}

TEST_F(ColoringSaveTest, EverySaveReplacesTheOneFile) {
  Coloring_Fruit* book = openBook();
  tapNode(book->saveButton);
  const Bitmap first = savedPicture();
  drag({450, 300}, {{550, 300}});
  tapNode(book->saveButton);
  const Bitmap second = savedPicture();
  // The stroke between the two saves makes the pictures differ, so a file left over from the first
  // save would fail here.
  EXPECT_FALSE(second == first);
  EXPECT_TRUE(second == book->capture->getImage());
  EXPECT_EQ(second.pixel(500, 300), blue());
  std::set<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(writableDir))
    files.insert(entry.path().filename().string());
  EXPECT_EQ(files.count("screeshot.png"), 1u);
  EXPECT_EQ(events("saved"), (Strings{"screeshot.png ok", "screeshot.png ok"}));
}

TEST_F(ColoringSaveTest, APressWhileASaveIsUnreportedSavesNothing) {
  Coloring_Fruit* book = openBook();
  Vec2 save = windowCentre(book->saveButton);
  // Both presses reach the book in one frame: the first starts the save, and the second finds
  // saveInFlight set.
  pressWindow(save, 0);
  pressWindow(save, 1);
  frame();
  EXPECT_EQ(events("saved"), Strings{"screeshot.png ok"});
  EXPECT_TRUE(book->saveInFlight);
  // The report comes at the next frame; from then on a press saves again.
  releaseWindow(save, 0);
  releaseWindow(save, 1);
  frame();
  EXPECT_FALSE(book->saveInFlight);
  tapNode(book->saveButton);
  EXPECT_EQ(events("saved"), (Strings{"screeshot.png ok", "screeshot.png ok"}));
}

TEST_F(ColoringSaveTest, AFailedSaveLeavesTheEarlierPictureWholeAndTheBookWorking) {
  Coloring_Fruit* book = openBook();
  drag({450, 300}, {{550, 300}});
  tapNode(book->saveButton);
  const std::string earlier = readBytes(savedPath());
  ASSERT_FALSE(earlier.empty());

  drag({450, 400}, {{550, 400}});
  {
    // Smaller than any picture: the write fails part way.
    FileSizeLimit limit(64);
    tapNode(book->saveButton);
  }
  EXPECT_EQ(events("saved"), (Strings{"screeshot.png ok", "screeshot.png failed: File too large"}));
  // Compared as bytes, so that even a partly overwritten file that still decodes would show.
  EXPECT_EQ(readBytes(savedPath()), earlier);
  EXPECT_FALSE(book->saveInFlight);
  for (Sprite* control : controls(book)) EXPECT_TRUE(control->isVisible()) << control->getFile();

  drag({450, 200}, {{550, 200}});
  EXPECT_EQ(paperAt(book, 500, 200), blue());
  tapNode(book->saveButton);
  EXPECT_EQ(events("saved").back(), "screeshot.png ok");
  EXPECT_TRUE(savedPicture() == book->capture->getImage());
  EXPECT_EQ(savedPicture().pixel(500, 400), blue());
}

TEST_F(ColoringSaveTest, ASaveReportedAfterTheWayBackTookTheBookLeavesItAlone) {
  // A plain root scene gives popToRootScene somewhere to land, and the node count below is taken
  // before the book exists, as the level to return to.
  runScene(engine::Layer::create());
  const size_t before = engine::Engine::liveNodes();
  engine::Scene* scene = engine::Scene::create();
  Coloring_Fruit* book = Coloring_Fruit::create();
  ASSERT_NE(book, nullptr);
  scene->addChild(book);
  eng().director().pushScene(scene);
  frame();
  ASSERT_EQ(runningLayer<Coloring_Fruit>(), book);
  drag({450, 300}, {{550, 300}});

  // A press on save, and a pop asked for by a timer later in the same frame: the book goes at
  // the frame's switch point, and the report comes in the next frame.
  pressWindow(windowCentre(book->saveButton));
  book->scheduleOnce([](float) { engine::director().popToRootScene(); }, 0, "leave");
  frame();
  EXPECT_EQ(events("saved"), Strings{"screeshot.png ok"});
  EXPECT_EQ(eng().director().getStackDepth(), 1u);
  // Gone but for the picture, which waits for its report.
  EXPECT_EQ(engine::Engine::liveNodes(), before + 1);
  frame();
  EXPECT_EQ(engine::Engine::liveNodes(), before);
  // The book is destroyed by now and its pointer must not be used, so the stroke is looked for in
  // the file.
  EXPECT_EQ(savedPicture().pixel(500, 300), blue());
}

}  // namespace
