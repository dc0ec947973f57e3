/*
 * Deals a memory game of four, six or twelve cards, shows the faces briefly, turns them down and
 * lets the player open two at a time. LoadAll resets the cards and deals pictures and places, and
 * All_Hide ends the preview and turns touch on. A press opens a closed card, and the lift after
 * the second one calls evaluate, which goes on to matched or missed. Both lock touch until their
 * animation hands it back. A card's opacity doubles as its state, which the touch test, evaluate
 * and Completed_Call all read.
 */
#include "pictures/Memory_Screen.h"

#include "engine/Action.h"
#include "engine/Engine.h"
#include "frame/Globals.h"
#include "frame/NodeBuilder.h"
#include "frame/Praise.h"
#include "frame/RandomPick.h"
#include "frame/SceneManager.h"

using namespace engine;
using namespace memory;
using frame::addSprite;

namespace {

// Half a turn: the card is edge-on and its face and cover change places.
constexpr float kHalfTurn = 0.25f;
// Where a card's face and cover sit on it.
const Vec2 kCardMiddle(104, 108);
// A deal hides only the first two rows, cards 0 to 7: the last row stays shown, and on the
// smaller levels it stands outside the window.
constexpr int kHiddenAtDeal = 8;

// The levels draw from 4, 6 and 12 slots, so their histories are kept apart; level 3 uses
// arr_Pos_M_8 for its 12. They live outside the scene and therefore outlast it.
std::vector<int>& slotHistory(int level) {
  if (level == 2) return arr_Pos_M_6;
  if (level == 3) return arr_Pos_M_8;
  return arr_Pos_M_4;
}

}  // namespace

Memory_Screen* Memory_Screen::create() { return createLayer<Memory_Screen>(); }

bool Memory_Screen::init() {
  if (!initFrame()) return false;
  // A cancelled touch ends the attempt like a lifted one, or the two open cards would stay.
  touchListener->onTouchesCancelled = touchListener->onTouchesEnded;

  openStage = 1;
  buildNodes();
  LoadAll();
  // LoadAll has already scheduled a turn at 1.8 s, so this one starts while the first is still
  // running. Whichever tail comes first clears dealLock, and the other then does nothing.
  runAction(Sequence::create(DelayTime::create(2.0f), CallFunc::create([this] { All_Hide(); })));
  addBackKeyListener();
  startEntryMusic("BGSound_Drizzet.mp3");
  return true;
}

void Memory_Screen::buildNodes() {
  background = addBackground("BG_Playarea.png");
  // Needs the background, whose tag holds the cursor. 0 is the first card in the deal order of all
  // three levels.
  setDealCursor(0);
  table = addSprite(this, {"Main_Screen_tabler.png", frame::kCentre, designPoint(568, 320), 0, minScale});
  homeButton = addHomeButton();
  homeButton->setLocalZOrder(100);
  cardBoard = addSprite(this, {"MemoryGame_Big_Box.png", frame::kCentre, designPoint(555, 330), 0,
                               0.95f * minScale, 0, frame::kInvisible});
  // Faces and covers are children of their card, so they move and narrow with it. Covers start
  // hidden, which leaves the cards face up.
  for (int i = 0; i < kCards; ++i) {
    cards[i] = addSprite(cardBoard, {"MemoryGame_BoxWhite.png"});
    cardFaces[i] = addSprite(cards[i], {"MemoryGame_Questionmark.png", frame::kCentre, kCardMiddle});
    cardCovers[i] = addSprite(
        cards[i], {"MemoryGame_Questionmark.png", frame::kCentre, kCardMiddle, 0, 1, 0, frame::kHidden});
  }
}

// Takes the level from the global Memory_Level, with 1 for a value out of range. Cards and spare
// slots go off the board first, so a card the level does not deal stays out of sight. Touch stays
// off until the turn scheduled at the end reaches its tail.
void Memory_Screen::LoadAll() {
  level = Memory_Level >= 1 && Memory_Level <= kLevels ? Memory_Level : 1;
  const Level& board = levelOf(level);
  cardBoard->setPosition(designPoint(board.boardPosition.x, board.boardPosition.y));
  cardScale = board.cardScale;
  for (int k = 0; k < kCards; ++k) slotPositions[k] = k < board.cardCount ? board.slots[k] : kOffBoard;

  const Theme& plain = themeOf(1);
  for (int i = 0; i < kCards; ++i) {
    cards[i]->setPosition(kOffBoard);
    cards[i]->setScale(cardScale);
    cards[i]->setTexture(plain.card);
    cardFaces[i]->setTexture(faceFile(1));
    cardCovers[i]->setTexture(plain.cover);
    cardCovers[i]->setVisible(false);
    cards[i]->setOpacity(kClosed);
    cardFaces[i]->setVisible(true);
  }
  TouchEnable(false);
  dealLock = true;
  Load_All_Call();
  runAction(Sequence::create(DelayTime::create(1.8f), CallFunc::create([this] { All_Hide(); })));
}

// Hides cards 0 to 7 and shows the level's own again, so level 1 leaves 2, 3, 6 and 7 hidden. The
// theme changes cards and covers, dealFaces the faces, and the positions come last.
void Memory_Screen::Load_All_Call() {
  int layout =
      noRepeatPick(arr_Load, kLayouts, [](uint32_t draw) { return static_cast<int>(draw % kLayouts); });
  for (int i = 0; i < kHiddenAtDeal; ++i) cards[i]->setVisible(false);
  const Level& board = levelOf(level);
  for (int k = 0; k < board.cardCount; ++k) cards[board.dealOrder[k]]->setVisible(true);
  applyTheme();
  dealFaces(layout);
  Set_Position_Call();
}

// A stored number outside 1 to 3 leaves the first theme that LoadAll applied. On level 1 the
// number steps round: 1 becomes 2, and 3 becomes 1.
void Memory_Screen::applyTheme() {
  Settings& settings = Engine::get().settings();
  int theme = settings.getInt("MemoryTheam");
  bool known = theme >= 1 && theme <= kThemes;
  // Level 1 moves the theme on; the levels after it keep it.
  if (level == 1 && known) {
    theme = theme % kThemes + 1;
    settings.setInt("MemoryTheam", theme);
  }
  if (!known) return;
  for (int i = 0; i < kCards; ++i) {
    cards[i]->setTexture(themeOf(theme).card);
    cardCovers[i]->setTexture(themeOf(theme).cover);
  }
}

// Gives both cards of a pair the same face, which lets evaluate compare card numbers instead of
// pictures. The extra random draw is made only for a layout that has a second choice for its first
// pair.
void Memory_Screen::dealFaces(int layout) {
  const Layout& pictures = layoutOf(level, layout);
  for (int p = 0; p < levelOf(level).pairCount; ++p) {
    int picture = pictures.pictures[p];
    if (p == 0 && pictures.drawnFirstPicture && (Engine::get().platform().arc4random() & 1))
      picture = pictures.drawnFirstPicture;
    cardFaces[kCardPairs[p].first]->setTexture(faceFile(picture));
    cardFaces[kCardPairs[p].second]->setTexture(faceFile(picture));
  }
}

// Places the card at the cursor, then moves the cursor along the deal order. On level 1 it goes 0,
// 1, 4, 5 and back to 0, ready for another deal. The slots of one deal must all differ, or two
// cards would lie on each other.
void Memory_Screen::Set_Position_Call() {
  const Level& board = levelOf(level);
  const int count = board.cardCount;
  for (int k = 0; k < count; ++k) {
    int slot = noRepeatPick(slotHistory(level), count,
                            [count](uint32_t draw) { return static_cast<int>(draw % count); });
    cards[dealCursor()]->setPosition(slotPositions[slot]);
    setDealCursor(k + 1 < count ? board.dealOrder[k + 1] : 0);
  }
}

// The turns start together and last equally long, so one tail on card 0 serves for all twelve.
void Memory_Screen::All_Hide() {
  for (int i = 1; i < kCards; ++i) turnCard(i, false);
  turnCard(0, false, CallFunc::create([this] {
             // The second face-down turn ends while play may already have locked touch.
             if (!dealLock) return;
             dealLock = false;
             TouchEnable(true);
           }));
}

// Three nodes run in step: the card narrows for 0.25 s while face and cover wait, they swap when
// its width is 0, and it widens again. The tail follows the swap directly, so it runs at 0.25 s,
// not at the end of the 0.5 s turn.
void Memory_Screen::turnCard(int card, bool faceUp, Action* coverTail) {
  cards[card]->runAction(
      Sequence::create(ScaleTo::create(kHalfTurn, 0, cardScale), ScaleTo::create(kHalfTurn, cardScale)));
  Action* faceStep = faceUp ? static_cast<Action*>(Show::create()) : Hide::create();
  Action* coverStep = faceUp ? static_cast<Action*>(Hide::create()) : Show::create();
  cardFaces[card]->runAction(Sequence::create(DelayTime::create(kHalfTurn), faceStep));
  std::vector<Action*> cover = {DelayTime::create(kHalfTurn), coverStep};
  if (coverTail) cover.push_back(coverTail);
  cardCovers[card]->runAction(Sequence::create(cover));
}

void Memory_Screen::onTouchesBegan(const std::vector<Touch*>& touches, Event*) {
  Vec2 point;
  if (!firstTouch(touches, &point)) return;
  // The card test follows a press on the home button.
  if (hits(homeButton, point)) homeButtonPressed();
  // Two cards are open: a further finger must not open a third before they are compared.
  if (openStage >= 3) return;
  cardTouched(cardBoard->convertToNodeSpace(touches.front()->getLocation()));
}

// Open and matched cards are passed over, so pressing them costs no attempt. openStage goes from 1
// to 2 with the first card and to 3 with the second.
void Memory_Screen::cardTouched(Vec2 pointOnBoard) {
  for (int i = 0; i < kCards; ++i) {
    if (stateOf(cards[i]) != kClosed || !hits(cards[i], pointOnBoard)) continue;
    CallSound("FlipCard.mp3");
    ++openStage;
    Open_Call(i);
    return;
  }
}

// The state changes before the animation, so a second press on a card that is still turning does
// not count it twice.
void Memory_Screen::Open_Call(int card) {
  cards[card]->setOpacity(kOpen);
  turnCard(card, true);
}

// With one card open the stage is 2 and a lift does nothing. The stage is reset here, while the
// cards keep their open state for evaluate to find.
void Memory_Screen::onTouchesEnded(const std::vector<Touch*>&, Event*) {
  if (openStage != 3) return;
  openStage = 1;
  evaluate();
}

// Looks for a pair with both cards open. If there is none, it collects the two open cards in index
// order, not in the order they were turned.
void Memory_Screen::evaluate() {
  for (const CardPair& pair : kCardPairs) {
    if (stateOf(cards[pair.first]) == kOpen && stateOf(cards[pair.second]) == kOpen) {
      matched(pair.first, pair.second);
      return;
    }
  }
  int open[2];
  int found = 0;
  for (int i = 0; i < kCards && found < 2; ++i)
    if (stateOf(cards[i]) == kOpen) open[found++] = i;
  if (found == 2) missed(open[0], open[1]);
}

// The second card's sequence ends the move after 0.9 s. Touch must come back before Completed_Call
// runs, because that call locks it again when the level is solved.
void Memory_Screen::matched(int first, int second) {
  TouchEnable(false);
  cards[first]->setOpacity(kMatched);
  cards[second]->setOpacity(kMatched);
  CallPartical_Life(cards[first]->getPosition(), "dec.plist");
  CallPartical_Life(cards[second]->getPosition(), "dec.plist");
  CallSound("fix_success.mp3");
  const float s = cardScale;
  cards[first]->runAction(Sequence::create(DelayTime::create(0.4f), ScaleTo::create(0.25f, 0.9f * s),
                                           CallFunc::create([this] { RandomSound(); }),
                                           ScaleTo::create(0.25f, s)));
  cards[second]->runAction(Sequence::create(
      DelayTime::create(0.4f), ScaleTo::create(0.25f, 0.9f * s), ScaleTo::create(0.25f, s),
      CallFunc::create([this] { TouchEnable(true); }), CallFunc::create([this] { Completed_Call(); })));
}

// Sound and shake run side by side on the first card. The second card's sequence reaches
// Close_Call after 0.25 + 0.15 + 0.15 + 1.5 = 2.05 s, which leaves time to look at both faces.
void Memory_Screen::missed(int first, int second) {
  TouchEnable(false);
  Engine::get().platform().vibrate(0.15f);
  cards[first]->runAction(
      Sequence::create(DelayTime::create(0.35f), CallFunc::create([this] { CallSound("C_sound1.mp3"); })));
  cards[first]->runAction(
      Sequence::create(DelayTime::create(0.25f), RotateBy::create(0.15f, -10), RotateBy::create(0.15f, 10)));
  cards[second]->runAction(Sequence::create(
      DelayTime::create(0.25f), RotateBy::create(0.15f, -10), RotateBy::create(0.15f, 10),
      DelayTime::create(1.5f), CallFunc::create([this, first, second] { Close_Call(first, second); })));
}

// Leftover actions are stopped and the rotation is set to 0 before the turn, so a shake cannot
// leave a card tilted.
void Memory_Screen::Close_Call(int first, int second) {
  for (int card : {first, second}) {
    cards[card]->stopAllActions();
    cards[card]->setRotation(0);
    cards[card]->setOpacity(kClosed);
  }
  turnCard(first, false);
  turnCard(second, false, CallFunc::create([this] { TouchEnable(true); }));
}

// Counts matched cards against the level's total, 4 on level 1. Memory_Level moves on here, from 3
// back to 1, for the next scene's LoadAll to read; touch stays locked during the celebration.
void Memory_Screen::Completed_Call() {
  int matchedCards = 0;
  for (Sprite* card : cards) matchedCards += stateOf(card) == kMatched;
  if (matchedCards != levelOf(level).cardCount) return;

  const int solved = level;
  Memory_Level = solved % kLevels + 1;
  TouchEnable(false);
  CallPartical(designPoint(568, 320), "particle_MemoryComp.plist");
  auto next = CallFunc::create([this] { Completed_Call_1(); });
  if (solved == kLevels) {
    CallSound("cheer_star.mp3");
    runAction(Sequence::create(DelayTime::create(3.0f), next));
  } else {
    runAction(Sequence::create(DelayTime::create(0.2f),
                               CallFunc::create([this] { CallSound("cheer_star.mp3"); }),
                               DelayTime::create(2.5f), next));
  }
}

void Memory_Screen::Completed_Call_1() { SceneManager::OnMemory_Screen(); }

void Memory_Screen::RandomSound() { praiseRotation(); }

void Memory_Screen::CallPartical_Life(Vec2 position, const char* plistFile) {
  particleBurst(cardBoard, Vec2(position.x - 100, position.y), plistFile, 0, 1.5f, 2.1f);
}
