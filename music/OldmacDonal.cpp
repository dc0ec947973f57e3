/*
 * Shows a farm whose animals and farmer are data: each Rig holds a root sprite, its tag, its
 * motion and the parts hung on it, and buildRig turns it into nodes with endless motions.
 * buildPicture adds the fan and the words, builds the four rigs and starts the verse timer.
 * Text_Change then finds its way through kVerseSteps by the tag of lyricsLabel, which records how
 * far the words have got, and schedules itself until the last verse is up.
 */
#include "music/OldmacDonal.h"

#include "frame/NodeBuilder.h"
#include "frame/SceneManager.h"
#include "music/RhymeMotion.h"

using namespace engine;
using namespace rhymes;
using frame::addSprite;
using frame::kCentre;
using frame::kInvisible;
using frame::SpriteSpec;

namespace {

const RhymeScene::Frame kFrame = {
    "Rymes_2_screen_area.png",
    "Old MacDonald had a farm E I E I O.mp3",
    {{995, 50}, &SceneManager::OnTwinckle_LittleStar},
    {{1075, 50}, &SceneManager::OnJoney_Joney},
    0,
    30,
    Color3B(0, 0, 0),
    520,
    true,
    true,
};

const char* const kVerses[] = {
    "Old MacDonald had a farm \nE - I - E - I O \nAnd on his farm he had some duck \nE - I - E - I O "
    "\n\nWith a "
    "cluck-cluck here \nAnd a cluck-cluck there \n\nHere a cluck, there a cluck \nEverywhere a cluck-cluck "
    "\n\nOld MacDonald had a farm \nE - I - E - I O",
    "And on his farm he had some pigs \nE - I - E - I O \nWith an oink-oink here \nAnd an oink-oink there "
    "\nHere an oink, there an oink \nEverywhere an oink-oink \n\nOld MacDonald had a farm \nE - I - E - I O "
    "\n\nOld MacDonald had a farm \nE - I - E - I O",
    "And on his farm he had some sheep \nE - I - E - I O \nWith an ba ba-ba ba here \nAnd an ba ba-ba ba "
    "there "
    "\nHere an ba ba, there an ba ba \nEverywhere an ba ba-ba ba \n\nOld MacDonald had a farm \nE - I - E - "
    "I O",
    "Old MacDonald had a farm \nE - I - E - I O \nAnd on his farm he had some chicks \nE - I - E - I O "
    "\nWith "
    "a cluck-cluck here \nAnd a cluck-cluck there \nHere a cluck, there a cluck \nEverywhere a cluck-cluck "
    "\n\nOld MacDonald had a farm \nE - I - E - I O",
};

// The verse step by the label's tag: verse 1 from the start, 2 from 20 s, 3 from 45 s and 4
// from 70 s, which then stays; verse 4 shares tag 1 with verse 1.
struct VerseStep {
  int tag;
  int newTag;
  int verse;
  float nextAfter;  // 0: no next step
};
// After verse 4 the tag is 1 again, so one more call of Text_Change would go on with verse 2, not
// verse 1; nextAfter 0 keeps the timer from making that call.
const VerseStep kVerseSteps[] = {{1, 2, 2, 25}, {2, 3, 3, 25}, {3, 1, 4, 0}};
constexpr float kFirstVerseStep = 20;

struct RigPart {
  SpriteSpec sprite;
  Motion motion;
};
// A rig: its frame (or the farmer) in contentContainer with its tag and own motion, then its
// parts on it, each with its own motion.
struct Rig {
  // The root's place counts in contentContainer, the parts' places in the root, so a root that
  // turns or scales takes its parts along.
  SpriteSpec root;
  int tag;
  Motion motion;
  std::vector<RigPart> parts;
};

// One round lasts 10.5 s. The cow and the pig share it, so their tails swish in step when both
// rigs are built together.
const Motion kTailSwish = {turn(10, 1.5f), turn(-10, 1.5f), wait(3),
                           turn(10, 0.5f), turn(-10, 0.5f), wait(3.5f)};
const Motion kSheepEar = {scaleTo(0.85f, 1, 0.35f), scaleTo(1, 0.35f), wait(3.4f)};
const Motion kCowEar = {scaleTo(0.85f, 1, 0.35f), scaleTo(1, 0.35f), wait(3)};
const Motion kPigEar = {scaleTo(1, 0.9f, 0.65f), scaleTo(1, 0.65f), wait(3.7f)};
const Vec2 kHangs(0.5f, 1);
const Vec2 kRightEdge(1, 0.5f), kLeftEdge(0, 0.5f);

// The parts have equal z, so their order here is the drawing order: the legs come before the body
// that covers them. The four roots have z 1 to 4 (cow, sheep, farmer, pig), which keeps their
// overlap the same whichever rig is rebuilt.
const Rig kSheep = {
    {"Rymes_2_animal_2_dummy.png", {0.8f, 0.5f}, {585, 265}, 2, 1.15f, 0, kInvisible},
    OldmacDonal::kSheepTag,
    {turn(20, 0.65f), turn(-20, 0.65f), wait(5.5f)},
    {
        // The legs rest 0.05 s less than the body, so the two drift apart.
        {{"Rymes_2_animal_2_leg_1.png", kHangs, {62, 54}}, {turn(30, 0.65f), turn(-30, 0.65f), wait(5.45f)}},
        {{"Rymes_2_animal_2_leg_2.png", kHangs, {96, 47}}, {turn(-30, 0.65f), turn(30, 0.65f), wait(5.45f)}},
        {{"Rymes_2_animal_2_leg_3.png", kHangs, {127, 52}}, {}},
        {{"Rymes_2_animal_2_leg_4.png", kHangs, {155, 47}}, {}},
        {{"Rymes_2_animal_2_tail.png", kCentre, {184, 102}}, {}},
        {{"Rymes_2_animal_2_body.png", kCentre, {98, 70}}, {}},
        {{"Rymes_2_animal_2_face.png", kCentre, {99, 70}}, {}},
        {{"Rymes_2_animal_2_left_ear.png", kRightEdge, {41, 105}}, kSheepEar},
        {{"Rymes_2_animal_2_right_ear.png", kLeftEdge, {71, 115}}, kSheepEar},
        {{"Rymes_2_animal_2_hair_up.png", kCentre, {51, 125}}, {}},
    },
};

// The root has no motion, so the cow stays in place. Face and ears are neighbours under the root,
// not parent and child, so the ears do not follow the face when it turns.
const Rig kCow = {
    {"Rymes_2_animal_dummy_1.png", kCentre, {300, 210}, 1, 1.15f, 0, kInvisible},
    OldmacDonal::kCowTag,
    {},
    {
        {{"Rymes_2_animal_1_body_tail.png", {1, 1}, {45, 127}}, kTailSwish},
        {{"Rymes_2_animal_1_body.png", kCentre, {102, 89}}, {}},
        {{"Rymes_2_animal_1_face.png", {0.15f, 0.75f}, {130, 156}},
         {turn(3, 1.5f), turn(-3, 1.5f), wait(3.35f)}},
        {{"Rymes_2_animal_1_left_ear.png", kRightEdge, {126, 144}}, kCowEar},
        {{"Rymes_2_animal_1_right_ear.png", {0.25f, 0.25f}, {156, 159}}, kCowEar},
        {{"Rymes_2_animal_dummy_closeeye.png", kCentre, {102, 89}},
         {hide(), wait(2.5f), show(), wait(0.65f)}},
    },
};

// This root is a visible picture itself. Its first three parts wait 3 s and move for 1 s, so they
// keep in step in a round of 4 s; the blink has its own round of 2.95 s.
const Rig kFarmer = {
    {"Rymes_2_Man.png", kCentre, {130, 240}, 3},
    OldmacDonal::kFarmerTag,
    {},
    {
        {{"Rymes_2_Vector Smart Object1.png", kCentre, {118, 145}},
         {wait(3), moveTo(127, 124, 0.5f), moveTo(118, 145, 0.5f)}},
        {{"Rymes_2_left_hand.png", kLeftEdge, {0, 256}}, {wait(3), turn(8, 0.5f), turn(-8, 0.5f)}},
        {{"Rymes_2_right_hand.png", {0.8f, 1}, {109, 259}}, {wait(3), turn(-8, 0.5f), turn(8, 0.5f)}},
        {{"Rymes_2_closeeye_man.png", kCentre, {90, 198}}, {hide(), wait(2.3f), show(), wait(0.65f)}},
    },
};

const Rig kPig = {
    {"Rymes_2_animal_3_dummy.png", {0.15f, 0.5f}, {350, 95}, 4, 1, 0, kInvisible},
    OldmacDonal::kPigTag,
    {turn(-20, 0.5f), turn(20, 0.5f), wait(5)},
    {
        {{"Rymes_2_animal_3_tail.png", {1, 0}, {19, 90}}, kTailSwish},
        {{"Rymes_2_animal_3_body.png", kCentre, {96, 87}}, {}},
        {{"Rymes_2_animal_3_face.png", {0.5f, 0.65f}, {101, 114}}, {}},
        {{"Rymes_2_animal_3_closeeye.png", kCentre, {100, 88}}, {hide(), wait(2.35f), show(), wait(0.5f)}},
        {{"Rymes_2_animal_3_left_ear.png", {0.5f, 0.15f}, {117, 134}}, kPigEar},
        {{"Rymes_2_animal_3_right_ear.png", {0.5f, 0.15f}, {162, 123}}, kPigEar},
    },
};

// Builds a rig in the container in place of any earlier one with its tag.
Sprite* buildRig(Node* container, const Rig& rig) {
  while (Node* old = container->getChildByTag(rig.tag)) container->removeChild(old, true);
  Sprite* root = addSprite(container, rig.root);
  // Without the tag, the loop above could not find this rig on a rebuild, and the old one would
  // stay beside the new.
  root->setTag(rig.tag);
  runEndless(root, rig.motion);
  for (const RigPart& part : rig.parts) runEndless(addSprite(root, part.sprite), part.motion);
  return root;
}

}  // namespace

bool OldmacDonal::init() { return setUpRhyme(kFrame); }

void OldmacDonal::buildPicture() {
  fan = addSprite(contentContainer, {"Rymes_2_house_fan_animation.png", kCentre, {262, 452}});
  // RotateBy adds a full turn to the current angle every 6 s, so the rounds join without a jump.
  fan->runAction(RepeatForever::create(RotateBy::create(6, 360)));
  lyricsLabel = addLyrics(contentContainer, {855, 320}, kVerses[0]);
  lyricsLabel->setTag(1);
  Sheep_Animation();
  Cow_Animation();
  Man_Animation();
  Pig_Animation();
  scheduleOnce([this](float) { Text_Change(); }, kFirstVerseStep, "Text_Change");
}

// The field takes the new root each time, since a rebuild removes the one it pointed at.
void OldmacDonal::Sheep_Animation() { sheepFrame = buildRig(contentContainer, kSheep); }
void OldmacDonal::Cow_Animation() { cowFrame = buildRig(contentContainer, kCow); }
void OldmacDonal::Man_Animation() { farmer = buildRig(contentContainer, kFarmer); }
void OldmacDonal::Pig_Animation() { pigFrame = buildRig(contentContainer, kPig); }

// A tag without a row changes nothing and schedules nothing.
void OldmacDonal::Text_Change() {
  for (const VerseStep& step : kVerseSteps) {
    if (lyricsLabel->getTag() != step.tag) continue;
    lyricsLabel->setTag(step.newTag);
    lyricsLabel->setString(kVerses[step.verse - 1]);
    if (step.nextAfter > 0) scheduleOnce([this](float) { Text_Change(); }, step.nextAfter, "Text_Change");
    // Without this return one call would run through the whole table: the tag just set to 2
    // matches the next row, then 3 the last, and verse 4 would appear at once.
    return;
  }
}
