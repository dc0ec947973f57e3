/*
 * Runs the repeating life of the animal in a hole: a kind is drawn, its rig is put at rest, it
 * rises, calls, goes down and waits for the next draw. The phase is kept as the tag of the rig's
 * base; Animale_Call reads that tag to pick the next step, and delayed actions on the same base
 * call it again. Stopping the base's actions therefore halts the hole. Hit_Animal_Call supplies
 * the hurt pose and shares poseFace and poseMole with the reset. The rigs and the circle must
 * exist before Animal_Random runs, as it uses them without a null test.
 */
#include <algorithm>

#include "molehole/AnimalRigs.h"
#include "molehole/MoleHoleScreen.h"

using namespace engine;
using namespace molehole;

namespace {

constexpr float kRiseTime = 0.5f;
// From a rise to the voice, when the animal can be hit, and on to the going-down.
constexpr float kToVoice = 0.3f;
// The tag stays kUp for this long, so a tap counts from 0.3 s to 1.4 s after the start of the
// rise; the 0.5 s move is still running for the first 0.2 s of that.
constexpr float kUpTime = 1.1f;
// From the start of the going-down to the phase 4 step.
constexpr float kToDown = 0.3f;

// A silhouette's way up and down in one hole.
struct SilhouetteMoves {
  Vec2 down, up;
  float riseStartY;
  Vec2 downEndScale;
};
const SilhouetteMoves kBearMoves[MoleHoleScreen::kHoles] = {
    {{105, -160}, {105, -60}, 0.04625f, {0.04625f, 0.04625f}},
    {{105, -160}, {105, -60}, 0.04625f, {0.04625f, 0.04625f}},
    {{105, -90}, {105, -50}, 0.04625f, {0.185f, 0.02775f}},
    {{105, -90}, {105, -50}, 0.02775f, {0.185f, 0.02775f}},
};
const SilhouetteMoves kPandaMoves[MoleHoleScreen::kHoles] = {
    {{105, -230}, {105, -80}, 0.04625f, {0.04625f, 0.04625f}},
    {{105, -230}, {105, -80}, 0.04625f, {0.185f, 0.04625f}},
    {{105, -110}, {105, -80}, 0.02775f, {0.185f, 0.02775f}},
    {{105, -120}, {105, -80}, 0.02775f, {0.185f, 0.02775f}},
};

// A mole's down position, and how flat it is down there: blue, pink.
struct MoleMoves {
  Vec2 down;
  // Shares of moleScale, used for the height only: the blue mole in hole 1 starts at 0.5 * 0.325 =
  // 0.1625 in y and at the full 0.325 in x.
  float squash[2];
};
const MoleMoves kMoleMoves[MoleHoleScreen::kHoles] = {
    {{100, -190}, {0.5f, 0.25f}},
    {{100, -190}, {0.25f, 0.25f}},
    {{100, -90}, {0.15f, 0.15f}},
    {{100, -90}, {0.15f, 0.15f}},
};

bool isMole(int kind) { return kind == MoleHoleScreen::kBlueMole || kind == MoleHoleScreen::kPinkMole; }

// Holes count from 1 and rows from 0. A kind other than the bear gets the panda's row, so the
// caller has to keep the moles out.
const SilhouetteMoves& silhouetteMoves(int hole, int kind) {
  return (kind == MoleHoleScreen::kBear ? kBearMoves : kPandaMoves)[hole - 1];
}

float moleSquash(int hole, int kind) {
  return kMoleMoves[hole - 1].squash[kind == MoleHoleScreen::kPinkMole ? 1 : 0];
}

Action* after(float seconds, Action* step) { return Sequence::create(DelayTime::create(seconds), step); }

// The parts of a bear's and a panda's face that its poses move.
struct FaceParts {
  int head, glasses, eyeballs, mouth;
};
// The slot numbers differ between the two rigs, for instance Bear::Mouth is 13 and Panda::Mouth is
// 14, so poseFace looks them up here.
const FaceParts kFaceParts[2] = {{Bear::Head, Bear::Goggles, Bear::Eyeballs, Bear::Mouth},
                                 {Panda::Head, Panda::Sunglasses, Panda::Eyeballs, Panda::Mouth}};
struct FacePose {
  float headTurn, glassesTurn;
  Vec2 glassesAt, eyeballsAt;
  const char* mouthFile;
};
// Bear, panda; each at rest, and hurt.
const FacePose kFacePoses[2][2] = {
    {{0, 0, {396, 457}, {365, 300}, "Bear_part_mouth_1.png"},
     {30, 90, {116, 177}, {365, 340}, "Bear_part_mouth_SadFace.png"}},
    {{0, 0, {402, 443}, {389, 294}, "SplashScreen_mouth_2.png"},
     {5, 40, {302, 213}, {389, 344}, "SplashScreen_mouth_SadFace.png"}},
};

// Where a mole's ears and eyeballs stand: at rest, and hurt.
struct MoleFace {
  float leftEarTurn;
  Vec2 leftEar;
  float rightEarTurn;
  Vec2 rightEar;
  Vec2 eyeballs;
};
const MoleFace kMoleFaces[2] = {
    {0, {150, 520}, 0, {435, 520}, {294, 490}},
    {-90, {140, 520}, 90, {445, 520}, {294, 510}},
};

void poseEars(Sprite* left, Sprite* right, const MoleFace& face) {
  for (Sprite* ear : {left, right}) {
    ear->stopAllActions();
    ear->setScale(1);
  }
  left->setRotation(face.leftEarTurn);
  left->setPosition(face.leftEar);
  right->setRotation(face.rightEarTurn);
  right->setPosition(face.rightEar);
}

}  // namespace

// Draws again until the kind is not yet in the bag, and empties a full bag first, so one bag gives
// each kind once. With 2, 4 and 1 in the bag, only 3 ends the loop. The same kind can still come
// twice running across the emptying, as in 2, 4, 1, 3, 3.
int MoleHoleScreen::drawKind(std::vector<int>* bag) {
  for (;;) {
    if (bag->size() >= static_cast<size_t>(kKinds)) bag->clear();
    int kind = Engine::get().platform().rand() % kKinds + 1;
    if (std::find(bag->begin(), bag->end(), kind) == bag->end()) {
      bag->push_back(kind);
      return kind;
    }
  }
}

// Starts a new turn of the hole. The kind goes into the anchor's tag, which rigHit compares with
// the target, and into holeKind, which Animale_Call reads, so holeKind has to be set before that
// call.
void MoleHoleScreen::Animal_Random(int hole) {
  int kind = drawKind(&holeAt(hole).kindBag);
  holeAt(hole).holeAnchor->setTag(kind);
  Call_Reset_Value(hole, kind);
  for (int k = kBear; k <= kPinkMole; ++k) rigBase(hole, k)->setVisible(k == kind);
  // The carriers hang on the lawn and not under the base, so hiding the base does not hide them;
  // they are switched here as well.
  rigPart(hole, kBlueMole, Mole::HandCarrier)->setVisible(kind == kBlueMole);
  rigPart(hole, kPinkMole, Mole::HandCarrier)->setVisible(kind == kPinkMole);
  holeAt(hole).holeKind = kind;
  Animale_Call(hole);

  Sprite* circle = holeAt(hole).hitCircle;
  if (rigBase(hole, kBear)->isVisible()) {
    circle->setPosition(100, 180);
    circle->setScale(0.85f);
  } else if (rigBase(hole, kPanda)->isVisible()) {
    circle->setPosition(110, 170);
    circle->setScale(0.85f);
  } else {
    circle->setPosition(100, 160);
    circle->setScale(0.7f);
  }
}

void MoleHoleScreen::Call_Reset_Value(int hole, int kind) {
  if (hole < 1 || hole > kHoles || kind < 1 || kind > kKinds) return;
  auto part = [&](int slot) { return rigPart(hole, kind, slot); };
  Sprite* circle = holeAt(hole).hitCircle;
  switch (kind) {
    case kBear:
      poseFace(hole, kind, false);
      circle->setVisible(false);
      // runAction adds to what is already running, so without this stop each turn of the bear
      // would leave one more blink loop on the eyelids.
      part(Bear::Eyelids)->stopAllActions();
      part(Bear::Eyelids)->runAction(blinkLoop());
      break;
    case kPanda:
      for (int slot : {Panda::Head, Panda::Eyeballs, Panda::Eyelids, Panda::Sunglasses, Panda::Mouth})
        part(slot)->stopAllActions();
      poseFace(hole, kind, false);
      part(Panda::Eyelids)->setVisible(false);
      circle->setVisible(false);
      part(Panda::Eyelids)->runAction(blinkLoop());
      break;
    default:
      poseMole(hole, kind, false);
      circle->setVisible(false);
      part(Mole::TongueMouth)->runAction(tongueLoop(0.2f));
      break;
  }
}

void MoleHoleScreen::poseFace(int hole, int kind, bool hurt) {
  const FaceParts& parts = kFaceParts[kind == kBear ? 0 : 1];
  const FacePose& pose = kFacePoses[kind == kBear ? 0 : 1][hurt ? 1 : 0];
  rigPart(hole, kind, parts.head)->setRotation(pose.headTurn);
  rigPart(hole, kind, parts.glasses)->setRotation(pose.glassesTurn);
  rigPart(hole, kind, parts.glasses)->setPosition(pose.glassesAt);
  rigPart(hole, kind, parts.eyeballs)->setPosition(pose.eyeballsAt);
  rigPart(hole, kind, parts.mouth)->setTexture(pose.mouthFile);
}

// What a mole's reset and its hurt pose share: the body back up at rest, its loops stopped,
// its hands going 1 s later.
void MoleHoleScreen::poseMole(int hole, int kind, bool hurt) {
  auto part = [&](int slot) { return rigPart(hole, kind, slot); };
  const MoleFace& face = kMoleFaces[hurt ? 1 : 0];
  poseEars(part(Mole::LeftEar), part(Mole::RightEar), face);
  part(Mole::Base)->setTag(kDown);
  part(Mole::Base)->setScale(moleScale);
  part(Mole::Base)->setPosition(moleRestPosition);
  part(Mole::LeftEyebrow)->stopAllActions();
  part(Mole::RightEyebrow)->stopAllActions();
  part(Mole::LeftEyebrow)->setPosition(220, 560);
  part(Mole::RightEyebrow)->setPosition(360, 560);
  part(Mole::Eyelids)->stopAllActions();
  part(Mole::Eyelids)->setVisible(false);
  part(Mole::Eyeballs)->stopAllActions();
  part(Mole::Eyeballs)->setPosition(face.eyeballs);
  for (int slot : {Mole::LeftHand, Mole::RightHand}) part(slot)->runAction(after(1, Hide::create()));
  part(Mole::TongueMouth)->stopAllActions();
}

// Takes one step of the cycle. The tag names the phase reached so far: kDown leads to rise,
// kRising to voice, kUp to goDown, and kGoingDown to the wait. If the rig table holds no base, the
// call does nothing.
void MoleHoleScreen::Animale_Call(int hole) {
  int kind = holeAt(hole).holeKind;
  Sprite* base = rigBase(hole, kind);
  if (!base) return;
  switch (base->getTag()) {
    case kDown:
      rise(hole, kind);
      break;
    case kRising:
      voice(hole, kind);
      break;
    case kUp:
      goDown(hole, kind);
      break;
    case kGoingDown:
      // The holes share one wait, so they take turns at 2 s and 1 s.
      popDelay = popDelay == 1 ? 2 : popDelay == 2 ? 1 : popDelay;
      // The wait runs on the base too, so stopping the base's actions also keeps the next animal
      // from coming. At 1 s or 2 s it outlasts the 0.2 s that the going-down move still has to
      // run.
      base->setTag(kDown);
      base->runAction(
          after(static_cast<float>(popDelay), CallFunc::create([this, hole] { Animal_Random(hole); })));
      break;
    default:
      break;
  }
}

void MoleHoleScreen::rise(int hole, int kind) {
  Sprite* base = rigBase(hole, kind);
  if (isMole(kind)) {
    restartMoleLoops(hole, kind);
    base->setVisible(true);
    base->setPosition(kMoleMoves[hole - 1].down);
    base->setScale(moleScale, moleSquash(hole, kind) * moleScale);
    base->setTag(kRising);
    base->runAction(
        Spawn::create(MoveTo::create(kRiseTime, moleRestPosition), ScaleTo::create(kRiseTime, moleScale)));
    for (int slot : {Mole::LeftHand, Mole::RightHand})
      rigPart(hole, kind, slot)->runAction(after(0.25f, Show::create()));
  } else {
    const SilhouetteMoves& moves = silhouetteMoves(hole, kind);
    base->setTag(kRising);
    base->setScale(kSilhouetteScale, moves.riseStartY);
    base->setPosition(moves.down);
    base->runAction(
        Spawn::create(MoveTo::create(kRiseTime, moves.up), ScaleTo::create(kRiseTime, kSilhouetteScale)));
  }
  // Both steps call the same function; the tag set by the first makes the second one the
  // going-down.
  auto next = [this, hole] { Animale_Call(hole); };
  base->runAction(Sequence::create(DelayTime::create(kToVoice), CallFunc::create(next),
                                   DelayTime::create(kUpTime), CallFunc::create(next)));
}

// Adds loops to the eyebrows and eyelids without stopping old ones, so it relies on the reset's
// poseMole having done that. The hat is brought back here after a right hit has sent it flying.
void MoleHoleScreen::restartMoleLoops(int hole, int kind) {
  auto part = [&](int slot) { return rigPart(hole, kind, slot); };
  part(Mole::Hat)->setVisible(true);
  part(Mole::Hat)->setPosition(310, 625);
  holeAt(hole).hitCircle->setVisible(false);
  part(Mole::Eyeballs)->setPosition(294, 480);
  poseEars(part(Mole::LeftEar), part(Mole::RightEar), kMoleFaces[0]);
  part(Mole::LeftEar)->runAction(earWiggle(25, 1));
  part(Mole::RightEar)->runAction(earWiggle(-25, 1));
  part(Mole::TongueMouth)->runAction(tongueLoop(0.15f));
  part(Mole::LeftEyebrow)->runAction(eyebrowRaise({220, 560}, 0));
  part(Mole::RightEyebrow)->runAction(eyebrowRaise({360, 560}, 0.25f));
  part(Mole::Eyelids)->runAction(moleBlinkLoop());
}

void MoleHoleScreen::voice(int hole, int kind) {
  if (kind == kBear) {
    CallSound("bear_Voice.mp3");
  } else if (kind == kPanda) {
    CallSound("panda_Voice.mp3");
  } else {
    rigPart(hole, kind, Mole::TongueMouth)
        ->runAction(Animate::create({"MoleHoleGame_mouth_close.png"}, 0.3f));
    CallSound("MoleHoleGame_Mouse_Shot.mp3");
  }
  // From this tag on, whackTest accepts the animal.
  rigBase(hole, kind)->setTag(kUp);
}

// The tag changes first, so the animal can no longer be hit while it sinks. The next step is due
// after 0.3 s, before the 0.5 s move has ended.
void MoleHoleScreen::goDown(int hole, int kind) {
  Sprite* base = rigBase(hole, kind);
  base->setTag(kGoingDown);
  if (isMole(kind)) {
    base->runAction(Spawn::create(MoveTo::create(kRiseTime, kMoleMoves[hole - 1].down),
                                  ScaleTo::create(kRiseTime, moleScale, moleSquash(hole, kind) * moleScale)));
    float handsGo = kind == kBlueMole ? 0.25f : 0.2f;
    for (int slot : {Mole::LeftHand, Mole::RightHand})
      rigPart(hole, kind, slot)->runAction(after(handsGo, Hide::create()));
  } else {
    const SilhouetteMoves& moves = silhouetteMoves(hole, kind);
    base->setScale(kSilhouetteScale);
    base->setPosition(moves.up);
    base->runAction(Spawn::create(MoveTo::create(kRiseTime, moves.down),
                                  ScaleTo::create(kRiseTime, moves.downEndScale.x, moves.downEndScale.y)));
  }
  base->runAction(after(kToDown, CallFunc::create([this, hole] { Animale_Call(hole); })));
}

// n packs hole and kind as kKinds * (hole - 1) + kind: 10 gives hole 9 / 4 + 1 = 3 and kind 9 % 4
// + 1 = 2. A number out of range is ignored.
void MoleHoleScreen::Hit_Animal_Call(int n) {
  if (n < 1 || n > kHoles * kKinds) return;
  const int hole = (n - 1) / kKinds + 1, kind = (n - 1) % kKinds + 1;
  auto part = [&](int slot) { return rigPart(hole, kind, slot); };
  Sprite* circle = holeAt(hole).hitCircle;
  switch (kind) {
    case kBear:
      for (int slot : {Bear::Head, Bear::LeftHand, Bear::RightHand, Bear::Face, Bear::Goggles, Bear::Eyelids,
                       Bear::Eyeballs})
        part(slot)->stopAllActions();
      poseFace(hole, kind, true);
      part(Bear::Eyelids)->setVisible(false);
      circle->setPosition(150, 140);
      break;
    case kPanda:
      for (int slot : {Panda::Head, Panda::Eyeballs, Panda::Eyelids, Panda::Sunglasses, Panda::Mouth})
        part(slot)->stopAllActions();
      poseFace(hole, kind, true);
      part(Panda::Eyelids)->setVisible(false);
      circle->setPosition(110, 140);
      break;
    default:
      poseMole(hole, kind, true);
      // poseMole has stopped the tongue loop, which would otherwise replace this picture.
      part(Mole::TongueMouth)->setTexture("MoleHoleGame_mouth_teeth.png");
      circle->setPosition(100, 120);
      break;
  }
}
