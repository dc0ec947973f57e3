/*
 * Presses the keys of the play area's alphabet, number and instrument boards and checks the
 * sounds, pictures, words and particle bursts that follow. A test opens one board, usually clears
 * the log, presses a key and takes now() as the zero point for what is due later. The log keeps
 * growing, so it must be cleared, or its size noted for since(), before a step whose events are to
 * be compared exactly. Letters and animals go from a pop-in to an endless wobble, numbers stop
 * after the pop-in, and instruments lock touch while theirs runs.
 */
#include <algorithm>
#include <cstdio>

#include "tests/music/PlayAreaTest.h"

using engine::Sprite;
using engine::Vec2;
using Strings = std::vector<std::string>;

namespace {

using PlayAreaKeysTest = PlayAreaTest;

// Audio events from a point of the log on (its size when the count was taken).
Strings since(const Strings& all, size_t from) {
  // The log must not have been cleared since the count was taken, or the start would lie past its
  // end. With a count of 2 and five entries now, the last three come back.
  return Strings(all.begin() + static_cast<long>(from), all.end());
}

// The log line of the "bl.plist" burst on a piano key, whose design height is 125.
std::string pianoKeyBurst(const Sprite* key) {
  char line[64];
  // %g writes a whole number without decimals, as in 568, which is the form the expected log lines
  // have. snprintf cuts off a line that would not fit the buffer.
  std::snprintf(line, sizeof line, "bl.plist at (%g, 125) z 50", key->getPositionX());
  return line;
}

TEST_F(PlayAreaKeysTest, EachLetterKeyShowsItsPictureAndWordAndSaysItsVoice) {
  // Entry k - 1 belongs to letter key k. The spelling is compared exactly, so each word stands
  // here just as the label shows it.
  const Strings words{"Apple",      "Ball",       "Cow",       "Dog",    "Elephant", "Frog",   "Grapes",
                      "Helicopter", "Ice creame", "Jug",       "Kivi",   "Lion",     "Monkey", "Nose",
                      "Orange",     "Pineapple",  "Queen",     "Rocket", "Sun",      "Truck",  "Umbrella",
                      "Violin",     "Watermelon", "Xylophone", "Yo Yo",  "Zebra"};
  // Key numbers counted from 1. Key 6 thus expects Alphabet_name_6_Name.mp3, while key 7, not
  // being listed, expects the .wav ending.
  const std::vector<int> mp3Voices{6, 9, 10, 14, 17, 19, 21, 25};
  // The keys whose word is drawn at 0.6 and not 0.65: Helicopter, Ice creame, Umbrella, Watermelon
  // and Xylophone.
  const std::vector<int> smallWords{8, 9, 21, 23, 24};
  PlayArea* kb = open(PlayArea::kAlphabetBoard);
  for (int k = 1; k <= 26; ++k) {
    SCOPED_TRACE(testing::Message() << "letter key " << k);
    Sprite* key = kb->boardKeys[k - 1];
    // Drops the events of the previous key, so that the exact comparison below sees this press
    // alone.
    clearLog();
    pressNode(key);
    bool mp3 = std::count(mp3Voices.begin(), mp3Voices.end(), k) != 0;
    std::string voice = "Alphabet_name_" + std::to_string(k) + "_Name" + (mp3 ? ".mp3" : ".wav");
    EXPECT_EQ(audioEvents(), (Strings{"effects stop", "effect " + voice}));
    EXPECT_EQ(kb->itemCategory, PlayArea::kLetter);
    EXPECT_EQ(kb->itemIndex, k);
    EXPECT_EQ(kb->itemPicture->getFile(), "AtoZ_Main_img" + std::to_string(k) + ".png");
    EXPECT_EQ(kb->itemWordLabel->getString(), words[k - 1]);
    bool small = std::count(smallWords.begin(), smallWords.end(), k) != 0;
    EXPECT_FLOAT_EQ(kb->itemWordLabel->getScale(), small ? 0.6f : 0.65f);
    // The sum is an int and has to be turned back into a char before it can join the string; k = 3
    // gives the letter c.
    EXPECT_EQ(key->getFile(), std::string("Atoz_Press_") + char('a' + k - 1) + ".png");
    releaseWindow(windowCentre(key));
    frame();
    EXPECT_EQ(key->getFile(), std::string("Atoz_up_") + char('a' + k - 1) + ".png");
  }
}

// The pop-in: a hop with a burst below the picture, the unlock and the wobble 0.5 s on,
// which stops the music and cuts the voice.
TEST_F(PlayAreaKeysTest, ALetterPopsInWithABurstThenWobblesAndCutsTheVoice) {
  PlayArea* kb = open(PlayArea::kAlphabetBoard);
  // Music has to be playing for the later stop to show. The log is cleared afterwards, so that
  // starting it does not count as an event of the press.
  eng().audio().playBackgroundMusic("ifyouhappy.mp3", true);
  clearLog();
  pressNode(kb->boardKeys[1]);
  const double t0 = now();
  EXPECT_TRUE(kb->itemPicture->isVisible());
  // The picture is visible from the press on but has no size yet; the pop-in grows it to 0.5.
  EXPECT_FLOAT_EQ(kb->itemPicture->getScale(), 0);
  frame();
  // The burst sits 30 units below the picture's resting place at (568, 510).
  EXPECT_EQ(events("particle"), Strings{"comp_star.plist at (568, 480) z 50"});

  advanceTo(t0 + 0.2);
  EXPECT_GT(kb->itemPicture->getPositionY(), 540);  // the top of the 40-unit hop
  advanceTo(t0 + 0.4);
  EXPECT_EQ(kb->itemPicture->getPosition(), Vec2(568, 510));
  EXPECT_FLOAT_EQ(kb->itemPicture->getScale(), 0.5f);
  EXPECT_TRUE(eng().audio().isBackgroundMusicPlaying());

  size_t before = audioEvents().size();
  // One frame short of the deadline at 60 frames a second. With the check after it, this confines
  // both stops to the frame at 0.5 s.
  advanceTo(t0 + 0.5 - 1.0 / 60);
  EXPECT_EQ(audioEvents().size(), before);
  advanceTo(t0 + 0.5);
  EXPECT_EQ(since(audioEvents(), before), (Strings{"music stop", "effects stop"}));
  EXPECT_FALSE(eng().audio().isBackgroundMusicPlaying());
  EXPECT_TRUE(touchOn());
  // The single action left is the wobble; the pop-in sequence must be gone by now.
  EXPECT_EQ(kb->itemPicture->getNumberOfRunningActions(), 1u);
}

// The wobble's three shapes of 1.3 s each, over and over: letters around 0.5, animals 0.6.
TEST_F(PlayAreaKeysTest, TheWobbleRepeatsItsThreeShapes) {
  // The first two shapes are pairs of x and y scale, and rest is the even scale between rounds.
  // The start is the delay from the press to the wobble, 0.5 s for a letter and 0.8 s for an
  // animal.
  struct Case {
    bool animal;
    Vec2 first, second;
    float rest;
    double start;
  };
  for (const Case& c : {Case{false, {0.5f, 0.4f}, {0.4f, 0.5f}, 0.5f, 0.5},
                        Case{true, {0.6f, 0.5f}, {0.5f, 0.6f}, 0.6f, 0.8}}) {
    SCOPED_TRACE(c.animal ? "animal" : "letter");
    restartClean();
    PlayArea* kb = open(PlayArea::kAlphabetBoard);
    // On the alphabet board the piano keys are the animals, so both kinds can be tried on the same
    // board.
    pressNode(c.animal ? kb->pianoKeys[0] : kb->boardKeys[0]);
    const double wobble = now() + c.start;
    Sprite* picture = kb->itemPicture;
    // The first shape stands here again as the fourth. One round takes 3.9 s, so only the check at
    // 5.2 s proves that the wobble starts over.
    const Vec2 shapes[] = {c.first, c.second, {c.rest, c.rest}, c.first};
    for (int step = 1; step <= 4; ++step) {
      advanceTo(wobble + 1.3 * step);
      EXPECT_NEAR(picture->getScaleX(), shapes[step - 1].x, 0.002) << "step " << step;
      EXPECT_NEAR(picture->getScaleY(), shapes[step - 1].y, 0.002) << "step " << step;
    }
  }
}

// The second press comes 0.2 s into the first pop-in, so that the first letter's wobble is still
// pending when it is replaced.
TEST_F(PlayAreaKeysTest, ASecondLetterDuringThePopInReplacesItAndItsWobbleNeverComes) {
  PlayArea* kb = open(PlayArea::kAlphabetBoard);
  pressNode(kb->boardKeys[0]);
  const double t0 = now();
  advanceTo(t0 + 0.2);
  clearLog();
  pressNode(kb->boardKeys[2]);
  const double t1 = now();
  EXPECT_FLOAT_EQ(kb->itemPicture->getScale(), 0);
  EXPECT_EQ(kb->itemWordLabel->getString(), "Cow");
  // The first wobble would have been due at 0.5 s and the second is due at 0.7 s. In between, the
  // log may hold nothing but the second press, which shows that the first was dropped.
  advanceTo(t0 + 0.6);
  EXPECT_EQ(audioEvents(), (Strings{"effects stop", "effect Alphabet_name_3_Name.wav"}));
  advanceTo(t1 + 0.5);
  // This stop comes from the second letter's own wobble, so replacing the first one did not cancel
  // it too.
  EXPECT_EQ(audioEvents().back(), "effects stop");
  EXPECT_EQ(kb->itemIndex, 3);
}

struct AnimalCase {
  std::string picture, first, last;
};

TEST_F(PlayAreaKeysTest, EachAnimalKeySaysItsCryThenItsNameAsTheWobbleStarts) {
  const AnimalCase animals[] = {
      {"Camel.png", "Latest_camel.wav", "Latest_Voice_camel.mp3"},
      {"Cow.png", "Latest_cow.wav", "Latest_Voice_cow.mp3"},
      {"Dog.png", "Latest_dog.wav", "Latest_Voice_dog.mp3"},
      {"Elephant.png", "Latest_elephant.wav", "Latest_Voice_elephant.mp3"},
      {"Horse.png", "Latest_horse.wav", "Latest_Voice_horse.mp3"},
      {"Latest_Cat.png", "Latest_cat.wav", "Latest_Voice_cat.mp3"},
      {"Latest_Monkey.png", "Latest_monkey.wav", "Latest_Voice_monkey.mp3"},
      {"Latest_Zibra.png", "Latest_zebra.wav", "Latest_Voice_zebra.mp3"},
      {"Lion.png", "Latest_lion.wav", "Latest_Voice_lion.mp3"},
      {"Giraff.png", "Latest_giraffe.mp3", "Latest_Voice_giraffe.mp3"},
  };
  // One board serves all ten keys, so from the second round on each press also has to take over
  // from an animal that is still wobbling.
  PlayArea* kb = open(PlayArea::kAlphabetBoard);
  for (int k = 1; k <= 10; ++k) {
    SCOPED_TRACE(testing::Message() << "animal key " << k);
    const AnimalCase& animal = animals[k - 1];
    Sprite* key = kb->pianoKeys[k - 1];
    clearLog();
    pressNode(key);
    const double t0 = now();
    EXPECT_EQ(audioEvents(), (Strings{"effects stop", "effects stop", "effect " + animal.first}));
    EXPECT_EQ(kb->itemCategory, PlayArea::kAnimal);
    // Animals are numbered on from the 26 letters: key 1 gives 27 and key 10 gives 36.
    EXPECT_EQ(kb->itemIndex, 26 + k);
    EXPECT_EQ(kb->itemPicture->getFile(), animal.picture);
    EXPECT_EQ(kb->itemPicture->getPosition(), Vec2(568, 477));
    EXPECT_FALSE(kb->itemWordLabel->isVisible());
    EXPECT_EQ(key->getFile(), "Piyano_key_press_" + std::to_string(k) + "_Animal.png");
    frame();
    // An animal press makes two bursts, one on the key itself and one 30 units below the picture.
    // The first depends on the key's x, so it is built from the key.
    EXPECT_EQ(events("particle"), (Strings{pianoKeyBurst(key), "comp_star.plist at (568, 447) z 50"}));

    advanceTo(t0 + 0.7);
    EXPECT_FLOAT_EQ(kb->itemPicture->getScale(), 0.6f);
    // The size is taken after the pop-in has ended and before the wobble begins, so what since()
    // returns belongs to the start of the wobble.
    size_t before = audioEvents().size();
    advanceTo(t0 + 0.8);
    // The wobble stops the sequence that called it; the name, due in that frame, still plays.
    EXPECT_EQ(since(audioEvents(), before),
              (Strings{"music stop", "effects stop", "effects stop", "effect " + animal.last}));
    EXPECT_EQ(kb->itemPicture->getNumberOfRunningActions(), 1u);
    releaseWindow(windowCentre(key));
    frame();
    EXPECT_EQ(key->getFile(), "Piyano_key_up_" + std::to_string(k) + "_Animal.png");
  }
}

// The positions and scales are set separately for each number, because the word moves and shrinks
// a little from one to the next.
struct NumberCase {
  std::string word, pressed;
  Vec2 picture, label;
  float labelScale, popIn;
};

TEST_F(PlayAreaKeysTest, EachNumberKeyPopsItsPictureInWithABurstToItsRight) {
  // The row's place gives the key number. Ten differs most: its picture stands 15 units further
  // right and grows to 0.7, not 0.65.
  const NumberCase numbers[] = {
      {"One", "Number_Key_Press_1.png", {480, 480}, {609, 485}, 0.8f, 0.65f},
      {"Two", "Number_Key_Press_2.png", {480, 480}, {617, 485}, 0.8f, 0.65f},
      {"Three", "Number_Key_Press_3.png", {480, 480}, {617, 481}, 0.8f, 0.65f},
      {"Four", "Number_Key_Press_3.png", {480, 480}, {617, 485}, 0.8f, 0.65f},
      {"Five", "Number_Key_Press_5.png", {480, 480}, {617, 485}, 0.8f, 0.65f},
      {"Six", "Number_Key_Press_6.png", {480, 480}, {611, 485}, 0.8f, 0.65f},
      {"Seven", "Number_Key_Press_7.png", {480, 480}, {611, 485}, 0.77f, 0.65f},
      {"Eight", "Number_Key_Press_8.png", {480, 480}, {619, 485}, 0.77f, 0.65f},
      {"Nine", "Number_Key_Press_9.png", {480, 480}, {615, 485}, 0.8f, 0.65f},
      {"Ten", "Number_Key_Press_10.png", {495, 480}, {639, 485}, 0.8f, 0.7f},
  };
  PlayArea* kb = open(PlayArea::kNumberBoard);
  for (int k = 1; k <= 10; ++k) {
    SCOPED_TRACE(testing::Message() << "number key " << k);
    const NumberCase& number = numbers[k - 1];
    Sprite* key = kb->boardKeys[k - 1];
    // Started again in every round, because the press stops the music and the next round expects a
    // music stop as well.
    eng().audio().playBackgroundMusic("ifyouhappy.mp3", true);
    clearLog();
    pressNode(key);
    const double t0 = now();
    EXPECT_EQ(audioEvents(), (Strings{"music stop", "effects stop", "effects stop",
                                      "effect Number_name_" + std::to_string(k) + ".mp3"}));
    EXPECT_EQ(kb->itemCategory, PlayArea::kNumber);
    EXPECT_EQ(kb->itemIndex, k);
    EXPECT_EQ(kb->itemWordLabel->getString(), number.word);
    EXPECT_EQ(kb->itemWordLabel->getPosition(), number.label);
    EXPECT_FLOAT_EQ(kb->itemWordLabel->getScale(), number.labelScale);
    EXPECT_TRUE(kb->itemWordLabel->isVisible());
    EXPECT_EQ(kb->itemPicture->getFile(), std::to_string(k) + ".png");
    EXPECT_EQ(kb->itemPicture->getPosition(), number.picture);
    EXPECT_EQ(key->getFile(), number.pressed);

    advanceTo(t0 + 0.3);
    EXPECT_FLOAT_EQ(kb->itemPicture->getScale(), number.popIn);
    advanceTo(t0 + 0.4 - 1.0 / 60);
    // Still empty one frame before 0.4 s, which also shows that a number key, unlike an animal
    // key, makes no burst of its own when pressed.
    EXPECT_EQ(events("particle"), Strings{});
    advanceTo(t0 + 0.4);
    char burst[64];
    // The burst is 100 to the right of the picture: x is 580 for One to Nine and 595 for Ten.
    std::snprintf(burst, sizeof burst, "comp_star.plist at (%g, 480) z 50", number.picture.x + 100);
    EXPECT_EQ(events("particle"), Strings{burst});
    // No lock and no wobble.
    EXPECT_TRUE(touchOn());
    EXPECT_EQ(kb->itemPicture->getNumberOfRunningActions(), 0u);
    releaseWindow(windowCentre(key));
    frame();
    EXPECT_EQ(key->getFile(), "Number_Key_UP_" + std::to_string(k) + ".png");
  }
}

// A piano press stops the number's pop-in where it is; the picture and word stay the number's.
TEST_F(PlayAreaKeysTest, ANumberPianoKeyDuringAPopInStopsItAndPlaysItsNote) {
  PlayArea* kb = open(PlayArea::kNumberBoard);
  tapNode(kb->boardKeys[1]);
  // A third of the way through the 0.3 s pop-in, so the picture has some size but not yet its full
  // one.
  advance(0.1);
  eng().audio().playBackgroundMusic("ifyouhappy.mp3", true);
  clearLog();
  pressNode(kb->pianoKeys[6]);
  // The scale at the moment of the press. It is compared again a second later to show that the
  // growth has stopped for good and does not resume.
  const float reached = kb->itemPicture->getScale();
  EXPECT_GT(reached, 0);
  EXPECT_LT(reached, 0.65f);
  EXPECT_EQ(kb->pianoKeys[6]->getFile(), "Piyano_key_press_7.png");
  // The index follows the piano key, 7, although the picture and the word still belong to number
  // 2.
  EXPECT_EQ(kb->itemIndex, 7);
  EXPECT_EQ(kb->itemCategory, PlayArea::kNumber);
  // Hidden at the press and shown again by the note in the same frame.
  EXPECT_TRUE(kb->itemWordLabel->isVisible());
  EXPECT_EQ(kb->itemWordLabel->getString(), "Two");
  EXPECT_EQ(kb->itemPicture->getFile(), "2.png");
  EXPECT_EQ(audioEvents(), (Strings{"effects stop", "effects stop", "effect piano_white_key7.mp3"}));
  EXPECT_TRUE(eng().audio().isBackgroundMusicPlaying());
  advance(1);
  EXPECT_FLOAT_EQ(kb->itemPicture->getScale(), reached);
  // The number's own star burst, due 0.4 s after its tap, must not appear either; the piano key's
  // is the only one.
  EXPECT_EQ(events("particle"), Strings{pianoKeyBurst(kb->pianoKeys[6])});
}

TEST_F(PlayAreaKeysTest, TheNumberPianoRepeatsItsFirstNotesOnKeysNineAndTen) {
  PlayArea* kb = open(PlayArea::kNumberBoard);
  Strings notes;
  for (Sprite* key : kb->pianoKeys) {
    clearLog();
    tapNode(key);
    // Takes the last effect of the tap, so each tap must have played at least one; back() on an
    // empty list is undefined.
    notes.push_back(effects().back());
  }
  EXPECT_EQ(notes, (Strings{"piano_white_key1.mp3", "piano_white_key2.mp3", "piano_white_key3.mp3",
                            "piano_white_key4.mp3", "piano_white_key5.mp3", "piano_white_key6.mp3",
                            "piano_white_key7.mp3", "piano_white_key8.mp3", "piano_white_key1.mp3",
                            "piano_white_key2.mp3"}));
  // Every lift raised the piano again.
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(kb->pianoKeys[k - 1]->getFile(), music::pianoRaisedPicture(k));
}

// An instrument key selects its instrument, says it and locks touch for its 0.4 s pop-in.
TEST_F(PlayAreaKeysTest, AnInstrumentKeySelectsSaysAndLocksTouchForItsPopIn) {
  PlayArea* kb = open(PlayArea::kInstrumentBoard);
  // Sets the item index to 5 beforehand, which makes it visible later that an instrument key
  // leaves the index as it was.
  tapNode(kb->pianoKeys[4]);
  eng().audio().playBackgroundMusic("ifyouhappy.mp3", true);
  clearLog();
  pressNode(kb->boardKeys[6]);
  const double t0 = now();
  EXPECT_EQ(audioEvents(),
            (Strings{"music stop", "effects stop", "effects stop", "effect Latest_Violin.wav"}));
  EXPECT_EQ(kb->selectedInstrument, 7);
  EXPECT_EQ(kb->itemCategory, PlayArea::kInstrument);
  EXPECT_EQ(kb->itemIndex, 5);  // the last piano key's
  EXPECT_EQ(kb->itemPicture->getFile(), "violin.png");
  EXPECT_EQ(kb->itemPicture->getPosition(), Vec2(568, 480));
  EXPECT_FALSE(kb->itemWordLabel->isVisible());
  // The seventh key alone shows its selected picture; the other seven have their plain ones.
  EXPECT_EQ(keyFiles(kb->boardKeys, 8),
            (Strings{"drum.png", "guitar.png", "organ.png", "harmonium.png", "piano.png", "tuba.png",
                     "violin_shadow.png", "xylophone.png"}));
  EXPECT_FALSE(touchOn());

  // Taps during the pop-in are ignored, and the finger's lift raises nothing.
  releaseWindow(windowCentre(kb->boardKeys[6]));
  frame();
  clearLog();
  tapNode(kb->boardKeys[0]);
  tapNode(kb->menuToggle);
  // Both taps fall inside the lock, so neither the drum key nor the menu toggle may leave a sound
  // in the log.
  EXPECT_EQ(audioEvents(), Strings{});
  advanceTo(t0 + 0.3);
  EXPECT_FLOAT_EQ(kb->itemPicture->getScale(), 0.9f);
  advanceTo(t0 + 0.4 - 1.0 / 60);
  // Full size is reached at 0.3 s, but the lock holds on until 0.4 s. The two checks place its
  // release in that exact frame.
  EXPECT_FALSE(touchOn());
  advanceTo(t0 + 0.4);
  EXPECT_TRUE(touchOn());
  frame();
  EXPECT_EQ(events("particle"), Strings{"comp_star.plist at (568, 480) z 50"});
  EXPECT_EQ(kb->boardKeys[6]->getFile(), "violin_shadow.png");
}

TEST_F(PlayAreaKeysTest, EachInstrumentPopsInAtItsOwnScale) {
  // Indexed by key number less one, as is the instrument table used below.
  const float popIns[] = {0.85f, 0.9f, 1, 1, 1, 1, 0.9f, 1};
  PlayArea* kb = open(PlayArea::kInstrumentBoard);
  for (int k = 1; k <= 8; ++k) {
    tapNode(kb->boardKeys[k - 1]);
    // Outlasts the 0.4 s touch lock. With a shorter wait the next tap would be ignored and the old
    // picture would still be showing.
    advance(0.45);
    // The file names come from the shared table, so this checks that the board follows the table,
    // not what the names are.
    EXPECT_EQ(kb->itemPicture->getFile(), music::kInstrumentTable[k - 1].picture);
    EXPECT_FLOAT_EQ(kb->itemPicture->getScale(), popIns[k - 1]) << k;
    EXPECT_EQ(kb->boardKeys[k - 1]->getFile(), music::kInstrumentTable[k - 1].selectedPicture);
  }
}

// The instrument and the key both count from 1, and the test subtracts 1 to index the board and
// the piano.
struct NoteCase {
  int instrument, key;
  std::string note;
};

// The instrument piano plays the selected instrument's row; a few rows repeat or share notes.
TEST_F(PlayAreaKeysTest, TheInstrumentPianoPlaysTheSelectedInstrumentsNote) {
  // A sample of each instrument's row, chosen around its repeats: the drum has the same note on
  // keys 5 and 10, and instruments 2 and 7 share one on key 3.
  const NoteCase cases[] = {
      {1, 1, "drum1.mp3"},
      {1, 5, "hihat1.mp3"},
      {1, 7, "hithat1.mp3"},
      {1, 9, "hithat3.mp3"},
      {1, 10, "hihat1.mp3"},
      {2, 3, "harp_string_3.mp3"},
      {7, 3, "harp_string_3.mp3"},
      {7, 10, "harp_string_2.mp3"},
      {3, 7, "piano_black_key1.mp3"},
      {3, 10, "piano_black_key4.mp3"},
      {4, 8, "harmonica_sound8.mp3"},
      {5, 9, "piano_white_key1.mp3"},
      {5, 10, "piano_white_key2.mp3"},
      {6, 8, "trumpet_sound1.mp3"},
      {6, 10, "trumpet_sound3.mp3"},
      {8, 9, "xylophone_sound1.mp3"},
  };
  PlayArea* kb = open(PlayArea::kInstrumentBoard);
  for (const NoteCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "instrument " << c.instrument << " key " << c.key);
    // Neighbouring rows with the same instrument skip the selection. After a change the wait has
    // to outlast the touch lock, or the piano press below would be ignored.
    if (kb->selectedInstrument != c.instrument) {
      tapNode(kb->boardKeys[c.instrument - 1]);
      advance(0.45);
    }
    // The press is expected to log a music stop, so the music is started anew for each row and the
    // log cleared after that.
    eng().audio().playBackgroundMusic("ifyouhappy.mp3", true);
    clearLog();
    pressNode(kb->pianoKeys[c.key - 1]);
    EXPECT_EQ(kb->pianoKeys[c.key - 1]->getFile(), music::pianoPressedPicture(c.key));
    EXPECT_EQ(kb->itemIndex, c.key);
    EXPECT_EQ(audioEvents(),
              (Strings{"effects stop", "music stop", "effects stop", "effects stop", "effect " + c.note}));
    frame();
    EXPECT_EQ(events("particle"), Strings{pianoKeyBurst(kb->pianoKeys[c.key - 1])});
    releaseWindow(windowCentre(kb->pianoKeys[c.key - 1]));
    frame();
  }
}

}  // namespace
