/*
 * Runs four rounds of sorting a yellow, a red and a green object into the box of their colour. Two
 * trios of tray sprites take turns, and Load_All loads one trio, places it and pops it in. A press
 * swaps the object for a copy that carries its tag; the copy drops as soon as it meets its own box
 * during a move, and a release before that returns the object. Equal fill counts end a round. Much
 * of the state sits in sprites: the loader phase in the home button's tag, the arrangement in the
 * first box's tag and the dragged object's number in the copy's name.
 */
#include "sorting/Sort_By_Color.h"

#include <cstdio>
#include <limits>
#include <string>

#include "engine/Engine.h"
#include "frame/ActionBuilder.h"
#include "frame/NodeBuilder.h"
#include "frame/RandomPick.h"
#include "frame/SceneManager.h"

using namespace engine;
using namespace frame;

namespace {

constexpr int kVariants = 4;
constexpr int kRounds = 4;
constexpr uint8_t kGuardArmed = 255;
constexpr uint8_t kGuardUsed = 254;

std::string objectPicture(int colour, int variant) {
  char file[40];
  std::snprintf(file, sizeof file, "Sorting_Screen_object_%d_%d.png", colour, variant);
  return file;
}

// The colour digit written once per variant: 1, 11, 111, 1111 for yellow.
int colourTag(int colour, int variant) {
  // Colour 2 with variant 3 builds 2, 22, 222. Since the digit is the colour, no two colours share
  // a tag.
  int tag = 0;
  for (int i = 0; i < variant; ++i) tag = tag * 10 + colour;
  return tag;
}

// The variant a tag of this colour shows, or 0 when the tag is another colour's.
int variantOf(int tag, int colour) {
  // Tag 222 gives 3 for colour 2; for colour 1 it equals none of 1, 11, 111, 1111 and gives 0. A
  // copy whose tag is -1 gives 0 for all colours.
  for (int v = 1; v <= kVariants; ++v) {
    if (colourTag(colour, v) == tag) return v;
  }
  return 0;
}

struct BoxLook {
  const char* back;
  const char* front;
  // The offset from the stand's centre, in units of minScale.
  float offset;
};
const BoxLook kBoxes[3] = {
    {"Sorting_Screen_Box_1_2.png", "Sorting_Screen_Box_1_1.png", -275},
    {"Sorting_Screen_Box_2_2.png", "Sorting_Screen_Box_2_1.png", 0},
    {"Sorting_Screen_Box_3_2.png", "Sorting_Screen_Box_3_1.png", 275},
};

// Where a dropped variant rests in its box, in the back's own picture coordinates.
struct BoxContent {
  // The first index is the colour's box and the second the variant, both one less than the numbers
  // in the picture names.
  float rotation;
  Vec2 position;
  float endScale;
};
const BoxContent kBoxContents[3][kVariants] = {
    {{-80, {70, 150}, 0.5f}, {20, {125, 150}, 0.5f}, {-60, {140, 145}, 0.5f}, {0, {55, 145}, 0.5f}},
    {{-80, {70, 160}, 0.5f}, {20, {125, 150}, 0.5f}, {60, {55, 145}, 0.6f}, {-60, {140, 145}, 0.6f}},
    {{-80, {55, 160}, 0.6f}, {20, {125, 160}, 0.6f}, {0, {55, 145}, 0.6f}, {-60, {140, 145}, 0.6f}},
};

enum Slot { kLeft, kMiddle, kRight };

// The tray objects in index order (A-yellow, B-yellow, A-red, B-red, A-green, B-green): the
// placeholders a loader replaces, where they start, and whether they start shown.
struct TrayStart {
  // Trio A is moved by the arrangement before it shows. Trio B keeps these slots: yellow middle,
  // red left, green right.
  const char* placeholder;
  int placeholderTag;
  Slot slot;
  bool shown;
};
const TrayStart kTrayStarts[6] = {
    {"Sorting_Screen_object_1_1.png", 1, kLeft, true},
    {"Sorting_Screen_object_2_1.png", 2, kMiddle, true},
    {"Sorting_Screen_object_3_1.png", 3, kRight, true},
    {"Sorting_Screen_object_1_2.png", 11, kLeft, false},
    {"Sorting_Screen_object_2_2.png", 22, kMiddle, false},
    {"Sorting_Screen_object_3_2.png", 33, kRight, false},
};

// Each colour's loader: in trio A's pass and in trio B's, the loaderPhase it answers, the
// object (index 1 to 6) it loads and the phase it leaves.
struct Loader {
  // The phases form a ring. From 1 the loaders leave 3, 5 and 7, filling objects 1, 3 and 5; from
  // 7 they leave 9, 11 and 1, filling 2, 4 and 6.
  int phaseA, objectA, afterA;
  int phaseB, objectB, afterB;
};
const Loader kLoaders[3] = {{1, 1, 3, 7, 2, 9}, {3, 3, 5, 9, 4, 11}, {5, 5, 7, 11, 6, 1}};
// Phase 1 means both that trio B has just been loaded and that the next pass loads trio A; phase 7
// is its counterpart.
constexpr int kTrioALoaded = 7;
constexpr int kTrioBLoaded = 1;

// trayArrangement: the next state, and the slots of A-yellow, A-red and A-green.
struct Arrangement {
  int next;
  Slot yellow, red, green;
};
const Arrangement kArrangements[3] = {
    {2, kMiddle, kRight, kLeft},
    {3, kRight, kLeft, kMiddle},
    {1, kLeft, kRight, kMiddle},
};

}  // namespace

Sort_By_Color* Sort_By_Color::create() { return createLayer<Sort_By_Color>(); }

bool Sort_By_Color::init() {
  if (!initSortingFrame()) return false;
  Engine::get().settings().setInt("playCount", 0);
  background = addBackground("Sorting_Screen_Bg.png");
  homeButton = addHomeButton();
  // The loader phase starts at 1, so the first round loads trio A. It must be set before Load_All.
  homeButton->setTag(1);
  buildBoxes();
  buildTray();
  Load_All();
  startEntryMusic("BGSound_Puzzle.mp3");
  CallSound("Dragthesamecolorobjectsintothebox.wav");
  addBackKeyListener();
  return true;
}

void Sort_By_Color::buildBoxes() {
  Sprite* stand = addStretched("Sorting_Screen_Stand.png", 568, 70, 0);
  for (int k = 0; k < 3; ++k) {
    Vec2 onStand(stand->getPositionX() + kBoxes[k].offset * minScale, stand->getPositionY() + 15 * minScale);
    boxes[k].boxBack = addSprite(this, {kBoxes[k].back, kBottomCentre, onStand, 1, minScale});
    boxes[k].boxFront = addSprite(boxes[k].boxBack, {kBoxes[k].front, kCentre, {96, 78}, 10});
  }
  // The arrangement state, which starts with the first row.
  boxes[0].boxBack->setTag(1);
}

void Sort_By_Color::buildTray() {
  Sprite* panel = addSprite(this, {"Sorting_Screen_panel.png", kCentre, designPoint(568, 395), 0, minScale});
  dragCopy = addSprite(
      this, {"Sorting_Screen_object_1_1.png", kCentre, designPoint(3200, 835), 5, minScale, 0, kHidden});

  float rowY = panel->getPositionY() + 125 * minScale;
  traySlots[kLeft] = Vec2(panel->getPositionX() - 230 * minScale, rowY);
  traySlots[kMiddle] = Vec2(panel->getPositionX(), rowY);
  traySlots[kRight] = Vec2(panel->getPositionX() + 230 * minScale, rowY);
  for (int e = 0; e < 6; ++e) {
    const TrayStart& start = kTrayStarts[e];
    trayObject[e] = addSprite(this, {start.placeholder, kCentre, traySlots[start.slot], 0, minScale, 0,
                                     start.shown ? 0u : kHidden});
    trayObject[e]->setTag(start.placeholderTag);
  }

  for (int k = 0; k < 3; ++k) {
    // All four variants are made in advance as hidden children of the box, so a drop has only to
    // show and animate one.
    for (int v = 0; v < kVariants; ++v) {
      const BoxContent& content = kBoxContents[k][v];
      boxes[k].boxContents[v] =
          addSprite(boxes[k].boxBack, {objectPicture(k + 1, v + 1).c_str(), kCentre, content.position, 0,
                                       0.6f, content.rotation, kHidden});
    }
  }
  for (int k = 0; k < 3; ++k) {
    Vec2 box = boxes[k].boxBack->getPosition();
    // The box is anchored at its bottom centre, so the marker is raised to lie over its upper
    // part.
    boxes[k].dropMarker =
        addHitBox("Sorting_Screen_object_2_1.png", 0.35f * minScale, 0, Vec2(box.x, box.y + 100 * minScale));
  }
}

// Starts a round: arms the guard, loads one trio, arranges it and opens touch. The loaders have to
// run first, because the phase they leave tells which trio to show.
void Sort_By_Color::Load_All() {
  roundGuard()->setOpacity(kGuardArmed);
  Load_Yellow_Object();
  Possition_Call_UpperPart();
  TouchEnable(true);
  // Both trios shrink to nothing; only the loaded one grows back below.
  for (Sprite* object : trayObject) object->setScale(0);

  int phase = homeButton->getTag();
  if (phase != kTrioALoaded && phase != kTrioBLoaded) return;
  // Trio A pops in at once, trio B after 0.9 s; the three objects 0.3 s apart.
  float firstDelay = phase == kTrioALoaded ? 0 : 0.9f;
  for (int k = 0; k < 3; ++k) {
    const Loader& loader = kLoaders[k];
    Sprite* object = trayObject[(phase == kTrioALoaded ? loader.objectA : loader.objectB) - 1];
    Action* pop = popSequence(this, ScaleTo::create(0.25f, 1.1f * minScale),
                              ScaleTo::create(0.1f, 0.9f * minScale), ScaleTo::create(0.1f, minScale));
    // Show is needed because an object used in an earlier round was hidden when it was picked up.
    object->runAction(frame::afterDelay(firstDelay + 0.3f * k, {Show::create(), pop}));
  }
}

// The order yellow, red, green is fixed: each loader answers only the phase left by the one
// before.
void Sort_By_Color::Load_Yellow_Object() {
  loadVariant(1);
  Load_Red_Object();
}

void Sort_By_Color::Load_Red_Object() {
  loadVariant(2);
  Load_Green_Object();
}

void Sort_By_Color::Load_Green_Object() { loadVariant(3); }

// Draws a variant and writes it to the tray object that the current phase names. Tag and picture
// come from the same variant, so the drop later shows the picture that was dragged.
void Sort_By_Color::loadVariant(int colour) {
  int variant = noRepeatPick(boxes[colour - 1].variantBag, kVariants, [](uint32_t draw) {
    int lowBits = static_cast<int>(draw & 3);
    return lowBits == 0 ? 4 : lowBits;
  });
  const Loader& loader = kLoaders[colour - 1];
  int phase = homeButton->getTag();
  int object = 0, after = phase;
  if (phase == loader.phaseA) {
    object = loader.objectA, after = loader.afterA;
  } else if (phase == loader.phaseB) {
    object = loader.objectB, after = loader.afterB;
  }
  // In any other phase the tray and the phase stay as they are.
  if (object == 0) return;
  trayObject[object - 1]->setTag(colourTag(colour, variant));
  trayObject[object - 1]->setTexture(objectPicture(colour, variant));
  homeButton->setTag(after);
}

void Sort_By_Color::Possition_Call_UpperPart() {
  int state = boxes[0].boxBack->getTag();
  // A state outside 1 to 3 falls back to the first row.
  const Arrangement& arrangement = kArrangements[state >= 1 && state <= 3 ? state - 1 : 0];
  boxes[0].boxBack->setTag(arrangement.next);
  trayObject[0]->setPositionX(traySlots[arrangement.yellow].x);
  trayObject[2]->setPositionX(traySlots[arrangement.red].x);
  trayObject[4]->setPositionX(traySlots[arrangement.green].x);
}

void Sort_By_Color::touchBegan(Vec2 point) {
  if (hits(homeButton, point)) {
    Engine::get().audio().stopAllEffects();
    SceneManager::GoBack();
    return;
  }
  // The first visible object in index order wins; hidden ones have been dropped already or are
  // being dragged.
  int e = 0;
  while (e < 6 && !(trayObject[e]->isVisible() && hits(trayObject[e], point))) ++e;
  if (e == 6) return;

  Sprite* object = trayObject[e];
  CallSound("button_general.mp3");
  grabPulse(dragCopy, minScale);
  dragCopy->setPosition(object->getPosition());
  // The copy keeps the size it was made with, so every object has the same hit box.
  dragCopy->setTexture(object->getFile(), true);
  object->setVisible(false);
  dragCopy->setVisible(true);
  dragState = 1;
  dragCopy->setTag(object->getTag());
  // Keeps the tray number as text, "1" to "6", so that touchEnded knows which object to bring
  // back.
  dragCopy->setName(std::to_string(e + 1));
}

void Sort_By_Color::touchMoved(Vec2 point) {
  if (dragState != 1) return;
  if (dragCopy->isVisible()) dragCopy->setPosition(point);
  for (int k = 0; k < 3; ++k) {
    // Nonzero for the copy's own colour only, so passing over another colour's box has no effect
    // and the drag goes on.
    int variant = variantOf(dragCopy->getTag(), k + 1);
    if (variant != 0 && boxesMeet(dragCopy, boxes[k].dropMarker)) {
      dropIntoBox(k, variant);
      return;
    }
  }
}

// Turns the copy into the picture in the box. The tray object stays hidden, and clearing the name,
// tag and dragState keeps later moves and the release from treating this drag as live.
void Sort_By_Color::dropIntoBox(int k, int variant) {
  ++boxes[k].boxFillCount;
  dragCopy->setVisible(false);
  // Two characters long, so touchEnded rejects it and no miss is sounded.
  dragCopy->setName("-1");
  RandomSound();

  Sprite* content = boxes[k].boxContents[variant - 1];
  const BoxContent& rest = kBoxContents[k][variant - 1];
  content->setVisible(true);
  content->stopAllActions();
  content->setScale(0.95f);
  // Starts 30 to the right of and 40 above its resting place, then jumps there in 0.35 s while
  // shrinking from 0.95 to its end scale.
  content->setPosition(rest.position.x + 30, rest.position.y + 40);
  Vec2 boxPoint = boxes[k].boxBack->getPosition();
  content->runAction(Sequence::create(
      Spawn::create(
          JumpTo::create(0.35f, rest.position, 60, 1), ScaleTo::create(0.35f, rest.endScale),
          CallFunc::create([this, boxPoint] { CallPartical(boxPoint, "abcItemTouched_ShapeScreen.plist"); }),
          CallFunc::create([this] { CallSound("Object_Tap.mp3"); })),
      CallFunc::create([this] { Completed_Call(); })));

  // An earlier pulse may still be running; stopping it and restoring the scale keeps the new one
  // from starting at a size in between.
  boxes[k].boxBack->stopAllActions();
  boxes[k].boxBack->setScale(minScale);
  boxes[k].boxBack->runAction(Sequence::create(ScaleTo::create(0.2f, 1.1f * minScale, 1.15f * minScale),
                                               ScaleTo::create(0.2f, minScale)));
  dragState = -1;
  dragCopy->setTag(-1);
}

void Sort_By_Color::CallPartical(Vec2 point, const char* plistFile) {
  particleBurst(Vec2(point.x, point.y + 105), plistFile, 50, minScale, 3.0f);
}

void Sort_By_Color::touchEnded(Vec2) {
  // The name outlives a miss, so a later empty tap dings again; the object is already back.
  const std::string& name = dragCopy->getName();
  // Accepts "1" to "6" only; "4" gives index 3. After a drop the name is "-1" and the release ends
  // here.
  if (name.size() != 1 || name[0] < '1' || name[0] > '6') return;
  int e = name[0] - '1';
  CallSound("negative_ding_1.mp3");
  dragCopy->setVisible(false);
  dragCopy->setTag(-1);
  trayObject[e]->setVisible(true);
  dragState = -1;
}

// Runs when a dropped object has landed. Each round holds one object of each colour, so three
// equal counts mean that the round is finished: 2, 2, 1 waits, 2, 2, 2 goes on.
void Sort_By_Color::Completed_Call() {
  int n = boxes[0].boxFillCount;
  // Counts rise at the drop, but this check comes 0.35 s later, so two quick drops can both find
  // them equal. The first call marks the guard as used, and calls after it return here until
  // Load_All arms it again.
  if (boxes[1].boxFillCount != n || boxes[2].boxFillCount != n || roundGuard()->getOpacity() != kGuardArmed)
    return;
  // Counts 1 to 3 lead to the next round after 0.2 s; at 4 the boxes are full and the closing
  // steps begin.
  if (n >= 1 && n < kRounds) {
    TouchEnable(false);
    roundGuard()->setOpacity(kGuardUsed);
    scheduleOnce([this](float) { Load_All(); }, 0.2f, "Load_All");
  } else if (n == kRounds) {
    CallSound("done.mp3");
    TouchEnable(false);
    roundGuard()->setOpacity(kGuardUsed);
    CallPartical_1();
    scheduleOnce([this](float) { Completed_Call_1(); }, 1.5f, "Completed_Call_1");
  }
}

void Sort_By_Color::Completed_Call_1() {
  Settings& settings = Engine::get().settings();
  // A count with no next counts again from 0.
  int count = settings.getInt("playCount");
  settings.setInt("playCount", count == std::numeric_limits<int>::max() ? 1 : count + 1);
  // With the 1.5 s before this method, the next screen opens 2.3 s after the last round is found
  // complete.
  scheduleOnce([this](float) { Close_Gift(); }, 0.8f, "Close_Gift");
}

void Sort_By_Color::Close_Gift() { SceneManager::OnShape_Screen(); }
