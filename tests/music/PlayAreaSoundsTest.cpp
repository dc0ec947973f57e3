#include "tests/music/PlayAreaTest.h"

using engine::Node;
using engine::Sprite;
using engine::Vec2;
using Strings = std::vector<std::string>;

namespace {

class PlayAreaSoundsTest : public PlayAreaTest {
 protected:
  std::vector<Sprite*> floatingNotes() const {
    std::vector<Sprite*> notes;
    for (int k = 1; k <= 5; ++k)
      for (Sprite* s : findSprites("Music_" + std::to_string(k) + ".png")) notes.push_back(s);
    return notes;
  }
  // A piano press on the instruments board, lifted at once.
  void playPiano(PlayArea* kb, int key) { tapNode(kb->pianoKeys[key - 1]); }
  void selectInstrument(PlayArea* kb, int k) {
    tapNode(kb->boardKeys[k - 1]);
    advance(0.45);
  }
};

TEST_F(PlayAreaSoundsTest, TheFirstPianoPressAndEveryFourthAfterStartFloatingNotes) {
  PlayArea* kb = open(PlayArea::kInstrumentBoard);
  std::vector<size_t> notesAfter;
  for (int press = 1; press <= 9; ++press) {
    // Another instrument does not reset the count.
    if (press == 3) selectInstrument(kb, 2);
    playPiano(kb, press);
    notesAfter.push_back(floatingNotes().size());
    advance(3);
  }
  EXPECT_EQ(notesAfter, (std::vector<size_t>{5, 0, 0, 0, 5, 0, 0, 0, 5}));
  EXPECT_EQ(kb->noteBurstCounter, 1);
}

// The violin's notes rise one after another from around its picture to the top edge, fading,
// and each note goes when it has risen.
TEST_F(PlayAreaSoundsTest, FloatingNotesRiseOneAfterAnotherAndGo) {
  PlayArea* kb = open(PlayArea::kInstrumentBoard);
  selectInstrument(kb, 7);
  pressNode(kb->pianoKeys[0]);
  const double t0 = now();
  std::vector<Sprite*> notes = floatingNotes();
  ASSERT_EQ(notes.size(), 5u);
  const Vec2 starts[] = {{512, 443}, {538, 469}, {552, 503}, {573, 537}, {593, 553}};
  for (int k = 1; k <= 5; ++k) {
    Sprite* note = notes[k - 1];
    EXPECT_EQ(note->getLocalZOrder(), 100);
    EXPECT_EQ(note->getPosition(), starts[k - 1]) << k;
    EXPECT_FLOAT_EQ(note->getScale(), 0.3f);
    EXPECT_FALSE(note->isVisible()) << k;
  }
  // Made by a step of the press's sequence, the notes start moving at the next frame.
  frame();
  EXPECT_TRUE(notes[0]->isVisible());
  for (int k = 2; k <= 5; ++k) {
    SCOPED_TRACE(testing::Message() << "note " << k);
    double shown = t0 + 0.3 * (k - 1);
    advanceTo(shown - 1.0 / 60);
    EXPECT_FALSE(notes[k - 1]->isVisible());
    advanceTo(shown);
    EXPECT_TRUE(notes[k - 1]->isVisible());
  }
  // Note 1 at the top after 1.3 s, faded out after 1.1 s.
  advanceTo(t0 + 1.1);
  EXPECT_EQ(notes[0]->getOpacity(), 0);
  EXPECT_EQ(notes[0]->getParent(), kb);
  advanceTo(t0 + 1.3 - 1.0 / 60);
  EXPECT_NEAR(notes[0]->getPositionY(), 720, 5);
  advanceTo(t0 + 1.3);
  EXPECT_EQ(floatingNotes().size(), 4u);
  // Note 2 is the violin's one that drifts sideways, from 538 to 537.
  advanceTo(t0 + 0.3 + 1.3 - 1.0 / 60);
  EXPECT_NEAR(notes[1]->getPositionX(), 537, 0.05);
  advanceTo(t0 + 1.2 + 1.3 - 1.0 / 60);
  ASSERT_EQ(floatingNotes().size(), 1u);
  EXPECT_NEAR(floatingNotes()[0]->getPositionX(), 593, 0.01);
  EXPECT_NEAR(floatingNotes()[0]->getScale(), 0.8f, 0.01);
  advanceTo(t0 + 1.2 + 1.3);
  EXPECT_EQ(floatingNotes().size(), 0u);
}

TEST_F(PlayAreaSoundsTest, EachInstrumentsNotesStartAroundItsPicture) {
  PlayArea* kb = open(PlayArea::kInstrumentBoard);
  for (int k = 1; k <= 8; ++k) {
    SCOPED_TRACE(testing::Message() << "instrument " << k);
    selectInstrument(kb, k);
    kb->noteBurstCounter = 0;
    pressNode(kb->pianoKeys[0]);
    std::vector<Sprite*> notes = floatingNotes();
    ASSERT_EQ(notes.size(), 5u);
    for (int n = 0; n < 5; ++n)
      EXPECT_EQ(notes[n]->getPosition(), music::kInstrumentTable[k - 1].floatingNotes[n].start);
    advance(3);
    EXPECT_EQ(floatingNotes().size(), 0u);
  }
}

// Over a long visit the notes do not pile up in the scene.
TEST_F(PlayAreaSoundsTest, TheNodeCountStaysFlatOverManyBursts) {
  PlayArea* kb = open(PlayArea::kInstrumentBoard);
  advance(3);
  const size_t nodes = nodeCount();
  for (int press = 0; press < 80; ++press) {
    playPiano(kb, press % 10 + 1);
    advance(0.6);
  }
  advance(3);
  EXPECT_EQ(nodeCount(), nodes);
}

// A selected instrument outside the table reads nothing: no notes, no sound, and the count
// still moves on.
TEST_F(PlayAreaSoundsTest, AnInstrumentOutsideTheTableShowsNoNotesAndPlaysNothing) {
  for (int instrument : {0, 9, -3}) {
    SCOPED_TRACE(testing::Message() << "selectedInstrument " << instrument);
    restartClean();
    PlayArea* kb = open(PlayArea::kInstrumentBoard);
    kb->selectedInstrument = instrument;
    kb->MusicAnimation();
    EXPECT_EQ(floatingNotes().size(), 0u);
    clearLog();
    kb->itemIndex = 3;
    kb->PlayMusicleSound();
    EXPECT_EQ(kb->noteBurstCounter, 1);
    EXPECT_EQ(floatingNotes().size(), 0u);
    EXPECT_EQ(audioEvents(), (Strings{"music stop", "effects stop"}));
    // Tapping the picture says nothing either.
    clearLog();
    tapNode(kb->itemHitArea);
    EXPECT_EQ(audioEvents(), (Strings{"music stop", "effects stop"}));
  }
}

struct ReplayCase {
  const char* name;
  int board;
  std::vector<int> boardKeysFirst, pianoKeysThen;
  std::string voice;
};

// A tap on the active picture says its item again, as Level_Index and itemCategory say,
// after stopping the music.
TEST_F(PlayAreaSoundsTest, ATapOnThePictureSaysTheItemAgain) {
  const ReplayCase cases[] = {
      {"the first letter", 1, {}, {}, "Alphabet_name_1_Name.wav"},
      {"a letter whose press says an mp3", 1, {6}, {}, "Alphabet_name_6_Name.wav"},
      {"an animal", 1, {}, {3}, "Latest_Voice_dog.mp3"},
      {"an animal after a letter", 1, {2}, {10}, "Latest_Voice_giraffe.mp3"},
      {"the first number", 2, {}, {}, "Number_name_1.mp3"},
      {"a number after piano key 7", 2, {3}, {7}, "Number_name_7.mp3"},
      {"the drum", 3, {}, {}, "Latest_drum.wav"},
      {"the violin after a piano key", 3, {7}, {4}, "Latest_Violin.wav"},
  };
  for (const ReplayCase& c : cases) {
    SCOPED_TRACE(c.name);
    restartClean();
    PlayArea* kb = open(c.board);
    for (int k : c.boardKeysFirst) {
      tapNode(kb->boardKeys[k - 1]);
      advance(1);
    }
    for (int k : c.pianoKeysThen) {
      tapNode(kb->pianoKeys[k - 1]);
      advance(1);
    }
    eng().audio().playBackgroundMusic("27_jack_and_jill.mp3", true);
    clearLog();
    tapNode(c.board == 3 ? kb->itemHitArea : kb->itemPicture);
    EXPECT_EQ(audioEvents(), (Strings{"music stop", "effects stop", "effects stop", "effect " + c.voice}));
  }
}

// The number piano and the sound of a bound step leave a song playing; the wobble, the replay
// and the instrument piano stop it.
TEST_F(PlayAreaSoundsTest, WhichOperationsStopASong) {
  PlayArea* kb = open(PlayArea::kNumberBoard);
  auto songAfter = [&](const std::function<void()>& op) {
    eng().audio().playBackgroundMusic("ifyouhappy.mp3", true);
    op();
    return eng().audio().isBackgroundMusicPlaying();
  };
  kb->itemIndex = 4;
  EXPECT_TRUE(songAfter([&] { kb->Number_Press_Piano(); }));
  EXPECT_TRUE(songAfter([&] { kb->CallSound("Latest_Voice_cow.mp3"); }));
  EXPECT_FALSE(songAfter([&] { kb->MainSPAnimation(); }));
  EXPECT_FALSE(songAfter([&] { kb->MainSPTouchOnCallVoice(); }));
  EXPECT_FALSE(songAfter([&] { kb->PlayMusicleSound(); }));
  // The stop keeps the track, so the way back or a song can start music again.
  EXPECT_EQ(eng().audio().backgroundTrack(), "ifyouhappy.mp3");
}

TEST_F(PlayAreaSoundsTest, TheWobbleDoesNothingMoreForANumberOrAnInstrument) {
  PlayArea* kb = open(PlayArea::kNumberBoard);
  clearLog();
  kb->MainSPAnimation();
  EXPECT_EQ(audioEvents(), (Strings{"music stop", "effects stop"}));
  EXPECT_EQ(kb->itemPicture->getNumberOfRunningActions(), 0u);
}

TEST_F(PlayAreaSoundsTest, ABurstGoesTwoSecondsAfterItStarts) {
  PlayArea* kb = open(PlayArea::kNumberBoard);
  kb->CallPartical(Vec2(100, 200), "comp_star.plist");
  const double t0 = now();
  frame();
  EXPECT_EQ(events("particle"), Strings{"comp_star.plist at (100, 200) z 50"});
  auto bursts = [&] { return findAll([](Node* n) { return n->className() == "ParticleSystem"; }).size(); };
  EXPECT_EQ(bursts(), 1u);
  EXPECT_FLOAT_EQ(kb->partical->getScale(), 1);
  advanceTo(t0 + 2.0 - 1.0 / 60);
  EXPECT_EQ(bursts(), 1u);
  advanceTo(t0 + 2.0);
  EXPECT_EQ(bursts(), 0u);
}

class FoldOutTest : public PlayAreaTest {
 protected:
  std::vector<float> itemHeights(PlayArea* kb) const {
    return {kb->exitButton->getPositionY(), kb->musicSwitch->getPositionY(), kb->rateButton->getPositionY(),
            kb->shareButton->getPositionY()};
  }
};

// Opening: the items slide out slot by slot, 0.3 s a step; touch comes back after 1.2 s.
TEST_F(FoldOutTest, TheFoldOutOpensSlotBySlotWithTouchOffUntilItStands) {
  PlayArea* kb = open(PlayArea::kAlphabetBoard);
  clearLog();
  pressNode(kb->menuToggle);
  const double t0 = now();
  EXPECT_EQ(audioEvents(), (Strings{"effects stop", "effect PlayButton.mp3"}));
  EXPECT_EQ(kb->menuOpen, 1);
  EXPECT_FALSE(touchOn());
  advanceTo(t0 + 0.15);
  EXPECT_FLOAT_EQ(kb->menuToggle->getScale(), 0.92f);
  advanceTo(t0 + 0.3);
  EXPECT_FLOAT_EQ(kb->menuToggle->getScale(), 1);
  const std::vector<std::vector<float>> steps = {
      {490, 490, 490, 490}, {490, 390, 390, 390}, {490, 390, 290, 290}, {490, 390, 290, 190}};
  for (int step = 1; step <= 4; ++step) {
    advanceTo(t0 + 0.3 * step);
    EXPECT_EQ(itemHeights(kb), steps[step - 1]) << "step " << step;
    for (Sprite* item : {kb->exitButton, kb->musicSwitch, kb->rateButton, kb->shareButton})
      EXPECT_EQ(item->getPositionX(), 1070);
    EXPECT_EQ(touchOn(), step == 4) << "step " << step;
  }
}

// Closing: each item first rests a step on its own slot, and all four are back under the
// toggle together after 1.5 s.
TEST_F(FoldOutTest, TheFoldOutClosesWithStaggeredDelaysAndAllArriveTogether) {
  PlayArea* kb = open(PlayArea::kAlphabetBoard);
  tapNode(kb->menuToggle);
  advance(1.3);
  ASSERT_TRUE(touchOn());
  pressNode(kb->menuToggle);
  const double t0 = now();
  EXPECT_EQ(kb->menuOpen, 0);
  EXPECT_FALSE(touchOn());
  // No bounce on closing.
  EXPECT_EQ(kb->menuToggle->getNumberOfRunningActions(), 0u);
  const std::vector<std::vector<float>> steps = {{490, 390, 290, 190},
                                                 {490, 390, 290, 290},
                                                 {490, 390, 390, 390},
                                                 {490, 490, 490, 490},
                                                 {590, 590, 590, 590}};
  for (int step = 1; step <= 5; ++step) {
    advanceTo(t0 + 0.3 * step);
    EXPECT_EQ(itemHeights(kb), steps[step - 1]) << "step " << step;
    EXPECT_EQ(touchOn(), step == 5) << "step " << step;
  }
}

TEST_F(FoldOutTest, ATouchWhileTheFoldOutMovesDoesNothing) {
  PlayArea* kb = open(PlayArea::kAlphabetBoard);
  tapNode(kb->menuToggle);
  advance(0.6);
  clearLog();
  tapNode(kb->menuToggle);
  tapNode(kb->boardKeys[0]);
  EXPECT_EQ(audioEvents(), Strings{});
  EXPECT_EQ(kb->menuOpen, 1);
  advance(0.6);
  ASSERT_TRUE(touchOn());
  EXPECT_EQ(itemHeights(kb), (std::vector<float>{490, 390, 290, 190}));
  tapNode(kb->menuToggle);
  EXPECT_EQ(kb->menuOpen, 0);
  advance(1.5);
  EXPECT_EQ(itemHeights(kb), (std::vector<float>{590, 590, 590, 590}));
  EXPECT_TRUE(touchOn());
}

// A key's sequence gives touch back at its end; while the fold-out moves it must not, or a
// second fold-out could start over the first.
TEST_F(FoldOutTest, AKeysUnlockWaitsForTheFoldOut) {
  struct Case {
    const char* name;
    bool animal;
    double keyEnds;
  };
  for (const Case& c : {Case{"letter", false, 0.5}, Case{"animal", true, 0.8}}) {
    SCOPED_TRACE(c.name);
    restartClean();
    PlayArea* kb = open(PlayArea::kAlphabetBoard);
    // Two fingers in one frame: a key and the toggle.
    pressWindow(windowCentre(c.animal ? kb->pianoKeys[3] : kb->boardKeys[3]), 0);
    pressWindow(windowCentre(kb->menuToggle), 1);
    frame();
    const double t0 = now();
    EXPECT_EQ(kb->menuOpen, 1);
    advanceTo(t0 + c.keyEnds);
    EXPECT_FALSE(touchOn());
    tapNode(kb->menuToggle);
    EXPECT_EQ(kb->menuOpen, 1);
    advanceTo(t0 + 1.2 - 1.0 / 60);
    EXPECT_FALSE(touchOn());
    advanceTo(t0 + 1.2);
    EXPECT_TRUE(touchOn());
    EXPECT_EQ(itemHeights(kb), (std::vector<float>{490, 390, 290, 190}));
  }
}

}  // namespace
