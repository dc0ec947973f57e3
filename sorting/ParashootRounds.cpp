/*
 * Deals the rounds and moves what hangs in the sky. CallNextLevel draws a type for slot 0, the
 * WrongRandom chain draws slots 1 to 3, and dropParachutes lets all of them fall in a random
 * arrangement of columns. After the last delivery ParashutFly lifts them along the same columns,
 * and ObjectReset counts the round and queues the next CallNextLevel, until the level's rounds are
 * used up and the popup is scheduled. The arrangement must therefore stay unchanged between drop
 * and rise. Clouds drift on their own, independent of the rounds.
 */
#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/Action.h"
#include "frame/NodeBuilder.h"
#include "frame/Praise.h"
#include "sorting/Parashoot.h"

using engine::CallFunc;
using engine::DelayTime;
using engine::MoveTo;
using engine::RepeatForever;
using engine::RotateTo;
using engine::ScaleTo;
using engine::Sequence;
using engine::Vec2;

namespace {

// The start delay is used by both the swing and the fall or rise of a column, which keeps the two
// in step.
struct Column {
  float x;
  float landingY;
  float startDelay;
  float firstSwing;
};

// Columns 1 to 4; a parachute starts fallHeight above its landing y.
const Column parachuteColumns[Parashoot::kSlots] = {
    {190, 613, 0.0f, -5},
    {446, 633, 0.2f, +5},
    {699, 595, 0.4f, -5},
    {955, 633, 0.1f, +5},
};

// The first leg is shorter because a cloud starts part of the way along. Cloud 3 covers 568 + 130
// = 698 units in 10 s, then 1396 in 20 s, which is 69.8 a second both times.
struct CloudPath {
  float startX;
  float y;
  float left;
  float right;
  float firstLeg;
  float laterPass;
};

// Clouds 1 to 4: each drifts right to left along its own height.
const CloudPath cloudPaths[Parashoot::kClouds] = {
    {852, 615, -250, 1400, 20, 25},
    {184, 497, -130, 1266, 4, 20},
    {568, 537, -130, 1266, 10, 20},
    {852, 401, -85, 1221, 15, 20},
};

constexpr float kFallTime = 3.0f;
constexpr float kSwingStep = 0.5f;

// Columns count from 1; 0 would read before the table.
const Column& columnOf(int column) { return parachuteColumns[column - 1]; }

// A type 1..8 from the low three bits, 0 counting as 8.
int randomType() {
  int type = static_cast<int>(engine::Engine::get().platform().arc4random() & 7);
  return type == 0 ? 8 : type;
}

// Five swings to alternating sides, then back upright, after the column's start delay.
engine::Action* swing(const Column& column) {
  // Six steps of 0.5 s make 3 s, the length of kFallTime, so a parachute is upright again just as
  // its move ends.
  std::vector<engine::Action*> steps{DelayTime::create(column.startDelay)};
  float angle = column.firstSwing;
  for (int i = 0; i < 5; ++i, angle = -angle) steps.push_back(RotateTo::create(kSwingStep, angle));
  steps.push_back(RotateTo::create(kSwingStep, 0));
  return Sequence::create(steps);
}

}  // namespace

std::string Parashoot::typePicture(const char* format, int type) {
  char name[64];
  std::snprintf(name, sizeof name, format, type);
  return name;
}

// Turns the slots round the columns so that each column gets a different slot. Arrangement 2 gives
// columns 1 to 4 the slots 1, 2, 3, 0; arrangement 4 gives 3, 0, 1, 2.
int Parashoot::slotInColumn(int column, int arrangement) { return (column + arrangement - 2) % kSlots; }

// On tablets the landing point alone is lifted; columnStart is not, so the fall is shorter there
// by landingLift.
Vec2 Parashoot::columnLanding(int column) const {
  const Column& c = columnOf(column);
  return centredPosition(c.x, c.landingY + (isTablet() ? landingLift : 0));
}

Vec2 Parashoot::columnStart(int column) const {
  const Column& c = columnOf(column);
  return centredPosition(c.x, c.landingY + fallHeight);
}

// Reads the round's drawn types, not parachuteType, which a delivery overwrites with kDelivered.
int Parashoot::slotType(int slot) const { return slot == 0 ? targetType : wrongTypes[slot - 1]; }

// A type the slot has not carried this visit and no earlier slot of this round carries.
int Parashoot::drawType(int slot) const {
  const std::vector<int>& history = chutes[slot].typeHistory;
  // Ends only if history and earlier slots leave one of the eight types free. Slot 3 with four
  // past types excludes at most 4 + 3 = 7, so one remains.
  for (;;) {
    int type = randomType();
    bool taken = std::find(history.begin(), history.end(), type) != history.end();
    for (int earlier = 0; earlier < slot && !taken; ++earlier) taken = slotType(earlier) == type;
    if (!taken) return type;
  }
}

void Parashoot::buildParachutes() {
  // Slot 0 waits in column 4, the others in their own column, until the first drop.
  const int firstTypes[kSlots] = {4, 1, 2, 3};
  for (int column = 1; column <= kSlots; ++column) {
    int slot = slotInColumn(column, 2);
    engine::Sprite* parachute =
        frame::addSprite(this, {"New_perachut.png", {0.5f, 1}, columnStart(column), 1, minScale});
    chutes[slot].silhouette = frame::addSprite(parachute, {nullptr, frame::kCentre, {110, 83}, 2});
    // Lies over the silhouette at the same point, hidden until deliver shows it and hidden again
    // by ObjectReset.
    chutes[slot].revealedObject =
        frame::addSprite(parachute, {nullptr, frame::kCentre, {110, 83}, 3, 1, 0, frame::kHidden});
    chutes[slot].parachute = parachute;
    showSlotType(slot, firstTypes[slot]);
  }
}

void Parashoot::showSlotType(int slot, int type) {
  chutes[slot].silhouette->setTexture(typePicture("Prsht_shape_%d.png", type));
  chutes[slot].revealedObject->setTexture(typePicture("Prsht_obj_%d.png", type));
}

// Touch goes off here and comes back when column 4 has landed. Slot 0 is drawn first because the
// later draws must avoid targetType, and its type becomes the big object's tag, so slot 0 is the
// first to be delivered.
void Parashoot::CallNextLevel() {
  TouchEnable(false);
  if (roundCount == kRoundsPerLevel) {
    unschedule("TimerCall");
    scheduleOnce([this](float elapsed) { LevelCmpltPopup(elapsed); }, 0, "LevelCmpltPopup");
    return;
  }
  targetType = drawType(0);
  chutes[0].parachuteType = targetType;
  showSlotType(0, targetType);
  bigObject->setTexture(typePicture("Prsht_Big_obj_%d.png", targetType));
  bigObject->setTag(targetType);
  chutes[0].typeHistory.push_back(targetType);
  WrongRandom_1();
}

// The type goes to three places that must agree: wrongTypes for the next big object, parachuteType
// for the comparison on release, and the slot's pictures.
void Parashoot::drawWrongType(int slot) {
  int type = drawType(slot);
  wrongTypes[slot - 1] = type;
  chutes[slot].parachuteType = type;
  showSlotType(slot, type);
}

// The chain runs in slot order because drawType compares a slot with the earlier slots of this
// round; drawn out of order, it would compare with last round's types.
void Parashoot::WrongRandom_1() {
  drawWrongType(1);
  chutes[1].typeHistory.push_back(wrongTypes[0]);
  WrongRandom_2();
}

void Parashoot::WrongRandom_2() {
  drawWrongType(2);
  chutes[2].typeHistory.push_back(wrongTypes[1]);
  WrongRandom_3();
}

void Parashoot::WrongRandom_3() {
  drawWrongType(3);
  dropParachutes();
  chutes[3].typeHistory.push_back(wrongTypes[2]);
}

void Parashoot::dropParachutes() {
  bigObject->setVisible(true);
  bigObject->setScale(0);
  bigObject->runAction(
      Sequence::create(ScaleTo::create(0.5f, 1.2f * minScale), ScaleTo::create(0.2f, minScale)));

  dropArrangement = static_cast<int>(engine::Engine::get().platform().arc4random() & 3);
  // With 0, slotInColumn would give column 1 the slot (1 + 0 - 2) % 4 = -1, outside the array.
  if (dropArrangement == 0) dropArrangement = 4;

  for (int column = 1; column <= kSlots; ++column) {
    engine::Sprite* parachute = chutes[slotInColumn(column, dropArrangement)].parachute;
    // The last round's rises may still be under way; left running they would drag the
    // parachute off its new column. Upright is where its stopped swing would have ended.
    parachute->stopAllActions();
    parachute->setRotation(0);
    parachute->runAction(swing(columnOf(column)));
  }
  for (int column = 1; column <= kSlots; ++column) {
    chutes[slotInColumn(column, dropArrangement)].parachute->setPosition(columnStart(column));
  }
  for (int column = 1; column <= kSlots; ++column) {
    std::vector<engine::Action*> fall{DelayTime::create(columnOf(column).startDelay),
                                      MoveTo::create(kFallTime, columnLanding(column))};
    // Column 4 waits 0.1 s and falls for 3 s, so touch returns 3.1 s after the drop.
    if (column == kSlots) fall.push_back(CallFunc::create([this] { TouchEnable(true); }));
    chutes[slotInColumn(column, dropArrangement)].parachute->runAction(Sequence::create(fall));
  }
}

// Sets the parachutes on their landing points, then swings and lifts them. Column 4's sequence
// also carries the end of the round, after 3.1 s.
void Parashoot::ParashutFly() {
  for (int column = 1; column <= kSlots; ++column) {
    chutes[slotInColumn(column, dropArrangement)].parachute->runAction(swing(columnOf(column)));
  }
  for (int column = 1; column <= kSlots; ++column) {
    chutes[slotInColumn(column, dropArrangement)].parachute->setPosition(columnLanding(column));
  }
  for (int column = 1; column <= kSlots; ++column) {
    std::vector<engine::Action*> rise{DelayTime::create(columnOf(column).startDelay),
                                      MoveTo::create(kFallTime, columnStart(column))};
    if (column == kSlots) {
      rise.push_back(DelayTime::create(0));
      rise.push_back(CallFunc::create([this] { ObjectReset(); }));
      rise.push_back(CallFunc::create([this] { TouchEnable(true); }));
    }
    chutes[slotInColumn(column, dropArrangement)].parachute->runAction(Sequence::create(rise));
  }
}

void Parashoot::ObjectReset() {
  for (Chute& chute : chutes) chute.revealedObject->setVisible(false);
  roundCount += 1;
  IsScore();
  // Queued, not called: a direct call would put CallNextLevel's TouchEnable(false) before the
  // TouchEnable(true) that follows ObjectReset in the rise sequence.
  runAction(Sequence::create(DelayTime::create(0), CallFunc::create([this] { CallNextLevel(); })));
}

// Prints 3 as "03/05"; the fixed leading 0 suits one-digit counts.
void Parashoot::IsScore() {
  char text[16];
  std::snprintf(text, sizeof text, "0%d/05", roundCount);
  scoreLabel->setString(text);
}

float Parashoot::cloudHeight(int cloud) const {
  return cloudPaths[cloud - 1].y + (isTablet() ? cloudLift : 0);
}

void Parashoot::buildClouds() {
  for (int cloud = 1; cloud <= kClouds; ++cloud) {
    // The joined name is a temporary that lives until this whole statement ends, so its pointer
    // holds for the call.
    clouds[cloud - 1] = frame::addSprite(
        this, {("Prsht_cloud_" + std::to_string(cloud) + ".png").c_str(), frame::kCentre, {}, 0, minScale});
  }
  // Must be set before the loop below and the runs, since both take their heights from
  // cloudHeight.
  cloudLift = 212;
  for (int cloud = 1; cloud <= kClouds; ++cloud) {
    clouds[cloud - 1]->setPosition(centredPosition(cloudPaths[cloud - 1].startX, cloudHeight(cloud)));
  }
  cloudFirstRun[0] = 1;
  Cloud1_Run();
  cloudFirstRun[1] = 1;
  Cloud2_Run();
  cloudFirstRun[2] = 1;
  Cloud3_Run();
  cloudFirstRun[3] = 1;
  Cloud4_Run();
}

// Runs twice for each cloud. The first run clears the flag, drifts from the start to the left end,
// jumps to the right end in a move of 0 s and calls back; the second then repeats the full pass
// for good.
void Parashoot::cloudRun(int cloud) {
  engine::Sprite* sprite = clouds[cloud - 1];
  const CloudPath& path = cloudPaths[cloud - 1];
  float height = cloudHeight(cloud);
  Vec2 left = centredPosition(path.left, height);
  Vec2 right = centredPosition(path.right, height);
  if (cloudFirstRun[cloud - 1] == 1) {
    cloudFirstRun[cloud - 1] = 0;
    sprite->runAction(Sequence::create(MoveTo::create(path.firstLeg, left), MoveTo::create(0, right),
                                       CallFunc::create([this, cloud] { cloudRun(cloud); })));
    return;
  }
  sprite->runAction(RepeatForever::create(
      Sequence::create(MoveTo::create(path.laterPass, left), MoveTo::create(0, right))));
}

void Parashoot::Cloud1_Run() { cloudRun(1); }
void Parashoot::Cloud2_Run() { cloudRun(2); }
void Parashoot::Cloud3_Run() { cloudRun(3); }
void Parashoot::Cloud4_Run() { cloudRun(4); }

void Parashoot::RandomSound() { praiseRotation(); }
