#pragma once

#include <string>

#include "engine/Types.h"

// What a memory deal lays out: the board of each of the three levels, the seven layouts of
// pictures per level, and the three card themes.
namespace memory {

constexpr int kCards = 12;
constexpr int kLevels = 3;
constexpr int kLayouts = 7;
constexpr int kThemes = 3;
constexpr int kPairs = 6;
// The card that carries the same picture as card first[k] is second[k].
struct CardPair {
  int first, second;
};
extern const CardPair kCardPairs[kPairs];

// Where the cards of no level's slot stand: outside the window, in the board's units.
const engine::Vec2 kOffBoard(2000, 5000);

struct Level {
  engine::Vec2 boardPosition;  // design units
  float cardScale;
  int cardCount;
  // The level's cards in the order the deal places them.
  int dealOrder[kCards];
  // The pairs among the level's cards: the first pairCount of kCardPairs.
  int pairCount;
  // In the board's units; only the first cardCount are used.
  engine::Vec2 slots[kCards];
};
// Level 1..3; anything else reads as level 1.
const Level& levelOf(int level);

// The picture numbers (1..19) of each pair of a level, in the order of kCardPairs.
struct Layout {
  int pictures[kPairs];
  // Non-zero: the first pair's picture when a second draw has its lowest bit set.
  int drawnFirstPicture = 0;
};
const Layout& layoutOf(int level, int layout);

// "Memorie_Match_Game_Object_<n>.png".
std::string faceFile(int picture);

struct Theme {
  const char* card;
  const char* cover;
};
// Theme 1..3.
const Theme& themeOf(int theme);

}  // namespace memory
