/*
 * Lets the player choose a puzzle size, 4 or 6, and then a picture from that size's sliding list.
 * init builds all the nodes at once; Puzzle_4_6_Back and the AfterComeLevel setting then decide
 * whether the size board or a list shows first. sizePicked swaps the board for a list, the toggle
 * swaps back, and a level button opens the puzzle screen. The scene's own touch handler serves
 * home button, toggle and board, while the level buttons have listeners.
 */
#include "pictures/Cnt_ChooseBunch.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "engine/Action.h"
#include "engine/Engine.h"
#include "frame/Globals.h"
#include "frame/NodeBuilder.h"
#include "frame/SceneManager.h"

using namespace engine;
using frame::addSprite;
using frame::kCentre;

namespace {

// A size's level list as data: its buttons' pictures, the setting that marks its first
// opening, and the inner area's x for each page of three pictures.
struct LevelListSpec {
  int levels;
  const char* iconFormat;
  const char* firstOpening;
  std::vector<float> pages;
};
const LevelListSpec kList4 = {12, "Level_Icon_4_%d.png", "Load_4", {-100, -2050, -4100, -6150}};
const LevelListSpec kList6 = {9, "Level_Icon_6_%d.png", "Load_6", {-250, -2450, -4900}};

// Any number but 4 means the 6-piece list.
const LevelListSpec& listSpec(int pieces) { return pieces == 4 ? kList4 : kList6; }

// Design places on windows with a side of 1024 or 2048 stand this far off, in window units.
const Vec2 kTabletShift(100, -70);

// Either side may match, whichever way the window is turned: 2048 x 1536 is shifted, 1136 x 640 is
// not. Comparing with == works for these values, as a float holds both exactly.
bool tabletShifted(const Size& window) {
  for (float side : {1024.f, 2048.f}) {
    if (window.width == side || window.height == side) return true;
  }
  return false;
}

}  // namespace

Cnt_ChooseBunch* Cnt_ChooseBunch::create() { return createLayer<Cnt_ChooseBunch>(); }

bool Cnt_ChooseBunch::init() {
  if (!initFrame()) return false;
  buildNodes();
  sizeBoard->setVisible(false);
  // Tested first, so it wins over the setting; in this class only sizePicked clears it.
  if (Puzzle_4_6_Back == 1) {
    openLocked();
  } else if (Engine::get().settings().getInt("AfterComeLevel") == 0) {
    openOnSizeBoard();
  } else {
    openOnLevelList();
  }
  addBackKeyListener();
  runAction(
      Sequence::create(DelayTime::create(0.5f), CallFunc::create([this] { CallSound("puzzles.mp3"); })));
  return true;
}

void Cnt_ChooseBunch::buildNodes() {
  background = addBackground("Shape_BG.png");
  sizeBoard = addSprite(this, {"Puzzle_borad.png", kCentre, designPoint(568, 320), 100, minScale});
  listToggle = addSprite(
      this, {"BT_setting_1.png", kCentre, designPoint(1086, 590), 0, 0.75f * minScale, 0, frame::kHidden});
  homeButton = addHomeButton();
  homeButton->setLocalZOrder(100);
  sizeIcon4 = addSprite(sizeBoard, {"Puzzle_4x4_p.png", kCentre, {200, 230}, 100});
  sizeIcon6 = addSprite(sizeBoard, {"Puzzle_6x6_p.png", kCentre, {570, 230}, 100});
  buildLevelList(4);
  buildLevelList(6);
  // Done last, when all six nodes exist. The icons and level buttons need no shift of their own,
  // since they move with their parents.
  if (tabletShifted(windowSize)) {
    for (Node* node : std::initializer_list<Node*>{background, sizeBoard, listToggle, homeButton, levelList4,
                                                   levelList6}) {
      node->setPosition(node->getPosition() + kTabletShift);
    }
  }
}

void Cnt_ChooseBunch::buildLevelList(int pieces) {
  const LevelListSpec& spec = listSpec(pieces);
  ScrollView* list = ScrollView::create();
  list->setDirection(ScrollView::Direction::Horizontal);
  list->setBounceEnabled(true);
  list->setContentSize(Size(windowSize.width, 0.8f * windowSize.height));
  list->setPosition(designPoint(10, 20));
  list->setVisible(false);
  addChild(list, 0);
  (pieces == 4 ? levelList4 : levelList6) = list;

  auto onPress =
      pieces == 4 ? &Cnt_ChooseBunch::onScrollViewAction_4 : &Cnt_ChooseBunch::onScrollViewAction_6;
  std::vector<Button*>& buttons = levelButtons(pieces);
  float x = 0, rightEdge = 0;
  for (int n = 1; n <= spec.levels; ++n) {
    Button* button = Button::create(frame::numbered(spec.iconFormat, n));
    float width = button->getContentSize().width;
    // Centres, not edges: buttons 300 wide stand at 450, 800, 1150, with gaps of 50. Twelve of
    // them end at 4300 + 150 = 4450, which makes the inner area 4500 wide.
    x = n == 1 ? 450 : x + width + 50;
    button->setPosition(x, 0.4f * windowSize.height);
    // onPress is captured by value, because it is a local that is gone by the time a button is
    // pressed.
    button->addTouchEventListener(
        [this, onPress](Ref* sender, Button::TouchEventType type) { (this->*onPress)(sender, type); });
    list->addChild(button);
    buttons.push_back(button);
    rightEdge = x + width / 2;
  }
  // Room past the last button, so the list can be scrolled until every button shows.
  list->setInnerContainerSize(Size(rightEdge + 50, list->getContentSize().height));
}

void Cnt_ChooseBunch::openLocked() {
  TouchEnable(false);
  // Touch comes back as the 6-piece icon, the last to grow in, settles: 1.0 s on.
  showSizeBoard(0.25f, 0.35f, 0.2f, CallFunc::create([this] { TouchEnable(true); }));
}

void Cnt_ChooseBunch::openOnSizeBoard() {
  // From the next visit on, init takes the list branch unless Puzzle_4_6_Back is 1.
  Engine::get().settings().setInt("AfterComeLevel", 1);
  showSizeBoard(0, 0.15f, 0.15f);
}

void Cnt_ChooseBunch::openOnLevelList() {
  // The toggle is built hidden, and on this path no sizePicked has shown it.
  listToggle->setVisible(true);
  int pieces = Puzzle_Index == 4 ? 4 : 6;
  ScrollView* list = levelList(pieces);
  list->setVisible(true);
  // The page of the picture last played; a number off the table leaves the list at its start.
  const std::vector<float>& pages = listSpec(pieces).pages;
  if (Level_Index < 1) return;
  size_t page = static_cast<size_t>((Level_Index - 1) / 3);
  if (page < pages.size()) list->setInnerContainerPosition(Vec2(pages[page], 0));
}

void Cnt_ChooseBunch::showSizeBoard(float delay, float grow, float settle, Action* afterIcon6) {
  sizeBoard->setVisible(true);
  for (Sprite* icon : {sizeIcon4, sizeIcon6}) {
    // Reset each time, so the icons grow in again whenever the board reopens.
    icon->setScale(0);
    std::vector<Action*> steps = {DelayTime::create(delay), ScaleTo::create(grow, 1.0f),
                                  ScaleTo::create(settle, 0.9f), ScaleTo::create(settle, 1.0f)};
    // Given to one icon only, so it runs once; null adds nothing.
    if (icon == sizeIcon6 && afterIcon6) steps.push_back(afterIcon6);
    icon->runAction(Sequence::create(steps));
  }
}

void Cnt_ChooseBunch::onTouchesBegan(const std::vector<Touch*>& touches, Event*) {
  Vec2 point;
  if (!firstTouch(touches, &point)) return;
  if (hits(homeButton, point)) {
    homeButtonPressed();
    return;
  }
  // While the board shows, the toggle is not tested, though it may still be visible; while the
  // board is hidden, its icons are not.
  if (!sizeBoard->isVisible()) {
    if (hits(listToggle, point)) {
      levelList4->setVisible(false);
      levelList6->setVisible(false);
      CallSound("10 - tools selcet.mp3");
      showSizeBoard(0, 0.15f, 0.15f);
    }
    return;
  }
  // The icons' boxes are in the board's own space. The conversion takes out the board's place, its
  // scale by minScale and the tablet shift.
  Vec2 onBoard = sizeBoard->convertToNodeSpace(touches.front()->getLocation());
  if (hits(sizeIcon4, onBoard)) {
    sizePicked(4);
  } else if (hits(sizeIcon6, onBoard)) {
    sizePicked(6);
  }
}

void Cnt_ChooseBunch::sizePicked(int pieces) {
  Puzzle_4_6_Back = 0;
  CallSound("next.mp3");
  levelList4->setVisible(pieces == 4);
  levelList6->setVisible(pieces == 6);
  listToggle->setVisible(true);
  sizeBoard->setVisible(false);
  // Every pick, not only the first: the next visit opens on the list last chosen.
  Puzzle_Index = pieces;
  Settings& settings = Engine::get().settings();
  const char* firstOpening = listSpec(pieces).firstOpening;
  // Each size has its own mark, so the slide below plays once for 4 and once for 6.
  if (settings.getInt(firstOpening) != 0) return;
  settings.setInt(firstOpening, 1);
  // The first time on a device the whole list slides past once.
  levelList(pieces)->scrollToRight(0.01f, false);
  // The jump to the far end takes 0.01 s; the wait lets it finish before the slide back begins.
  runAction(Sequence::create(DelayTime::create(0.15f), CallFunc::create([this] { LoadScrollView_Call(); })));
}

void Cnt_ChooseBunch::LoadScrollView_Call() {
  // Puzzle_Index is read when the delay ends, not at the pick; a value other than 4 or 6 slides
  // nothing.
  if (Puzzle_Index == 4 || Puzzle_Index == 6) levelList(Puzzle_Index)->scrollToLeft(1.5f, true);
}

void Cnt_ChooseBunch::onScrollViewAction_4(Ref* sender, Button::TouchEventType type) {
  levelPressed(4, sender, type);
}

void Cnt_ChooseBunch::onScrollViewAction_6(Ref* sender, Button::TouchEventType type) {
  levelPressed(6, sender, type);
}

void Cnt_ChooseBunch::levelPressed(int pieces, Ref* sender, Button::TouchEventType type) {
  // A press that became a drag of the list is cancelled, and presses nothing.
  if (type != Button::TouchEventType::Ended) return;
  Puzzle_Index = pieces;
  std::vector<Button*>& buttons = levelButtons(pieces);
  // The sender is looked up by its pointer; one that is not in this list opens nothing.
  auto found = std::find(buttons.begin(), buttons.end(), sender);
  if (found == buttons.end()) return;
  Level_Index = static_cast<int>(found - buttons.begin());
  SceneManager::OnPuzzle_4_6_Screen();
}
