/*
 * Builds and runs one rhyme scene from constant tables: kBoy lists the boy's sprites with their
 * motions, kPoseArms the arm pairs and kPoseTable the timing of the poses. init hands kFrame to
 * the shared rhyme set-up, and buildPicture adds the car, the words and the boy before it enters
 * pose 1. From then on the scene drives itself: a pose shows its arms, adjusts lips, head and
 * torso, and schedules the next pose once. The sprite members must be filled before the first
 * pose, as showPose uses them without a null check.
 */
#include "music/Joney_Joney.h"

#include "frame/NodeBuilder.h"
#include "frame/SceneManager.h"
#include "music/RhymeMotion.h"

using namespace engine;
using namespace rhymes;
using frame::addSprite;
using frame::kCentre;
using frame::kFlipped;
using frame::kInvisible;
using frame::SpriteSpec;

namespace {

const RhymeScene::Frame kFrame = {
    "Joney_bg_main.png",
    "jonyjony.mp3",
    {{45, 50}, &SceneManager::OnOldmacDonal},
    {{125, 50}, nullptr},
    0,
    32,
    Color3B(255, 255, 255),
    500,
    false,
    true,
};

const char* const kLyrics =
    "Johny Johny Yes Papa \nEating sugar? No, papa \n\nTelling lies? No, papa \nOpen your mouth,\nAh, ah, "
    "ah! "
    "\n\nJohny, Johny Yes, Papa \nEating sugar? No, papa \n\nTelling lies? No, papa \nOpen your mouth,\nAh, "
    "ah, "
    "ah!";

const Vec2 kCarLeft(75, 195);
const Vec2 kCarRight(745, 255);

// Shown in this order, not by number: five pictures at 0.3 s make a loop of 1.5 s. Picture 4 is
// left out because showPose uses it for the closed lips.
const std::vector<std::string> kLipFrames = {"johny_poems_lips_3.png", "johny_poems_lips_2.png",
                                             "johny_poems_lips_5.png", "johny_poems_lips_7.png",
                                             "johny_poems_lips_6.png"};
constexpr float kLipSecondsPerPicture = 0.3f;

// The boy, in the order he is built; a row without a parent hangs on contentContainer.
struct BoyPart {
  // Pointers to members let a constant table name fields of a scene that does not exist yet;
  // addBoy resolves them on its own object. A parent's row must stand above the rows of its
  // children, or the child would be hung on a null node.
  Sprite* Joney_Joney::*node;
  Sprite* Joney_Joney::*parent;
  SpriteSpec sprite;
  Motion motion;
};

const Vec2 kFootAnchorLeft(1, 0.35f);
const Vec2 kFootAnchorRight(0, 0.35f);
const Vec2 kBottomLeft(0, 0), kBottomRight(1, 0), kTopLeft(0, 1), kTopRight(1, 1);

// Places are relative to the parent, so the face carries eyes, lips and eyebrows along when it
// rocks. The blink is timed by hide and show: closedEyes is out of sight for 2.5 s, then shown for
// 0.5 s.
const BoyPart kBoy[] = {
    {&Joney_Joney::boyFrame,
     nullptr,
     {"johny_poems_dummy_2.png", frame::kBottomCentre, {330, 15}, 0, 1.15f, 0, kInvisible},
     {scaleTo(1.15f, 1.1f, 1), scaleTo(1.15f, 1), wait(5.5f)}},
    {&Joney_Joney::torsoFrame,
     &Joney_Joney::boyFrame,
     {"johny_poems_dummy_2.png", kCentre, {164, 201}, 0, 1, 0, kInvisible},
     {}},
    {&Joney_Joney::face,
     &Joney_Joney::boyFrame,
     {"johny_poems_boy_body_facepart1.png", frame::kBottomCentre, {156, 194}},
     {}},
    {&Joney_Joney::closedEyes,
     &Joney_Joney::face,
     {"johny_poems_closeeye_boy.png", kCentre, {92, 10}},
     {hide(), wait(2.5f), show(), wait(0.5f)}},
    {&Joney_Joney::lips, &Joney_Joney::face, {"johny_poems_lips_2.png", kCentre, {92, 27}}, {}},
    {&Joney_Joney::leftEyebrow,
     &Joney_Joney::face,
     {"johny_poems_boy_left_eyebrow.png", kCentre, {63, 93}},
     {}},
    {&Joney_Joney::rightEyebrow,
     &Joney_Joney::face,
     {"johny_poems_boy_left_eyebrow.png", kCentre, {122, 93}},
     {}},
    {&Joney_Joney::torso,
     &Joney_Joney::torsoFrame,
     {"johny_poems_boy_body_bodypart.png", kCentre, {164, 202}},
     {}},
    {&Joney_Joney::leftLeg,
     &Joney_Joney::torsoFrame,
     {"johny_poems_boy_left_leg_shoes.png", kFootAnchorLeft, {123, 45}, 3},
     {turn(7, 1), turn(-7, 1)}},
    {&Joney_Joney::rightLeg,
     &Joney_Joney::torsoFrame,
     {"johny_poems_boy_left_leg_shoes.png", kFootAnchorRight, {206, 45}, 3, 1, 0, kFlipped},
     {turn(-7, 1), turn(7, 1)}},
    {&Joney_Joney::pose1ArmA,
     &Joney_Joney::torsoFrame,
     {"johny_poems_right_downhannd.png", kTopLeft, {171, 211}, 1},
     {}},
    {&Joney_Joney::pose1ArmB,
     &Joney_Joney::torsoFrame,
     {"johny_poems_right_downhannd.png", kTopRight, {151, 206}, 1, 1, 0, kFlipped},
     {}},
    {&Joney_Joney::pose2ArmA,
     &Joney_Joney::boyFrame,
     {"johny_poems_right_hand_up.png", kBottomLeft, {71, 135}, 2},
     {turn(3, 0.85f), turn(-3, 0.85f)}},
    {&Joney_Joney::pose2ArmB,
     &Joney_Joney::boyFrame,
     {"johny_poems_right_hand_up.png", kBottomLeft, {228, 132}, 2},
     {turn(3, 0.85f), turn(-3, 0.85f)}},
    {&Joney_Joney::pose3ArmA,
     &Joney_Joney::boyFrame,
     {"johny_poems_right_hand_up.png", kBottomLeft, {72, 135}, 2},
     {moveTo(78, 142, 0.5f), moveTo(72, 135, 0.5f)}},
    {&Joney_Joney::pose3ArmB,
     &Joney_Joney::boyFrame,
     {"johny_poems_right_hand_on_nmouth.png", kBottomRight, {252, 138}, 2},
     {moveTo(249, 142, 0.5f), moveTo(252, 138, 0.5f)}},
    {&Joney_Joney::pose4ArmA,
     &Joney_Joney::boyFrame,
     {"johny_poems_right_hand_on_nmouth.png", kBottomRight, {99, 139}, 2},
     {turn(5, 2), turn(-5, 2)}},
    {&Joney_Joney::pose4ArmB,
     &Joney_Joney::boyFrame,
     {"johny_poems_right_hand_up.png", kBottomLeft, {228, 139}, 2},
     {turn(5, 2), turn(-5, 2)}},
};

Sprite* Joney_Joney::*const kPoseArms[Joney_Joney::kPoses][2] = {
    {&Joney_Joney::pose1ArmA, &Joney_Joney::pose1ArmB},
    {&Joney_Joney::pose2ArmA, &Joney_Joney::pose2ArmB},
    {&Joney_Joney::pose3ArmA, &Joney_Joney::pose3ArmB},
    {&Joney_Joney::pose4ArmA, &Joney_Joney::pose4ArmB},
};

// What each pose sets, and the pose that follows it once after a delay: 15.5 s a cycle.
struct Pose {
  // Orders the torso among the children of torsoFrame only. The arms of poses 2 to 4 hang on
  // boyFrame, where their z of 2 beats torsoFrame's 0.
  int torsoZ;
  void (Joney_Joney::*next)();
  const char* nextKey;
  float nextAfter;
};
// Counted from the start of a cycle, pose 2 comes at 4.5 s, pose 3 at 8.5 s, pose 4 at 12 s and
// pose 1 again at 15.5 s.
const Pose kPoseTable[Joney_Joney::kPoses] = {
    // The torso in front of the pose-1 arms, behind the others.
    {2, &Joney_Joney::Animation_2, "Animation_2", 4.5f},
    {1, &Joney_Joney::Animation_3, "Animation_3", 4.0f},
    {1, &Joney_Joney::Animation_4, "Animation_4", 3.5f},
    {1, &Joney_Joney::Animation_1, "Animation_1", 3.5f},
};

}  // namespace

bool Joney_Joney::init() { return setUpRhyme(kFrame); }

void Joney_Joney::buildPicture() {
  addToyCar();
  addTextPanel();
  addBoy();
  // Pose 1 shows its own arms and hides the others.
  Animation_1();
}

Sprite* Joney_Joney::poseArm(int posed, int arm) const { return this->*kPoseArms[posed - 1][arm]; }

// It faces the way it drives: mirrored to the right, plain on the way back.
void Joney_Joney::addToyCar() {
  toyCar = addSprite(contentContainer,
                     {"johny_poems_car_toy_animation.png", kCentre, kCarLeft, 0, 1, 0, kFlipped});
  // One round takes 10 s: 5 s out, the turn with its voice, 5 s back, and the turn that mirrors
  // the car for the next trip.
  toyCar->runAction(RepeatForever::create(
      Sequence::create(MoveTo::create(5, kCarRight), FlipX::create(false),
                       CallFunc::create([this] { CallSound("Latest_Voice_Toy_3.mp3"); }),
                       MoveTo::create(5, kCarLeft), FlipX::create(true))));
  // Runs beside the drive, as it changes the scale and not the position. Its 6 s round against the
  // drive's 10 s lets the squash fall on different spots of the road; the two line up again after
  // 30 s.
  runEndless(toyCar, {wait(2), scaleTo(1, 0.9f, 1), scaleTo(1, 1), wait(2)});
}

void Joney_Joney::addTextPanel() {
  textPanel = addSprite(contentContainer, {"Joney_Text_bg.png", kCentre, {910, 271}});
  lyricsLabel = addLyrics(textPanel, {216, 263}, kLyrics);
}

void Joney_Joney::addBoy() {
  for (const BoyPart& part : kBoy) {
    Node* parent = part.parent ? static_cast<Node*>(this->*part.parent) : contentContainer;
    Sprite* sprite = addSprite(parent, part.sprite);
    this->*part.node = sprite;
    runEndless(sprite, part.motion);
  }
  // Comes after the loop, since lips has no sprite before its row is built.
  startLipFrames();
}

void Joney_Joney::showPose(int posed) {
  pose = posed;
  const Pose& row = kPoseTable[posed - 1];
  for (int p = 1; p <= kPoses; ++p)
    for (int arm = 0; arm < 2; ++arm) poseArm(p, arm)->setVisible(p == posed);
  // "Open your mouth": the lips rest closed through pose 3.
  if (posed == 3) {
    // Without the stop, the running frame loop would put another picture over the closed lips
    // within 0.3 s. The lips have no other motion that could be lost.
    lips->stopAllActions();
    lips->setTexture("johny_poems_lips_4.png");
  }
  rockHead();
  torso->setLocalZOrder(row.torsoZ);
  // Only pose 3 stops the loop, so only pose 4 restarts it; a start in every pose would stack
  // loops on the same sprite.
  if (posed == 4) startLipFrames();
  void (Joney_Joney::*next)() = row.next;
  scheduleOnce([this, next](float) { (this->*next)(); }, row.nextAfter, row.nextKey);
}

void Joney_Joney::startLipFrames() { lips->runAction(endlessFrames(kLipFrames, kLipSecondsPerPicture)); }

void Joney_Joney::rockHead() {
  // Each pose calls this, so the old rock has to go first or rocks would pile up; the angle goes
  // back to 0 because the stop can catch the head tilted.
  face->stopAllActions();
  face->setRotation(0);
  runEndless(face, {turn(5, 2), turn(-5, 2)});
}
