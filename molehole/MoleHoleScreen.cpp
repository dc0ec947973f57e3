#include "molehole/MoleHoleScreen.h"

#include <string>

#include "engine/Action.h"
#include "molehole/AnimalRigs.h"

using namespace engine;
using namespace molehole;
using frame::addLabel;

namespace {

struct Level {
  int hitsNeeded;
  int seconds;
};
const Level kLevelTable[MoleHoleScreen::kLevels] = {{8, 60},   {10, 90},  {12, 120},
                                                    {15, 150}, {18, 180}, {20, 240}};

const Color4B kPanelTextColour(157, 46, 249, 255);

// The lawn's holes, anchors, grass strips and rims, back to front. Each rim covers the lower
// part of the animals in its hole: the upper rims come after their anchors, the lower ones
// stand higher than theirs. anchorOf names the hole whose holeAnchor a row is.
struct LawnPart {
  SpriteSpec sprite;
  int anchorOf;
};
const LawnPart kLawnParts[] = {
    {{"MoleHole_Screen_Hol_Full_Small.png", kCentre, {290, 375}}, 0},
    {{"MoleHole_Screen_Hol_Full_Small.png", kCentre, {590, 375}}, 0},
    {{"Dummy_MoleHole.png", kBottomCentre, {285, 365}, 0, 0.95f, 0, kInvisible}, 1},
    {{"Dummy_MoleHole.png", kBottomCentre, {585, 365}, 0, 0.95f, 0, kInvisible}, 2},
    {{"MoleHole_Screen_GreenPartUp.png", kCentre, {437, 370}}, 0},
    {{"MoleHole_Screen_Hol_Small_Small.png", kCentre, {290, 385}}, 0},
    {{"MoleHole_Screen_Hol_Small_Small.png", kCentre, {590, 385}}, 0},
    {{"MoleHole_Screen_Hol_Full_Big.png", kCentre, {260, 180}}, 0},
    {{"MoleHole_Screen_Hol_Full_Big.png", kCentre, {620, 180}}, 0},
    {{"Dummy_MoleHole.png", kBottomCentre, {260, 145}, 3, 0.95f, 0, kInvisible}, 3},
    {{"Dummy_MoleHole.png", kBottomCentre, {620, 155}, 3, 0.935f, 0, kInvisible}, 4},
    {{"MoleHole_Screen_GreenPartDown.png", kCentre, {440, 340}, 4}, 0},
    {{"MoleHole_Screen_Hol_Small_Big.png", kCentre, {260, 180}, 4}, 0},
    {{"MoleHole_Screen_Hol_Small_Big.png", kCentre, {620, 180}, 4}, 0},
};

const Vec2 kHammerPlaces[MoleHoleScreen::kHoles] = {{450, 420}, {785, 420}, {450, 245}, {785, 245}};

// A clock hand that waits, then turns once round.
void turnForever(Node* hand, float wait, float turn) {
  hand->runAction(
      RepeatForever::create(Sequence::create(DelayTime::create(wait), RotateBy::create(turn, 360))));
}

}  // namespace

bool MoleHoleScreen::init() {
  if (!initFrame()) return false;

  popDelay = 1;
  gameResult = -1;
  targetKind = -1;

  backdrop = addBackground("Level_Screen_bg.png");
  targetOverlay = addBackground("Black_Screen.png", 501);
  targetOverlay->setOpacity(140);
  targetOverlay->setVisible(false);
  homeButton = addHomeButton();
  makeTargetPopup();
  makeBoard();
  resultOverlay = addBackground("Black_Screen.png", 500);
  resultOverlay->setColor(Color3B::BLACK);
  resultOverlay->setOpacity(180);
  resultOverlay->setVisible(false);
  makeResultPopup();

  All_Call_Load();
  addBackKeyListener();
  moleRestPosition = Vec2(100, -40);
  return true;
}

int MoleHoleScreen::StoredLevel() {
  int level = Engine::get().settings().getInt(kLevelKey);
  // This game never writes another value; a stray one must not leave the round without a goal.
  return level >= 0 && level < kLevels ? level : 0;
}

void MoleHoleScreen::makeTargetPopup() {
  targetPopup = addSprite(
      this, {"MoleHoleScreen_Target_popup.png", kCentre, designPoint(568, 320), 501, minScale, 0, kHidden});
  targetCountLabel =
      addLabel(targetPopup, {"00", "LilitaOne-Regular.ttf", 95, {470, 170}, Color4B(200, 100, 50, 255)});
  targetPicture = addSprite(targetPopup, {"Target_Animal_Alert_4.png", kCentre, {150, 200}});
}

void MoleHoleScreen::makeBoard() {
  boardFrame = addSprite(
      this, {"MoleHole_Screen_Tablet.png", kBottomCentre, designPoint(568, -30), 0, minScale, 0, kInvisible});
  boardCover = addSprite(this, {"ChatScreen_tab_2.png", kBottomCentre, designPoint(568, -30), 500, minScale});
  lawnBoard = addSprite(boardFrame, {"MoleHole_Screen_Tablet.png", kCentre, {441, 340}});
  for (const LawnPart& part : kLawnParts) {
    Sprite* sprite = addSprite(lawnBoard, part.sprite);
    if (part.anchorOf) holeAt(part.anchorOf).holeAnchor = sprite;
  }
  makeClockPanel();
  makeTargetPanel();
  for (int hole = 0; hole < kHoles; ++hole)
    holes[hole].hammer =
        addSprite(lawnBoard, {"MoleHoleGame_hammer.png", {0.95f, 0.05f}, kHammerPlaces[hole], 105, 0.7f});
  for (Hole& h : holes) h.hammer->setVisible(false);
}

void MoleHoleScreen::makeClockPanel() {
  clockPanel =
      addSprite(lawnBoard, {"MoleHole_Screen_Target_Animal_Penal.png", kCentre, {272, 620}, 0, 0.75f});
  clockFace = addSprite(clockPanel, {"MoleHole_Screen_Clock_BG.png", kCentre, {57, 60}});
  turnForever(addSprite(clockFace, {"MoleHole_Screen_Clock_KatoBig.png", {0.5f, 0.11f}, {43, 52}}), 3, 2.5f);
  addSprite(clockFace, {"MoleHole_Screen_Clock_KatoSmall.png", kBottomCentre, {50, 44}, 0, 1, -7});
  addSprite(clockFace, {"MoleHole_Screen_Clock_Middle.png", kCentre, {45, 49}, 0, 1.05f});
  clockLabel = addLabel(clockPanel, {"02:00", "Arial Bold.ttf", 55, {205, 64}, kPanelTextColour});
  clockLabel->enableOutline(Color4B(0, 0, 0, 255), 1);
}

void MoleHoleScreen::makeTargetPanel() {
  targetPanel =
      addSprite(lawnBoard, {"MoleHole_Screen_Target_Animal_Penal.png", kCentre, {610, 620}, 0, 0.75f});
  targetFace = addSprite(targetPanel, {"MoleHole_Screen_Target_Animal_Face_1.png", kCentre, {57, 60}});
  hitsLabel = addLabel(targetPanel, {"0", "Arial Bold.ttf", 55, {157, 60}, kPanelTextColour, 1});
  goalLabel = addLabel(targetPanel, {"/15", "Arial Bold.ttf", 55, {232, 60}, kPanelTextColour, 1});
  for (Label* label : {hitsLabel, goalLabel}) label->enableOutline(Color4B(0, 0, 0, 255), 1);
}

void MoleHoleScreen::makeResultPopup() {
  resultPopup =
      addSprite(this, {"MoleHoleGame_popup.png", kCentre, designPoint(568, 320), 500, minScale, 0, kHidden});
  resultAnimal = addSprite(resultPopup, {"Alert_Win_Animal_1.png", kCentre, {342, 245}});
  resultTitle = addSprite(resultPopup, {"MorvaskScreen_Failed_text.png", kCentre, {346, 575}});
  resultText =
      addLabel(resultPopup, {"YOU WIN", "LilitaOne-Regular.ttf", 47, {349, 480}, Color4B(241, 146, 26, 255)});
  scoreRibbon = addSprite(resultAnimal, {"MoleHoleGame_score_rabin.png", kCentre, {258, 100}, 1});
  ribbonLabel =
      addLabel(resultAnimal, {"10", "LilitaOne-Regular.ttf", 50, {258, 100}, Color4B(255, 255, 255, 255), 2});
  ribbonLabel->enableOutline(Color4B(225, 126, 0, 255), 3);
  popupHammer = addSprite(resultPopup, {"MoleHoleGame_hammer.png", {1, 0.1f}, {600, 340}, 0, 0.6f});
  popupClockShadow = addSprite(resultPopup, {"MoleHoleGame_clock_shadow.png", kCentre, {495, 220}});
  popupClock = addSprite(resultPopup, {"MoleHoleGame_clock.png", kCentre, {460, 280}});
  turnForever(addSprite(popupClock, {"MoleHoleGame_red_point.png", {0.5f, 0.11f}, {100, 102}}), 2, 1.5f);
  addSprite(popupClock, {"MoleHoleGame_black_point.png", kBottomCentre, {80, 100}, 0, 1, 90});
  addSprite(popupClock, {"MoleHoleGame_center_point.png", kCentre, {100, 100}, 0, 1.05f});
  popupHomeButton = addSprite(resultPopup, {"Drawing_Screen_home_btn.png", kCentre, {217, 75}, 2});
  nextButton = addSprite(resultPopup, {"Drawing_Screen_next_btn_1.png", kCentre, {467, 75}, 2});
  restartButton =
      addSprite(resultPopup, {"Drawing_Screen_next_btn_1.png", kCentre, {467, 75}, 2, 1, 0, kHidden});
  addSprite(restartButton, {"restart_btn.png", kCentre, {103, 54}});
}

void MoleHoleScreen::All_Call_Load() {
  TouchEnable(false);
  targetOverlay->setVisible(true);
  targetPopup->setVisible(true);
  hitsLabel->setString("0");
  const Level& level = kLevelTable[StoredLevel()];
  hitsNeeded = level.hitsNeeded;
  secondsLeft = level.seconds;
  goalLabel->setString("/" + std::to_string(hitsNeeded));
  targetCountLabel->setString(std::to_string(hitsNeeded));
  Call_RandomTarget();
}

// --- the rigs: the part tables of AnimalRigs.h walked by one builder

static_assert(MoleHoleScreen::kHoles == kHoleCount, "the rig places have a row a hole");
static_assert(Bear::Count <= MoleHoleScreen::kRigParts, "a rig fits its row of the rig table");

Sprite* MoleHoleScreen::rigPart(int hole, int kind, int slot) const {
  if (hole < 1 || hole > kHoles || kind < 1 || kind > kKinds || slot < 0 || slot >= kRigParts) return nullptr;
  return holeAt(hole).rigs[kind - 1][slot];
}

void MoleHoleScreen::clearHole(int hole) {
  Sprite* anchor = holeAt(hole).holeAnchor;
  anchor->stopAllActions();
  anchor->removeAllChildren();
  // The hand carriers stand on the lawn, out of the anchor's reach: they go with their rigs.
  for (int kind : {kBlueMole, kPinkMole}) {
    if (Sprite* carrier = rigPart(hole, kind, Mole::HandCarrier)) carrier->removeFromParent();
  }
  for (auto& row : holeAt(hole).rigs)
    for (Sprite*& part : row) part = nullptr;
  holeAt(hole).hitCircle = nullptr;
}

void MoleHoleScreen::Load_All_Animal(int hole) {
  for (int kind = kBear; kind <= kPinkMole; ++kind) {
    if (kind == kBlueMole || kind == kPinkMole) moleScale = kMoleScale;
    buildRig(hole, kind);
  }
  for (int kind = kBear; kind <= kPinkMole; ++kind) rigBase(hole, kind)->setVisible(false);
  rigPart(hole, kBlueMole, Mole::HandCarrier)->setVisible(false);
  rigPart(hole, kPinkMole, Mole::HandCarrier)->setVisible(false);

  Sprite* circle =
      addSprite(holeAt(hole).holeAnchor, {"MoleHoleGame_Circle_3.png", kCentre, {}, 100, 1, 10, kHidden});
  circle->runAction(RepeatForever::create(
      Animate::create({"MoleHoleGame_Circle_3_3.png", "MoleHoleGame_Circle_3.png"}, 0.15f)));
  holeAt(hole).hitCircle = circle;
}

void MoleHoleScreen::buildRig(int hole, int kind) {
  const RigTable table = rigTableOf(kind);
  const HoleRigPlaces& places = holeRigPlaces(hole);
  Sprite** row = holeAt(hole).rigs[kind - 1];
  const bool pink = kind == kPinkMole;
  for (int i = 0; i < table.count; ++i) {
    const RigPart& part = table.parts[i];
    SpriteSpec spec = part.sprite;
    if (pink && part.pinkFile) spec.file = part.pinkFile;
    Node* parent = nullptr;
    if (part.parent == kOnAnchor) {
      // The base: the silhouettes stand by hole, the mole bodies at the scale just stored.
      parent = holeAt(hole).holeAnchor;
      if (kind == kBear) spec.position = places.bearBase;
      if (kind == kPanda) spec.position = places.pandaBase;
      if (kind == kBlueMole || kind == kPinkMole) spec.scale = moleScale;
    } else if (part.parent == kOnLawn) {
      parent = lawnBoard;
      spec.file = places.carrierFile;
      spec.position = places.carrierPosition;
      spec.z = places.carrierZ;
    } else {
      parent = row[part.parent];
    }
    Sprite* sprite = addSprite(parent, spec);
    if (part.slot != kNotKept) row[part.slot] = sprite;
    if (part.idle != Idle::None) sprite->runAction(idleLoop(part.idle));
  }
  row[0]->setTag(kDown);
}
