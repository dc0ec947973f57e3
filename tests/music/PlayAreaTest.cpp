/*
 * Tests the state in which the keyboard scene opens: which nodes it adds, in what order, and their
 * places, scales, pictures and visibility on each board. Each scene comes from open(), which sets
 * Level_Index, has SceneManager build the scene and runs one frame before returning the layer. The
 * tests that walk through several boards call restartClean() before each open(), so nothing
 * carries over from the board before. Expected places are design coordinates, which are also layer
 * points except in the test with a larger window, where each axis is multiplied by its own factor.
 */
#include "tests/music/PlayAreaTest.h"

#include "engine/Label.h"

using engine::Sprite;
using engine::Vec2;
using Strings = std::vector<std::string>;

namespace {

TEST_F(PlayAreaTest, TheSetupAddsItsNodesInTableOrderAllAtZeroOrderZero) {
  PlayArea* kb = open(PlayArea::kAlphabetBoard);
  ASSERT_NE(kb, nullptr);

  // The list names every child in the order it was added, so adding, removing or moving a node in
  // the setup means changing it here too. AtoZ_Main_img1.png stands twice because the item picture
  // and its hit area both begin with it.
  Strings expected{"BG_Playarea.png", "Piyano_bg.png"};
  for (int k = 1; k <= 26; ++k) expected.push_back(music::letterRaisedPicture(k));
  for (const char* f :
       {"Deiplay.png", "AtoZ_Main_img1.png", "AtoZ_Main_img1.png", "BT_Baa-Baa-Black-Sheep.png",
        "BT_ifyouhappy.png", "BT_Twinkle Twinkle Full Mix w cheer.png", "Jackandjill.png", "BT_Back1.png",
        "Piyano_Bord_1.png"})
    expected.push_back(f);
  for (int k = 1; k <= 10; ++k) expected.push_back(music::animalPianoRaisedPicture(k));
  for (const char* f : {"Piyano_Bord_2.png", "Label", "bt_Shesr.png", "bt_like.png", "bt_music_off.png",
                        "bt_EXT.png", "bt_Setting.png"})
    expected.push_back(f);
  // No stored "BG_Sound" reads as off.
  EXPECT_EQ(filesOf(kb), expected);
  // With equal z-orders, only the order of adding ranks the children, which is why the list above
  // is compared as a sequence.
  for (const auto& child : kb->getChildren()) EXPECT_EQ(child->getLocalZOrder(), 0) << child->describe();

  EXPECT_EQ(kb->keyboardBackground->getPosition(), Vec2(568, 320));
  EXPECT_EQ(kb->keyboardBackdrop->getPosition(), Vec2(568, 320));
  EXPECT_EQ(kb->displayPanel->getPosition(), Vec2(568, 483));
  EXPECT_EQ(kb->homeButton->getPosition(), Vec2(60, 590));
  EXPECT_EQ(kb->pianoFrame->getPosition(), Vec2(569, 118));
  EXPECT_EQ(kb->pianoFrameTop->getPosition(), Vec2(569, 120));
  const Vec2 songPlaces[] = {{315, 520}, {315, 425}, {810, 520}, {810, 425}};
  for (int b = 0; b < 4; ++b) EXPECT_EQ(kb->songButtons[b]->getPosition(), songPlaces[b]);
  // Keys are 68 apart: key 3 stands at 262 + 2 * 68 = 398 and key 10 at 262 + 9 * 68 = 874.
  for (int k = 1; k <= 10; ++k)
    EXPECT_EQ(kb->pianoKeys[k - 1]->getPosition(), Vec2(262 + 68.f * (k - 1), 125));

  // The hit area is never shown, at its place of the letters and numbers boards.
  EXPECT_FALSE(kb->itemHitArea->isVisible());
  EXPECT_EQ(kb->itemHitArea->getPosition(), Vec2(340, 580));
  EXPECT_FLOAT_EQ(kb->itemHitArea->getScale(), 0.7f);

  engine::Label* word = kb->itemWordLabel;
  EXPECT_EQ(word->getFontFile(), "Bobbleboddy.ttf");
  EXPECT_EQ(word->getFontSize(), 90);
  EXPECT_EQ(word->getTextColor(), engine::Color4B(0, 0, 255, 255));
  EXPECT_EQ(word->getAnchorPoint(), Vec2(0.5f, 0.5f));
  EXPECT_TRUE(word->isVisible());
}

TEST_F(PlayAreaTest, TheFoldOutOpensClosedWithItsItemsUnderTheToggle) {
  PlayArea* kb = open(PlayArea::kAlphabetBoard);
  EXPECT_EQ(kb->menuOpen, 0);
  EXPECT_EQ(kb->menuToggle->getPosition(), Vec2(1070, 590));
  for (Sprite* item : {kb->shareButton, kb->rateButton, kb->musicSwitch, kb->exitButton}) {
    EXPECT_EQ(item->getPosition(), Vec2(1070, 590)) << item->getFile();
    EXPECT_TRUE(item->isVisible());
  }
  // The four items are visible even while closed and share the toggle's place, so the toggle has
  // to be the last child to lie over them.
  EXPECT_EQ(kb->getChildren().back().get(), kb->menuToggle);
  EXPECT_TRUE(touchOn());
}

// What one board must show on opening. When wordShown is false, wordPlace and wordScale are not
// compared, so the instruments row leaves them empty; word is compared even then, because the
// hidden label still holds "Apple".
struct BoardCase {
  int board;
  std::string picture;
  Vec2 picturePlace;
  float pictureScale;
  int pictureOpacity, hitAreaOpacity;
  Vec2 hitAreaPlace;
  bool wordShown;
  std::string word;
  Vec2 wordPlace;
  float wordScale;
  int category;
  size_t keysShown;
  std::string pianoKey1;
};

TEST_F(PlayAreaTest, EachBoardLaysOutItsPictureWordAndKeys) {
  const BoardCase cases[] = {
      {1,
       "AtoZ_Main_img1.png",
       {568, 510},
       0.4f,
       255,
       254,
       {340, 580},
       true,
       "Apple",
       {568, 442},
       0.65f,
       1,
       26,
       "Piyano_key_up_1_Animal.png"},
      {2,
       "1.png",
       {480, 480},
       0.65f,
       255,
       254,
       {340, 580},
       true,
       "One",
       {609, 485},
       0.8f,
       3,
       10,
       "Piyano_key_up_1.png"},
      {3,
       "drum.png",
       {568, 490},
       1,
       254,
       255,
       {568, 490},
       false,
       "Apple",
       {},
       0,
       5,
       8,
       "Piyano_key_up_1.png"},
  };
  for (const BoardCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "board " << c.board);
    restartClean();
    PlayArea* kb = open(c.board);
    // A failed ASSERT leaves the whole test, so the boards after this one are not checked; going
    // on would dereference a null layer.
    ASSERT_NE(kb, nullptr);
    EXPECT_TRUE(kb->itemPicture->isVisible());
    EXPECT_EQ(kb->itemPicture->getFile(), c.picture);
    EXPECT_EQ(kb->itemPicture->getPosition(), c.picturePlace);
    EXPECT_FLOAT_EQ(kb->itemPicture->getScale(), c.pictureScale);
    // Opacity also says which of the two nodes takes a tap: the one at 255 does, the one at 254 is
    // passed over. Letters and numbers make the picture active, instruments the hit area.
    EXPECT_EQ(kb->itemPicture->getOpacity(), c.pictureOpacity);
    EXPECT_EQ(kb->itemHitArea->getOpacity(), c.hitAreaOpacity);
    EXPECT_EQ(kb->itemHitArea->getPosition(), c.hitAreaPlace);
    EXPECT_FALSE(kb->itemHitArea->isVisible());
    EXPECT_EQ(kb->itemWordLabel->isVisible(), c.wordShown);
    EXPECT_EQ(kb->itemWordLabel->getString(), c.word);
    if (c.wordShown) {
      EXPECT_EQ(kb->itemWordLabel->getPosition(), c.wordPlace);
      EXPECT_FLOAT_EQ(kb->itemWordLabel->getScale(), c.wordScale);
    }
    EXPECT_EQ(kb->itemCategory, c.category);
    EXPECT_EQ(kb->itemIndex, 1);
    EXPECT_EQ(visibleCount(kb->boardKeys, 26), c.keysShown);
    // The count alone would accept any keys. Together with this loop it proves that exactly the
    // first ones show: on the numbers board keys 1 to 10, with 11 to 26 hidden.
    for (size_t k = 1; k <= c.keysShown; ++k) EXPECT_TRUE(kb->boardKeys[k - 1]->isVisible()) << "key " << k;
    EXPECT_EQ(kb->pianoKeys[0]->getFile(), c.pianoKey1);
    EXPECT_EQ(visibleCount(kb->pianoKeys, 10), 10u);
  }
}

TEST_F(PlayAreaTest, TheLettersStandInRowsOfNineNineAndEight) {
  PlayArea* kb = open(PlayArea::kAlphabetBoard);
  EXPECT_EQ(kb->boardKeys[0]->getFile(), "Atoz_up_a.png");
  EXPECT_EQ(kb->boardKeys[25]->getFile(), "Atoz_up_z.png");
  // Checking the ends of each row fixes its spacing: 297 + 8 * 68 = 841 in the first two, 327 + 7
  // * 68 = 803 in the shorter third. The rows are 65 apart in height.
  EXPECT_EQ(kb->boardKeys[0]->getPosition(), Vec2(297, 347));
  EXPECT_EQ(kb->boardKeys[8]->getPosition(), Vec2(841, 347));
  EXPECT_EQ(kb->boardKeys[9]->getPosition(), Vec2(297, 282));
  EXPECT_EQ(kb->boardKeys[17]->getPosition(), Vec2(841, 282));
  EXPECT_EQ(kb->boardKeys[18]->getPosition(), Vec2(327, 217));
  EXPECT_EQ(kb->boardKeys[25]->getPosition(), Vec2(803, 217));
  EXPECT_EQ(kb->pianoKeys[9]->getFile(), "Piyano_key_up_10_Animal.png");
}

TEST_F(PlayAreaTest, TheNumbersStandInTwoRowsOfFive) {
  PlayArea* kb = open(PlayArea::kNumberBoard);
  EXPECT_EQ(
      keyFiles(kb->boardKeys, 10),
      (Strings{"Number_Key_UP_1.png", "Number_Key_UP_2.png", "Number_Key_UP_3.png", "Number_Key_UP_4.png",
               "Number_Key_UP_5.png", "Number_Key_UP_6.png", "Number_Key_UP_7.png", "Number_Key_UP_8.png",
               "Number_Key_UP_9.png", "Number_Key_UP_10.png"}));
  // Both rows step by 97, since 362 + 4 * 97 = 750; the lower row stands 2 further right.
  EXPECT_EQ(kb->boardKeys[0]->getPosition(), Vec2(362, 324));
  EXPECT_EQ(kb->boardKeys[4]->getPosition(), Vec2(750, 324));
  EXPECT_EQ(kb->boardKeys[5]->getPosition(), Vec2(364, 227));
  EXPECT_EQ(kb->boardKeys[9]->getPosition(), Vec2(752, 227));
  for (int k = 11; k <= 26; ++k) EXPECT_FALSE(kb->boardKeys[k - 1]->isVisible()) << k;
}

TEST_F(PlayAreaTest, TheInstrumentsShowTheDrumSelectedAndEightKeys) {
  PlayArea* kb = open(PlayArea::kInstrumentBoard);
  EXPECT_EQ(kb->selectedInstrument, 1);
  // Only the selected instrument has its shadow picture; the other seven keep their plain ones.
  EXPECT_EQ(keyFiles(kb->boardKeys, 8),
            (Strings{"drum_shadow.png", "guitar.png", "organ.png", "harmonium.png", "piano.png", "tuba.png",
                     "violin.png", "xylophone.png"}));
  const Vec2 places[] = {{335, 330}, {485, 320}, {635, 330}, {785, 330},
                         {335, 230}, {485, 230}, {635, 235}, {785, 230}};
  for (int k = 1; k <= 8; ++k) {
    EXPECT_EQ(kb->boardKeys[k - 1]->getPosition(), places[k - 1]) << k;
    EXPECT_FLOAT_EQ(kb->boardKeys[k - 1]->getScale(), k == 4 ? 0.6f : 0.5f) << k;
  }
  for (int k = 9; k <= 26; ++k) EXPECT_FALSE(kb->boardKeys[k - 1]->isVisible()) << k;
  EXPECT_FALSE(kb->itemWordLabel->isVisible());
}

// A board that Level_Index does not name shows nothing half-built, and no touch acts.
TEST_F(PlayAreaTest, ALevelIndexWithoutABoardHidesTheKeysPictureAndWord) {
  // 0 and 4 lie just outside the boards 1 to 3, and -1 covers a negative index.
  for (int board : {0, 4, -1}) {
    SCOPED_TRACE(testing::Message() << "Level_Index " << board);
    restartClean();
    PlayArea* kb = open(board);
    ASSERT_NE(kb, nullptr);
    EXPECT_EQ(visibleCount(kb->boardKeys, 26), 0u);
    EXPECT_EQ(visibleCount(kb->pianoKeys, 10), 0u);
    EXPECT_FALSE(kb->itemPicture->isVisible());
    EXPECT_FALSE(kb->itemHitArea->isVisible());
    EXPECT_FALSE(kb->itemWordLabel->isVisible());
    EXPECT_EQ(kb->itemCategory, 0);
    // The piano and the songs still stand; the keys answer nothing.
    EXPECT_TRUE(kb->pianoFrame->isVisible());
    // Opening may log events of its own; clearing them makes the empty lists below speak for the
    // taps alone.
    clearLog();
    for (Sprite* key : kb->pianoKeys) tapNode(key);
    tapNode(kb->itemPicture);
    tapNode(kb->itemHitArea);
    EXPECT_EQ(audioEvents(), Strings{});
    EXPECT_EQ(events("particle"), Strings{});
    // The song buttons and the fold-out work as on every board.
    tapNode(kb->songButtons[0]);
    EXPECT_EQ(audioEvents(),
              (Strings{"effects stop", "music stop", "music play Baa-Baa-Black-Sheep-.mp3 loop"}));
  }
}

TEST_F(PlayAreaTest, TheMusicSwitchShowsTheStoredSetting) {
  // The value is stored before open() because the scene takes its switch picture from it when
  // built; the second open() builds a new scene for the other value.
  settings().setBool("BG_Sound", true);
  EXPECT_EQ(open(PlayArea::kNumberBoard)->musicSwitch->getFile(), "bt_music_on.png");
  settings().setBool("BG_Sound", false);
  EXPECT_EQ(open(PlayArea::kNumberBoard)->musicSwitch->getFile(), "bt_music_off.png");
}

// On a window of another shape the nodes keep their design places and the content keeps its
// proportions.
TEST_F(PlayAreaTest, AnotherWindowScalesPlacesPerAxisAndContentByTheSmallerFactor) {
  // The design size is 1136 x 640, so this window gives 1704 / 1136 = 1.5 across and 1280 / 640 =
  // 2 up. Places and the full-screen background use both factors, other content the smaller, 1.5.
  restartEngine({1704, 1280});
  PlayArea* kb = open(PlayArea::kAlphabetBoard);
  const float m = 1.5f;
  EXPECT_EQ(kb->designScale, Vec2(1.5f, 2));
  EXPECT_FLOAT_EQ(kb->minScale, m);
  EXPECT_FLOAT_EQ(kb->keyboardBackground->getScaleX(), 1.5f);
  EXPECT_FLOAT_EQ(kb->keyboardBackground->getScaleY(), 2);
  EXPECT_EQ(kb->boardKeys[0]->getPosition(), Vec2(297 * 1.5f, 347 * 2));
  EXPECT_FLOAT_EQ(kb->boardKeys[0]->getScale(), m);
  EXPECT_EQ(kb->pianoKeys[2]->getPosition(), Vec2(398 * 1.5f, 250));
  // The piano keys carry a width factor of their own, 0.85, on top of the common scale, so their
  // two axes differ even here.
  EXPECT_FLOAT_EQ(kb->pianoKeys[2]->getScaleX(), 0.85f * m);
  EXPECT_FLOAT_EQ(kb->pianoKeys[2]->getScaleY(), m);
  EXPECT_FLOAT_EQ(kb->itemPicture->getScale(), 0.4f * m);
  EXPECT_FLOAT_EQ(kb->itemWordLabel->getScale(), 0.65f * m);
  EXPECT_EQ(kb->menuToggle->getPosition(), Vec2(1605, 1180));
  // A tap on a key's design point still reaches it.
  clearLog();
  // tap() takes a design point, unlike tapWindow(); on this window the key itself stands at
  // (445.5, 694).
  tap({297, 347});
  EXPECT_EQ(effects(), Strings{"Alphabet_name_1_Name.wav"});
}

// The back key only asks to go back: what plays goes on, and no touch is locked for it.
TEST_F(PlayAreaTest, TheBackKeyGoesBackWithoutStoppingTheEffects) {
  PlayArea* kb = open(PlayArea::kAlphabetBoard);
  // The letter's sound gives the back key something to cut off; its own events are then cleared,
  // so a stop would be the only thing logged.
  tap({297, 347});
  clearLog();
  pressKey(engine::kKeyBack);
  frame();
  // The release of a different key, while back is still held, must have no effect on the sound
  // either.
  releaseKey(42);
  frame();
  releaseKey(engine::kKeyBack);
  frame();
  EXPECT_EQ(audioEvents(), Strings{});
  // After the key is released the keyboard is still the running layer.
  EXPECT_EQ(keyboard(), kb);
  EXPECT_TRUE(touchOn());
}

}  // namespace
