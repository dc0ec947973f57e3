/*
 * Runs the animal board: a key or the random opening choice leads to Call_Animal_Animation, which
 * clears the old puppet, builds the new one on the display sprite and, after a short delay, starts
 * its breathing. The display sprite is reused for each animal, so its actions, scale and anchor
 * are reset before every build. For the horse, Call_Horse runs as a chain that moves one leg part
 * at a time and keeps its phase in a sprite's tag.
 */
#include "devices/Animal_Sound_Learn.h"

#include "devices/AnimalRigs.h"
#include "engine/Action.h"
#include "frame/NodeBuilder.h"
#include "frame/SceneManager.h"

using namespace engine;
using namespace frame;
using devices::animalRow;

namespace {

constexpr float kBounceStep = 0.15f;
constexpr float kPopInTime = 0.35f;
// Longer than kPopInTime, because Call_Animal_Bridging stops all actions on the display and would
// otherwise cut the pop-in short.
constexpr float kBreathingDelay = 0.4f;
constexpr float kBreathTime = 1.5f;
// Only the height breathes: at a resting scale of 0.8 it goes down to 0.8 * 0.975 = 0.78 and back,
// 3 s in all.
constexpr float kBreathDepth = 0.975f;
constexpr float kHorseStepWait = 2.5f;

}  // namespace

bool Animal_Sound_Learn::init() {
  if (!initFrame()) return false;
  Sprite* table = addBackgroundAndTable();
  addAnimalPanel(table);
  addDeviceFrame(table);
  homeButton = addHomeButton();
  addDisplay();
  addKeys("Animal_icon_%d.png", nullptr);
  addBackKeyListener();
  // The remainder is 0..8, so adding 1 gives an animal number 1..9. The display must have been
  // added by now, as the call works on it at once.
  Call_Animal_Animation(static_cast<int>(Engine::get().platform().arc4random() % devices::kAnimals) + 1);
  Engine::get().audio().stopBackgroundMusic();
  finishSetup();
  return true;
}

void Animal_Sound_Learn::addAnimalPanel(const Sprite* table) {
  Vec2 place = table->getPosition() + Vec2(0, 130 * minScale);
  addSprite(this, {"Animal_Deiplay.png", kCentre, place, 0, minScale});
}

void Animal_Sound_Learn::homeButtonTouched() {
  Engine::get().audio().stopAllEffects();
  SceneManager::GoBack();
}

void Animal_Sound_Learn::afterHomeTest(Vec2 framePoint, bool homeHit) {
  if (!homeHit && hits(displaySprite, framePoint)) Call_Animal_Tap(currentAnimal);
  // Tested even when the home button or the display was hit; firstKeyAt gives 0 for no key, which
  // is why animal numbers start at 1.
  if (int k = firstKeyAt(framePoint)) {
    Call_Animal_Animation(k);
    buttonBounce(k, kBounceStep);
  }
}

void Animal_Sound_Learn::Call_Animal_Animation(int n) {
  currentAnimal = n;
  Engine::get().audio().stopAllEffects();
  displaySprite->stopAllActions();
  displaySprite->setScale(1);
  displaySprite->setOpacity(0);
  displaySprite->setAnchorPoint(kBottomCentre);
  removeAnimal();
  buildAnimal(n);
  // On the layer, so that the next animal's call does not cancel this one.
  runAction(Sequence::create(DelayTime::create(kBreathingDelay),
                             CallFunc::create([this, n] { Call_Animal_Bridging(n); })));
}

// Pointers are cleared together with the sprites they point to. The null horse pointers are also
// what makes Call_Horse return early for other animals.
void Animal_Sound_Learn::removeAnimal() {
  removeAllParts(displaySprite);
  animalParts.clear();
  // By reference, so that the array's own entries become null and not copies of them.
  for (Sprite*& part : horseStepParts) part = nullptr;
  horseTimerPart = nullptr;
}

void Animal_Sound_Learn::buildAnimal(int n) {
  const devices::AnimalRow& row = animalRow(n);
  displaySprite->setScale(0);
  displaySprite->runAction(ScaleTo::create(kPopInTime, row.restScale));
  CallSound(row.cry);
  displaySprite->setTexture(row.body);
  // The body's own picture stays transparent; the puppet seen is made of its parts.
  displaySprite->setOpacity(0);
  if (row.tintBlack) displaySprite->setColor(Color3B::BLACK);
  displaySprite->setPosition(row.displayPoint);
  const char* nameVoice = row.nameVoice;
  animalParts = devices::buildAnimalParts(displaySprite, n, [this, nameVoice] { CallSound(nameVoice); });
  if (n != devices::kHorse) return;
  horseTimerPart = animalParts[devices::kHorseTimerPart - 1];
  // Turns part numbers into indices: step parts 4, 7, 6, 3 are animalParts[3], [6], [5], [2].
  for (int i = 0; i < 4; ++i) horseStepParts[i] = animalParts[devices::kHorseStepParts[i] - 1];
  // horsePhase lives in the first step part's tag.
  horseStepParts[0]->setTag(1);
  Call_Horse();
}

void Animal_Sound_Learn::Call_Animal_Bridging(int n) {
  float s = animalRow(n).restScale;
  displaySprite->stopAllActions();
  displaySprite->setScale(s);
  displaySprite->runAction(RepeatForever::create(Sequence::create(
      ScaleTo::create(kBreathTime, s, s), ScaleTo::create(kBreathTime, s, kBreathDepth * s))));
}

void Animal_Sound_Learn::Call_Animal_Tap(int n) {
  Engine::get().audio().stopAllEffects();
  CallSound(animalRow(n).nameVoice);
}

void Animal_Sound_Learn::Call_Horse() {
  // Only while a horse is shown: its parts go with it, and so does this chain.
  if (!horseTimerPart || !horseStepParts[0]) return;
  int phase = horseStepParts[0]->getTag();
  if (phase < 1 || phase > 4) return;
  Sprite* part = horseStepParts[phase - 1];
  // Advances the phase before moving: 1 to 2, 2 to 3, 3 to 4, and 4 back to 1.
  horseStepParts[0]->setTag(phase % 4 + 1);
  // Brings the leg back to rest first, since the turns that follow are relative and would add to
  // any leftover angle.
  part->stopAllActions();
  part->setScale(1);
  part->setRotation(0);
  // Step parts 1 and 2 turn clockwise first, 3 and 4 the other way.
  horseStepMotion(part, phase <= 2 ? 5 : -5);
  horseTimerPart->runAction(Sequence::create(
      DelayTime::create(kHorseStepWait), CallFunc::create([this] { Call_Horse(); }), DelayTime::create(2)));
}

// Four moves of 0.25 s make 1 s, well inside the 2.5 s between steps. The turns cancel, 5 - 5 + 5
// - 5 = 0, and the last squash is 1, so the leg ends as it began.
void Animal_Sound_Learn::horseStepMotion(Sprite* part, float firstTurn) {
  auto step = [](float squash, float turn) {
    return Spawn::create(ScaleTo::create(0.25f, 1, squash), RotateBy::create(0.25f, turn));
  };
  part->runAction(Sequence::create(step(0.95f, firstTurn), step(1, -firstTurn), step(0.95f, firstTurn),
                                   step(1, -firstTurn)));
}
