#pragma once

#include "engine/Types.h"

// The jigsaw's two boards as data: where each piece belongs, the side slots where the pieces
// wait, and which piece waits in which slot in each side layout.
namespace pictures {

constexpr int kMostPieces = 6;

struct JigsawBoard {
  int pieces;          // 4 or 6
  int pictures;        // 12 or 9
  const char* border;  // the board's picture
  float scale;         // of minScale
  // Piece k's picture of picture n: printf'd with n, then k.
  const char* pieceFormat;
  engine::Vec2 outline[kMostPieces];  // board units, piece 1 first
  // The left slots from the top, then the right slots from the top.
  engine::Vec2 slot[kMostPieces];
  // The piece that waits in each slot, by layout.
  int layout[kMostPieces][kMostPieces];
};

// The board of a piece count 4 or 6; null for any other count.
const JigsawBoard* jigsawBoard(int pieces);

}  // namespace pictures
