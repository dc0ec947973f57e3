/*
 * Checks the rhyme scene of the boy and his toy car: first the still picture with its node tree,
 * then the motions at chosen moments. The motions run on separate periods, so the tests work out a
 * moment from a period, go there with at, and compare the angle, scale, position or picture
 * expected then. Times are seconds since the scene opened and have to grow within a test, since
 * the clock is moved forward. Late moments, such as those in the tenth pose cycle, would show any
 * drift that builds up.
 */
#include "tests/music/RhymeTest.h"

using engine::Node;
using engine::Sprite;
using engine::Vec2;
using Strings = std::vector<std::string>;

namespace {

using Joney_JoneyTest = RhymeTest;

TEST_F(Joney_JoneyTest, TheCarThePanelAndTheBoyStandAsDrawn) {
  Joney_Joney* johny = openJohny();
  ASSERT_NE(johny, nullptr);
  EXPECT_EQ(filesOf(johny->contentContainer),
            (Strings{"johny_poems_car_toy_animation.png", "Joney_Text_bg.png", "johny_poems_dummy_2.png"}));
  // The car starts at the left end and already mirrored, which is how it drives to the right.
  EXPECT_EQ(johny->toyCar->getPosition(), Vec2(75, 195));
  EXPECT_TRUE(johny->toyCar->isFlippedX());
  EXPECT_EQ(johny->textPanel->getPosition(), Vec2(910, 271));

  engine::Label* lyrics = johny->lyricsLabel;
  EXPECT_EQ(lyrics->getParent(), johny->textPanel);
  EXPECT_EQ(lyrics->getPosition(), Vec2(216, 263));
  // The comparison is exact, so the spaces before the line breaks count as well. Adjacent literals
  // join with nothing between them, which keeps a verse split across source lines whole.
  EXPECT_EQ(
      lyrics->getString(),
      "Johny Johny Yes Papa \nEating sugar? No, papa \n\nTelling lies? No, papa \nOpen your mouth,\nAh, ah, "
      "ah! \n\nJohny, Johny Yes, Papa \nEating sugar? No, papa \n\nTelling lies? No, papa \nOpen your "
      "mouth,\nAh, ah, ah!");

  // The parent matters as much as the position: under another parent the same numbers mean another
  // point, and the z is compared with other siblings.
  struct Row {
    Sprite* node;
    Node* parent;
    const char* file;
    Vec2 anchor, position;
    int z;
    bool flipped;
    uint8_t opacity;
  };
  const Vec2 centre(0.5f, 0.5f), bottom(0.5f, 0);
  // boyFrame and torsoFrame are transparent carriers: their own opacity is 0 while the parts hung
  // on them keep 255. The pose-1 arms share torsoFrame with the torso, so z 1 against 2 decides
  // who is in front. The arms of the other poses hang on boyFrame and are ordered against the
  // whole torsoFrame, z 2 against 0.
  const Row rows[] = {
      {johny->boyFrame, johny->contentContainer, "johny_poems_dummy_2.png", bottom, {330, 15}, 0, false, 0},
      {johny->torsoFrame, johny->boyFrame, "johny_poems_dummy_2.png", centre, {164, 201}, 0, false, 0},
      {johny->face, johny->boyFrame, "johny_poems_boy_body_facepart1.png", bottom, {156, 194}, 0, false, 255},
      {johny->closedEyes, johny->face, "johny_poems_closeeye_boy.png", centre, {92, 10}, 0, false, 255},
      {johny->lips, johny->face, "johny_poems_lips_2.png", centre, {92, 27}, 0, false, 255},
      {johny->leftEyebrow, johny->face, "johny_poems_boy_left_eyebrow.png", centre, {63, 93}, 0, false, 255},
      {johny->rightEyebrow,
       johny->face,
       "johny_poems_boy_left_eyebrow.png",
       centre,
       {122, 93},
       0,
       false,
       255},
      // In pose 1 the torso stands in front of the pose-1 arms.
      {johny->torso,
       johny->torsoFrame,
       "johny_poems_boy_body_bodypart.png",
       centre,
       {164, 202},
       2,
       false,
       255},
      {johny->leftLeg,
       johny->torsoFrame,
       "johny_poems_boy_left_leg_shoes.png",
       {1, 0.35f},
       {123, 45},
       3,
       false,
       255},
      {johny->rightLeg,
       johny->torsoFrame,
       "johny_poems_boy_left_leg_shoes.png",
       {0, 0.35f},
       {206, 45},
       3,
       true,
       255},
      {johny->pose1ArmA,
       johny->torsoFrame,
       "johny_poems_right_downhannd.png",
       {0, 1},
       {171, 211},
       1,
       false,
       255},
      {johny->pose1ArmB,
       johny->torsoFrame,
       "johny_poems_right_downhannd.png",
       {1, 1},
       {151, 206},
       1,
       true,
       255},
      {johny->pose2ArmA, johny->boyFrame, "johny_poems_right_hand_up.png", {0, 0}, {71, 135}, 2, false, 255},
      {johny->pose2ArmB, johny->boyFrame, "johny_poems_right_hand_up.png", {0, 0}, {228, 132}, 2, false, 255},
      {johny->pose3ArmA, johny->boyFrame, "johny_poems_right_hand_up.png", {0, 0}, {72, 135}, 2, false, 255},
      {johny->pose3ArmB,
       johny->boyFrame,
       "johny_poems_right_hand_on_nmouth.png",
       {1, 0},
       {252, 138},
       2,
       false,
       255},
      {johny->pose4ArmA,
       johny->boyFrame,
       "johny_poems_right_hand_on_nmouth.png",
       {1, 0},
       {99, 139},
       2,
       false,
       255},
      {johny->pose4ArmB, johny->boyFrame, "johny_poems_right_hand_up.png", {0, 0}, {228, 139}, 2, false, 255},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.file);
    // Stops the test on a missing node, since the lines below dereference it.
    ASSERT_NE(row.node, nullptr);
    EXPECT_EQ(row.node->getParent(), row.parent);
    EXPECT_EQ(row.node->getFile(), row.file);
    EXPECT_EQ(row.node->getAnchorPoint(), row.anchor);
    EXPECT_EQ(row.node->getPosition(), row.position);
    EXPECT_EQ(row.node->getLocalZOrder(), row.z);
    EXPECT_EQ(row.node->isFlippedX(), row.flipped);
    EXPECT_EQ(row.node->getOpacity(), row.opacity);
  }
  EXPECT_FLOAT_EQ(johny->boyFrame->getScale(), 1.15f);
  // Drawn behind to front: the pose-1 arms, the torso, the legs.
  EXPECT_EQ(filesOf(johny->torsoFrame),
            (Strings{"johny_poems_right_downhannd.png", "johny_poems_right_downhannd.png",
                     "johny_poems_boy_body_bodypart.png", "johny_poems_boy_left_leg_shoes.png",
                     "johny_poems_boy_left_leg_shoes.png"}));
}

// The poses at their times: own arms shown, the torso's z, the head's rocking started again
// from upright, the lips resting through pose 3.
TEST_F(Joney_JoneyTest, ThePosesCycleEveryFifteenAndAHalfSeconds) {
  Joney_Joney* johny = openJohny();
  ASSERT_NE(johny, nullptr);
  struct Change {
    double at;
    int pose;
  };
  // Poses 1 to 4 last 4.5, 4, 3.5 and 3.5 s, together 15.5 s. The second cycle repeats the first
  // shifted by 15.5, so 4.5 becomes 20. The last two entries jump to 155 and 159.5 s, where small
  // timing errors would have added up.
  const Change changes[] = {{0, 1},  {4.5, 2},  {8.5, 3}, {12, 4},        {15.5, 1},           {20, 2},
                            {24, 3}, {27.5, 4}, {31, 1},  {15.5 * 10, 1}, {15.5 * 10 + 4.5, 2}};
  for (const Change& change : changes) {
    SCOPED_TRACE(testing::Message() << change.at << " s");
    // Time 0 has no earlier moment to look at. Elsewhere the look just before the change shows
    // that the pose does not switch early; pose 1 is preceded by pose 4, so the number wraps.
    if (change.at > 0) {
      justBefore(change.at);
      EXPECT_EQ(johny->pose, change.pose == 1 ? 4 : change.pose - 1);
    }
    at(change.at);
    EXPECT_EQ(johny->pose, change.pose);
    for (int p = 1; p <= Joney_Joney::kPoses; ++p)
      for (int arm = 0; arm < 2; ++arm) EXPECT_EQ(johny->poseArm(p, arm)->isVisible(), p == change.pose) << p;
    // The torso drops to z 1 outside pose 1 and has to return to 2 when the cycle wraps, or it
    // would no longer stand above the pose-1 arms, whose z is 1.
    EXPECT_EQ(johny->torso->getLocalZOrder(), change.pose == 1 ? 2 : 1);
    // Rotation 0 with exactly one running action means the old rocking was ended before the new
    // one began; one left running would go on turning the head as well.
    EXPECT_EQ(johny->face->getRotation(), 0);
    EXPECT_EQ(johny->face->getNumberOfRunningActions(), 1u);
    if (change.pose == 3) {
      EXPECT_EQ(johny->lips->getFile(), "johny_poems_lips_4.png");
      EXPECT_EQ(johny->lips->getNumberOfRunningActions(), 0u);
    } else {
      EXPECT_EQ(johny->lips->getNumberOfRunningActions(), 1u);
    }
  }

  // The head rocks from upright at each pose: +5 in 2 s, back in 2 s.
  at(15.5 * 10 + 4.5 + 1);
  // This pose 2 began at 159.5 s, so one second later the head is halfway to 5 degrees.
  EXPECT_FLOAT_EQ(johny->face->getRotation(), 2.5f);
  // The lips rest through pose 3 and move again from pose 4, starting at their first picture.
  at(15.5 * 11 + 8.5 + 3.4);
  // 170.5 + 8.5 + 3.4 = 182.4 s, which is 0.1 s before pose 4 begins, and the resting picture is
  // still up.
  EXPECT_EQ(johny->lips->getFile(), "johny_poems_lips_4.png");
  at(15.5 * 11 + 12);
  EXPECT_EQ(johny->lips->getFile(), "johny_poems_lips_3.png");
  at(15.5 * 11 + 12 + 0.3);
  // The moments checked here fit five pictures of 0.3 s each: the second at 0.3 s, the fifth at
  // 1.2 s, and the first again at 1.5 s.
  EXPECT_EQ(johny->lips->getFile(), "johny_poems_lips_2.png");
  at(15.5 * 11 + 12 + 1.2);
  EXPECT_EQ(johny->lips->getFile(), "johny_poems_lips_6.png");
  at(15.5 * 11 + 12 + 1.5);
  EXPECT_EQ(johny->lips->getFile(), "johny_poems_lips_3.png");
}

// The car drives right mirrored, sounds at the right end, and comes back plain, every 10 s;
// its bounce keeps its own 6 s beside the drive.
TEST_F(Joney_JoneyTest, TheToyCarDrivesSoundsAndBouncesOnItsOwnClocks) {
  // Set before the scene opens. The car's sound is an effect and is still logged with this setting
  // off.
  settings().setBool("BG_Sound", false);
  Joney_Joney* johny = openJohny();
  ASSERT_NE(johny, nullptr);
  // Drops what the opening logged, so that the count of four below holds only the car's sounds.
  clearLog();
  Sprite* car = johny->toyCar;
  std::vector<double> heard;
  const std::vector<double> times = {2.5, 5, 7.5, 10, 12.5, 15, 25, 35};
  for (double t : times) {
    at(t);
    SCOPED_TRACE(testing::Message() << t << " s");
    // Halves are exact in binary, so comparing the remainder with == is reliable here. 12.5 gives
    // 2.5, on the way out; 15, 25 and 35 give 5, the right end.
    double inCycle = std::fmod(t, 10.0);
    if (inCycle == 0) {
      EXPECT_EQ(car->getPosition(), Vec2(75, 195));
      EXPECT_TRUE(car->isFlippedX());
    } else if (inCycle == 5) {
      // At the turning point the flip has already happened: the car stands at the far end and is
      // plain again.
      EXPECT_EQ(car->getPosition(), Vec2(745, 255));
      EXPECT_FALSE(car->isFlippedX());
    } else {
      EXPECT_EQ(car->isFlippedX(), inCycle < 5);
    }
  }
  // The log stamps engine time, so the opening time is subtracted to get seconds of the scene: 5,
  // 15, 25 and 35.
  for (const auto& e : eng().log().events())
    if (e.kind == "effect") heard.push_back(engine::toSeconds(e.time) - openedAt);
  ASSERT_EQ(heard.size(), 4u);
  for (size_t i = 0; i < heard.size(); ++i) EXPECT_NEAR(heard[i], 5 + 10.0 * i, 1e-3);
  EXPECT_EQ(events("effect"), Strings(4, "Latest_Voice_Toy_3.mp3"));

  // The bounce repeats every 6 s, so 39, 45 and 603 s are each 3 s into a cycle (603 = 100 * 6 +
  // 3), at the lowest point. They fall 9, 5 and 3 s into the 10 s drive, so a bounce tied to the
  // drive would miss them.
  struct Bounce {
    double at;
    float scaleY;
  };
  // Waits 2 s, down in 1 s, up in 1 s, waits 2 s.
  for (const Bounce& b :
       {Bounce{38, 1}, Bounce{39, 0.9f}, Bounce{40, 1}, Bounce{44, 1}, Bounce{45, 0.9f}, Bounce{603, 0.9f}}) {
    at(b.at);
    EXPECT_FLOAT_EQ(car->getScaleY(), b.scaleY) << b.at;
    // The bounce squeezes only the height, and mirroring uses the flip flag, so the width scale
    // never turns negative.
    EXPECT_FLOAT_EQ(car->getScaleX(), 1) << b.at;
  }
}

// Breath, blink, legs and the arms' own motions, hidden arms included.
TEST_F(Joney_JoneyTest, TheBoysOwnMotionsKeepTheirPeriods) {
  Joney_Joney* johny = openJohny();
  ASSERT_NE(johny, nullptr);
  at(1);
  EXPECT_FLOAT_EQ(johny->boyFrame->getScaleX(), 1.15f);
  // Only the height breathes: from 1.15 down to 1.1 in the first second and back by 2 s.
  EXPECT_FLOAT_EQ(johny->boyFrame->getScaleY(), 1.1f);
  EXPECT_FLOAT_EQ(johny->leftLeg->getRotation(), 7);
  // The legs swing by the same angle in opposite directions, to match the mirrored picture of the
  // right leg.
  EXPECT_FLOAT_EQ(johny->rightLeg->getRotation(), -7);
  EXPECT_FALSE(johny->closedEyes->isVisible());
  at(2);
  EXPECT_FLOAT_EQ(johny->boyFrame->getScaleY(), 1.15f);
  // Near zero a relative comparison such as EXPECT_FLOAT_EQ allows almost no error, so a fixed
  // tolerance is used.
  EXPECT_NEAR(johny->leftLeg->getRotation(), 0, 1e-3);
  EXPECT_FLOAT_EQ(johny->pose4ArmA->getRotation(), 5);
  // The scene is still in pose 1, yet this pose-4 arm has already turned 5 degrees: its motion
  // runs from the opening, not from the start of its pose.
  EXPECT_FALSE(johny->pose4ArmA->isVisible());
  at(2.5);
  EXPECT_TRUE(johny->closedEyes->isVisible());
  at(3);
  EXPECT_FALSE(johny->closedEyes->isVisible());
  at(5.5);
  EXPECT_TRUE(johny->closedEyes->isVisible());
  // The breath lasts 7.5 s a cycle.
  at(7.5 + 1);
  EXPECT_FLOAT_EQ(johny->boyFrame->getScaleY(), 1.1f);

  // The pose-2 arms turn 1.7 s a cycle, the pose-3 arms move 1 s a cycle, seen or not.
  at(1.7 * 12);
  // 1.7 * 12 = 20.4 s ends twelve whole cycles counted from the opening. Pose 2 was shown again at
  // 20 s, so an arm restarted by its pose would be 0.4 s into its swing here and not at 0.
  EXPECT_NEAR(johny->pose2ArmA->getRotation(), 0, 1e-3);
  at(1.7 * 12 + 0.85);
  EXPECT_NEAR(johny->pose2ArmA->getRotation(), 3, 1e-3);
  EXPECT_NEAR(johny->pose2ArmB->getRotation(), 3, 1e-3);
  // Pose 3 returns only at 24 s, so its arms are hidden now. Half a cycle in, they are shifted by
  // (6, 7) and (-3, 4); at 23 s they are exactly back, so no offset builds up.
  at(22.5);
  EXPECT_EQ(johny->pose3ArmA->getPosition(), Vec2(78, 142));
  EXPECT_EQ(johny->pose3ArmB->getPosition(), Vec2(249, 142));
  at(23);
  EXPECT_EQ(johny->pose3ArmA->getPosition(), Vec2(72, 135));
  EXPECT_EQ(johny->pose3ArmB->getPosition(), Vec2(252, 138));
}

}  // namespace
