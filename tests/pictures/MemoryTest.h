#pragma once

#include <string>
#include <vector>

#include "app/LevelScreen.h"
#include "frame/Globals.h"
#include "frame/SceneManager.h"
#include "pictures/Memory_Screen.h"
#include "tests/support/EngineTest.h"

// The memory cards over the chooser on a fresh engine, with pictures of known sizes for the
// hit tests and the deal's arc4random draws scripted by the test. The process-wide level and
// histories start as after a launch.
class MemoryTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    addImages();
    startAsLaunched();
  }

  void startAsLaunched() {
    Memory_Level = 1;
    for (std::vector<int>* history : {&arr_Load, &arr_Pos_M_4, &arr_Pos_M_6, &arr_Pos_M_8}) history->clear();
    settings().setBool("BG_Sound", true);
    settings().setInt("MemoryTheam", 3);
  }

  void addImages() {
    addImage("Level_Screennext_button.png", 80, 80);
    addImage("Level_Screen_Tablet.png", 900, 600);
    addImage("Level_Screen_nextprive.png", 60, 100);
    for (int i = 1; i <= LevelScreen::kIconCount; ++i)
      addImage("Level_Screen_icon_" + std::to_string(i) + ".png", 150, 150);
    addImage("BG_Playarea.png", 16, 16);
    addImage("Main_Screen_tabler.png", 16, 16);
    addImage("MemoryGame_Big_Box.png", 920, 660);
    // Cards 208 x 216 (their face and cover sit at the centre), pictures 180 square.
    addImage("MemoryGame_BoxWhite.png", 208, 216);
    addImage("MemoryGame_Questionmark.png", 180, 180);
    for (int t = 1; t <= memory::kThemes; ++t) {
      addImage(memory::themeOf(t).card, 208, 216);
      addImage(memory::themeOf(t).cover, 180, 180);
    }
    for (int n = 1; n <= 19; ++n) addImage(memory::faceFile(n), 180, 180);
    addParticleLists({"dec.plist", "particle_MemoryComp.plist"});
  }

  // The draws of one deal: the layout, then, for level 1's layout 6, the first pair's picture,
  // then the slot of each card in the deal's order.
  static std::vector<uint32_t> deal(uint32_t layout, const std::vector<uint32_t>& slots,
                                    std::vector<uint32_t> extra = {}) {
    std::vector<uint32_t> draws = {layout};
    draws.insert(draws.end(), extra.begin(), extra.end());
    draws.insert(draws.end(), slots.begin(), slots.end());
    return draws;
  }
  // Each card of the level on the slot of the same place in the deal's order.
  static std::vector<uint32_t> inOrder(int level) {
    std::vector<uint32_t> slots;
    for (int k = 0; k < memory::levelOf(level).cardCount; ++k) slots.push_back(static_cast<uint32_t>(k));
    return slots;
  }

  // The chooser at the root, on a page.
  engine::Scene* runChooser(int page = 1) {
    LevelScreen_Status = page;
    Next_Index_XMas = 2;
    return runScene(LevelScreen::create());
  }
  // The memory scene opened over whatever runs, with these draws first; the clock of its
  // timeline starts at the frame it runs in.
  Memory_Screen* open(const std::vector<uint32_t>& draws) {
    scriptArc4(draws);
    SceneManager::OnMemory_Screen();
    frame();
    opened = now();
    return game();
  }
  // Over a fresh chooser, dealt with the slots in order, played from the moment touch is on.
  Memory_Screen* openPlayable(int level, uint32_t layout = 0) {
    Memory_Level = level;
    if (!running()) runChooser();
    Memory_Screen* memory =
        open(deal(layout, inOrder(level),
                  level == 1 && layout == 6 ? std::vector<uint32_t>{0} : std::vector<uint32_t>{}));
    at(kTouchOn);
    return memory;
  }

  Memory_Screen* game() const { return runningLayer<Memory_Screen>(); }

  // The moment of the scene's timeline, counted from the frame it ran in.
  void at(double seconds) { advanceTo(opened + seconds); }
  static constexpr double kTouchOn = 2.05;

  void pressCard(Memory_Screen* memory, int card, int id = 0) {
    pressWindow(windowCentre(memory->cards[card]), id);
  }
  void releaseCard(Memory_Screen* memory, int card, int id = 0) {
    releaseWindow(windowCentre(memory->cards[card]), id);
  }
  void tapCard(Memory_Screen* memory, int card) { tapNode(memory->cards[card]); }

  // Frames until touch is on and no card is turning; false if that takes longer than 5 s.
  bool untilAtRest(Memory_Screen* memory) {
    return advanceUntil(
        [&] {
          for (engine::Sprite* card : memory->cards)
            if (card->getNumberOfRunningActions() > 0) return false;
          return touchOn(memory);
        },
        5);
  }
  // Both cards of each of the level's pairs in turn, each pair once the board is at rest, and
  // the last pulse waited out.
  void solve(Memory_Screen* memory) {
    for (int p = 0; p < memory::levelOf(memory->level).pairCount; ++p) {
      ASSERT_TRUE(untilAtRest(memory));
      tapCard(memory, memory::kCardPairs[p].first);
      tapCard(memory, memory::kCardPairs[p].second);
    }
    advance(0.9);
  }

  std::vector<int> states(Memory_Screen* memory) const {
    std::vector<int> out;
    for (engine::Sprite* card : memory->cards) out.push_back(card->getOpacity());
    return out;
  }
  bool touchOn(Memory_Screen* memory) const { return memory->touchListener->isEnabled(); }

  double opened = 0;
};
