#pragma once

#include <vector>

#include "devices/StepNotation.h"
#include "engine/Sprite.h"
#include "frame/NodeBuilder.h"

// The animal-sound scene's nine animals as data: what each cries and says, and the parts of
// its puppet with their endless loops, written in the step notation.
namespace devices {

constexpr int kAnimals = 9;
enum AnimalNumber { kCow = 1, kElephant, kCat, kPig, kDog, kLion, kHorse, kPanda, kBear };

// A part hangs on the body (0) or on an earlier part of its table (its number, 1 up).
constexpr int kOnBody = 0;

struct AnimalPart {
  int on;
  frame::SpriteSpec sprite;
  // Endless loops; nameCall is the one that says the animal's name.
  const char* loop = nullptr;
  const char* nameCall = nullptr;
};

struct AnimalRow {
  const char* cry;
  const char* body;
  const char* nameVoice;
  float restScale;
  engine::Vec2 displayPoint;
  const AnimalPart* parts;
  int partCount;
  // The cow's body keeps whatever tint it had.
  bool tintBlack = true;
};
// Row n = 1..9 of the animal table.
const AnimalRow& animalRow(int n);

// The horse's parts that Call_Horse moves: its timer part and its four step parts in step order.
constexpr int kHorseTimerPart = 1;
constexpr int kHorseStepParts[4] = {4, 7, 6, 3};

// Builds animal n's parts on the body in table order and starts their loops; say speaks its
// name. Yields the parts in table order (part k at k - 1).
std::vector<engine::Sprite*> buildAnimalParts(engine::Sprite* body, int n, const std::function<void()>& say);

}  // namespace devices
