/*
 * Holds the fixed tables of the memory game and looks them up by level, layout and theme. Cards
 * are joined by index: a level names its cards and how many pairs they form, and a layout gives a
 * picture for each of those pairs. An index outside its table falls back to the first entry.
 */
#include "pictures/MemoryDeal.h"

namespace memory {

// The order matters, as a level uses a prefix: level 1 deals cards 0, 1, 4 and 5, which are
// exactly the first two pairs.
const CardPair kCardPairs[kPairs] = {{0, 4}, {1, 5}, {2, 6}, {3, 7}, {8, 10}, {9, 11}};

namespace {

const Level kLevelTable[kLevels] = {
    {{535, 330}, 1.0f, 4, {0, 1, 4, 5}, 2, {{345, 440}, {605, 440}, {345, 185}, {605, 185}}},
    {{535, 330},
     1.0f,
     6,
     {0, 1, 2, 4, 5, 6},
     3,
     {{215, 450}, {465, 450}, {715, 450}, {215, 185}, {465, 185}, {715, 185}}},
    {{555, 330},
     0.725f,
     12,
     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
     6,
     {{190, 500},
      {370, 500},
      {550, 500},
      {730, 500},
      {190, 320},
      {370, 320},
      {550, 320},
      {730, 320},
      {190, 140},
      {370, 140},
      {550, 140},
      {730, 140}}},
};

// In the last row of level 1, the first pair shows 13 or 15 and the second pair 14.
const Layout kLayoutTable[kLevels][kLayouts] = {
    {{{1, 2}}, {{3, 4}}, {{5, 6}}, {{7, 8}}, {{9, 10}}, {{11, 12}}, {{13, 14}, 15}},
    {{{1, 2, 3}}, {{4, 5, 6}}, {{7, 8, 9}}, {{10, 11, 12}}, {{13, 14, 15}}, {{1, 4, 7}}, {{3, 6, 9}}},
    {{{1, 2, 3, 4, 5, 6}},
     {{5, 6, 7, 8, 9, 10}},
     {{9, 10, 11, 12, 13, 14}},
     {{13, 14, 15, 1, 16, 17}},
     {{2, 4, 6, 8, 18, 19}},
     {{10, 12, 14, 5, 1, 3}},
     {{7, 9, 11, 13, 2, 4}}},
};

const Theme kThemeTable[kThemes] = {
    {"Memorie_Match_Game_T_1_C_2.png", "Memorie_Match_Game_T_1_C_1.png"},
    {"Memorie_Match_Game_T_2_C_2.png", "Memorie_Match_Game_T_2_C_1.png"},
    {"Memorie_Match_Game_T_3_C_2.png", "Memorie_Match_Game_T_3_C_1.png"},
};

int levelIndex(int level) { return level >= 1 && level <= kLevels ? level - 1 : 0; }

}  // namespace

const Level& levelOf(int level) { return kLevelTable[levelIndex(level)]; }

// A layout of 7 or -1 reads as 0.
const Layout& layoutOf(int level, int layout) {
  return kLayoutTable[levelIndex(level)][layout >= 0 && layout < kLayouts ? layout : 0];
}

std::string faceFile(int picture) { return "Memorie_Match_Game_Object_" + std::to_string(picture) + ".png"; }

const Theme& themeOf(int theme) { return kThemeTable[theme >= 1 && theme <= kThemes ? theme - 1 : 0]; }

}  // namespace memory
