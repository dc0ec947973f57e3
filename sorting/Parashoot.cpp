/*
 * Runs a matching game: four parachutes sink, the player drags a big object onto the one carrying
 * its type, and after four matches they fly off and a new round starts. CallNextLevel draws the
 * types through the WrongRandom chain and starts the drop; deliver brings in the next object or,
 * after the last, starts ParashutFly, which leads through ObjectReset back to CallNextLevel. The
 * steps are chained by callbacks in action sequences, with touches switched off in between. They
 * share the types held per slot, the column arrangement and the round count. A one-second clock
 * runs alongside and can end the game first.
 */
#include "sorting/Parashoot.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/Action.h"
#include "frame/InterfaceJNI.h"
#include "frame/NodeBuilder.h"
#include "frame/Praise.h"
#include "frame/SceneManager.h"

using engine::CallFunc;
using engine::DelayTime;
using engine::Engine;
using engine::MoveTo;
using engine::RepeatForever;
using engine::RotateTo;
using engine::ScaleTo;
using engine::Sequence;
using engine::Vec2;

namespace {

constexpr float kDesignCentreX = 568;
// Seconds between a correct drop and the next step, so that the revealed object and the burst can
// be seen first.
constexpr float kAfterDelivery = 0.65f;

// The resting place of the big object, computed on demand so that init, missed and deliver agree
// on it.
Vec2 homeOfBigObject(const Parashoot& scene) { return scene.centredPosition(kDesignCentreX, 210); }

}  // namespace

bool Parashoot::init() {
  if (!initFrame()) return false;
  isDragging = 0;
  roundCount = 0;
  // This scene takes the back key before it builds anything.
  addBackKeyListener();
  InterfaceJNI::IntertialCall();

  background = addBackground("ParashootBg.png");
  bigObject =
      frame::addSprite(this, {"Prsht_Big_obj_2.png", frame::kCentre, homeOfBigObject(*this), 10, minScale});
  // Must be set before buildParachutes, which places the parachutes with columnStart and so reads
  // fallHeight.
  fallHeight = 750;
  buildParachutes();
  buildClouds();
  buildPanels();
  homeButton = addHomeButton();
  // CallNextLevel starts the first drop at once, and its landing points read landingLift, so this
  // has to come first.
  landingLift = 100;
  CallNextLevel();
  return true;
}

engine::Label* Parashoot::addPanel(engine::Sprite** panel, const char* file, Vec2 at, const char* text,
                                   float fontSize, Vec2 labelAt) {
  *panel = frame::addSprite(this, {file, frame::kCentre, designPoint(at.x, at.y), 0, minScale});
  // The label is a child of the panel, so labelAt is in the panel's own coordinates and the text
  // moves and scales with it.
  return frame::addLabel(
      *panel,
      {text, "ARLRDBD_0.TTF", fontSize, labelAt, {255, 255, 255, 255}, 0, engine::TextHAlignment::CENTER});
}

void Parashoot::buildPanels() {
  clockLabel = addPanel(&clockPanel, "Timer.png", Vec2(1050, 125), "02:00", 30, Vec2(93, 31));
  // timeLeft is the real count; TimerCall derives minutes and seconds from it on each tick. The
  // three values and the label's "02:00" have to agree until the first tick, a second later.
  timeLeft = 120;
  clockMinutes = 2;
  clockSeconds = 0;
  schedule([this](float elapsed) { TimerCall(elapsed); }, 1.0f, "TimerCall");

  scoreLabel = addPanel(&scorePanel, "Target.png", Vec2(70, 125), "00/05", 35, Vec2(65, 31));

  // The proxy, not the big object, is what onTouchesEnded tests against the parachutes, so its
  // size decides how close a drop must be.
  dragProxy = frame::addSprite(
      this, {"Dummy.png", frame::kCentre, designPoint(555, 349), 200, minScale, 0, frame::kInvisible});
}

Vec2 Parashoot::centredPosition(float x, float y) const {
  float px = x * minScale;
  // When the width is scaled more than minScale, the surplus goes in as a shift. With
  // designScale.x 1.2 and minScale 1, x 568 becomes 568 + 0.2 * 568 = 681.6, which is 568 * 1.2;
  // the other points keep their minScale distance from it.
  if (designScale.x > minScale) px += (designScale.x - minScale) * kDesignCentreX;
  return Vec2(px, y * minScale);
}

bool Parashoot::isTablet() const {
  for (float side : {768.f, 1024.f, 1536.f, 2048.f}) {
    // One matching side is enough, and the match is exact: a window 1025 wide does not count
    // through its width.
    if (windowSize.width == side || windowSize.height == side) return true;
  }
  return false;
}

void Parashoot::onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event*) {
  if (!firstTouch(touches, &touchPoint)) return;
  TouchOnSprite();
}

void Parashoot::TouchOnSprite() {
  if (hits(homeButton, touchPoint)) {
    homeButtonPressed();
    return;
  }
  // The visibility test matters between a delivery and nextObject, when the object is hidden but
  // already back at its resting place.
  if (hits(bigObject, touchPoint) && bigObject->isVisible()) {
    Engine::get().audio().stopAllEffects();
    CallSound("PlayButton.mp3");
    bigObject->runAction(
        Sequence::create(ScaleTo::create(0.1f, 0.95f * minScale), ScaleTo::create(0.1f, minScale)));
    isDragging = 1;
  }
}

void Parashoot::onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event*) {
  Vec2 point;
  // isDragging is 1 only from a touch on the big object until deliver or missed, so a finger that
  // started elsewhere moves nothing.
  if (!firstTouch(touches, &point) || isDragging != 1) return;
  bigObject->setPosition(point);
  dragProxy->setPosition(point);
}

void Parashoot::onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event*) {
  Vec2 point;
  if (!firstTouch(touches, &point) || isDragging != 1) return;
  // The first parachute in slot order that the proxy meets decides, right or wrong.
  for (int slot = 0; slot < kSlots; ++slot) {
    if (!chutes[slot].parachute->getBoundingBox().intersectsRect(dragProxy->getBoundingBox())) continue;
    // The tag holds the type being dragged. The four types of a round differ, so one slot at most
    // can match, and a delivered slot holds kDelivered, which lies outside 1 to 8 and makes a
    // second drop on it a miss.
    if (bigObject->getTag() == chutes[slot].parachuteType) {
      deliver(slot);
    } else {
      missed();
    }
    return;
  }
  missed();
}

void Parashoot::missed() {
  isDragging = 0;
  // Parks the proxy far from the columns, whose design x ends at 955. A later tap without a move
  // leaves it there, so it meets no parachute and ends in missed again.
  dragProxy->setPosition(designPoint(2000, 2000));
  bigObject->setPosition(homeOfBigObject(*this));
}

// Expects the slot whose type the big object carries. Objects come in slot order, 0 to 3, so the
// slot number also tells how far the round has got and which step follows.
void Parashoot::deliver(int slot) {
  engine::Sprite* parachute = chutes[slot].parachute;
  // The parachute is anchored at its top edge, so the burst is lowered by 250 to appear below that
  // point.
  CallPartical(parachute->getPosition() - Vec2(0, 250), "abcItemTouched_ShapeScreen.plist");
  RandomSound();
  // Touches stay off until nextObject has grown the new object or, after slot 3, until ParashutFly
  // has finished its column 4.
  TouchEnable(false);
  chutes[slot].parachuteType = kDelivered;
  chutes[slot].revealedObject->setVisible(true);
  bigObject->setVisible(false);
  // Scale 0 lets nextObject grow the object from nothing once it is visible again.
  bigObject->setScale(0);
  bigObject->setPosition(homeOfBigObject(*this));
  isDragging = 0;
  dragProxy->setPosition(designPoint(2000, 2000));

  CallFunc* next = nullptr;
  switch (slot) {
    case 0:
      next = CallFunc::create([this] { WrongSetTag_1(); });
      break;
    case 1:
      next = CallFunc::create([this] { WrongSetTag_2(); });
      break;
    case 2:
      next = CallFunc::create([this] { WrongSetTag_3(); });
      break;
    default:
      next = CallFunc::create([this] { ParashutFly(); });
      break;
  }
  runAction(Sequence::create(DelayTime::create(kAfterDelivery), next));
}

void Parashoot::CallPartical(Vec2 position, const char* plistFile) {
  addParticle(position, plistFile, 500, minScale);
}

// Takes slots 1 to 3; slot 0's type is set up by CallNextLevel. Texture and tag must change
// together, since the player sees one and onTouchesEnded compares the other.
void Parashoot::nextObject(int slot) {
  int type = wrongTypes[slot - 1];
  bigObject->setTexture(frame::numbered("Prsht_Big_obj_%d.png", type));
  bigObject->setTag(type);
  bigObject->setVisible(true);
  // Touches return after the growth, 0.7 seconds in, so the object cannot be picked up while it is
  // still changing size.
  bigObject->runAction(Sequence::create(ScaleTo::create(0.5f, 1.2f * minScale),
                                        ScaleTo::create(0.2f, minScale),
                                        CallFunc::create([this] { TouchEnable(true); })));
}

void Parashoot::WrongSetTag_1() { nextObject(1); }
void Parashoot::WrongSetTag_2() { nextObject(2); }
void Parashoot::WrongSetTag_3() { nextObject(3); }

void Parashoot::TimerCall(float) {
  timeLeft -= 1;
  clockMinutes = timeLeft / 60;
  clockSeconds = timeLeft % 60;
  char text[16];
  // The format adds the missing zero below ten seconds: 119 left gives 1 and 59, "01:59"; 65 left
  // gives 1 and 5, "01:05".
  std::snprintf(text, sizeof text, clockSeconds >= 10 ? "0%d:%d" : "0%d:0%d", clockMinutes, clockSeconds);
  clockLabel->setString(text);
  // The tick is unscheduled first, so the count stops at zero and the popup is requested once.
  if (timeLeft <= 0) {
    unschedule("TimerCall");
    scheduleOnce([this](float elapsed) { GameOverPopup(elapsed); }, 0, "GameOverPopup");
  }
}

engine::MenuItemImage* Parashoot::popupItem(const char* file, Vec2 position,
                                            void (Parashoot::*callback)(engine::Ref*)) {
  // The same image serves for the normal and the pressed state. The member pointer is bound to
  // this scene, so the scene must outlive the item.
  auto* item = engine::MenuItemImage::create(
      file, file, [this, callback](engine::Ref* sender) { (this->*callback)(sender); });
  item->setPosition(position);
  return item;
}

// What both result popups share: dimmer, board, turning circle, title; the caller adds its
// content and menu, then grows the board.
void Parashoot::openPopup(const char* titleFile, Vec2 titlePosition) {
  // The dimmer at 550 and the board at 551 lie above the bursts at 500 and the proxy at 200. The
  // board starts at scale 0, so it stays unseen until the caller grows it.
  popupDimmer = addBackground("BG_CompleteQuestion.png", 550);
  popupDimmer->setOpacity(0);

  popupBoard =
      frame::addSprite(this, {"Level_Alert_Task.png", frame::kCentre, designPoint(568, 375), 551, 0});
  popupCircle = frame::addSprite(popupBoard, {"PopupCircle.png", frame::kCentre, {255, 150}, -1, 0.7f});
  popupCircle->runAction(engine::RepeatForever::create(engine::RotateBy::create(5, 360)));

  popupTitle = frame::addSprite(popupBoard, {titleFile, frame::kCentre, titlePosition});
}

// The steps after the board has started to grow: the dimmer fades in, the title pulses, and
// only the popup's own buttons answer until one is pressed.
void Parashoot::showPopup() {
  // The popup can open with touches off: CallNextLevel switches them off before it schedules the
  // win popup, and the clock can run out during a drop.
  popupDimmer->runAction(
      Sequence::create(engine::FadeTo::create(0.5f, 255), CallFunc::create([this] { TouchEnable(true); })));
  popupTitle->runAction(
      Sequence::create(DelayTime::create(0.75f), ScaleTo::create(0.35f, 1.2f), ScaleTo::create(0.35f, 1)));
  // Every popup button ends by resuming these listeners, in HomePopup or Restart; a new button has
  // to do the same.
  Engine::get().events().pauseEventListenersForTarget(this);
}

void Parashoot::GameOverPopup(float) {
  openPopup("time_out.png", Vec2(255, 72));

  popupClock = frame::addSprite(popupBoard, {"Level_timer.png", frame::kCentre, {251, 208}});
  std::vector<engine::Action*> ring{DelayTime::create(1.45f), ScaleTo::create(0.35f, 1.2f),
                                    ScaleTo::create(0.35f, 1)};
  // The clock rocks for nine seconds, 18 half-second turns between -10 and 10 degrees, starting
  // after the title and clock have pulsed; a last turn sets it upright.
  for (int i = 0; i < 18; ++i) ring.push_back(RotateTo::create(0.5f, i % 2 == 0 ? -10 : 10));
  ring.push_back(RotateTo::create(0.5f, 0));
  popupClock->runAction(Sequence::create(ring));

  popupMenu = engine::Menu::create(popupItem("homeBtn.png", Vec2(190, -25), &Parashoot::HomePopup),
                                   popupItem("refreshBtn.png", Vec2(310, -25), &Parashoot::Restart));
  popupMenu->setPosition(0, 0);
  popupBoard->addChild(popupMenu);

  popupBoard->runAction(
      Sequence::create(ScaleTo::create(0.5f, 1.3f * minScale), ScaleTo::create(0.25f, 1.1f * minScale)));
  showPopup();
}

void Parashoot::LevelCmpltPopup(float) {
  runAction(Sequence::create(CallFunc::create([this] { CallSound("cheer_star.mp3"); })));
  openPopup("level_complete.png", Vec2(255, 100));

  struct StarPlace {
    Vec2 position;
    float angle;
  };
  const StarPlace stars[3] = {{Vec2(166, 179), -38}, {Vec2(258, 230), 0}, {Vec2(350, 172), 39}};
  for (int i = 0; i < 3; ++i) {
    blankStars[i] = frame::addSprite(
        popupBoard, {"blank_star.png", frame::kCentre, stars[i].position, 1, 1, stars[i].angle});
    // Each filled star lies over its blank one at scale 0. The third is never grown, so its blank
    // star stays in view.
    levelStars[i] = frame::addSprite(
        popupBoard, {"Level_star.png", frame::kCentre, stars[i].position, 2, 0, stars[i].angle});
  }
  // Two of the three stars fill in, each with its chime.
  const float fillDelays[2] = {0.5f, 0.9f};
  for (int i = 0; i < 2; ++i) {
    levelStars[i]->runAction(Sequence::create(DelayTime::create(fillDelays[i]), ScaleTo::create(0.25f, 1)));
    runAction(Sequence::create(DelayTime::create(fillDelays[i]),
                               CallFunc::create([this] { CallSound("Level_Finish.mp3"); })));
  }

  popupMenu = engine::Menu::create(popupItem("homeBtn.png", Vec2(150, -35), &Parashoot::HomePopup),
                                   popupItem("refreshBtn.png", Vec2(250, -15), &Parashoot::Restart),
                                   popupItem("nextBtn.png", Vec2(350, -35), &Parashoot::goNext));
  popupMenu->setPosition(0, 0);
  popupBoard->addChild(popupMenu);

  popupBoard->runAction(ScaleTo::create(0.5f, 1.1f * minScale));
  showPopup();
}

void Parashoot::popupButton(const char* sound) {
  Engine::get().audio().stopAllEffects();
  CallSound(sound);
}

void Parashoot::HomePopup(engine::Ref*) {
  popupButton("next.mp3");
  SceneManager::GoBack();
  Engine::get().events().resumeEventListenersForTarget(this);
}

// Leaves the game exactly as the home button does.
void Parashoot::goNext(engine::Ref* sender) { HomePopup(sender); }

void Parashoot::Restart(engine::Ref*) {
  popupButton("10 - tools selcet.mp3");
  SceneManager::OnParashoot();
  Engine::get().events().resumeEventListenersForTarget(this);
}

namespace {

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
// Five swings and the return to upright make six steps, 6 * 0.5 = 3 seconds, which is kFallTime: a
// parachute is upright just as its move ends. Change the two together.
constexpr float kSwingStep = 0.5f;

const Column& columnOf(int column) { return parachuteColumns[column - 1]; }

// A type 1..8 from the low three bits, 0 counting as 8.
int randomType() {
  // The mask gives 0 to 7; turning 0 into 8 yields the eight numbers used in the picture file
  // names.
  int type = static_cast<int>(Engine::get().platform().arc4random() & 7);
  return type == 0 ? 8 : type;
}

// Five swings to alternating sides, then back upright, after the column's start delay.
engine::Action* swing(const Column& column) {
  std::vector<engine::Action*> steps{DelayTime::create(column.startDelay)};
  float angle = column.firstSwing;
  for (int i = 0; i < 5; ++i, angle = -angle) steps.push_back(RotateTo::create(kSwingStep, angle));
  steps.push_back(RotateTo::create(kSwingStep, 0));
  return Sequence::create(steps);
}

}  // namespace

// Shifts the slots round the columns, so each arrangement puts every slot in exactly one column.
// Arrangement 1 gives columns 1 to 4 the slots 0, 1, 2, 3; arrangement 2 gives 1, 2, 3, 0, as (4 +
// 2 - 2) % 4 is 0.
int Parashoot::slotInColumn(int column, int arrangement) { return (column + arrangement - 2) % kSlots; }

Vec2 Parashoot::columnLanding(int column) const {
  const Column& c = columnOf(column);
  // The lift applies to the landing but not to the start, so on a tablet the fall is 750 - 100 =
  // 650 design units.
  return centredPosition(c.x, c.landingY + (isTablet() ? landingLift : 0));
}

Vec2 Parashoot::columnStart(int column) const {
  const Column& c = columnOf(column);
  return centredPosition(c.x, c.landingY + fallHeight);
}

// Reads the types as drawn, not parachuteType, which deliver overwrites with kDelivered.
int Parashoot::slotType(int slot) const { return slot == 0 ? targetType : wrongTypes[slot - 1]; }

// A type the slot has not carried this visit and no earlier slot of this round carries.
int Parashoot::drawType(int slot) const {
  const std::vector<int>& history = chutes[slot].typeHistory;
  // The loop ends because a free type is left: in the fifth round a slot has four past types, and
  // slot 3 must also avoid three earlier slots, which rules out at most 7 of the 8. A sixth round
  // could rule out all eight and never return, so raising kRoundsPerLevel needs more types.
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
    // Silhouette and object are children of the parachute, so they fall, swing and scale with it.
    // They get their pictures from showSlotType below.
    chutes[slot].silhouette = frame::addSprite(parachute, {nullptr, frame::kCentre, {110, 83}, 2});
    chutes[slot].revealedObject =
        frame::addSprite(parachute, {nullptr, frame::kCentre, {110, 83}, 3, 1, 0, frame::kHidden});
    chutes[slot].parachute = parachute;
    showSlotType(slot, firstTypes[slot]);
  }
}

void Parashoot::showSlotType(int slot, int type) {
  chutes[slot].silhouette->setTexture(frame::numbered("Prsht_shape_%d.png", type));
  chutes[slot].revealedObject->setTexture(frame::numbered("Prsht_obj_%d.png", type));
}

void Parashoot::CallNextLevel() {
  // Touches come back when column 4 has landed or, after the last round, through the popup.
  TouchEnable(false);
  if (roundCount == kRoundsPerLevel) {
    unschedule("TimerCall");
    scheduleOnce([this](float elapsed) { LevelCmpltPopup(elapsed); }, 0, "LevelCmpltPopup");
    return;
  }
  // The target is drawn first, then slots 1, 2 and 3 through the WrongRandom chain. The order
  // matters: drawType compares a slot with the earlier ones, which must already hold this round's
  // types.
  targetType = drawType(0);
  chutes[0].parachuteType = targetType;
  showSlotType(0, targetType);
  bigObject->setTexture(frame::numbered("Prsht_Big_obj_%d.png", targetType));
  bigObject->setTag(targetType);
  chutes[0].typeHistory.push_back(targetType);
  WrongRandom_1();
}

void Parashoot::drawWrongType(int slot) {
  int type = drawType(slot);
  wrongTypes[slot - 1] = type;
  chutes[slot].parachuteType = type;
  showSlotType(slot, type);
}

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

  // The low two bits give 0 to 3, and 0 counts as 4. The value is kept because ParashutFly must
  // find the same slots in the same columns.
  dropArrangement = static_cast<int>(Engine::get().platform().arc4random() & 3);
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
    // Column 4 lands after 0.1 + 3 = 3.1 seconds and reopens touches, while column 3, delayed by
    // 0.4, sinks until 3.4.
    if (column == kSlots) fall.push_back(CallFunc::create([this] { TouchEnable(true); }));
    chutes[slotInColumn(column, dropArrangement)].parachute->runAction(Sequence::create(fall));
  }
}

void Parashoot::ParashutFly() {
  for (int column = 1; column <= kSlots; ++column) {
    chutes[slotInColumn(column, dropArrangement)].parachute->runAction(swing(columnOf(column)));
  }
  for (int column = 1; column <= kSlots; ++column) {
    // Puts each parachute exactly on its landing point before the rise. The falls are over by now,
    // because the waits between four deliveries outlast the last of them.
    chutes[slotInColumn(column, dropArrangement)].parachute->setPosition(columnLanding(column));
  }
  for (int column = 1; column <= kSlots; ++column) {
    std::vector<engine::Action*> rise{DelayTime::create(columnOf(column).startDelay),
                                      MoveTo::create(kFallTime, columnStart(column))};
    // Column 4 closes the round for all columns at 3.1 seconds, although column 3 rises until 3.4;
    // dropParachutes therefore stops what is still running.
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
  // The next round starts from an action on the scene, not from inside column 4's sequence, which
  // still has a step to run and belongs to a parachute whose actions dropParachutes stops.
  runAction(Sequence::create(DelayTime::create(0), CallFunc::create([this] { CallNextLevel(); })));
}

void Parashoot::IsScore() {
  char text[16];
  // The leading zero is fixed, which suits counts of one digit; three rounds give "03/05".
  std::snprintf(text, sizeof text, "0%d/05", roundCount);
  scoreLabel->setString(text);
}

float Parashoot::cloudHeight(int cloud) const {
  return cloudPaths[cloud - 1].y + (isTablet() ? cloudLift : 0);
}

void Parashoot::buildClouds() {
  for (int cloud = 1; cloud <= kClouds; ++cloud) {
    clouds[cloud - 1] = frame::addSprite(
        this, {("Prsht_cloud_" + std::to_string(cloud) + ".png").c_str(), frame::kCentre, {}, 0, minScale});
  }
  // Must be set before the clouds are placed and started, since cloudHeight adds it on a tablet:
  // cloud 1 then drifts at 615 + 212 = 827.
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

void Parashoot::cloudRun(int cloud) {
  engine::Sprite* sprite = clouds[cloud - 1];
  const CloudPath& path = cloudPaths[cloud - 1];
  float height = cloudHeight(cloud);
  Vec2 left = centredPosition(path.left, height);
  Vec2 right = centredPosition(path.right, height);
  // The first leg starts partway across and has its own time: cloud 2 covers 184 + 130 = 314 units
  // in 4 seconds, then full passes of 1396 in 20, at a similar pace. The zero-length move jumps
  // back to the right edge, and the second call, with the flag cleared, starts the endless loop.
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
