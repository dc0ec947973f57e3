/*
 * Shows the activity chooser one page at a time and opens the activity whose icon is touched. All
 * icons are created once and paging only changes which are visible, with the page number kept in a
 * global so that it outlives the layer. Touches are tested against the home button in the layer's
 * space and against arrows and icons in the tablet's space. A page change locks touch while the
 * new icons pop in.
 */
#include "app/LevelScreen.h"

#include "app/MainMenu.h"
#include "engine/Action.h"
#include "frame/Globals.h"
#include "frame/NodeBuilder.h"
#include "frame/SceneManager.h"

using namespace engine;
using namespace frame;

namespace {

constexpr int kIconsPerPage = 6;
// The icons of a page after its first three form the bottom row, which pops in later.
constexpr int kRowSize = 3;
constexpr float kBottomRowDelay = 0.3f;
constexpr float kPageLock = 1.0f;

const Color3B kArrowGrey(166, 166, 166);

// What an icon does: the keyboard's board to show (0 = none), and the way in.
struct Icon {
  // In the tablet's coordinates, since the icons are its children.
  Vec2 place;
  int levelIndex;
  void (*open)();
};

const Icon kIcons[LevelScreen::kIconCount] = {
    {{215, 465}, 1, &SceneManager::OnPlayArea},
    {{440, 465}, 0, &SceneManager::OnAnimal_Sound_Learn},
    {{665, 465}, 2, &SceneManager::OnPlayArea},
    {{215, 215}, 0, &SceneManager::OnVehicleLearn},
    {{440, 215}, 0, &SceneManager::OnShapeScreenLearing},
    {{665, 215}, 0, &SceneManager::OnColoring_Fruit},
    {{215, 465}, 0, &SceneManager::OnMemory_Screen},
    {{440, 465}, 0, &SceneManager::OnSorted_By_Size},
    {{665, 465}, 3, &SceneManager::OnPlayArea},
    {{215, 215}, 0, &SceneManager::OnJointPicture},
    {{440, 215}, 0, &SceneManager::OnChat_Screen},
    {{665, 215}, 0, &SceneManager::OnMoleHoleScreen},
    {{215, 340}, 0, &SceneManager::OnTwinckle_LittleStar},
    {{440, 340}, 0, &SceneManager::OnCnt_ChooseBunch},
    {{665, 340}, 0, &SceneManager::OnParashoot},
};

// Pages count from 1: icons 0 to 5 give 1, icons 6 to 11 give 2, icons 12 to 14 give 3.
int pageOf(int iconIndex) { return iconIndex / kIconsPerPage + 1; }

void setArrowEnabled(Sprite* arrow, bool enabled) {
  arrow->setOpacity(enabled ? LevelScreen::kArrowEnabled : LevelScreen::kArrowDisabled);
  arrow->setColor(enabled ? Color3B::WHITE : kArrowGrey);
}

}  // namespace

bool LevelScreen::init() {
  if (!initFrame()) return false;

  background = addBackground("Level_Screen_bg.png");
  chooserTablet = addSprite(this, {"Level_Screen_Tablet.png", kCentre, designPoint(568, 310), 0, minScale});
  homeButton = addHomeButton();

  prevPageArrow =
      addSprite(chooserTablet, {"Level_Screen_nextprive.png", kCentre, {-38, 340}, 0, 1, 0, kFlipped});
  nextPageArrow = addSprite(chooserTablet, {"Level_Screen_nextprive.png", kCentre, {920, 340}});
  nextPageArrow->setTag(1);

  for (int i = 0; i < kIconCount; ++i) {
    std::string file = numbered("Level_Screen_icon_%d.png", i + 1);
    // Hidden at first; ShowPage below reveals the icons of the stored page.
    gameIcons[i] = addSprite(chooserTablet, {file.c_str(), kCentre, kIcons[i].place, 0, 1, 0, kHidden});
  }

  int page = ShowPage(LevelScreen_Status);
  // The pop-in plays once per visit from the title, which sets the flag back to 1. A chooser
  // rebuilt later shows its icons at rest.
  if (page == 1 && Next_Index_XMas == 1) {
    Next_Index_XMas = 2;
    popInPage(page);
  }

  addBackKeyListener();
  return true;
}

int LevelScreen::ShowPage(int page) {
  // A stored page out of range would leave the chooser with no icons and no way on.
  if (page < 1) page = 1;
  if (page > kPageCount) page = kPageCount;
  // The tag of the next arrow holds the current page, and PageChange computes from it.
  nextPageArrow->setTag(page);
  LevelScreen_Status = page;
  setArrowEnabled(prevPageArrow, page > 1);
  setArrowEnabled(nextPageArrow, page < kPageCount);
  for (int i = 0; i < kIconCount; ++i) gameIcons[i]->setVisible(pageOf(i) == page);
  return page;
}

void LevelScreen::popInPage(int page) {
  for (int i = 0; i < kIconCount; ++i) {
    if (pageOf(i) != page) continue;
    // Counted within the page: icon 9 gives 9 % 6 = 3 and is in the bottom row. The last page has
    // only three icons, so all of them pop in at once.
    bool bottomRow = i % kIconsPerPage >= kRowSize;
    iconPopIn(gameIcons[i], bottomRow ? kBottomRowDelay : 0.0f);
  }
}

void LevelScreen::iconPopIn(Node* icon, float delay) {
  // Ends a pop-in still under way, which would otherwise compete for the scale.
  icon->stopAllActions();
  icon->setScale(0);
  std::vector<Action*> steps = {ScaleTo::create(0.25f, 1.1f), ScaleTo::create(0.15f, 0.9f),
                                ScaleTo::create(0.15f, 1.0f)};
  if (delay > 0) steps.insert(steps.begin(), DelayTime::create(delay));
  icon->runAction(Sequence::create(steps));
}

void LevelScreen::PageChange(int step) {
  CallSound("click.mp3");
  TouchEnable(false);
  // The lock of 1.0 s outlasts the longest pop-in, 0.3 + 0.25 + 0.15 + 0.15 = 0.85 s.
  nextPageArrow->runAction(
      Sequence::create(DelayTime::create(kPageLock), CallFunc::create([this] { TouchEnable(true); })));
  int page = ShowPage(nextPageArrow->getTag() + step);
  popInPage(page);
}

void LevelScreen::onTouchesBegan(const std::vector<Touch*>& touches, Event*) {
  if (!firstTouch(touches, &touchPoint)) return;
  Vec2 onTablet = chooserTablet->convertToNodeSpace(touches.front()->getLocation());

  if (hits(homeButton, touchPoint)) {
    CallSound("next.mp3");
    goToTitle();
    return;
  }
  // The opacity doubles as the enabled state, so a greyed arrow ignores touches and the step stays
  // within the pages.
  if (prevPageArrow->getOpacity() == kArrowEnabled && hits(prevPageArrow, onTablet)) {
    PageChange(-1);
    return;
  }
  if (nextPageArrow->getOpacity() == kArrowEnabled && hits(nextPageArrow, onTablet)) {
    PageChange(+1);
    return;
  }
  for (int i = 0; i < kIconCount; ++i) {
    if (gameIcons[i]->isVisible() && hits(gameIcons[i], onTablet)) {
      openIcon(i);
      return;
    }
  }
}

void LevelScreen::openIcon(int index) {
  CallSound("click.mp3");
  // Set before open(), which builds the activity at once. A 0 leaves the board chosen earlier as
  // it is.
  if (kIcons[index].levelIndex != 0) Level_Index = kIcons[index].levelIndex;
  kIcons[index].open();
}

// Replaces the chooser; the routed way of opening would push the title over it and keep the
// chooser underneath.
void LevelScreen::goToTitle() { SceneManager::openInPlace(&MainMenu::create); }

void LevelScreen::backKeyHandler(int keyCode, Event*) {
  if (keyCode != kKeyBack) return;
  goToTitle();
}
