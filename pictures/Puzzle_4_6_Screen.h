#pragma once

#include <vector>

#include "frame/ActivityScene.h"
#include "pictures/JigsawBoards.h"

// The jigsaw: a picture cut into 4 or 6 pieces that wait at the sides of a board and are
// dragged onto their places; a finished picture is celebrated and the next one follows. Pushed
// over the puzzle chooser, it leaves by popping its own scene.
class Puzzle_4_6_Screen : public ActivityScene {
 public:
  static Puzzle_4_6_Screen* create();

  bool init() override;

  void PlayAgain_Call();
  void SetAnswer_Position_Call();
  void Completed_Call();
  void Random_Sound();
  void CallPartical_Box(engine::Vec2 position, const char* file);
  void CallPartical_Box_6(engine::Vec2 position, const char* file);
  void CallPartical_4();
  void CallPartical_44(engine::Vec2 position, const char* file);

  struct Piece {
    engine::Sprite* sprite = nullptr;
    // The piece's picture at its place: a small invisible drop target until the piece is placed.
    engine::Sprite* answerOutline = nullptr;
  };
  struct Board {
    const pictures::JigsawBoard* table = nullptr;
    engine::Sprite* border = nullptr;
    std::vector<Piece> pieces;  // piece 1 first
    engine::Sprite* dragProxy = nullptr;
  };

  // A waiting piece's scale once it has popped in.
  static constexpr float kRestingScale = 0.875f;

  engine::Sprite* background = nullptr;
  engine::Sprite* homeButton = nullptr;
  Board board4;
  Board board6;
  std::vector<int> usedLayouts4;
  std::vector<int> usedLayouts6;
  // The piece in hand, 1 to 6; 0 before the first pick-up, -1 after a release.
  int selectedItem = 0;
  // Where the piece in hand waited.
  engine::Vec2 grabStart;

 protected:
  void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
  void onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
  void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
  void backKeyHandler(int keyCode, engine::Event* event) override;

 private:
  void buildBoard(Board& board, int pieces);
  // The board of Puzzle_Index; null for a count with no board.
  Board* shownBoard();
  std::vector<int>& usedLayouts(const Board& board);
  void pickUp(Board& board, int piece, const engine::Touch* touch);
  void drop(Board& board);
  void placementBurst(Board& board, engine::Vec2 position, const char* file);
  void leave();

  // The finger that holds the piece in hand.
  int holdingFinger = -1;
};
