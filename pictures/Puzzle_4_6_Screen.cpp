/*
 * Plays jigsaw puzzles on a board of four or six pieces, chosen by the global Puzzle_Index. Both
 * boards are built once, and PlayAgain_Call parks them, advances Level_Index and fills the chosen
 * one with the next picture. A piece follows the finger from pickUp to drop, where it either fills
 * its own outline or goes back to where it was grabbed. Filling an outline hides the loose piece,
 * and when none is visible Completed_Call celebrates and starts the next picture. All piece
 * positions are in the space of the board's border.
 */
#include "pictures/Puzzle_4_6_Screen.h"

#include <cstdio>
#include <limits>

#include "engine/Action.h"
#include "engine/Engine.h"
#include "frame/Globals.h"
#include "frame/InterfaceJNI.h"
#include "frame/NodeBuilder.h"
#include "frame/Praise.h"
#include "frame/RandomPick.h"

using namespace engine;
using frame::addSprite;
using frame::kCentre;
using pictures::JigsawBoard;

namespace {

// Where the board that is not played, and the pieces between pictures, wait.
const Vec2 kFarAway(100000, 100000);

// The format must take the picture and then the piece number, both as int. A name longer than 63
// characters would be cut off.
std::string piecePicture(const JigsawBoard& table, int picture, int piece) {
  char file[64];
  std::snprintf(file, sizeof file, table.pieceFormat, picture, piece);
  return file;
}

}  // namespace

Puzzle_4_6_Screen* Puzzle_4_6_Screen::create() { return createLayer<Puzzle_4_6_Screen>(); }

bool Puzzle_4_6_Screen::init() {
  if (!initFrame()) return false;
  // A cancelled finger lets go of its piece like a lifted one.
  touchListener->onTouchesCancelled = touchListener->onTouchesEnded;
  background = addBackground("Puzzle_BG.png");
  homeButton = addHomeButton();
  homeButton->setLocalZOrder(100);
  buildBoard(board4, 4);
  buildBoard(board6, 6);
  PlayAgain_Call();
  addBackKeyListener();
  // Level_Index has already been advanced by PlayAgain_Call, so the test is on the picture now
  // shown.
  if (Level_Index % 2 == 0) InterfaceJNI::IntertialCall();
  return true;
}

// Picture 1 serves to create the sprites; PlayAgain_Call swaps in the real textures. Pieces and
// outlines share an index, and file names count from 1, hence k + 1. The proxy's 0.2 scale keeps
// its box small, so a piece has to be dropped close to its outline.
void Puzzle_4_6_Screen::buildBoard(Board& board, int pieces) {
  board.table = pictures::jigsawBoard(pieces);
  const JigsawBoard& table = *board.table;
  board.border = addSprite(this, {table.border, kCentre, kFarAway, 0, table.scale * minScale});
  board.pieces.resize(table.pieces);
  for (int k = 0; k < table.pieces; ++k) {
    board.pieces[k].sprite =
        addSprite(board.border, {piecePicture(table, 1, k + 1).c_str(), kCentre, kFarAway});
  }
  for (int k = 0; k < table.pieces; ++k) {
    board.pieces[k].answerOutline =
        addSprite(board.border, {piecePicture(table, 1, k + 1).c_str(), kCentre, table.outline[k]});
  }
  board.dragProxy = addSprite(board.border, {piecePicture(table, 1, table.pieces).c_str(), kCentre, kFarAway,
                                             0, 0.2f, 0, frame::kInvisible});
}

// Any count other than 4 or 6 gives null, which the callers check before they use the board.
Puzzle_4_6_Screen::Board* Puzzle_4_6_Screen::shownBoard() {
  if (Puzzle_Index == 4) return &board4;
  if (Puzzle_Index == 6) return &board6;
  return nullptr;
}

std::vector<int>& Puzzle_4_6_Screen::usedLayouts(const Board& board) {
  return &board == &board4 ? usedLayouts4 : usedLayouts6;
}

// Both boards are parked before one is brought in, so a board that is not chosen cannot stay on
// screen.
void Puzzle_4_6_Screen::PlayAgain_Call() {
  for (Board* board : {&board4, &board6}) {
    for (Piece& piece : board->pieces) piece.sprite->setPosition(kFarAway);
    board->border->setPosition(kFarAway);
  }
  Board* board = shownBoard();
  // A count with no board still moves on to the next picture; a number off the table, or with
  // no next, starts again at 1.
  int pictureCount = board ? board->table->pictures : std::numeric_limits<int>::max();
  bool wraps = Level_Index < 0 || Level_Index >= pictureCount;
  // With N pictures, 0 becomes 1, N - 1 becomes N, and N or -1 becomes 1. Without a board the
  // limit is the largest int, so the addition cannot overflow.
  Level_Index = wraps ? 1 : Level_Index + 1;
  if (!board) return;

  board->border->setPosition(designPoint(568, 320));
  const JigsawBoard& table = *board->table;
  for (int k = 0; k < table.pieces; ++k) {
    Piece& piece = board->pieces[k];
    std::string picture = piecePicture(table, Level_Index, k + 1);
    // Opacity 0 marks an outline as unfilled, which drop tests, and the 0.15 scale makes it a
    // small target. Both must be reset here because the previous picture left them at 255 and 1.
    piece.answerOutline->setOpacity(0);
    piece.answerOutline->setScale(0.15f);
    piece.answerOutline->setPosition(table.outline[k]);
    piece.answerOutline->setTexture(picture);
    piece.sprite->setTexture(picture);
    piece.sprite->setVisible(true);
    piece.sprite->setScale(0);
    // Pieces appear one after another: the first starts to grow at 0.5 s, the sixth at 1.5 s.
    piece.sprite->runAction(Sequence::create(DelayTime::create(0.5f + 0.2f * k),
                                             CallFunc::create([this] { CallSound("button_touch.mp3"); }),
                                             ScaleTo::create(0.25f, kRestingScale)));
  }
  SetAnswer_Position_Call();
}

// There are as many layouts as pieces, and draw & 3 equals draw % 4. A layout lists piece numbers
// from 1 by slot, so a 3 in its first place puts pieces[2] into slot 0.
void Puzzle_4_6_Screen::SetAnswer_Position_Call() {
  Board* board = shownBoard();
  if (!board) return;
  const JigsawBoard& table = *board->table;
  bool four = table.pieces == 4;
  int layout = noRepeatPick(usedLayouts(*board), table.pieces,
                            [four](uint32_t draw) { return static_cast<int>(four ? draw & 3 : draw % 6); });
  for (int slot = 0; slot < table.pieces; ++slot) {
    board->pieces[table.layout[layout][slot] - 1].sprite->setPosition(table.slot[slot]);
  }
}

// Only the first touch is looked at. The home button is tested in scene space, the pieces in
// border space, and placed pieces are skipped because they are invisible.
void Puzzle_4_6_Screen::onTouchesBegan(const std::vector<Touch*>& touches, Event*) {
  if (touches.empty() || !touches.front()) return;
  const Touch* touch = touches.front();
  if (hits(homeButton, convertToNodeSpace(touch->getLocation()))) {
    Engine::get().audio().stopAllEffects();
    CallSound("next.mp3");
    leave();
    return;
  }
  // A second finger takes no piece while one is in hand: that one would be left mid-board.
  Board* board = shownBoard();
  if (!board || selectedItem > 0) return;
  Vec2 point = board->border->convertToNodeSpace(touch->getLocation());
  for (size_t k = 0; k < board->pieces.size(); ++k) {
    Sprite* piece = board->pieces[k].sprite;
    if (piece->isVisible() && hits(piece, point)) {
      pickUp(*board, static_cast<int>(k) + 1, touch);
      return;
    }
  }
}

void Puzzle_4_6_Screen::pickUp(Board& board, int piece, const Touch* touch) {
  Sprite* held = board.pieces[piece - 1].sprite;
  // A pick-up during the pop-in ends it, so a failed drop finds the piece at rest.
  held->stopAllActions();
  grabStart = held->getPosition();
  held->setScale(1.0f);
  // Lifts the held piece over the others, so it is not dragged beneath them.
  for (Piece& other : board.pieces) other.sprite->setLocalZOrder(other.sprite == held ? 10 : 9);
  selectedItem = piece;
  holdingFinger = touch->getId();
  // From the piece, not from where an earlier drop left it: a tap must not place anything.
  board.dragProxy->setPosition(held->getPosition());
  CallSound("next.mp3");
}

// Moves the piece and its proxy together but places nothing; unlike the position, the decision
// waits for the lift.
void Puzzle_4_6_Screen::onTouchesMoved(const std::vector<Touch*>& touches, Event*) {
  Board* board = shownBoard();
  if (!board || selectedItem <= 0) return;
  for (const Touch* touch : touches) {
    if (!touch || touch->getId() != holdingFinger) continue;
    Vec2 point = board->border->convertToNodeSpace(touch->getLocation());
    board->pieces[selectedItem - 1].sprite->setPosition(point);
    board->dragProxy->setPosition(point);
  }
}

// Another finger's lift is ignored, so the piece stays with the finger that took it.
void Puzzle_4_6_Screen::onTouchesEnded(const std::vector<Touch*>& touches, Event*) {
  Board* board = shownBoard();
  if (!board || selectedItem <= 0) return;
  for (const Touch* touch : touches) {
    if (touch && touch->getId() == holdingFinger) {
      drop(*board);
      return;
    }
  }
}

// Clears selectedItem first, so on either path the next touch can take a piece. Only the piece's
// own outline is tested, which makes a drop on a neighbour's place a miss.
void Puzzle_4_6_Screen::drop(Board& board) {
  Piece& piece = board.pieces[selectedItem - 1];
  selectedItem = -1;
  Sprite* outline = piece.answerOutline;
  bool placed = outline->getOpacity() == 0 && boxesMeet(outline, board.dragProxy);
  if (!placed) {
    CallSound("negative_ding_1.mp3");
    piece.sprite->setPosition(grabStart);
    piece.sprite->setScale(kRestingScale);
    return;
  }
  placementBurst(board, outline->getPosition(), "abcItemTouched_ShapeScreen.plist");
  Random_Sound();
  board.dragProxy->setPosition(kFarAway);
  // From here the outline is the picture part on the board: it turns opaque at full size while the
  // loose sprite is hidden. Its opacity also marks it as filled.
  outline->setOpacity(255);
  outline->setScale(1.0f);
  piece.sprite->setVisible(false);
  scheduleOnce([this](float) { Completed_Call(); }, 0, "Completed_Call");
}

// The position is in border space, so the burst has to be attached to the border of the same
// board.
void Puzzle_4_6_Screen::placementBurst(Board& board, Vec2 position, const char* file) {
  if (&board == &board4) {
    CallPartical_Box(position, file);
  } else {
    CallPartical_Box_6(position, file);
  }
}

void Puzzle_4_6_Screen::CallPartical_Box(Vec2 position, const char* file) {
  particleBurst(board4.border, position, file, 501, 1.15f, 2.5f);
}

void Puzzle_4_6_Screen::CallPartical_Box_6(Vec2 position, const char* file) {
  particleBurst(board6.border, position, file, 501, 1.15f, 2.5f);
}

void Puzzle_4_6_Screen::Random_Sound() { praiseRotation(); }

void Puzzle_4_6_Screen::Completed_Call() {
  Board* board = shownBoard();
  if (!board) return;
  for (const Piece& piece : board->pieces) {
    if (piece.sprite->isVisible()) return;
  }
  CallSound("done.mp3");
  CallPartical_4();
  runAction(Sequence::create(DelayTime::create(3.1f), CallFunc::create([this] { PlayAgain_Call(); })));
}

// Sound and burst start together, and the second sound follows 0.6 s later, well within the wait
// before the next picture.
void Puzzle_4_6_Screen::CallPartical_4() {
  runAction(Sequence::create(CallFunc::create([this] { CallSound("Stack_Complete.mp3"); }),
                             CallFunc::create([this] { CallPartical_44(designPoint(568, 320), "bg.plist"); }),
                             DelayTime::create(0.6f), CallFunc::create([this] { CallSound("test4.mp3"); })));
}

void Puzzle_4_6_Screen::CallPartical_44(Vec2 position, const char* file) {
  celebrationBurst(position, file, {160, 3.0f, 1.0f, 2.0f});
}

// Leaves as the home button does, with running effects stopped first, but without the button's
// sound.
void Puzzle_4_6_Screen::backKeyHandler(int keyCode, Event*) {
  if (keyCode != kKeyBack) return;
  Engine::get().audio().stopAllEffects();
  leave();
}

// Popping returns to the scene below this one on the director's stack.
void Puzzle_4_6_Screen::leave() { director().popScene(); }
