/*
 * Builds the whack-an-animal screen and plays its rounds. init makes the popups, the lawn and the
 * panels; All_Call_Load then begins a round at the stored level, and StartGame replaces the old
 * rigs with new ones built from the part tables. holeAt gives a hole's state: its rigs, the kind
 * drawn, the circle and the anchor. A hole's cycle moves on by delayed actions on its rig's base,
 * whose tag is the phase. Both rigHit and Timer_Call can lead to endRound, which stops the timer
 * and the cycles before the result popup opens.
 */
#include "molehole/MoleHoleScreen.h"

#include <algorithm>
#include <string>

#include "engine/Action.h"
#include "molehole/AnimalRigs.h"

using namespace engine;
using namespace molehole;
using frame::addLabel;
using frame::addSprite;
using frame::kBottomCentre;
using frame::kCentre;
using frame::kHidden;
using frame::kInvisible;
using frame::numbered;
using frame::SpriteSpec;

namespace {

struct Level {
  int hitsNeeded;
  int seconds;
};
// The seconds must be a multiple of 30, from 30 to 300: Timer_Call sets the seconds of its clock
// at those values and otherwise only counts them down. With 70 here the clock would start from
// whatever the last round left.
const Level kLevelTable[MoleHoleScreen::kLevels] = {{8, 60},   {10, 90},  {12, 120},
                                                    {15, 150}, {18, 180}, {20, 240}};

const Color4B kPanelTextColour(157, 46, 249, 255);

// The lawn's holes, anchors, grass strips and rims, back to front. Each rim covers the lower
// part of the animals in its hole: the upper rims come after their anchors, the lower ones
// stand higher than theirs. anchorOf names the hole whose holeAnchor a row is.
struct LawnPart {
  SpriteSpec sprite;
  // 0 for a row that is no anchor, else the hole, 1 to 4, for which makeBoard stores the sprite.
  int anchorOf;
};
// Among rows of the same z a later one lies on top, so the order matters. The upper anchors are at
// 0 with their rims after them; the lower anchors are at 3 and their rims at 4, which keeps those
// rims in front of the rigs hung on the anchors.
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

// One row a hole, in the coordinates of lawnBoard.
const Vec2 kHammerPlaces[MoleHoleScreen::kHoles] = {{450, 420}, {785, 420}, {450, 245}, {785, 245}};

bool isMole(int kind) { return kind == MoleHoleScreen::kBlueMole || kind == MoleHoleScreen::kPinkMole; }

// A clock hand that waits, then turns once round.
void turnForever(Node* hand, float wait, float turn) {
  hand->runAction(
      RepeatForever::create(Sequence::create(DelayTime::create(wait), RotateBy::create(turn, 360))));
}

}  // namespace

// The builders run before All_Call_Load because it writes to the labels they make. StartGame
// builds the first rigs more than 2 s later, which is why moleRestPosition can still be set at the
// end.
bool MoleHoleScreen::init() {
  if (!initFrame()) return false;

  popDelay = 1;
  // Neither a win (1) nor a time-out (0), as no round has ended yet.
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

// The result is always a valid row of kLevelTable; a stored -1, for instance, is read as 0.
int MoleHoleScreen::StoredLevel() {
  int level = Engine::get().settings().getInt(kLevelKey);
  // This game never writes another value; a stray one must not leave the round without a goal.
  return level >= 0 && level < kLevels ? level : 0;
}

// All_Call_Load shows this popup and StartGameAgain hides it. The count and the picture given here
// are replaced at the start of each round.
void MoleHoleScreen::makeTargetPopup() {
  targetPopup = addSprite(
      this, {"MoleHoleScreen_Target_popup.png", kCentre, designPoint(568, 320), 501, minScale, 0, kHidden});
  targetCountLabel =
      addLabel(targetPopup, {"00", "LilitaOne-Regular.ttf", 95, {470, 170}, Color4B(200, 100, 50, 255)});
  targetPicture = addSprite(targetPopup, {"Target_Animal_Alert_4.png", kCentre, {150, 200}});
}

// lawnBoard comes before the parts, panels and hammers that hang on it. The loop over the lawn
// parts fills in the holes' anchors, on which the rigs, the circle and the touch test depend.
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
  // holes is indexed from 0 here, whereas holeAt takes 1 to 4.
  for (int hole = 0; hole < kHoles; ++hole)
    holes[hole].hammer = addSprite(
        lawnBoard, {"MoleHoleGame_hammer.png", {0.95f, 0.05f}, kHammerPlaces[hole], 105, 0.7f, 0, kHidden});
}

// The hands are decoration; the time left is in clockLabel, which Timer_Call rewrites at each
// tick.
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

// The two labels read as one score, such as 3/8: rigHit writes the left one during play, and
// All_Call_Load sets both for a new round.
void MoleHoleScreen::makeTargetPanel() {
  targetPanel =
      addSprite(lawnBoard, {"MoleHole_Screen_Target_Animal_Penal.png", kCentre, {610, 620}, 0, 0.75f});
  targetFace = addSprite(targetPanel, {"MoleHole_Screen_Target_Animal_Face_1.png", kCentre, {57, 60}});
  hitsLabel = addLabel(targetPanel, {"0", "Arial Bold.ttf", 55, {157, 60}, kPanelTextColour, 1});
  goalLabel = addLabel(targetPanel, {"/15", "Arial Bold.ttf", 55, {232, 60}, kPanelTextColour, 1});
  for (Label* label : {hitsLabel, goalLabel}) label->enableOutline(Color4B(0, 0, 0, 255), 1);
}

// The ribbon and its label hang on resultAnimal, so they move and vanish with it. The next and
// restart buttons share one place, and Alert_Open_Call shows the one that fits the result.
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

// Begins a round, both the first and those that follow a result popup. A win has stored the next
// level by then and a loss has left the level as it was, so reading StoredLevel serves both.
// Touches stay off from here until StartGame.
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
// The bear has the most slots, 18 against 17 for the panda and 14 for the mole, so testing the
// bear covers all three.
static_assert(Bear::Count <= MoleHoleScreen::kRigParts, "a rig fits its row of the rig table");

// Returns null for a hole, kind or slot out of range, and also for a slot that holds no part, as
// after clearHole. Code that may run before the rigs are built has to test for it.
Sprite* MoleHoleScreen::rigPart(int hole, int kind, int slot) const {
  if (hole < 1 || hole > kHoles || kind < 1 || kind > kKinds || slot < 0 || slot >= kRigParts) return nullptr;
  return holeAt(hole).rigs[kind - 1][slot];
}

// Removing the children can free the sprites, so the table and the circle pointer are set to null
// here too, and rigPart cannot hand out dead pointers. kindBag is left alone, so the draws carry
// on from the last round.
void MoleHoleScreen::clearHole(int hole) {
  Sprite* anchor = holeAt(hole).holeAnchor;
  anchor->stopAllActions();
  anchor->removeAllChildren();
  // The hand carriers stand on the lawn, out of the anchor's reach: they go with their rigs.
  for (int kind : {kBlueMole, kPinkMole}) {
    if (Sprite* carrier = rigPart(hole, kind, Mole::HandCarrier)) carrier->removeFromParent();
  }
  // Comes after the carriers are removed, since they are found through this table.
  for (auto& row : holeAt(hole).rigs)
    for (Sprite*& part : row) part = nullptr;
  holeAt(hole).hitCircle = nullptr;
}

// Builds the four rigs of a hole together and hides them; Animal_Random then shows one at a time,
// so no rig is built during play.
void MoleHoleScreen::Load_All_Animal(int hole) {
  for (int kind = kBear; kind <= kPinkMole; ++kind) {
    // buildRig reads moleScale for the body, so it is stored before the build.
    if (isMole(kind)) moleScale = kMoleScale;
    buildRig(hole, kind);
  }
  for (int kind = kBear; kind <= kPinkMole; ++kind) rigBase(hole, kind)->setVisible(false);
  rigPart(hole, kBlueMole, Mole::HandCarrier)->setVisible(false);
  rigPart(hole, kPinkMole, Mole::HandCarrier)->setVisible(false);

  // Hangs on the anchor, so clearHole removes it with the rigs. Its picture swap repeats without
  // end; the reset and the hit only show, hide and move the circle.
  Sprite* circle =
      addSprite(holeAt(hole).holeAnchor, {"MoleHoleGame_Circle_3.png", kCentre, {}, 100, 1, 10, kHidden});
  circle->runAction(RepeatForever::create(
      Animate::create({"MoleHoleGame_Circle_3_3.png", "MoleHoleGame_Circle_3.png"}, 0.15f)));
  holeAt(hole).hitCircle = circle;
}

// Walks the table once, making each part and entering it in its slot if it has one. A parent is
// looked up in the slots filled so far, so its row must come before those of its children, and it
// must be a part that is kept.
void MoleHoleScreen::buildRig(int hole, int kind) {
  const RigTable table = rigTableOf(kind);
  const HoleRigPlaces& places = holeRigPlaces(hole);
  Sprite** row = holeAt(hole).rigs[kind - 1];
  const bool pink = kind == kPinkMole;
  for (int i = 0; i < table.count; ++i) {
    const RigPart& part = table.parts[i];
    // A copy, because the table's own rows are const and serve more than one hole.
    SpriteSpec spec = part.sprite;
    if (pink && part.pinkFile) spec.file = part.pinkFile;
    Node* parent = nullptr;
    if (part.parent == kOnAnchor) {
      // The base: the silhouettes stand by hole, the mole bodies at the scale just stored.
      parent = holeAt(hole).holeAnchor;
      if (kind == kBear) spec.position = places.bearBase;
      if (kind == kPanda) spec.position = places.pandaBase;
      if (isMole(kind)) spec.scale = moleScale;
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
  // A reset sets this tag for the moles but not for the bear and the panda, whose first rise
  // depends on finding it here.
  row[0]->setTag(kDown);
}

namespace {

// Longer than the 0.3 s waits below, so a move is still under way when the step that follows it is
// called.
constexpr float kRiseTime = 0.5f;
// From a rise to the voice, when the animal can be hit, and on to the going-down.
constexpr float kToVoice = 0.3f;
constexpr float kUpTime = 1.1f;
// From the start of the going-down to the phase 4 step.
constexpr float kToDown = 0.3f;

// A silhouette's way up and down in one hole.
struct SilhouetteMoves {
  Vec2 down, up;
  // A y scale given outright, not a share of the rest scale: 0.04625 is a quarter of
  // kSilhouetteScale, 0.185, and 0.02775 is 0.15 of it.
  float riseStartY;
  // x counts as well: at 0.04625 the silhouette also narrows to a quarter while it sinks, at 0.185
  // it keeps its width.
  Vec2 downEndScale;
};
const SilhouetteMoves kBearMoves[MoleHoleScreen::kHoles] = {
    {{105, -160}, {105, -60}, 0.04625f, {0.04625f, 0.04625f}},
    {{105, -160}, {105, -60}, 0.04625f, {0.04625f, 0.04625f}},
    {{105, -90}, {105, -50}, 0.04625f, {0.185f, 0.02775f}},
    {{105, -90}, {105, -50}, 0.02775f, {0.185f, 0.02775f}},
};
const SilhouetteMoves kPandaMoves[MoleHoleScreen::kHoles] = {
    {{105, -230}, {105, -80}, 0.04625f, {0.04625f, 0.04625f}},
    {{105, -230}, {105, -80}, 0.04625f, {0.185f, 0.04625f}},
    {{105, -110}, {105, -80}, 0.02775f, {0.185f, 0.02775f}},
    {{105, -120}, {105, -80}, 0.02775f, {0.185f, 0.02775f}},
};

// A mole's down position, and how flat it is down there: blue, pink.
struct MoleMoves {
  Vec2 down;
  // Multiplied by moleScale for y alone: the pink mole in hole 1 is 0.25 * 0.325 = 0.08125 high
  // when down.
  float squash[2];
};
const MoleMoves kMoleMoves[MoleHoleScreen::kHoles] = {
    {{100, -190}, {0.5f, 0.25f}},
    {{100, -190}, {0.25f, 0.25f}},
    {{100, -90}, {0.15f, 0.15f}},
    {{100, -90}, {0.15f, 0.15f}},
};

const SilhouetteMoves& silhouetteMoves(int hole, int kind) {
  return (kind == MoleHoleScreen::kBear ? kBearMoves : kPandaMoves)[hole - 1];
}

// hole must be 1 to 4, as it is used as an index untested; a kind other than the pink mole gets
// the blue value.
float moleSquash(int hole, int kind) {
  return kMoleMoves[hole - 1].squash[kind == MoleHoleScreen::kPinkMole ? 1 : 0];
}

// Stopping the actions of the node that runs this cancels the step along with the delay.
Action* after(float seconds, Action* step) { return Sequence::create(DelayTime::create(seconds), step); }

// The parts of a bear's and a panda's face that its poses move.
struct FaceParts {
  int head, glasses, eyeballs, mouth;
};
// Row 0 is the bear and row 1 the panda, the same order as in kFacePoses, so poseFace picks from
// both tables by the same test.
const FaceParts kFaceParts[2] = {{Bear::Head, Bear::Goggles, Bear::Eyeballs, Bear::Mouth},
                                 {Panda::Head, Panda::Sunglasses, Panda::Eyeballs, Panda::Mouth}};
struct FacePose {
  float headTurn, glassesTurn;
  Vec2 glassesAt, eyeballsAt;
  const char* mouthFile;
};
// Bear, panda; each at rest, and hurt.
const FacePose kFacePoses[2][2] = {
    {{0, 0, {396, 457}, {365, 300}, "Bear_part_mouth_1.png"},
     {30, 90, {116, 177}, {365, 340}, "Bear_part_mouth_SadFace.png"}},
    {{0, 0, {402, 443}, {389, 294}, "SplashScreen_mouth_2.png"},
     {5, 40, {302, 213}, {389, 344}, "SplashScreen_mouth_SadFace.png"}},
};

// Where a mole's ears and eyeballs stand: at rest, and hurt.
struct MoleFace {
  float leftEarTurn;
  Vec2 leftEar;
  float rightEarTurn;
  Vec2 rightEar;
  Vec2 eyeballs;
};
// When hurt, the ears turn a quarter outwards and stand 10 further out on each side, and the
// eyeballs sit 20 higher.
const MoleFace kMoleFaces[2] = {
    {0, {150, 520}, 0, {435, 520}, {294, 490}},
    {-90, {140, 520}, 90, {445, 520}, {294, 510}},
};

// The wiggle is stopped before the ears are placed; a loop still running would turn them away from
// the angles set here.
void poseEars(Sprite* left, Sprite* right, const MoleFace& face) {
  for (Sprite* ear : {left, right}) {
    ear->stopAllActions();
    ear->setScale(1);
  }
  left->setRotation(face.leftEarTurn);
  left->setPosition(face.leftEar);
  right->setRotation(face.rightEarTurn);
  right->setPosition(face.rightEar);
}

}  // namespace

// The kinds come in shuffled groups. The emptying of a full bag comes before the draw, so there is
// always a kind left that can end the loop.
int MoleHoleScreen::drawKind(std::vector<int>* bag) {
  for (;;) {
    if (bag->size() >= static_cast<size_t>(kKinds)) bag->clear();
    int kind = Engine::get().platform().rand() % kKinds + 1;
    if (std::find(bag->begin(), bag->end(), kind) == bag->end()) {
      bag->push_back(kind);
      return kind;
    }
  }
}

void MoleHoleScreen::Animal_Random(int hole) {
  int kind = drawKind(&holeAt(hole).kindBag);
  holeAt(hole).holeAnchor->setTag(kind);
  // Runs before the rig is shown, so the hurt face of its last turn is not seen.
  Call_Reset_Value(hole, kind);
  for (int k = kBear; k <= kPinkMole; ++k) rigBase(hole, k)->setVisible(k == kind);
  rigPart(hole, kBlueMole, Mole::HandCarrier)->setVisible(kind == kBlueMole);
  rigPart(hole, kPinkMole, Mole::HandCarrier)->setVisible(kind == kPinkMole);
  holeAt(hole).holeKind = kind;
  Animale_Call(hole);

  // Hit_Animal_Call moves the circle, so its place and size are set afresh for the kind now
  // showing. The coordinates are the anchor's.
  Sprite* circle = holeAt(hole).hitCircle;
  if (rigBase(hole, kBear)->isVisible()) {
    circle->setPosition(100, 180);
    circle->setScale(0.85f);
  } else if (rigBase(hole, kPanda)->isVisible()) {
    circle->setPosition(110, 170);
    circle->setScale(0.85f);
  } else {
    circle->setPosition(100, 160);
    circle->setScale(0.7f);
  }
}

// Takes away the hurt pose of the rig's last turn and hides the circle. A hole or kind out of
// range changes nothing.
void MoleHoleScreen::Call_Reset_Value(int hole, int kind) {
  if (hole < 1 || hole > kHoles || kind < 1 || kind > kKinds) return;
  auto part = [&](int slot) { return rigPart(hole, kind, slot); };
  Sprite* circle = holeAt(hole).hitCircle;
  switch (kind) {
    case kBear:
      poseFace(hole, kind, false);
      circle->setVisible(false);
      part(Bear::Eyelids)->stopAllActions();
      part(Bear::Eyelids)->runAction(blinkLoop());
      break;
    case kPanda:
      // Stopped before the pose is set, as a loop still running could write over it; the blink is
      // started afresh below.
      for (int slot : {Panda::Head, Panda::Eyeballs, Panda::Eyelids, Panda::Sunglasses, Panda::Mouth})
        part(slot)->stopAllActions();
      poseFace(hole, kind, false);
      // The stopped blink may have left the lids showing.
      part(Panda::Eyelids)->setVisible(false);
      circle->setVisible(false);
      part(Panda::Eyelids)->runAction(blinkLoop());
      break;
    default:
      poseMole(hole, kind, false);
      circle->setVisible(false);
      part(Mole::TongueMouth)->runAction(tongueLoop(0.2f));
      break;
  }
}

// Places the four face parts from the animal's table row; a kind other than the bear takes the
// panda's. The angles and positions are absolute, so changing between rest and hurt adds up no
// drift.
void MoleHoleScreen::poseFace(int hole, int kind, bool hurt) {
  const FaceParts& parts = kFaceParts[kind == kBear ? 0 : 1];
  const FacePose& pose = kFacePoses[kind == kBear ? 0 : 1][hurt ? 1 : 0];
  rigPart(hole, kind, parts.head)->setRotation(pose.headTurn);
  rigPart(hole, kind, parts.glasses)->setRotation(pose.glassesTurn);
  rigPart(hole, kind, parts.glasses)->setPosition(pose.glassesAt);
  rigPart(hole, kind, parts.eyeballs)->setPosition(pose.eyeballsAt);
  rigPart(hole, kind, parts.mouth)->setTexture(pose.mouthFile);
}

// What a mole's reset and its hurt pose share: the body back up at rest, its loops stopped,
// its hands going 1 s later.
void MoleHoleScreen::poseMole(int hole, int kind, bool hurt) {
  auto part = [&](int slot) { return rigPart(hole, kind, slot); };
  const MoleFace& face = kMoleFaces[hurt ? 1 : 0];
  poseEars(part(Mole::LeftEar), part(Mole::RightEar), face);
  part(Mole::Base)->setTag(kDown);
  part(Mole::Base)->setScale(moleScale);
  // A mole can be hit before it is fully up, and this puts it at the top at once. After a reset,
  // rise moves it down again.
  part(Mole::Base)->setPosition(moleRestPosition);
  part(Mole::LeftEyebrow)->stopAllActions();
  part(Mole::RightEyebrow)->stopAllActions();
  part(Mole::LeftEyebrow)->setPosition(220, 560);
  part(Mole::RightEyebrow)->setPosition(360, 560);
  part(Mole::Eyelids)->stopAllActions();
  part(Mole::Eyelids)->setVisible(false);
  part(Mole::Eyeballs)->stopAllActions();
  part(Mole::Eyeballs)->setPosition(face.eyeballs);
  for (int slot : {Mole::LeftHand, Mole::RightHand}) part(slot)->runAction(after(1, Hide::create()));
  part(Mole::TongueMouth)->stopAllActions();
}

// Counted from a rise, the voice comes at 0.3 s, the going-down at 1.4 s and the wait at 1.7 s;
// the next animal follows at 2.7 s or 3.7 s.
void MoleHoleScreen::Animale_Call(int hole) {
  int kind = holeAt(hole).holeKind;
  Sprite* base = rigBase(hole, kind);
  if (!base) return;
  switch (base->getTag()) {
    case kDown:
      rise(hole, kind);
      break;
    case kRising:
      voice(hole, kind);
      break;
    case kUp:
      goDown(hole, kind);
      break;
    case kGoingDown:
      // The holes share one wait, so they take turns at 2 s and 1 s.
      popDelay = popDelay == 1 ? 2 : popDelay == 2 ? 1 : popDelay;
      // popDelay is switched before it is used and init stores 1, so the first wait is 2 s and the
      // second, in whichever hole, is 1 s.
      base->setTag(kDown);
      base->runAction(
          after(static_cast<float>(popDelay), CallFunc::create([this, hole] { Animal_Random(hole); })));
      break;
    default:
      break;
  }
}

// Starts from the down place each time, so the rise does not depend on where the last turn
// stopped. Two actions then run on the base side by side: the 0.5 s move and the queue that calls
// the next two steps.
void MoleHoleScreen::rise(int hole, int kind) {
  Sprite* base = rigBase(hole, kind);
  if (isMole(kind)) {
    restartMoleLoops(hole, kind);
    base->setVisible(true);
    base->setPosition(kMoleMoves[hole - 1].down);
    base->setScale(moleScale, moleSquash(hole, kind) * moleScale);
    base->setTag(kRising);
    base->runAction(
        Spawn::create(MoveTo::create(kRiseTime, moleRestPosition), ScaleTo::create(kRiseTime, moleScale)));
    for (int slot : {Mole::LeftHand, Mole::RightHand})
      rigPart(hole, kind, slot)->runAction(after(0.25f, Show::create()));
  } else {
    const SilhouetteMoves& moves = silhouetteMoves(hole, kind);
    base->setTag(kRising);
    base->setScale(kSilhouetteScale, moves.riseStartY);
    base->setPosition(moves.down);
    base->runAction(
        Spawn::create(MoveTo::create(kRiseTime, moves.up), ScaleTo::create(kRiseTime, kSilhouetteScale)));
  }
  // Holds the hole and not the kind; Animale_Call looks the kind up in holeKind when the step
  // runs.
  auto next = [this, hole] { Animale_Call(hole); };
  base->runAction(Sequence::create(DelayTime::create(kToVoice), CallFunc::create(next),
                                   DelayTime::create(kUpTime), CallFunc::create(next)));
}

void MoleHoleScreen::restartMoleLoops(int hole, int kind) {
  auto part = [&](int slot) { return rigPart(hole, kind, slot); };
  part(Mole::Hat)->setVisible(true);
  part(Mole::Hat)->setPosition(310, 625);
  holeAt(hole).hitCircle->setVisible(false);
  // 10 lower than the rest place in kMoleFaces, so it has to come after the reset pose.
  part(Mole::Eyeballs)->setPosition(294, 480);
  poseEars(part(Mole::LeftEar), part(Mole::RightEar), kMoleFaces[0]);
  part(Mole::LeftEar)->runAction(earWiggle(25, 1));
  part(Mole::RightEar)->runAction(earWiggle(-25, 1));
  part(Mole::TongueMouth)->runAction(tongueLoop(0.15f));
  part(Mole::LeftEyebrow)->runAction(eyebrowRaise({220, 560}, 0));
  part(Mole::RightEyebrow)->runAction(eyebrowRaise({360, 560}, 0.25f));
  part(Mole::Eyelids)->runAction(moleBlinkLoop());
}

void MoleHoleScreen::voice(int hole, int kind) {
  if (kind == kBear) {
    CallSound("bear_Voice.mp3");
  } else if (kind == kPanda) {
    CallSound("panda_Voice.mp3");
  } else {
    rigPart(hole, kind, Mole::TongueMouth)
        ->runAction(Animate::create({"MoleHoleGame_mouth_close.png"}, 0.3f));
    CallSound("MoleHoleGame_Mouse_Shot.mp3");
  }
  // Opens the time for hits, and makes the next queued call of Animale_Call the going-down.
  rigBase(hole, kind)->setTag(kUp);
}

// The move and the 0.3 s wait for the next step run side by side on the base. A hit can no longer
// drop them, as whackTest passes over the tag set here.
void MoleHoleScreen::goDown(int hole, int kind) {
  Sprite* base = rigBase(hole, kind);
  base->setTag(kGoingDown);
  if (isMole(kind)) {
    base->runAction(Spawn::create(MoveTo::create(kRiseTime, kMoleMoves[hole - 1].down),
                                  ScaleTo::create(kRiseTime, moleScale, moleSquash(hole, kind) * moleScale)));
    // Half way through the 0.5 s move for the blue mole, a little sooner for the pink one.
    float handsGo = kind == kBlueMole ? 0.25f : 0.2f;
    for (int slot : {Mole::LeftHand, Mole::RightHand})
      rigPart(hole, kind, slot)->runAction(after(handsGo, Hide::create()));
  } else {
    const SilhouetteMoves& moves = silhouetteMoves(hole, kind);
    base->setScale(kSilhouetteScale);
    base->setPosition(moves.up);
    base->runAction(Spawn::create(MoveTo::create(kRiseTime, moves.down),
                                  ScaleTo::create(kRiseTime, moves.downEndScale.x, moves.downEndScale.y)));
  }
  base->runAction(after(kToDown, CallFunc::create([this, hole] { Animale_Call(hole); })));
}

// Runs 0.3 s after the tap, from the sequence that rigHit starts on the base. It undoes the
// packing done there: 7 gives hole 6 / 4 + 1 = 2 and kind 6 % 4 + 1 = 3.
void MoleHoleScreen::Hit_Animal_Call(int n) {
  if (n < 1 || n > kHoles * kKinds) return;
  const int hole = (n - 1) / kKinds + 1, kind = (n - 1) % kKinds + 1;
  auto part = [&](int slot) { return rigPart(hole, kind, slot); };
  // rigHit has shown the circle 0.1 s before this call; it now moves to the place for the hurt
  // pose, until Animal_Random sets it back.
  Sprite* circle = holeAt(hole).hitCircle;
  switch (kind) {
    case kBear:
      for (int slot : {Bear::Head, Bear::LeftHand, Bear::RightHand, Bear::Face, Bear::Goggles, Bear::Eyelids,
                       Bear::Eyeballs})
        part(slot)->stopAllActions();
      poseFace(hole, kind, true);
      part(Bear::Eyelids)->setVisible(false);
      circle->setPosition(150, 140);
      break;
    case kPanda:
      for (int slot : {Panda::Head, Panda::Eyeballs, Panda::Eyelids, Panda::Sunglasses, Panda::Mouth})
        part(slot)->stopAllActions();
      poseFace(hole, kind, true);
      part(Panda::Eyelids)->setVisible(false);
      circle->setPosition(110, 140);
      break;
    default:
      poseMole(hole, kind, true);
      // Has to follow poseMole, whose stop of the tongue loop keeps this picture in place.
      part(Mole::TongueMouth)->setTexture("MoleHoleGame_mouth_teeth.png");
      circle->setPosition(100, 120);
      break;
  }
}

namespace {

const char* const kTimerKey = "Timer_Call";

// Indexed by kind - 1.
const char* const kTargetAlerts[MoleHoleScreen::kKinds] = {
    "Target_Animal_Alert_1.png", "Target_Animal_Alert_2.png", "Target_Animal_Alert_3.png",
    "Target_Animal_Alert_4.png"};

// The whack test's order of holes: the big lower ones first.
const int kWhackOrder[MoleHoleScreen::kHoles] = {3, 4, 1, 2};

}  // namespace

// targetBag is kept from round to round, so each kind is the target once in a group of four
// rounds. The panel on the lawn and the popup both get the new picture.
void MoleHoleScreen::Call_RandomTarget() {
  targetKind = drawKind(&targetBag);
  targetFace->setTexture(numbered("MoleHoleGame_Target_%d.png", targetKind));
  targetPicture->setTexture(kTargetAlerts[targetKind - 1]);
  scheduleOnce([this](float) { StartGameAgain(); }, 2.0f, "StartGameAgain");
}

void MoleHoleScreen::StartGameAgain() {
  targetOverlay->setVisible(false);
  targetPopup->setVisible(false);
  hitCount = 0;
  // Ticks first after a full second, by which time StartGame has run.
  schedule([this](float) { Timer_Call(); }, 1.0f, kTimerKey);
  TouchEnable(false);
  runAction(Sequence::create(DelayTime::create(0.25f), soundStep("Morvask_StartGame.mp3"),
                             DelayTime::create(0.3f), CallFunc::create([this] { StartGame(); })));
}

// The holes are cleared first, because buildRig writes over the table and the old rigs would stay
// on the lawn with nothing pointing to them. The animals are started last, as Animal_Random needs
// the whole set of rigs and the circle.
void MoleHoleScreen::StartGame() {
  for (int hole = 1; hole <= kHoles; ++hole) clearHole(hole);
  Load_All_Animal_1();
  Load_All_Animal_2();
  Load_All_Animal_3();
  Load_All_Animal_4();
  TouchEnable(true);
  Animal_Random_1();
  Animal_Random_2();
  Animal_Random_3();
  Animal_Random_4();
}

// secondsLeft gives the minutes and decides the end, while clockSeconds is a counter of its own
// for the seconds. From 90 the label reads 01:30, then 01:29; at 60 the counter is set to 60 and
// the label reads 01:00.
void MoleHoleScreen::Timer_Call() {
  int minutes = secondsLeft / 60;
  switch (secondsLeft) {
    case 30:
    case 90:
    case 150:
    case 210:
    case 270:
      clockSeconds = 30;
      break;
    case 60:
    case 120:
    case 180:
    case 240:
    case 300:
      clockSeconds = 60;
      break;
    default:
      break;
  }
  // 60 stands for the full minute and prints as 00, 45 prints as it is, and 7 as 07.
  std::string seconds = clockSeconds == 60 ? numbered("0%d", 0)
                        : clockSeconds > 9 ? numbered("%d", clockSeconds)
                                           : numbered("0%d", clockSeconds);
  clockLabel->setString(numbered("0%d", minutes) + ":" + seconds);
  --clockSeconds;
  --secondsLeft;
  if (secondsLeft > 0) return;
  endRound(0, "GameLoss.wav");
}

// While the result popup is open it takes the touch, and the animals behind it are not tested.
// Both tests get the touch's own location, which they convert to the space of the node they test
// in.
void MoleHoleScreen::onTouchesBegan(const std::vector<Touch*>& touches, Event*) {
  if (!firstTouch(touches, &touchPoint)) return;
  Vec2 location = touches.front()->getLocation();
  // The home button does not end the handling: the same touch goes on to the tests below.
  if (hits(homeButton, touchPoint)) homeButtonPressed();
  if (resultPopup->isVisible()) {
    resultPopupTouched(location);
    return;
  }
  whackTest(location);
}

void MoleHoleScreen::resultPopupTouched(Vec2 location) {
  // A popup still growing from scale 0 has no inverse: the point lands nowhere and hits nothing.
  Vec2 point = resultPopup->convertToNodeSpace(location);
  if (hits(popupHomeButton, point)) {
    homeButtonPressed();
    return;
  }
  // Each button counts only while it is visible. Either one starts a new round; the level to play
  // was settled when the popup opened.
  if ((nextButton->isVisible() && hits(nextButton, point)) ||
      (restartButton->isVisible() && hits(restartButton, point))) {
    resultOverlay->setVisible(false);
    resultPopup->setVisible(false);
    CallSound("add.mp3");
    All_Call_Load();
  }
}

// The base can be null before the first StartGame. The return after a hit keeps one touch from
// counting in two holes whose animals overlap.
void MoleHoleScreen::whackTest(Vec2 location) {
  for (int hole : kWhackOrder) {
    Vec2 point = holeAt(hole).holeAnchor->convertToNodeSpace(location);
    for (int kind = kBear; kind <= kPinkMole; ++kind) {
      Sprite* base = rigBase(hole, kind);
      if (base && base->getTag() == kUp && base->isVisible() && hits(base, point)) {
        rigHit(hole, kind);
        return;
      }
    }
  }
}

// The score compares the anchor's tag with targetKind; a wrong hit at 0 stays at 0. Score and
// label change at once, while the hurt pose follows 0.3 s later, when the hammer has come down.
void MoleHoleScreen::rigHit(int hole, int kind) {
  Sprite* base = rigBase(hole, kind);
  int kindInHole = holeAt(hole).holeAnchor->getTag();
  base->setTag(kDown);
  bool right = kindInHole == targetKind;
  if (right) {
    ++hitCount;
  } else if (hitCount > 0) {
    --hitCount;
  }
  hitsLabel->setString(numbered("%d", hitCount));

  // The hat flies off only after a right hit. Its turn of -360 degrees ends at the old angle, so
  // restartMoleLoops has to bring back no more than its place and visibility.
  if (right && isMole(kind)) {
    Sprite* hat = rigPart(hole, kind, Mole::Hat);
    hat->setPosition(310, 625);
    hat->runAction(
        Sequence::create(DelayTime::create(0.3f),
                         Spawn::create(MoveTo::create(0.35f, {-40, 1225}), RotateBy::create(0.35f, -360)),
                         DelayTime::create(0.1f), Hide::create()));
  }

  Sprite* swing = holeAt(hole).hammer;
  swing->setVisible(true);
  // -30 and then 30 degrees bring the hammer back to its first angle. It is hidden after 0.65 s,
  // long before another animal can be hit in this hole.
  swing->runAction(Sequence::create(RotateBy::create(0.2f, -30), soundStep("MoleHoleGame_Mouse_OnHead.mp3"),
                                    RotateBy::create(0.2f, 30), DelayTime::create(0.25f), Hide::create()));

  holeAt(hole).hitCircle->runAction(
      Sequence::create(DelayTime::create(0.2f), Show::create(), DelayTime::create(1.0f), Hide::create()));

  // The squash steps take absolute scales, so they need the rig's own full size: a mole is pressed
  // to 0.6 * 0.325 = 0.195 in y, a silhouette to 0.6 * 0.185 = 0.111.
  const float s = isMole(kind) ? moleScale : kSilhouetteScale;
  const int n = kKinds * (hole - 1) + kind;
  // Without this the queue left by rise would go on beside the hit sequence. The new sequence
  // hides the animal 1.3 s after the tap and draws the next one at 2.3 s.
  base->stopAllActions();
  base->runAction(Sequence::create(
      {DelayTime::create(0.3f), CallFunc::create([this, n] { Hit_Animal_Call(n); }),
       ScaleTo::create(0.1f, s, 0.6f * s), soundStep("Frog_Die_3.mp3"), ScaleTo::create(0.1f, s),
       ScaleTo::create(0.1f, s, 0.85f * s), DelayTime::create(0.7f), Hide::create(), DelayTime::create(1.0f),
       CallFunc::create([this, hole] { Animal_Random(hole); })}));

  // Stands last because winRound stops the base's actions; a hit sequence started after that would
  // bring up a new animal in a finished round.
  if (hitCount == hitsNeeded) winRound();
}

void MoleHoleScreen::winRound() {
  resultOverlay->setVisible(true);
  CallPartical(designPoint(363, 200), "explosion_3.plist");
  CallPartical(designPoint(773, 440), "explosion_3.plist");
  endRound(1, "WinGame.mp3");
}

// Both ends of a round meet here. With the timer removed and touches off, nothing can change the
// score or the result in the 1.5 s before the popup opens.
void MoleHoleScreen::endRound(int result, const char* sound) {
  gameResult = result;
  CallSound(sound);
  TouchEnable(false);
  scheduleOnce([this](float) { Alert_Open_Call(); }, 1.5f, "Alert_Open_Call");
  unschedule(kTimerKey);
  // Every step of every hole's cycle runs on a rig's base: this halts them all where they are.
  stopAllRigs();
}

// Stops the bases only, so loops on the parts, such as a blink, go on. The null test covers a
// table that holds no rigs yet.
void MoleHoleScreen::stopAllRigs() {
  for (int hole = 1; hole <= kHoles; ++hole)
    for (int kind = kBear; kind <= kPinkMole; ++kind)
      if (Sprite* base = rigBase(hole, kind)) base->stopAllActions();
}

void MoleHoleScreen::CallPartical(Vec2 position, const char* plistFile) {
  particleBurst(position, plistFile, 501, minScale, 2.0f);
}

void MoleHoleScreen::Alert_Open_Call() {
  TouchEnable(true);
  resultOverlay->setVisible(true);
  resultPopup->setVisible(true);
  resultPopup->setScale(0);
  resultPopup->runAction(Sequence::create(ScaleTo::create(0.25f, minScale), soundStep("Popup_sound.wav"),
                                          ScaleTo::create(0.1f, 0.8f * minScale),
                                          ScaleTo::create(0.1f, 0.9f * minScale)));
  // Left as they were by the last result, so they are all hidden before the branch below shows its
  // own.
  for (Sprite* node : {nextButton, restartButton, popupClockShadow, popupClock, popupHammer, resultAnimal})
    node->setVisible(false);
  resultText->setPosition(349, 470);
  stopAllRigs();

  // A win also stores the next level, going back to 0 after the last one. A time-out stores
  // nothing, so the restart button plays the same level, with a newly drawn target.
  if (gameResult == 1) {
    nextButton->setVisible(true);
    resultText->setString("YOU WIN");
    resultTitle->setTexture("MorvaskScreen_completed_text.png");
    scoreRibbon->setVisible(true);
    ribbonLabel->setVisible(true);
    resultAnimal->setPosition(342, 315);
    resultAnimal->setTexture(numbered("Alert_Win_Animal_%d.png", targetKind));
    ribbonLabel->setString(hitsLabel->getString());
    // A stray stored value was played as level 0, so its win leads on to level 1.
    Engine::get().settings().setInt(kLevelKey, (StoredLevel() + 1) % kLevels);
    resultAnimal->setVisible(true);
    popupHammer->setVisible(true);
  } else if (gameResult == 0) {
    restartButton->setVisible(true);
    scoreRibbon->setVisible(false);
    resultTitle->setTexture("MorvaskScreen_Failed_text.png");
    resultText->setString("Time Out!");
    resultText->setPosition(349, 460);
    popupClockShadow->setVisible(true);
    popupClock->setVisible(true);
    ribbonLabel->setVisible(false);
    resultAnimal->setPosition(200, 265);
    resultAnimal->setVisible(true);
    resultAnimal->setTexture(numbered("Alert_Loss_Animal_%d.png", targetKind));
  }
}

// The lambda runs later and holds only the pointer, so file must still be valid then, as a string
// literal is.
Action* MoleHoleScreen::soundStep(const char* file) {
  return CallFunc::create([this, file] { CallSound(file); });
}
