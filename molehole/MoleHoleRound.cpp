/*
 * Runs a round from the draw of the target to the result popup. The target stays on show for 2 s;
 * StartGameAgain then starts the one-second timer, and after a short lead-in StartGame rebuilds
 * the rigs and sets the holes going. Taps reach whackTest, and rigHit keeps the score in hitCount.
 * The round ends in endRound, called by Timer_Call at zero or by winRound when the goal is met; it
 * removes the timer, so a time-out cannot follow a win. Alert_Open_Call shows the result, and its
 * button leads back to All_Call_Load.
 */
#include <cstdio>
#include <string>

#include "molehole/AnimalRigs.h"
#include "molehole/MoleHoleScreen.h"

using namespace engine;
using namespace molehole;

namespace {

// StartGameAgain schedules under this key and endRound unschedules by it, so both have to use the
// same one.
const char* const kTimerKey = "Timer_Call";

const char* const kTargetAlerts[MoleHoleScreen::kKinds] = {
    "Target_Animal_Alert_1.png", "Target_Animal_Alert_2.png", "Target_Animal_Alert_3.png",
    "Target_Animal_Alert_4.png"};

// The whack test's order of holes: the big lower ones first.
const int kWhackOrder[MoleHoleScreen::kHoles] = {3, 4, 1, 2};

// Text past 63 characters is cut off. The format must take exactly one int.
std::string numbered(const char* format, int n) {
  char text[64];
  std::snprintf(text, sizeof text, format, n);
  return text;
}

}  // namespace

void MoleHoleScreen::Call_RandomTarget() {
  targetKind = drawKind(&targetBag);
  targetFace->setTexture(numbered("MoleHoleGame_Target_%d.png", targetKind));
  targetPicture->setTexture(kTargetAlerts[targetKind - 1]);
  scheduleOnce([this](float) { StartGameAgain(); }, 2.0f, "StartGameAgain");
}

// The timer starts now but the animals come 0.55 s later, so the first tick falls about 0.45 s
// into play. Touches stay off until StartGame has built the rigs.
void MoleHoleScreen::StartGameAgain() {
  targetOverlay->setVisible(false);
  targetPopup->setVisible(false);
  hitCount = 0;
  schedule([this](float) { Timer_Call(); }, 1.0f, kTimerKey);
  TouchEnable(false);
  runAction(Sequence::create(DelayTime::create(0.25f), soundStep("Morvask_StartGame.mp3"),
                             DelayTime::create(0.3f), CallFunc::create([this] { StartGame(); })));
}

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

// Shows the time first and counts down after: 60 left gives 01:00, 59 gives 00:59, and 1 gives
// 00:01 and ends the round. clockSeconds is set at the listed multiples of 30, so a round has to
// start on one of them.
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
  std::string seconds = clockSeconds == 60 ? numbered("0%d", 0)
                        : clockSeconds > 9 ? numbered("%d", clockSeconds)
                                           : numbered("0%d", clockSeconds);
  clockLabel->setString(numbered("0%d", minutes) + ":" + seconds);
  --clockSeconds;
  --secondsLeft;
  if (secondsLeft > 0) return;
  endRound(0, "GameLoss.wav");
}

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
  if ((nextButton->isVisible() && hits(nextButton, point)) ||
      (restartButton->isVisible() && hits(restartButton, point))) {
    resultOverlay->setVisible(false);
    resultPopup->setVisible(false);
    CallSound("add.mp3");
    All_Call_Load();
  }
}

// One touch hits one rig at most. The point is converted to the anchor's space because the bases
// hang there, and the test for kUp keeps out animals that are sinking or already hit.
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

// The target's kind adds one to the score and another kind takes one away, but not below 0. The
// tag goes to kDown at once, so a second tap on the same animal finds nothing.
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

  if (right && (kind == kBlueMole || kind == kPinkMole)) {
    Sprite* hat = rigPart(hole, kind, Mole::Hat);
    hat->setPosition(310, 625);
    hat->runAction(
        Sequence::create(DelayTime::create(0.3f),
                         Spawn::create(MoveTo::create(0.35f, {-40, 1225}), RotateBy::create(0.35f, -360)),
                         DelayTime::create(0.1f), Hide::create()));
  }

  Sprite* swing = holeAt(hole).hammer;
  swing->setVisible(true);
  swing->runAction(Sequence::create(RotateBy::create(0.2f, -30), soundStep("MoleHoleGame_Mouse_OnHead.mp3"),
                                    RotateBy::create(0.2f, 30), DelayTime::create(0.25f), Hide::create()));

  holeAt(hole).hitCircle->runAction(
      Sequence::create(DelayTime::create(0.2f), Show::create(), DelayTime::create(1.0f), Hide::create()));

  const float s = kind == kBear || kind == kPanda ? kSilhouetteScale : moleScale;
  const int n = kKinds * (hole - 1) + kind;
  // Drops the step that rise has queued; it would otherwise reach Animale_Call with the tag at
  // kDown and make the hit animal rise again.
  base->stopAllActions();
  base->runAction(Sequence::create(
      {DelayTime::create(0.3f), CallFunc::create([this, n] { Hit_Animal_Call(n); }),
       ScaleTo::create(0.1f, s, 0.6f * s), soundStep("Frog_Die_3.mp3"), ScaleTo::create(0.1f, s),
       ScaleTo::create(0.1f, s, 0.85f * s), DelayTime::create(0.7f), Hide::create(), DelayTime::create(1.0f),
       CallFunc::create([this, hole] { Animal_Random(hole); })}));

  // Comes after the hit sequence is started, so that the stop of the rigs in endRound catches that
  // sequence as well.
  if (hitCount == hitsNeeded) winRound();
}

void MoleHoleScreen::winRound() {
  resultOverlay->setVisible(true);
  CallPartical(designPoint(363, 200), "explosion_3.plist");
  CallPartical(designPoint(773, 440), "explosion_3.plist");
  endRound(1, "WinGame.mp3");
}

// result is 1 for a win and 0 for a time-out; Alert_Open_Call reads it 1.5 s later. Touches are
// off until then.
void MoleHoleScreen::endRound(int result, const char* sound) {
  gameResult = result;
  CallSound(sound);
  TouchEnable(false);
  scheduleOnce([this](float) { Alert_Open_Call(); }, 1.5f, "Alert_Open_Call");
  unschedule(kTimerKey);
  // Every step of every hole's cycle runs on a rig's base: this halts them all where they are.
  stopAllRigs();
}

void MoleHoleScreen::stopAllRigs() {
  for (int hole = 1; hole <= kHoles; ++hole)
    for (int kind = kBear; kind <= kPinkMole; ++kind)
      if (Sprite* base = rigBase(hole, kind)) base->stopAllActions();
}

void MoleHoleScreen::CallPartical(Vec2 position, const char* plistFile) {
  particleBurst(position, plistFile, 501, minScale, 2.0f);
}

// Hides the parts that depend on the result before it shows the ones that fit. The popup settles
// at 0.9 * minScale.
void MoleHoleScreen::Alert_Open_Call() {
  TouchEnable(true);
  resultOverlay->setVisible(true);
  resultPopup->setVisible(true);
  resultPopup->setScale(0);
  resultPopup->runAction(Sequence::create(ScaleTo::create(0.25f, minScale), soundStep("Popup_sound.wav"),
                                          ScaleTo::create(0.1f, 0.8f * minScale),
                                          ScaleTo::create(0.1f, 0.9f * minScale)));
  for (Sprite* node : {nextButton, restartButton, popupClockShadow, popupClock, popupHammer, resultAnimal})
    node->setVisible(false);
  resultText->setPosition(349, 470);
  stopAllRigs();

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

// Keeps the pointer and not the text, so file must outlive the action; the string literals passed
// here do.
Action* MoleHoleScreen::soundStep(const char* file) {
  return CallFunc::create([this, file] { CallSound(file); });
}
