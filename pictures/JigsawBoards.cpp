/*
 * Holds the two jigsaw boards as constant tables and hands out the one for a piece count, or null.
 */
#include "pictures/JigsawBoards.h"

namespace pictures {

namespace {

// The arrays have room for six, so here the last entries stay zero and readers must stop at four.
// In the second layout, 1, 3, 4, 2, piece 4 waits in R1.
const JigsawBoard kFourPieces = {
    4,
    12,
    "Puzzle_Border_4.png",
    1.1f,
    "Puzzle_4_%d_%d.png",
    {{158, 290}, {427, 316}, {183, 109}, {454, 136}},
    // L1, L2, R1, R2
    {{-185, 335}, {-185, 95}, {793, 335}, {793, 95}},
    {{1, 2, 3, 4}, {1, 3, 4, 2}, {4, 2, 1, 3}, {2, 1, 4, 3}},
};

const JigsawBoard kSixPieces = {
    6,
    9,
    "Puzzle_Border_6.png",
    1.0f,
    "Puzzle_6_%d_%d.png",
    {{129, 288}, {344, 317}, {586, 317}, {158, 109}, {403, 139}, {614, 138}},
    // L1, L2, L3, R1, R2, R3
    {{-150, 380}, {-150, 190}, {-150, 0}, {885, 380}, {885, 190}, {885, 0}},
    {{1, 2, 3, 4, 5, 6},
     {1, 3, 5, 2, 4, 6},
     {2, 4, 6, 1, 3, 5},
     {1, 2, 5, 6, 3, 4},
     {5, 6, 3, 4, 2, 1},
     {4, 6, 2, 5, 3, 1}},
};

}  // namespace

const JigsawBoard* jigsawBoard(int pieces) {
  if (pieces == 4) return &kFourPieces;
  if (pieces == 6) return &kSixPieces;
  return nullptr;
}

}  // namespace pictures
