/*
 * Fills the shared rhyme frame with a night sky and keeps it moving. buildPicture adds the moon,
 * the figure, the glow and the stars to contentContainer, then starts the dancing and the moving,
 * in that order. The stars' change of places runs as a chain, in which Call_Star_Moving schedules
 * its own next call through star 1; the other motions are endless loops handed to their nodes.
 */
#include "music/Twinckle_LittleStar.h"

#include "frame/NodeBuilder.h"
#include "frame/SceneManager.h"
#include "music/RhymeMotion.h"

using namespace engine;
using namespace rhymes;
using frame::addSprite;
using frame::kCentre;
using frame::SpriteSpec;

namespace {

// The next arrow opens nothing, so it is inert. With both flags false, the back key handler stops
// neither the song nor the effects.
const RhymeScene::Frame kFrame = {
    "Twinkle_bg.png",
    "Twinkle Twinkle Full Mix w cheer.mp3",
    {{995, 50}, nullptr},
    {{1075, 50}, &SceneManager::OnOldmacDonal},
    1,
    30,
    Color3B(255, 255, 0),
    520,
    false,
    false,
};

const char* const kLyrics =
    "Twinkle, twinkle, little star, \nHow I wonder what you are! \nUp above the world so high, \nLike a "
    "diamond "
    "in the sky. \nTwinkle, twinkle, little star, \nHow I wonder what you are! \n\nWhen a sun blazing is "
    "gone, "
    "\nWhen he nothing shines upon, \nThen you show your little light, \nTwinkle, twinkle, all the night. "
    "\nTwinkle, twinkle, little star, \nHow I wonder what you are!";

using Frames = std::vector<std::string>;

// The stars' starting places and sizes; each move reads the places the stars are at then.
struct StarRow {
  Vec2 place;
  float scale;
  const char* lip;
  // The loop ends on the picture the lip starts with, so it begins with a change: star 1 shows lip
  // 1, then 2, 3, 1. Empty: the lip stands still.
  Frames lipFrames;
  bool squashes;
};
const StarRow kStarRows[Twinckle_LittleStar::kStars] = {
    {{125, 345},
     1.15f,
     "Twinkle_lip_1.png",
     {"Twinkle_lip_2.png", "Twinkle_lip_3.png", "Twinkle_lip_1.png"},
     true},
    {{415, 425},
     1.125f,
     "Twinkle_lip_2.png",
     {"Twinkle_lip_3.png", "Twinkle_lip_1.png", "Twinkle_lip_2.png"},
     true},
    {{535, 145},
     1,
     "Twinkle_lip_3.png",
     {"Twinkle_lip_1.png", "Twinkle_lip_2.png", "Twinkle_lip_3.png"},
     true},
    {{250, 130}, 1, "Twinkle_lip_3.png", {}, false},
};
constexpr float kLipSecondsPerPicture = 0.35f;

// A star face's parts, in the order they are added; the lip's picture is the star's own.
const Vec2 kPartsCentre(53, 49);
// One picture, mirrored for the four corners. Each anchor is the light's corner nearest the face's
// centre, so the light reaches outwards: the first is pinned at (36, 69) by its lower right
// corner.
const SpriteSpec kLightSpecs[Twinckle_LittleStar::kLights] = {
    {"Twinkle_decoration_light_1.png", {1, 0}, {36, 69}},
    {"Twinkle_decoration_light_1.png", {0, 0}, {69, 69}, 0, 1, 0, frame::kFlipped},
    {"Twinkle_decoration_light_1.png", {1, 1}, {24, 8}, 0, 1, 0, frame::kFlippedY},
    {"Twinkle_decoration_light_1.png", {0, 1}, {81, 7}, 0, 1, 0, frame::kFlipped | frame::kFlippedY},
};

const Frames kEyeFrames = {"Twinkle_eye_1.png", "Twinkle_eye_2.png", "Twinkle_eye_3.png", "Twinkle_eye_4.png",
                           "Twinkle_eye_5.png"};
const Frames kHandFrames = {"Twinkle_hand_animation_down.png", "Twinkle_hand_animation_up.png"};
const Frames kLegFrames = {"Twinkle_leg_animation_2.png", "Twinkle_leg_animation_3.png",
                           "Twinkle_leg_animation_4.png", "Twinkle_leg_animation_1.png"};
// Light k starts at picture k, so the four lights chase one another.
const Frames kLightFrames[Twinckle_LittleStar::kLights] = {
    {"Twinkle_decoration_light_1.png", "Twinkle_decoration_light_2.png", "Twinkle_decoration_light_3.png",
     "Twinkle_decoration_light_4.png"},
    {"Twinkle_decoration_light_2.png", "Twinkle_decoration_light_3.png", "Twinkle_decoration_light_4.png",
     "Twinkle_decoration_light_1.png"},
    {"Twinkle_decoration_light_3.png", "Twinkle_decoration_light_4.png", "Twinkle_decoration_light_1.png",
     "Twinkle_decoration_light_2.png"},
    {"Twinkle_decoration_light_4.png", "Twinkle_decoration_light_1.png", "Twinkle_decoration_light_2.png",
     "Twinkle_decoration_light_3.png"},
};

// A move step by star 1's tag: how many places each star goes on, and the next tag. Moves take
// 5 s and a step begins every 7 s, so the arrangement repeats every 56 s.
struct MoveStep {
  int tag;
  int shift;
  int nextTag;
};
// Traced for star 1 with the starting places A, B, C, D: shift 1 takes it to B, shift 2 to D,
// shift 3 to C, and shift 0 leaves it there for a step. One round thus moves each star on by 6 % 4
// = 2 places, and a second round brings it home.
const MoveStep kMoveSteps[] = {{1, 1, 2}, {2, 2, 3}, {3, 3, 4}, {4, 0, 1}};
constexpr float kMoveSeconds = 5;
constexpr float kRestSeconds = 2;

}  // namespace

bool Twinckle_LittleStar::init() { return setUpRhyme(kFrame); }

void Twinckle_LittleStar::buildPicture() {
  addMoon();
  addFigure();
  addPatternAndDot();
  for (int i = 0; i < kStars; ++i) addStar(i);
  lyricsLabel = addLyrics(contentContainer, {880, 315}, kLyrics);
  // Call_Star_Moving finds its row by this tag; with a tag outside 1 to 4 the rotation would not
  // start.
  stars[0].face->setTag(1);
  // Has to run before the moving: it clears the squashing faces' actions, and star 1's carry the
  // call for the next step.
  Call_Star_Dancing();
  Call_Star_Moving();
}

void Twinckle_LittleStar::addMoon() {
  moon = addSprite(contentContainer, {"Twinkle_moon.png", kCentre, {190, 470}});
  // Three numbers are x factor, y factor and seconds; two are one factor for both axes and
  // seconds. So the last step returns to full size in 2 s, and the 6 s loop closes without a jump.
  runEndless(moon, {scaleTo(0.9f, 1, 2), scaleTo(1, 0.9f, 2), scaleTo(1, 2)});
}

void Twinckle_LittleStar::addFigure() {
  figure = addSprite(contentContainer, {"Twinkle_slipping_1.png", kCentre, {225, 485}});
  figure->runAction(endlessFrames({"Twinkle_slipping_1.png", "Twinkle_slipping_2.png",
                                   "Twinkle_slipping_3.png", "Twinkle_slipping_4.png"},
                                  0.45f));
}

// The two fade against each other, so the glow moves between them.
void Twinckle_LittleStar::addPatternAndDot() {
  pattern = addSprite(contentContainer, {"Twinkle_bg_animation_pattern.png", kCentre, {280, 245}});
  runEndless(pattern, {fadeTo(50, 2), fadeTo(255, 2)});
  yellowDot = addSprite(contentContainer, {"Twinkle_yellow_dot.png", kCentre, {280, 245}});
  runEndless(yellowDot, {fadeTo(255, 2), fadeTo(50, 2)});
}

void Twinckle_LittleStar::addStar(int index) {
  const StarRow& row = kStarRows[index];
  Star& star = stars[index];
  star.face = addSprite(contentContainer, {"Twinkle_star-face.png", kCentre, row.place, 0, row.scale});
  for (int k = 0; k < kLights; ++k) star.light[k] = addSprite(star.face, kLightSpecs[k]);
  star.hand = addSprite(star.face, {"Twinkle_hand_animation_up.png", kCentre, kPartsCentre});
  star.leg = addSprite(star.face, {"Twinkle_leg_animation_1.png", kCentre, kPartsCentre});
  star.innerFace = addSprite(star.face, {"Twinkle_star-face.png", kCentre, kPartsCentre});
  star.eye = addSprite(star.face, {"Twinkle_eye_1.png", kCentre, kPartsCentre});
  star.lip = addSprite(star.face, {row.lip, kCentre, kPartsCentre});
  if (!row.lipFrames.empty()) star.lip->runAction(endlessFrames(row.lipFrames, kLipSecondsPerPicture));
}

void Twinckle_LittleStar::Call_Star_Dancing() {
  for (int i = 0; i < kStars; ++i) {
    if (!kStarRows[i].squashes) continue;
    stars[i].face->stopAllActions();
    // ScaleTo is absolute, so the starting scales of 1.15 and 1.125 are gone after the first step
    // and those stars squash around 1.
    runEndless(stars[i].face, {scaleTo(1, 0.85f, 2), scaleTo(0.85f, 1, 2), scaleTo(1, 2)});
  }
  for (Star& star : stars) {
    star.eye->runAction(endlessFrames(kEyeFrames, 0.35f));
    star.hand->runAction(endlessFrames(kHandFrames, 0.3f));
    star.leg->runAction(endlessFrames(kLegFrames, 0.355f));
    for (int k = 0; k < kLights; ++k) star.light[k]->runAction(endlessFrames(kLightFrames[k], 0.4f));
  }
}

void Twinckle_LittleStar::Call_Star_Moving() {
  Vec2 places[kStars];
  // Read before any star is sent off, as a star's target is another star's present place.
  for (int i = 0; i < kStars; ++i) places[i] = stars[i].face->getPosition();
  Sprite* first = stars[0].face;
  for (const MoveStep& step : kMoveSteps) {
    if (first->getTag() != step.tag) continue;
    first->setTag(step.nextTag);
    auto placeAfter = [&](int i) { return places[(i + step.shift) % kStars]; };
    // Star 1 carries the chain: 5 s of moving, 2 s of rest, then the next step. The rest lets the
    // others, also 5 s on the way, arrive before their places are read again.
    first->runAction(Sequence::create(MoveTo::create(kMoveSeconds, placeAfter(0)),
                                      DelayTime::create(kRestSeconds),
                                      CallFunc::create([this] { Call_Star_Moving(); })));
    for (int i = 1; i < kStars; ++i) stars[i].face->runAction(MoveTo::create(kMoveSeconds, placeAfter(i)));
    // Without this return the loop would go on and match the new tag with the next row, starting
    // several moves in one call.
    return;
  }
}
