/*
 * Holds the part tables of the bear, the panda and the mole, the places of the holes' rigs, and
 * the small endless animations that parts play while idle. A row names a part, what it hangs on,
 * its picture and place, and optionally an idle value. idleLoop() turns that value into a new
 * action, using the loop builders, which can also be called on their own. Some loops repeat
 * numbers from the tables, so the two have to be changed together.
 */
#include "molehole/AnimalRigs.h"

#include "frame/ActionBuilder.h"

using namespace engine;
using frame::kBlack;
using frame::kBottomCentre;
using frame::kCentre;
using frame::kFlipped;
using frame::kHidden;
using frame::kInvisible;

namespace molehole {

namespace {

// A mole's hat waits here, far to the right of its body, until the hole cycle puts it on.
const Vec2 kHatParked(3000, 625);

// A parent's row comes before the rows that hang on it. The head and the face use the same
// picture: the head is marked invisible and carries the parts, and the face is the one to be seen,
// placed after the eyeballs. The eyelids start hidden, and their idle loop shows them for each
// blink.
const RigPart kBearParts[] = {
    {Bear::Base,
     kOnAnchor,
     {"bear_Demo.png", kBottomCentre, {}, 0, kSilhouetteScale, 0, kInvisible | kBlack}},
    {Bear::LeftHand, Bear::Base, {"Bear_part_left_hand.png", {1, 0.6f}, {449, 610}}},
    {Bear::RightHand, Bear::Base, {"Bear_part_Right_hand.png", {0, 0.6f}, {658, 610}}},
    {Bear::LeftLeg, Bear::Base, {"Bear_part_left_leg.png", {0.5f, 1}, {446, 325}}},
    {Bear::RightLeg, Bear::Base, {"Bear_part_right_leg.png", {0.5f, 1}, {660, 325}}},
    {Bear::Body, Bear::Base, {"Bear_part_Cloth.png", kCentre, {546, 465}}},
    {Bear::Head, Bear::Base, {"Bear_part_Face.png", kBottomCentre, {549, 636}, 0, 1, 0, kInvisible}},
    {Bear::EyeWhites, Bear::Head, {"Bear_part_eye_back_part.png", kCentre, {363, 314}}},
    {Bear::LeftEar, Bear::Head, {"Bear_part_left_ear.png", {0.75f, 0.25f}, {156, 502}}},
    {Bear::RightEar, Bear::Head, {"Bear_part_right_ear.png", {0.25f, 0.25f}, {617, 480}}},
    {Bear::Eyeballs, Bear::Head, {"Bear_part_eyeball.png", kCentre, {365, 300}}},
    {Bear::Face, Bear::Head, {"Bear_part_Face.png", kCentre, {387, 349}}},
    {Bear::Eyelids,
     Bear::Head,
     {"Bear_part_eyeblink.png", kCentre, {365, 309}, 0, 1, 0, kHidden},
     Idle::Blink},
    {Bear::Mouth, Bear::Head, {"Bear_part_mouth_1.png", kCentre, {377, 200}}},
    {Bear::Nose, Bear::Head, {"Bear_part_Nose.png", kCentre, {370, 233}}},
    {Bear::RightEyebrow, Bear::Head, {"Bear_part_right_eyebrow.png", kCentre, {218, 507}}},
    {Bear::LeftEyebrow, Bear::Head, {"Bear_part_left_eyebrow.png", kCentre, {534, 500}}},
    {Bear::Goggles, Bear::Head, {"Bear_part_Googles.png", {0.5f, 1}, {396, 457}}},
};

// The face comes before the eyeballs here, so the panda's eyeballs are drawn over its face.
const RigPart kPandaParts[] = {
    {Panda::Base,
     kOnAnchor,
     {"SplashScreen_panda.png", kBottomCentre, {}, 0, kSilhouetteScale, 0, kInvisible | kBlack}},
    {Panda::LeftHand, Panda::Base, {"SplashScreen_Hand_1.png", {1, 0.6f}, {628, 693}}},
    {Panda::RightHand, Panda::Base, {"SplashScreen_Hand_2.png", {0, 0.6f}, {851, 688}}},
    {Panda::LeftLeg, Panda::Base, {"SplashScreen_LeftLeg.png", {0.5f, 1}, {651, 465}}},
    {Panda::RightLeg, Panda::Base, {"SplashScreen_RightLeg.png", {0.5f, 1}, {870, 462}}},
    {Panda::Body, Panda::Base, {"SplashScreen_BodyCloth.png", kCentre, {758, 534}}},
    {Panda::Head, Panda::Base, {"SplashScreen_Face.png", kBottomCentre, {762, 734}, 0, 1, 0, kInvisible}},
    {Panda::EyeWhites, Panda::Head, {"SplashScreen_eyeback_part.png", kCentre, {389, 294}}},
    {Panda::LeftEar, Panda::Head, {"SplashScreen_left_ear.png", {0.75f, 0.25f}, {180, 468}}},
    {Panda::RightEar, Panda::Head, {"SplashScreen_right_ear.png", {0.25f, 0.25f}, {660, 480}}},
    {Panda::Face, Panda::Head, {"SplashScreen_Face.png", kCentre, {412, 334}}},
    {Panda::Eyeballs, Panda::Head, {"SplashScreen_Eyeball.png", kCentre, {389, 294}}},
    {Panda::Eyelids,
     Panda::Head,
     {"SplashScreen_Eyeblink.png", kCentre, {389, 294}, 0, 1, 0, kHidden},
     Idle::Blink},
    {Panda::Sunglasses, Panda::Head, {"SplashScreen_Sunglass.png", {0.5f, 1}, {402, 443}}},
    {Panda::Mouth, Panda::Head, {"SplashScreen_mouth_2.png", kCentre, {375, 113}}, Idle::PandaMouth},
    {Panda::LeftEyebrow, Panda::Head, {"SplashScreen_Let_eyebrpw.png", kCentre, {228, 482}}},
    {Panda::RightEyebrow, Panda::Head, {"SplashScreen_Right_eyebrpw.png", kCentre, {532, 492}}},
};

// A row names the blue mole's picture, and last the pink mole's where it differs. The hands hang on
// the hand carrier, which stands on the lawn in front of the hole's rim; they start hidden and
// show 0.25 s into each rise.
const RigPart kMoleParts[] = {
    {Mole::Base,
     kOnAnchor,
     {"MoleHoleGame_bule_body.png", kBottomCentre, {100, -40}, 0, kMoleScale},
     Idle::None,
     "MoleHoleGame_pink_body.png"},
    {Mole::Hat, Mole::Base, {"MoleHoleGame_hat1.png", kCentre, kHatParked, 100, 1.15f, -15}},
    {kNotKept, Mole::Base, {"MoleHoleGame_eyeback_part.png", kCentre, {294, 490}}},
    {Mole::Eyeballs, Mole::Base, {"MoleHoleGame_eyeball.png", kCentre, {294, 480}}},
    {Mole::LeftEar,
     Mole::Base,
     {"MoleHoleGame_bule_ear.png", {1, 0}, {150, 520}, 0, 1, 0, kFlipped},
     Idle::MoleLeftEar,
     "MoleHoleGame_pink_ear.png"},
    {Mole::RightEar,
     Mole::Base,
     {"MoleHoleGame_bule_ear.png", {0, 0}, {435, 520}},
     Idle::MoleRightEar,
     "MoleHoleGame_pink_ear.png"},
    {Mole::Belly,
     Mole::Base,
     {"MoleHoleGame_bule_body1.png", kCentre, {299, 366}},
     Idle::None,
     "MoleHoleGame_pink_body1.png"},
    {Mole::Eyelids,
     Mole::Base,
     {"MoleHoleGame_bule_eyeblink.png", kCentre, {294, 489}, 0, 1, 0, kHidden},
     Idle::MoleBlink,
     "MoleHoleGame_pink_eyeblink.png"},
    {Mole::Mouth, Mole::Base, {"MoleHoleGame_defulat_mouth.png", kCentre, {300, 365}}},
    {Mole::TongueMouth, Mole::Base, {"MoleHoleGame_mouth_close.png", kCentre, {300, 355}}, Idle::MoleTongue},
    {Mole::LeftEyebrow,
     Mole::Base,
     {"MoleHoleGame_eyebrow.png", kCentre, {220, 560}, 0, 1, 0, kFlipped},
     Idle::MoleLeftEyebrow},
    {Mole::RightEyebrow,
     Mole::Base,
     {"MoleHoleGame_eyebrow.png", kCentre, {360, 560}},
     Idle::MoleRightEyebrow},
    {Mole::HandCarrier, kOnLawn, {nullptr, kCentre, {}, 0, 1, 0, kInvisible}},
    {Mole::LeftHand,
     Mole::HandCarrier,
     {"MoleHoleGame_bule_hand.png", {0.6f, 1}, {60, 85}, 0, 0.45f, 0, kFlipped | kHidden},
     Idle::MoleLeftHand,
     "MoleHoleGame_pink_hand.png"},
    {Mole::RightHand,
     Mole::HandCarrier,
     {"MoleHoleGame_bule_hand.png", {0.4f, 1}, {190, 85}, 0, 0.45f, 0, kHidden},
     Idle::MoleRightHand,
     "MoleHoleGame_pink_hand.png"},
};

// Row 0 is hole 1. The first two rows differ only in the x of their last point, 300 against 600,
// and so do the last two, with 300 against 660.
const HoleRigPlaces kHoleRigPlaces[kHoleCount] = {
    {{105, -60}, {105, -80}, "MoleHole_Screen_Hol_Small_Small.png", {300, 360}, 2},
    {{105, -60}, {105, -80}, "MoleHole_Screen_Hol_Small_Small.png", {600, 360}, 2},
    {{90, -70}, {90, -85}, "MoleHole_Screen_Hol_Small_Big.png", {300, 180}, 5},
    {{90, -70}, {90, -85}, "MoleHole_Screen_Hol_Small_Big.png", {660, 180}, 5},
};

// Plays the steps in order and starts over without end, so the action never finishes by itself and
// nothing can be queued after it.
template <class... A>
Action* forever(A*... steps) {
  return RepeatForever::create(Sequence::create(steps...));
}

// Scale and turn run together for 0.25 s. The scale is a target but the turn is relative, so each
// turn needs its opposite later or the ear drifts round.
Action* earTurn(float scale, float turn) {
  return Spawn::create(ScaleTo::create(0.25f, scale), RotateBy::create(0.25f, turn));
}

// The four turns add up to zero, so each round ends at the angle it began with. They take 1.985 s:
// with a rest of 2.2 a round lasts 4.185 s.
Action* handWave(float firstTurn, float rest) {
  return forever(RotateBy::create(0.5f, firstTurn), RotateBy::create(0.485f, -firstTurn),
                 RotateBy::create(0.5f, firstTurn), RotateBy::create(0.5f, -firstTurn),
                 DelayTime::create(rest));
}

}  // namespace

// Waits first, so the part keeps its starting state for 1.7 s. A round is 2.3 s, and the part
// shows for 0.6 s of it.
Action* blinkLoop() {
  return forever(DelayTime::create(1.7f), Show::create(), DelayTime::create(0.6f), Hide::create());
}

// Shows the part at once, unlike blinkLoop(), so the mole starts with a blink. A round is 2.45 s.
Action* moleBlinkLoop() {
  return forever(Show::create(), DelayTime::create(0.6f), Hide::create(), DelayTime::create(1.85f));
}

// Two turns out and back take 1 s, so a rest of 2 makes a round of 3 s. It ends at scale 1 and at
// the starting angle. Stopped midway, it leaves the ear turned, and a new loop would take that
// angle as its rest.
Action* earWiggle(float firstTurn, float rest) {
  return forever(earTurn(0.9f, firstTurn), earTurn(1, -firstTurn), earTurn(0.9f, firstTurn),
                 earTurn(1, -firstTurn), DelayTime::create(rest));
}

// Both pictures take one turn a round, so 0.2 s a picture changes the mouth out and back in 0.4 s.
Action* tongueLoop(float secondsPerPicture) {
  return RepeatForever::create(
      Animate::create({"MoleHoleGame_mouth_tounge.png", "MoleHoleGame_mouth_close.png"}, secondsPerPicture));
}

// The moves go to fixed points, so "rest" must be the part's own place or the eyebrow jumps there.
// From (220, 560) it rises to y 575 and returns, twice. The delay is inside the repeat and is
// waited in each round: 0 gives rounds of 4.4 s and 0.25 gives 4.65 s, so the two eyebrows slip
// further apart.
Action* eyebrowRaise(Vec2 rest, float delay) {
  Vec2 raised(rest.x, rest.y + 15);
  return RepeatForever::create(frame::afterDelay(
      delay, {MoveTo::create(0.35f, raised), MoveTo::create(0.35f, rest), MoveTo::create(0.35f, raised),
              MoveTo::create(0.35f, rest), DelayTime::create(3)}));
}

// Makes a new action on each call. The result is null for a part without an idle animation, so
// check it before running it.
Action* idleLoop(Idle idle) {
  switch (idle) {
    case Idle::None:
      return nullptr;
    case Idle::Blink:
      return blinkLoop();
    case Idle::PandaMouth:
      // Each picture is listed twice and so stays for 2.5 s. With the pause a round lasts 7 s.
      return forever(Animate::create({"SplashScreen_mouth_1.png", "SplashScreen_mouth_1.png",
                                      "SplashScreen_mouth_2.png", "SplashScreen_mouth_2.png"},
                                     1.25f),
                     DelayTime::create(2));
    case Idle::MoleLeftEar:
      return earWiggle(25, 2);
    case Idle::MoleRightEar:
      return earWiggle(-25, 2);
    case Idle::MoleBlink:
      return moleBlinkLoop();
    case Idle::MoleTongue:
      return tongueLoop(0.2f);
    case Idle::MoleLeftEyebrow:
      // The same place as the left eyebrow's row in kMoleParts; the right one below repeats its
      // row too. Move a row and its loop together.
      return eyebrowRaise({220, 560}, 0);
    case Idle::MoleRightEyebrow:
      return eyebrowRaise({360, 560}, 0.25f);
    case Idle::MoleLeftHand:
      return handWave(15, 2.2f);
    case Idle::MoleRightHand:
      // The rest is 0.1 s shorter than the left hand's, so the hands do not stay in step.
      return handWave(-15, 2.1f);
  }
  // Reached only by a value outside the enum. With no default case above, a compiler can warn when
  // a new idle value has no case.
  return nullptr;
}

RigTable rigTableOf(int kind) {
  // Kinds 1 and 2 are the bear and the panda; both moles share a table.
  switch (kind) {
    case 1:
      return {kBearParts, Bear::Count};
    case 2:
      return {kPandaParts, Panda::Count};
    default:
      // The mole's table has one row more than Mole::Count, for the eye whites that are not kept,
      // so its length is taken from the array. Kinds other than 1 and 2 all land here.
      return {kMoleParts, static_cast<int>(sizeof kMoleParts / sizeof kMoleParts[0])};
  }
}

// Holes count from 1, so "hole" must be from 1 to kHoleCount. The reference is to the static table
// and stays valid.
const HoleRigPlaces& holeRigPlaces(int hole) { return kHoleRigPlaces[hole - 1]; }

// A part added without its row, or a row without its part, stops the build here. Only the counts
// are compared: a part listed twice in place of another still compiles.
static_assert(sizeof kBearParts / sizeof kBearParts[0] == Bear::Count, "one row a bear part");
static_assert(sizeof kPandaParts / sizeof kPandaParts[0] == Panda::Count, "one row a panda part");
static_assert(sizeof kMoleParts / sizeof kMoleParts[0] == Mole::Count + 1,
              "one row a mole part, and the eye whites");

}  // namespace molehole
