#include "tests/music/PlayAreaTest.h"

using engine::Sprite;
using engine::Vec2;
using Strings = std::vector<std::string>;

namespace {

class PlayAreaTouchTest : public PlayAreaTest {
 protected:
  // The settings, music and sounds, in the order they happened.
  Strings switchEvents() const { return eventsOfKinds({"setting", "music", "effect", "effects"}); }
  // Opens the fold-out and waits until it stands.
  void openFoldOut(PlayArea* kb) {
    tapNode(kb->menuToggle);
    advance(1.3);
  }
};

// Closed, the items lie under the toggle, which is tested first: only the fold-out opens.
TEST_F(PlayAreaTouchTest, ATouchOnTheClosedFoldOutOpensItAndNoItemActs) {
  settings().setBool("BG_Sound", true);
  PlayArea* kb = open(PlayArea::kAlphabetBoard);
  clearLog();
  tapNode(kb->menuToggle);
  EXPECT_EQ(switchEvents(), (Strings{"effects stop", "effect PlayButton.mp3"}));
  EXPECT_EQ(kb->menuOpen, 1);
  EXPECT_TRUE(settings().getBool("BG_Sound"));
}

struct ItemCase {
  const char* name;
  Sprite* PlayArea::*item;
  bool bounces, closes;
};

// The rate and share items bounce, click and close the fold-out; the exit item only clicks
// (and asks to go back).
TEST_F(PlayAreaTouchTest, TheFoldOutsItemsClickAndTheirOwnWay) {
  const ItemCase cases[] = {{"rate", &PlayArea::rateButton, true, true},
                            {"share", &PlayArea::shareButton, true, true},
                            {"exit", &PlayArea::exitButton, false, false}};
  for (const ItemCase& c : cases) {
    SCOPED_TRACE(c.name);
    restartClean();
    PlayArea* kb = open(PlayArea::kNumberBoard);
    openFoldOut(kb);
    Sprite* item = kb->*c.item;
    clearLog();
    pressNode(item);
    const double t0 = now();
    EXPECT_EQ(switchEvents(), (Strings{"effects stop", "effect PlayButton.mp3"}));
    EXPECT_EQ(kb->menuOpen, c.closes ? 0 : 1);
    EXPECT_EQ(touchOn(), !c.closes);
    advanceTo(t0 + 0.15);
    EXPECT_FLOAT_EQ(item->getScale(), c.bounces ? 0.92f : 1);
    advanceTo(t0 + 1.5);
    EXPECT_EQ(kb->exitButton->getPositionY(), c.closes ? 590 : 490);
    EXPECT_TRUE(touchOn());
  }
}

TEST_F(PlayAreaTouchTest, TheHomeButtonStopsTheEffectsAndPlaysNext) {
  PlayArea* kb = open(PlayArea::kInstrumentBoard);
  clearLog();
  tapNode(kb->homeButton);
  EXPECT_EQ(audioEvents(), (Strings{"effects stop", "effect next.mp3"}));
}

TEST_F(PlayAreaTouchTest, TheMusicSwitchStoresAndFlushesBeforeItPausesOrStartsTheMusic) {
  settings().setBool("BG_Sound", true);
  PlayArea* kb = open(PlayArea::kAlphabetBoard);
  eng().audio().playBackgroundMusic("BGSound_Drizzet.mp3", true);
  openFoldOut(kb);
  clearLog();
  pressNode(kb->musicSwitch);
  EXPECT_EQ(switchEvents(), (Strings{"effects stop", "setting BG_Sound = false", "setting flush",
                                     "music pause", "effect PlayButton.mp3"}));
  EXPECT_EQ(kb->musicSwitch->getFile(), "bt_music_off.png");
  EXPECT_TRUE(eng().audio().isBackgroundPaused());
  EXPECT_EQ(kb->menuOpen, 0);
  advance(0.15);
  EXPECT_FLOAT_EQ(kb->musicSwitch->getScale(), 0.92f);
  advance(1.5);

  openFoldOut(kb);
  clearLog();
  tapNode(kb->musicSwitch);
  EXPECT_EQ(switchEvents(), (Strings{"effects stop", "setting BG_Sound = true", "setting flush",
                                     "music play BGSound_Drizzet.mp3 loop", "effect PlayButton.mp3"}));
  EXPECT_EQ(kb->musicSwitch->getFile(), "bt_music_on.png");
  EXPECT_TRUE(eng().audio().isBackgroundMusicPlaying());
}

// What the switch stored is there after the app is started again (the launch's own reset of
// "BG_Sound" is the app controller's).
TEST_F(PlayAreaTouchTest, TheStoredSwitchOutlivesARestart) {
  settings().setBool("BG_Sound", true);
  PlayArea* kb = open(PlayArea::kAlphabetBoard);
  openFoldOut(kb);
  tapNode(kb->musicSwitch);
  restartEngine(window);
  EXPECT_FALSE(settings().getBool("BG_Sound", true));
  EXPECT_EQ(open(PlayArea::kAlphabetBoard)->musicSwitch->getFile(), "bt_music_off.png");
}

TEST_F(PlayAreaTouchTest, EachSongButtonStartsItsSongWhateverTheSwitchSays) {
  const std::string songs[] = {"Baa-Baa-Black-Sheep-.mp3", "ifyouhappy.mp3",
                               "Twinkle Twinkle Full Mix w cheer.mp3", "27_jack_and_jill.mp3"};
  for (bool musicOn : {true, false}) {
    SCOPED_TRACE(musicOn ? "music on" : "music off");
    restartClean();
    settings().setBool("BG_Sound", musicOn);
    PlayArea* kb = open(PlayArea::kNumberBoard);
    const std::string switchPicture = kb->musicSwitch->getFile();
    for (int b = 0; b < 4; ++b) {
      clearLog();
      tapNode(kb->songButtons[b]);
      EXPECT_EQ(switchEvents(), (Strings{"effects stop", "music stop", "music play " + songs[b] + " loop"}));
    }
    EXPECT_EQ(settings().getBool("BG_Sound"), musicOn);
    EXPECT_EQ(kb->musicSwitch->getFile(), switchPicture);
  }
}

TEST_F(PlayAreaTouchTest, TheSwitchReplacesASongByTheBackgroundTrackOrPausesIt) {
  PlayArea* kb = open(PlayArea::kNumberBoard);
  tapNode(kb->songButtons[3]);
  openFoldOut(kb);
  tapNode(kb->musicSwitch);  // stored off: switched on
  EXPECT_EQ(eng().audio().backgroundTrack(), "BGSound_Drizzet.mp3");
  advance(1.6);
  tapNode(kb->songButtons[1]);
  openFoldOut(kb);
  tapNode(kb->musicSwitch);  // off
  EXPECT_EQ(eng().audio().backgroundTrack(), "ifyouhappy.mp3");
  EXPECT_TRUE(eng().audio().isBackgroundPaused());
}

// Of the picture and its hit area only the one at opacity 255 takes a tap; the other is
// passed over, down to what lies under it.
TEST_F(PlayAreaTouchTest, OnlyTheActiveOfThePictureAndItsHitAreaTakesATap) {
  PlayArea* kb = open(PlayArea::kAlphabetBoard);
  // The hit area's box covers part of the first song button; on this board it is passed over.
  const Vec2 songPoint(330, 545);
  ASSERT_TRUE(kb->songButtons[0]->getBoundingBox().containsPoint(songPoint));
  ASSERT_TRUE(kb->itemHitArea->getBoundingBox().containsPoint(songPoint));
  clearLog();
  tapWindow(songPoint);
  EXPECT_EQ(eng().audio().backgroundTrack(), "Baa-Baa-Black-Sheep-.mp3");

  restartClean();
  kb = open(PlayArea::kInstrumentBoard);
  ASSERT_EQ(kb->itemPicture->getPosition(), kb->itemHitArea->getPosition());
  clearLog();
  tapNode(kb->itemPicture);
  EXPECT_EQ(effects(), Strings{"Latest_drum.wav"});
  // An inactive target that is hit ends the touch, even over a key.
  kb->itemHitArea->setOpacity(PlayArea::kInactiveTarget);
  clearLog();
  tapNode(kb->itemPicture);
  EXPECT_EQ(audioEvents(), Strings{});
}

// The dispatch reads Level_Index at every touch, not the board the scene was built with.
TEST_F(PlayAreaTouchTest, TheBoardIsReadAtEveryTouch) {
  PlayArea* kb = open(PlayArea::kAlphabetBoard);
  Level_Index = 3;
  clearLog();
  tapNode(kb->itemPicture);
  EXPECT_EQ(audioEvents(), Strings{});
  // Read as the numbers board, a letter key is a number key, and the lift gives the piano its
  // plain pictures.
  Level_Index = 2;
  tapNode(kb->boardKeys[0]);
  EXPECT_EQ(effects(), Strings{"Number_name_1.mp3"});
  EXPECT_EQ(kb->pianoKeys[1]->getFile(), "Piyano_key_up_2.png");
  Level_Index = 7;
  clearLog();
  pressNode(kb->boardKeys[1]);
  kb->boardKeys[1]->setTexture("Atoz_Press_b.png");
  releaseWindow(windowCentre(kb->boardKeys[1]));
  frame();
  tapNode(kb->pianoKeys[1]);
  EXPECT_EQ(audioEvents(), Strings{});
  EXPECT_EQ(kb->boardKeys[1]->getFile(), "Atoz_Press_b.png");
}

// Keys beyond the board's count are never tested, shown or not.
TEST_F(PlayAreaTouchTest, KeysBeyondTheBoardsCountAreNeverTested) {
  PlayArea* kb = open(PlayArea::kNumberBoard);
  Sprite* extra = kb->boardKeys[10];
  extra->setVisible(true);
  extra->setPosition(200, 400);
  clearLog();
  tapWindow({200, 400});
  EXPECT_EQ(audioEvents(), Strings{});
  // Under a hidden key the piano still answers.
  kb->boardKeys[11]->setPosition(kb->pianoKeys[0]->getPosition());
  tapNode(kb->pianoKeys[0]);
  EXPECT_EQ(effects(), Strings{"piano_white_key1.mp3"});
}

// A key keeps its pressed picture until a touch ends over it; the piano keys are all raised at
// the end of every touch, wherever it ends.
TEST_F(PlayAreaTouchTest, TheLiftPointRaisesTheKeyUnderItAndEveryPianoKey) {
  PlayArea* kb = open(PlayArea::kAlphabetBoard);
  Sprite* a = kb->boardKeys[0];
  pressNode(a);
  moveWindow({1000, 400});
  frame();
  releaseWindow({1000, 400});
  frame();
  EXPECT_EQ(a->getFile(), "Atoz_Press_a.png");
  // A touch that begins elsewhere and ends over it raises it.
  pressWindow(windowCentre(kb->boardKeys[5]));
  frame();
  releaseWindow(windowCentre(a));
  frame();
  EXPECT_EQ(a->getFile(), "Atoz_up_a.png");
  EXPECT_EQ(kb->boardKeys[5]->getFile(), "Atoz_Press_f.png");

  advance(1);
  pressNode(kb->pianoKeys[4]);
  EXPECT_EQ(kb->pianoKeys[4]->getFile(), "Piyano_key_press_5_Animal.png");
  releaseWindow(windowCentre(kb->menuToggle));
  frame();
  EXPECT_EQ(kb->pianoKeys[4]->getFile(), "Piyano_key_up_5_Animal.png");
  EXPECT_EQ(kb->menuOpen, 0);
}

// On the instruments board the lift raises only the piano: the selected look stays.
TEST_F(PlayAreaTouchTest, TheInstrumentsKeepTheirLooksWhenATouchEnds) {
  PlayArea* kb = open(PlayArea::kInstrumentBoard);
  tapNode(kb->boardKeys[2]);
  advance(0.5);
  pressNode(kb->pianoKeys[8]);
  releaseWindow(windowCentre(kb->boardKeys[2]));
  frame();
  EXPECT_EQ(kb->boardKeys[2]->getFile(), "organ_shadow.png");
  EXPECT_EQ(kb->pianoKeys[8]->getFile(), "Piyano_key_up_9.png");
}

// A finger lifted while touch is off raises nothing: a second finger pressed an instrument key,
// or opened the fold-out, while the first held a piano key.
TEST_F(PlayAreaTouchTest, ALiftWhileTouchIsOffRaisesNothing) {
  struct Case {
    const char* name;
    int board;
    Sprite* PlayArea::*lock;
    const char* pressed;
    double lockEnds;
  };
  const Case cases[] = {
      {"instrument key", PlayArea::kInstrumentBoard, nullptr, "Piyano_key_press_1.png", 0.4},
      {"fold-out", PlayArea::kAlphabetBoard, &PlayArea::menuToggle, "Piyano_key_press_1_Animal.png", 1.2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restartClean();
    PlayArea* kb = open(c.board);
    pressNode(kb->pianoKeys[0], 0);
    pressNode(c.lock ? kb->*c.lock : kb->boardKeys[4], 1);
    const double t0 = now();
    ASSERT_FALSE(touchOn());
    releaseWindow(windowCentre(kb->pianoKeys[0]), 0);
    frame();
    EXPECT_EQ(kb->pianoKeys[0]->getFile(), c.pressed);
    advanceTo(t0 + c.lockEnds);
    ASSERT_TRUE(touchOn());
    // The next touch's end raises it.
    pressWindow({1000, 400}, 2);
    frame();
    releaseWindow({1000, 400}, 2);
    frame();
    EXPECT_NE(kb->pianoKeys[0]->getFile(), c.pressed);
  }
}

// Two fingers in one frame, the first on a press that locks touch: the second finger is not
// heard until the lock ends.
TEST_F(PlayAreaTouchTest, ASecondFingerInTheFrameOfALockingPressIsNotHeard) {
  struct Case {
    const char* name;
    int board;
    Sprite* PlayArea::*first;
    Sprite* PlayArea::*second;
    Strings effects;
  };
  const Case cases[] = {
      {"instrument key, then a piano key",
       PlayArea::kInstrumentBoard,
       nullptr,
       nullptr,
       {"Latest_guitar.wav"}},
      {"fold-out, then a letter key",
       PlayArea::kAlphabetBoard,
       &PlayArea::menuToggle,
       nullptr,
       {"PlayButton.mp3"}},
      {"fold-out, then the music switch under it",
       PlayArea::kAlphabetBoard,
       &PlayArea::menuToggle,
       &PlayArea::musicSwitch,
       {"PlayButton.mp3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restartClean();
    settings().setBool("BG_Sound", true);
    PlayArea* kb = open(c.board);
    clearLog();
    pressWindow(windowCentre(c.first ? kb->*c.first : kb->boardKeys[1]), 0);
    pressWindow(windowCentre(c.second ? kb->*c.second : kb->pianoKeys[3]), 1);
    frame();
    EXPECT_EQ(effects(), c.effects);
    EXPECT_EQ(kb->itemIndex, 1);
    EXPECT_EQ(kb->pianoKeys[3]->getFile(),
              c.board == PlayArea::kInstrumentBoard ? "Piyano_key_up_4.png" : "Piyano_key_up_4_Animal.png");
    EXPECT_TRUE(settings().getBool("BG_Sound"));
    EXPECT_EQ(findSprites("Music_1.png").size(), 0u);
  }
}

// While the fold-out closes, a tap on an item on its way home does nothing.
TEST_F(PlayAreaTouchTest, AnItemTouchedWhileTheFoldOutClosesDoesNothing) {
  settings().setBool("BG_Sound", true);
  PlayArea* kb = open(PlayArea::kNumberBoard);
  openFoldOut(kb);
  tapNode(kb->menuToggle);
  advance(0.7);
  ASSERT_FALSE(touchOn());
  clearLog();
  for (Sprite* item : {kb->musicSwitch, kb->rateButton, kb->shareButton, kb->exitButton}) tapNode(item);
  EXPECT_EQ(switchEvents(), Strings{});
  EXPECT_EQ(kb->musicSwitch->getFile(), "bt_music_on.png");
  EXPECT_EQ(kb->menuOpen, 0);
  advance(0.8);
  EXPECT_TRUE(touchOn());
  EXPECT_EQ(kb->shareButton->getPosition(), Vec2(1070, 590));
}

// Each touch event is handled on its own: two fingers in one frame are two presses.
TEST_F(PlayAreaTouchTest, TwoFingersInOneFrameAreTwoPressesAndOnlyOneFoldOut) {
  PlayArea* kb = open(PlayArea::kAlphabetBoard);
  clearLog();
  pressWindow(windowCentre(kb->boardKeys[0]), 0);
  pressWindow(windowCentre(kb->boardKeys[1]), 1);
  frame();
  EXPECT_EQ(effects(), (Strings{"Alphabet_name_1_Name.wav", "Alphabet_name_2_Name.wav"}));
  EXPECT_EQ(kb->itemIndex, 2);
  EXPECT_EQ(kb->boardKeys[0]->getFile(), "Atoz_Press_a.png");
  EXPECT_EQ(kb->boardKeys[1]->getFile(), "Atoz_Press_b.png");
  releaseWindow(windowCentre(kb->boardKeys[0]), 0);
  releaseWindow(windowCentre(kb->boardKeys[1]), 1);
  frame();
  EXPECT_EQ(kb->boardKeys[0]->getFile(), "Atoz_up_a.png");
  EXPECT_EQ(kb->boardKeys[1]->getFile(), "Atoz_up_b.png");

  advance(1);
  clearLog();
  pressWindow(windowCentre(kb->menuToggle), 0);
  pressWindow(windowCentre(kb->menuToggle), 1);
  frame();
  EXPECT_EQ(effects(), Strings{"PlayButton.mp3"});
  EXPECT_EQ(kb->menuOpen, 1);
}

TEST_F(PlayAreaTouchTest, AMovingFingerChangesNothing) {
  PlayArea* kb = open(PlayArea::kNumberBoard);
  pressNode(kb->boardKeys[0]);
  clearLog();
  for (Sprite* key : {kb->boardKeys[1], kb->pianoKeys[0], kb->menuToggle}) {
    moveWindow(windowCentre(key));
    frame();
  }
  EXPECT_EQ(audioEvents(), Strings{});
  EXPECT_EQ(kb->itemIndex, 1);
  EXPECT_EQ(kb->menuOpen, 0);
  EXPECT_EQ(kb->boardKeys[1]->getFile(), "Number_Key_UP_2.png");
}

}  // namespace
