/*
 * Takes one delivery from touch to result and runs the clock and the two result popups. A press on
 * the big object starts a drag, moves carry the object and a hit proxy, and the release compares
 * the object's tag with the type of the parachute met. A miss sends the object home; a delivery
 * switches touch off and, after a pause, shows the next slot's object or sends the parachutes up.
 * Moves and releases count only after a press has set isDragging. Both popups pause the scene's
 * listeners, and their buttons resume them.
 */
#include <cstdio>
#include <string>

#include "engine/Action.h"
#include "frame/NodeBuilder.h"
#include "frame/SceneManager.h"
#include "sorting/Parashoot.h"

using engine::CallFunc;
using engine::DelayTime;
using engine::Engine;
using engine::RotateTo;
using engine::ScaleTo;
using engine::Sequence;
using engine::Vec2;

namespace {

constexpr float kAfterDelivery = 0.65f;

// Shared by missed and deliver, so the object waits at the same spot after either outcome.
Vec2 homeOfBigObject(const Parashoot& scene) { return scene.centredPosition(568, 210); }

}  // namespace

void Parashoot::onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event*) {
  if (!firstTouch(touches, &touchPoint)) return;
  TouchOnSprite();
}

// Home is tested first and returns, so one press cannot also start a drag. The visibility test
// matters because the object stays hidden from a delivery until nextObject.
void Parashoot::TouchOnSprite() {
  if (hits(homeButton, touchPoint)) {
    homeButtonPressed();
    return;
  }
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
  if (!firstTouch(touches, &point) || isDragging != 1) return;
  bigObject->setPosition(point);
  // onTouchesEnded tests the proxy, not the visible object. The proxy follows moves only, so a tap
  // released without a move is judged wherever the proxy was last parked.
  dragProxy->setPosition(point);
}

void Parashoot::onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event*) {
  Vec2 point;
  if (!firstTouch(touches, &point) || isDragging != 1) return;
  // The first parachute in slot order that the proxy meets decides, right or wrong.
  for (int slot = 0; slot < kSlots; ++slot) {
    if (!chutes[slot].parachute->getBoundingBox().intersectsRect(dragProxy->getBoundingBox())) continue;
    if (bigObject->getTag() == chutes[slot].parachuteType) {
      deliver(slot);
    } else {
      missed();
    }
    return;
  }
  missed();
}

// The tag and the parachutes' types stay as they are and touch stays on, so the same object can be
// dragged again at once.
void Parashoot::missed() {
  isDragging = 0;
  dragProxy->setPosition(designPoint(2000, 2000));
  bigObject->setPosition(homeOfBigObject(*this));
}

// Types differ within a round, so the matching slot is the one whose object is showing, and
// deliveries run through slots 0, 1, 2 and 3 in that order.
void Parashoot::deliver(int slot) {
  engine::Sprite* parachute = chutes[slot].parachute;
  // Parachutes are anchored at their top centre, so the burst is moved down from the top edge.
  CallPartical(parachute->getPosition() - Vec2(0, 250), "abcItemTouched_ShapeScreen.plist");
  RandomSound();
  TouchEnable(false);
  chutes[slot].parachuteType = kDelivered;
  chutes[slot].revealedObject->setVisible(true);
  bigObject->setVisible(false);
  // Scale 0 is the size from which nextObject or dropParachutes grows the next picture.
  bigObject->setScale(0);
  bigObject->setPosition(homeOfBigObject(*this));
  isDragging = 0;
  dragProxy->setPosition(designPoint(2000, 2000));

  CallFunc* next = nullptr;
  // Slot n leads to slot n + 1: after slot 0, WrongSetTag_1 shows wrongTypes[0], the type hanging
  // in slot 1. After slot 3 no object is left, so the parachutes rise.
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

// Takes slots 1 to 3; slot 0's type is targetType, and passing 0 would index wrongTypes at -1.
// Picture and tag must come from the same type, since the release compares the tag. Touch returns
// after 0.5 + 0.2 = 0.7 s.
void Parashoot::nextObject(int slot) {
  int type = wrongTypes[slot - 1];
  bigObject->setTexture(typePicture("Prsht_Big_obj_%d.png", type));
  bigObject->setTag(type);
  bigObject->setVisible(true);
  bigObject->runAction(Sequence::create(ScaleTo::create(0.5f, 1.2f * minScale),
                                        ScaleTo::create(0.2f, minScale),
                                        CallFunc::create([this] { TouchEnable(true); })));
}

void Parashoot::WrongSetTag_1() { nextObject(1); }
void Parashoot::WrongSetTag_2() { nextObject(2); }
void Parashoot::WrongSetTag_3() { nextObject(3); }

// Takes one off the remaining seconds and splits the rest: 66 becomes 65, giving 1 and 5, and the
// padded format prints "01:05". The fixed leading 0 suits minutes 0 to 9.
void Parashoot::TimerCall(float) {
  timeLeft -= 1;
  clockMinutes = timeLeft / 60;
  clockSeconds = timeLeft % 60;
  char text[16];
  std::snprintf(text, sizeof text, clockSeconds >= 10 ? "0%d:%d" : "0%d:0%d", clockMinutes, clockSeconds);
  clockLabel->setString(text);
  if (timeLeft <= 0) {
    unschedule("TimerCall");
    scheduleOnce([this](float elapsed) { GameOverPopup(elapsed); }, 0, "GameOverPopup");
  }
}

// The same picture serves both item states. The handler is a member pointer bound to this scene,
// so each popup can name its own.
engine::MenuItemImage* Parashoot::popupItem(const char* file, Vec2 position,
                                            void (Parashoot::*callback)(engine::Ref*)) {
  auto* item = engine::MenuItemImage::create(
      file, file, [this, callback](engine::Ref* sender) { (this->*callback)(sender); });
  item->setPosition(position);
  return item;
}

// What both result popups share: dimmer, board, turning circle, title; the caller adds its
// content and menu, then grows the board.
void Parashoot::openPopup(const char* titleFile, Vec2 titlePosition) {
  popupDimmer = addBackground("BG_CompleteQuestion.png", 550);
  popupDimmer->setOpacity(0);

  // The board starts at scale 0 and carries the title, menu and pictures, so the caller's growing
  // action brings them all into view together.
  popupBoard =
      frame::addSprite(this, {"Level_Alert_Task.png", frame::kCentre, designPoint(568, 375), 551, 0});
  popupCircle = frame::addSprite(popupBoard, {"PopupCircle.png", frame::kCentre, {255, 150}, -1, 0.7f});
  popupCircle->runAction(engine::RepeatForever::create(engine::RotateBy::create(5, 360)));

  popupTitle = frame::addSprite(popupBoard, {titleFile, frame::kCentre, titlePosition});
}

// The steps after the board has started to grow: the dimmer fades in, the title pulses, and
// only the popup's own buttons answer until one is pressed.
void Parashoot::showPopup() {
  popupDimmer->runAction(
      Sequence::create(engine::FadeTo::create(0.5f, 255), CallFunc::create([this] { TouchEnable(true); })));
  popupTitle->runAction(
      Sequence::create(DelayTime::create(0.75f), ScaleTo::create(0.35f, 1.2f), ScaleTo::create(0.35f, 1)));
  // This pause lasts until HomePopup or Restart resumes the listeners.
  Engine::get().events().pauseEventListenersForTarget(this);
}

void Parashoot::GameOverPopup(float) {
  openPopup("time_out.png", Vec2(255, 72));

  popupClock = frame::addSprite(popupBoard, {"Level_timer.png", frame::kCentre, {251, 208}});
  // 1.45 s is the title's 0.75 + 0.35 + 0.35, so the clock begins to pulse as the title stops.
  std::vector<engine::Action*> ring{DelayTime::create(1.45f), ScaleTo::create(0.35f, 1.2f),
                                    ScaleTo::create(0.35f, 1)};
  // Even steps turn to -10 and odd ones to 10, for 18 x 0.5 = 9 s; the last of them ends on 10, so
  // a further step brings the clock upright.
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
    levelStars[i] = frame::addSprite(
        popupBoard, {"Level_star.png", frame::kCentre, stars[i].position, 2, 0, stars[i].angle});
  }
  // Two of the three stars fill in, each with its chime.
  const float fillDelays[2] = {0.5f, 0.9f};
  // The first star starts at 0.5 s, when the board has finished growing. The third filled star
  // stays at scale 0, leaving its blank in view.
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

// Effects are stopped before the sound starts; the other order would cut off the button's own
// sound.
void Parashoot::popupButton(const char* sound) {
  Engine::get().audio().stopAllEffects();
  CallSound(sound);
}

void Parashoot::HomePopup(engine::Ref*) {
  popupButton("next.mp3");
  SceneManager::GoBack();
  Engine::get().events().resumeEventListenersForTarget(this);
}

void Parashoot::goNext(engine::Ref* sender) { HomePopup(sender); }

void Parashoot::Restart(engine::Ref*) {
  popupButton("10 - tools selcet.mp3");
  SceneManager::OnParashoot();
  Engine::get().events().resumeEventListenersForTarget(this);
}
