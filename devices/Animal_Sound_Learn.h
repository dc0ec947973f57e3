#pragma once

#include <vector>

#include "devices/DeviceBoard.h"

// Nine animals, their cries and their names, on the nine-key board: a key pops its animal up
// on the display as a jointed puppet that moves without end and says its name now and then;
// a tap on the animal makes it say its name at once.
class Animal_Sound_Learn : public DeviceBoard {
 public:
  static Animal_Sound_Learn* create() { return createLayer<Animal_Sound_Learn>(); }
  Animal_Sound_Learn() : DeviceBoard(Form::Laptop) {}

  bool init() override;

  // Shows animal n (1..9) in place of the one on show.
  void Call_Animal_Animation(int n);
  // The breathing of animal n, started 0.4 s after it was chosen.
  void Call_Animal_Bridging(int n);
  // Says animal n's name.
  void Call_Animal_Tap(int n);
  // One step of the horse's legs; each schedules the next on the timer part.
  void Call_Horse();

  int currentAnimal = 0;
  // The parts of the animal on show, in its table's order.
  std::vector<engine::Sprite*> animalParts;
  // While the horse is shown: its step parts in step order, and the part that times them.
  engine::Sprite* horseStepParts[4] = {};
  engine::Sprite* horseTimerPart = nullptr;

 protected:
  // Stops every effect and goes back, without a sound.
  void homeButtonTouched() override;
  // The display tap unless the home button was hit, then the first key under the finger.
  void afterHomeTest(engine::Vec2 framePoint, bool homeHit) override;

 private:
  void addAnimalPanel(const engine::Sprite* table);
  void removeAnimal();
  void buildAnimal(int n);
  void horseStepMotion(engine::Sprite* part, float firstTurn);
};
