#pragma once

#include "engine/Action.h"
#include "engine/Sprite.h"
#include "frame/NodeBuilder.h"

// The whack-an-animal game's jointed animals as data: the slots of each rig's parts in the
// rig table, the part tables that the one rig builder walks, and the idle loops.
namespace molehole {

// Slots of a rig's parts, in the order of the part tables; slot 0 is always the rig's base.
struct Bear {
  enum Slot {
    Base,
    LeftHand,
    RightHand,
    LeftLeg,
    RightLeg,
    Body,
    Head,
    EyeWhites,
    LeftEar,
    RightEar,
    Eyeballs,
    Face,
    Eyelids,
    Mouth,
    Nose,
    RightEyebrow,
    LeftEyebrow,
    Goggles,
    Count
  };
};
struct Panda {
  enum Slot {
    Base,
    LeftHand,
    RightHand,
    LeftLeg,
    RightLeg,
    Body,
    Head,
    EyeWhites,
    LeftEar,
    RightEar,
    Face,
    Eyeballs,
    Eyelids,
    Sunglasses,
    Mouth,
    LeftEyebrow,
    RightEyebrow,
    Count
  };
};
// The blue and the pink mole; the base is the body. The eye whites are not kept.
struct Mole {
  enum Slot {
    Base,
    Hat,
    Eyeballs,
    LeftEar,
    RightEar,
    Belly,
    Eyelids,
    Mouth,
    TongueMouth,
    LeftEyebrow,
    RightEyebrow,
    HandCarrier,
    LeftHand,
    RightHand,
    Count
  };
};

// The endless loops that the rigs' parts run while they wait.
enum class Idle {
  None,
  Blink,  // bear and panda eyelids
  PandaMouth,
  MoleLeftEar,
  MoleRightEar,
  MoleBlink,
  MoleTongue,
  MoleLeftEyebrow,
  MoleRightEyebrow,
  MoleLeftHand,
  MoleRightHand,
};
engine::Action* idleLoop(Idle idle);

// Loops that the hole cycle starts again at each rise or reset.
engine::Action* blinkLoop();
engine::Action* moleBlinkLoop();
engine::Action* earWiggle(float firstTurn, float rest);
engine::Action* tongueLoop(float secondsPerPicture);
engine::Action* eyebrowRaise(engine::Vec2 rest, float delay);

// Where a part hangs: on another part of its rig (a slot), on the hole's anchor, or on the lawn.
constexpr int kOnAnchor = -1;
constexpr int kOnLawn = -2;
constexpr int kNotKept = -1;

struct RigPart {
  int slot;                  // kNotKept for a part that the rig table does not hold
  int parent;                // a slot of the same rig, kOnAnchor or kOnLawn
  frame::SpriteSpec sprite;  // a mole part's picture is the blue mole's
  Idle idle = Idle::None;
  const char* pinkFile = nullptr;  // the pink mole's picture, where it differs
};

struct RigTable {
  const RigPart* parts;
  int count;
};
// The part table of an animalKind 1..4.
RigTable rigTableOf(int kind);

// The lawn's holes, 1 to 4.
constexpr int kHoleCount = 4;

// What differs from hole to hole at build time.
struct HoleRigPlaces {
  engine::Vec2 bearBase, pandaBase;
  const char* carrierFile;
  engine::Vec2 carrierPosition;
  int carrierZ;
};
const HoleRigPlaces& holeRigPlaces(int hole);

// The bear's and the panda's invisible base, at its rest scale.
constexpr float kSilhouetteScale = 0.185f;
constexpr float kMoleScale = 0.325f;

}  // namespace molehole
