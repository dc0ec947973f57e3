/*
 * Checks the farm rhyme scene against literal expectations: its layout on opening, the times its
 * verse changes, the rebuilding of its rigs and the course of its repeating motions. Each test
 * gets a scene from openFarm(), then moves the clock with the fixture's helpers and reads the
 * nodes through the scene's own fields. Times are in seconds and only rise between one opening and
 * the next. The table of rigs also fixes the child order by which the motion test picks out single
 * parts, so reordering a row there changes what partOf() has to be asked for.
 */
#include "tests/music/RhymeTest.h"

using engine::Node;
using engine::Sprite;
using engine::Vec2;
using Strings = std::vector<std::string>;

namespace {

using OldmacDonalTest = RhymeTest;

// The adjacent pieces join into one string, so where a literal is split has no effect. The space
// before each line break does count, because the label's text is compared character by character.
const char* const kVerse1 =
    "Old MacDonald had a farm \nE - I - E - I O \nAnd on his farm he had some duck \nE - I - E - I O "
    "\n\nWith a "
    "cluck-cluck here \nAnd a cluck-cluck there \n\nHere a cluck, there a cluck \nEverywhere a cluck-cluck "
    "\n\nOld MacDonald had a farm \nE - I - E - I O";
// This verse ends with the opening refrain twice over, and both copies are part of the expected
// text.
const char* const kVerse2 =
    "And on his farm he had some pigs \nE - I - E - I O \nWith an oink-oink here \nAnd an oink-oink there "
    "\nHere "
    "an oink, there an oink \nEverywhere an oink-oink \n\nOld MacDonald had a farm \nE - I - E - I O \n\nOld "
    "MacDonald had a farm \nE - I - E - I O";
const char* const kVerse3 =
    "And on his farm he had some sheep \nE - I - E - I O \nWith an ba ba-ba ba here \nAnd an ba ba-ba ba "
    "there "
    "\nHere an ba ba, there an ba ba \nEverywhere an ba ba-ba ba \n\nOld MacDonald had a farm \nE - I - E - "
    "I O";
// The last verse. It has to stay on the label however long the scene runs on after 70 s.
const char* const kVerse4 =
    "Old MacDonald had a farm \nE - I - E - I O \nAnd on his farm he had some chicks \nE - I - E - I O "
    "\nWith a "
    "cluck-cluck here \nAnd a cluck-cluck there \nHere a cluck, there a cluck \nEverywhere a cluck-cluck "
    "\n\nOld "
    "MacDonald had a farm \nE - I - E - I O";

// One expected child of a rig. It has no index of its own: its place in RigRow::parts is the child
// index it is compared with.
struct PartRow {
  const char* file;
  Vec2 anchor, position;
};
// The expected state of one rig's root sprite, followed by its children.
struct RigRow {
  int tag;
  const char* file;
  Vec2 anchor, position;
  int z;
  float scale;
  // The root's own value only. The three animal roots stand at 0 and the farmer at 255, while each
  // part is expected at 255 whatever its root has.
  uint8_t opacity;
  std::vector<PartRow> parts;
};
// The table below copies this value while it is being initialised, so the constant must stay above
// it in the same source file.
const Vec2 kCentre(0.5f, 0.5f);
// The rows run sheep, cow, farmer, pig, which is neither tag order (102, 104, 101, 103) nor z
// order (2, 1, 3, 4). The roots array in the first test has to follow the same sequence.
const RigRow kRigs[] = {
    {102,
     "Rymes_2_animal_2_dummy.png",
     {0.8f, 0.5f},
     {585, 265},
     2,
     1.15f,
     0,
     {{"Rymes_2_animal_2_leg_1.png", {0.5f, 1}, {62, 54}},
      {"Rymes_2_animal_2_leg_2.png", {0.5f, 1}, {96, 47}},
      {"Rymes_2_animal_2_leg_3.png", {0.5f, 1}, {127, 52}},
      {"Rymes_2_animal_2_leg_4.png", {0.5f, 1}, {155, 47}},
      {"Rymes_2_animal_2_tail.png", kCentre, {184, 102}},
      {"Rymes_2_animal_2_body.png", kCentre, {98, 70}},
      {"Rymes_2_animal_2_face.png", kCentre, {99, 70}},
      {"Rymes_2_animal_2_left_ear.png", {1, 0.5f}, {41, 105}},
      {"Rymes_2_animal_2_right_ear.png", {0, 0.5f}, {71, 115}},
      {"Rymes_2_animal_2_hair_up.png", kCentre, {51, 125}}}},
    {104,
     "Rymes_2_animal_dummy_1.png",
     kCentre,
     {300, 210},
     1,
     1.15f,
     0,
     {{"Rymes_2_animal_1_body_tail.png", {1, 1}, {45, 127}},
      {"Rymes_2_animal_1_body.png", kCentre, {102, 89}},
      {"Rymes_2_animal_1_face.png", {0.15f, 0.75f}, {130, 156}},
      {"Rymes_2_animal_1_left_ear.png", {1, 0.5f}, {126, 144}},
      {"Rymes_2_animal_1_right_ear.png", {0.25f, 0.25f}, {156, 159}},
      {"Rymes_2_animal_dummy_closeeye.png", kCentre, {102, 89}}}},
    {101,
     "Rymes_2_Man.png",
     kCentre,
     {130, 240},
     3,
     1,
     255,
     {{"Rymes_2_Vector Smart Object1.png", kCentre, {118, 145}},
      {"Rymes_2_left_hand.png", {0, 0.5f}, {0, 256}},
      {"Rymes_2_right_hand.png", {0.8f, 1}, {109, 259}},
      {"Rymes_2_closeeye_man.png", kCentre, {90, 198}}}},
    {103,
     "Rymes_2_animal_3_dummy.png",
     {0.15f, 0.5f},
     {350, 95},
     4,
     1,
     0,
     {{"Rymes_2_animal_3_tail.png", {1, 0}, {19, 90}},
      {"Rymes_2_animal_3_body.png", kCentre, {96, 87}},
      {"Rymes_2_animal_3_face.png", {0.5f, 0.65f}, {101, 114}},
      {"Rymes_2_animal_3_closeeye.png", kCentre, {100, 88}},
      {"Rymes_2_animal_3_left_ear.png", {0.5f, 0.15f}, {117, 134}},
      {"Rymes_2_animal_3_right_ear.png", {0.5f, 0.15f}, {162, 123}}}},
};

// The cast is not checked at run time, so the child asked for must really be a Sprite. The pointer
// is borrowed from the rig and should not be kept once a builder has replaced that rig.
Sprite* partOf(Sprite* rig, size_t index) { return static_cast<Sprite*>(rig->getChildren().at(index).get()); }

TEST_F(OldmacDonalTest, TheFanTheVerseAndTheFourRigsStandAsDrawn) {
  OldmacDonal* farm = openFarm();
  // A fatal check, since the lines after it dereference the pointer; the test ends here if no
  // scene was opened.
  ASSERT_NE(farm, nullptr);
  Node* content = farm->contentContainer;
  // Drawn by their z: the fan, cow, sheep, farmer and pig, the verse in front of them all.
  EXPECT_EQ(filesOf(content), (Strings{"Rymes_2_house_fan_animation.png", "Rymes_2_animal_dummy_1.png",
                                       "Rymes_2_animal_2_dummy.png", "Rymes_2_Man.png",
                                       "Rymes_2_animal_3_dummy.png", "Label"}));
  EXPECT_EQ(farm->fan->getPosition(), Vec2(262, 452));
  EXPECT_EQ(farm->lyricsLabel->getParent(), content);
  EXPECT_EQ(farm->lyricsLabel->getPosition(), Vec2(855, 320));
  EXPECT_EQ(farm->lyricsLabel->getTag(), 1);
  EXPECT_EQ(farm->lyricsLabel->getString(), kVerse1);

  // Paired with kRigs by index. A further rig needs an entry here, a row there and a higher loop
  // bound.
  Sprite* const roots[] = {farm->sheepFrame, farm->cowFrame, farm->farmer, farm->pigFrame};
  for (size_t r = 0; r < 4; ++r) {
    const RigRow& row = kRigs[r];
    Sprite* rig = roots[r];
    SCOPED_TRACE(row.file);
    ASSERT_NE(rig, nullptr);
    // Finding the same pointer by tag proves that the scene's field and the tagged child are one
    // sprite, not two that look alike.
    EXPECT_EQ(content->getChildByTag(row.tag), rig);
    EXPECT_EQ(rig->getFile(), row.file);
    EXPECT_EQ(rig->getAnchorPoint(), row.anchor);
    EXPECT_EQ(rig->getPosition(), row.position);
    EXPECT_EQ(rig->getLocalZOrder(), row.z);
    EXPECT_FLOAT_EQ(rig->getScale(), row.scale);
    EXPECT_EQ(rig->getOpacity(), row.opacity);
    // Fatal on purpose: with a differing count, the loop below could ask partOf() for a child that
    // is not there, such as index 9 of a sheep with nine parts.
    ASSERT_EQ(rig->getChildrenCount(), row.parts.size());
    for (size_t k = 0; k < row.parts.size(); ++k) {
      Sprite* part = partOf(rig, k);
      EXPECT_EQ(part->getFile(), row.parts[k].file);
      EXPECT_EQ(part->getAnchorPoint(), row.parts[k].anchor) << row.parts[k].file;
      EXPECT_EQ(part->getPosition(), row.parts[k].position) << row.parts[k].file;
      EXPECT_EQ(part->getOpacity(), 255) << row.parts[k].file;
    }
  }
  // The label lies in front of every animal.
  for (Sprite* rig : roots) EXPECT_LT(rig->getLocalZOrder(), farm->lyricsLabel->getLocalZOrder());
}

// Verse 1 from the start, 2 from 20 s, 3 from 45 s, 4 from 70 s; then no verse step is left.
TEST_F(OldmacDonalTest, TheVerseChangesAtTwentyFortyFiveAndSeventySecondsOnly) {
  OldmacDonal* farm = openFarm();
  ASSERT_NE(farm, nullptr);
  // The tag and verse are those expected from the moment of the change on, not those before it.
  struct Change {
    double at;
    int tag;
    const char* verse;
  };
  // The tag runs 1, 2, 3 and back to 1, so verse 4 carries the same tag as verse 1. The tag alone
  // therefore does not tell which verse is showing.
  const Change changes[] = {{20, 2, kVerse2}, {45, 3, kVerse3}, {70, 1, kVerse4}};
  const char* shown = kVerse1;
  int tag = 1;
  for (const Change& change : changes) {
    SCOPED_TRACE(testing::Message() << change.at << " s");
    // Checking on both sides of the moment pins the change to it: a verse that came early fails
    // here, and one that came late fails after at().
    justBefore(change.at);
    EXPECT_EQ(farm->lyricsLabel->getString(), shown);
    EXPECT_EQ(farm->lyricsLabel->getTag(), tag);
    at(change.at);
    EXPECT_EQ(farm->lyricsLabel->getString(), change.verse);
    EXPECT_EQ(farm->lyricsLabel->getTag(), change.tag);
    // Carries the expectation into the next round. After the 20 s round, for example, verse 2 with
    // tag 2 must still be there just before 45 s.
    shown = change.verse;
    tag = change.tag;
  }
  // Taken once the last change is over, as the baseline for the final check that neither the tap
  // nor the waiting has left a different number of timers.
  const size_t timers = eng().scheduler().count();
  // Taps and the song do not move the verse on; nor does the time.
  tapNode(farm->lyricsLabel);
  // The changes lie 25 s apart, so 95 and 120 are where a fifth and a sixth would fall if the
  // cycle went on. The tag is back at 1, so a cycle still running could start over with verse 2.
  for (double t : {95.0, 120.0, 3600.0}) {
    at(t);
    EXPECT_EQ(farm->lyricsLabel->getString(), kVerse4) << t;
    EXPECT_EQ(farm->lyricsLabel->getTag(), 1) << t;
  }
  EXPECT_EQ(eng().scheduler().count(), timers);

  // A tag set from outside the cycle ends it where it stands.
  restartClean();
  farm = openFarm();
  ASSERT_NE(farm, nullptr);
  // 7 is none of the tags the cycle uses. The step at 20 s then leaves the text alone, and by 100
  // s the times of the later two steps have passed without effect as well.
  farm->lyricsLabel->setTag(7);
  at(20);
  EXPECT_EQ(farm->lyricsLabel->getString(), kVerse1);
  at(100);
  EXPECT_EQ(farm->lyricsLabel->getTag(), 7);
  EXPECT_EQ(farm->lyricsLabel->getString(), kVerse1);
}

// Each builder takes away the rig it built before, with its actions, so a rig is never there
// twice.
TEST_F(OldmacDonalTest, ARigBuiltAgainTakesThePlaceOfTheOldOne) {
  OldmacDonal* farm = openFarm();
  ASSERT_NE(farm, nullptr);
  // Lets the motions run for a while first, so that the builders have to replace rigs whose
  // actions are under way.
  at(3.2);
  // These three baselines must be read before the rebuild. A leftover rig would raise the node and
  // child counts, and leftover actions the action count.
  const long nodes = engine::Engine::liveNodes();
  const size_t actions = eng().actions().totalCount();
  const size_t children = farm->contentContainer->getChildrenCount();
  // Kept for its address alone. It is compared later but not dereferenced, as the rebuild may have
  // destroyed the sprite.
  Sprite* oldSheep = farm->sheepFrame;
  farm->Sheep_Animation();
  farm->Cow_Animation();
  farm->Man_Animation();
  farm->Pig_Animation();
  // The new motions count from this moment, not from the opening: 0.65 s later the sheep leans 20
  // degrees, just as it does 0.65 s after the scene opens.
  const double rebuilt = now();
  // The new sheep starts its own motion from the start.
  EXPECT_FLOAT_EQ(farm->sheepFrame->getRotation(), 0);
  frame();
  EXPECT_NE(farm->sheepFrame, oldSheep);
  EXPECT_EQ(farm->contentContainer->getChildByTag(OldmacDonal::kSheepTag), farm->sheepFrame);
  EXPECT_EQ(engine::Engine::liveNodes(), nodes);
  EXPECT_EQ(eng().actions().totalCount(), actions);
  EXPECT_EQ(farm->contentContainer->getChildrenCount(), children);
  for (int tag :
       {OldmacDonal::kFarmerTag, OldmacDonal::kSheepTag, OldmacDonal::kPigTag, OldmacDonal::kCowTag}) {
    int count = 0;
    // Looks at all the children because a lookup by tag hands back one node and would hide a
    // second. The comparison binds tighter than the addition, so each match adds 1.
    for (const auto& child : farm->contentContainer->getChildren()) count += child->getTag() == tag;
    EXPECT_EQ(count, 1) << tag;
  }
  advanceTo(rebuilt + 0.65);
  EXPECT_NEAR(farm->sheepFrame->getRotation(), 20, 1e-3);
}

// Every endless action keeps its own period from the moment its node was added.
TEST_F(OldmacDonalTest, EachMotionKeepsItsOwnPeriod) {
  OldmacDonal* farm = openFarm();
  ASSERT_NE(farm, nullptr);
  // The indices here and below are places in the parts lists of kRigs: child 7 of the sheep is its
  // left ear, child 5 of the cow its closed eyes.
  Sprite* sheepLeg1 = partOf(farm->sheepFrame, 0);
  Sprite* sheepLeg2 = partOf(farm->sheepFrame, 1);
  Sprite* sheepEar = partOf(farm->sheepFrame, 7);
  Sprite* cowTail = partOf(farm->cowFrame, 0);
  Sprite* cowFace = partOf(farm->cowFrame, 2);
  Sprite* cowEyes = partOf(farm->cowFrame, 5);
  Sprite* farmerObject = partOf(farm->farmer, 0);
  Sprite* farmerRightHand = partOf(farm->farmer, 2);
  Sprite* farmerEyes = partOf(farm->farmer, 3);
  Sprite* pigEyes = partOf(farm->pigFrame, 3);
  Sprite* pigEar = partOf(farm->pigFrame, 4);

  struct Probe {
    double at;
    Sprite* node;
    // Selects the property to read, and with it the meaning of value: degrees, a scale factor, or
    // 0 for hidden and anything else for visible.
    enum { Rotation, ScaleX, ScaleY, Visible } what;
    float value;
  };
  // Kept apart because the two periods drift: ten cycles on, the legs reach their swing at 68.15 s
  // and the frame at 68.65 s, so a shared period would fail.
  const double sheep = 6.8, legs = 6.75;
  // Grouped by node, not by time. Rows several cycles on catch a period that is slightly off, as
  // the error adds up. Rotation is not wrapped at 360: the fan turns 60 degrees a second, so at
  // 61.5 s it stands at 3690.
  const Probe probes[] = {
      {3, farm->fan, Probe::Rotation, 180},
      {6 * 10 + 1.5, farm->fan, Probe::Rotation, 360 * 10 + 90},
      // The sheep's frame repeats every 6.8 s, its moving legs every 6.75 s.
      {0.65, farm->sheepFrame, Probe::Rotation, 20},
      {1.3, farm->sheepFrame, Probe::Rotation, 0},
      {sheep * 10 + 0.65, farm->sheepFrame, Probe::Rotation, 20},
      {legs * 10 + 0.65, sheepLeg1, Probe::Rotation, 30},
      {legs * 10 + 0.65, sheepLeg2, Probe::Rotation, -30},
      {legs * 10 + 1.3, sheepLeg1, Probe::Rotation, 0},
      {0.35, sheepEar, Probe::ScaleX, 0.85f},
      {4.1 * 5 + 0.35, sheepEar, Probe::ScaleX, 0.85f},
      {4.1 * 5 + 0.35, sheepEar, Probe::ScaleY, 1},
      // The tail swish: slow, rest, quick, rest; 10.5 s a cycle.
      {1.5, cowTail, Probe::Rotation, 10},
      {3, cowTail, Probe::Rotation, 0},
      {6.5, cowTail, Probe::Rotation, 10},
      {7, cowTail, Probe::Rotation, 0},
      {10.5 * 4 + 1.5, cowTail, Probe::Rotation, 10},
      {1.5, cowFace, Probe::Rotation, 3},
      {6.35 * 4 + 1.5, cowFace, Probe::Rotation, 3},
      {2.4, cowEyes, Probe::Visible, 0},
      {2.6, cowEyes, Probe::Visible, 1},
      {3.2, cowEyes, Probe::Visible, 0},
      {3.5, farmerRightHand, Probe::Rotation, -8},
      {4, farmerRightHand, Probe::Rotation, 0},
      {2.4, farmerEyes, Probe::Visible, 1},
      {3, farmerEyes, Probe::Visible, 0},
      {2.4, pigEyes, Probe::Visible, 1},
      {2.9, pigEyes, Probe::Visible, 0},
      {0.5, farm->pigFrame, Probe::Rotation, -20},
      {6 * 7 + 0.5, farm->pigFrame, Probe::Rotation, -20},
      {0.65, pigEar, Probe::ScaleY, 0.9f},
      {5 * 3 + 0.65, pigEar, Probe::ScaleY, 0.9f},
  };
  std::vector<const Probe*> inOrder;
  for (const Probe& p : probes) inOrder.push_back(&p);
  // The clock has to move forward, yet the fan's 61.5 s row comes before the sheep's 0.65 s row in
  // the table. Sorting pointers leaves the table as it is, and rows due at the same time keep
  // their order.
  std::stable_sort(inOrder.begin(), inOrder.end(),
                   [](const Probe* a, const Probe* b) { return a->at < b->at; });
  for (const Probe* p : inOrder) {
    at(p->at);
    SCOPED_TRACE(testing::Message() << p->at << " s");
    switch (p->what) {
      case Probe::Rotation:
        EXPECT_NEAR(p->node->getRotation(), p->value, 1e-2);
        break;
      case Probe::ScaleX:
        EXPECT_NEAR(p->node->getScaleX(), p->value, 1e-4);
        break;
      case Probe::ScaleY:
        EXPECT_NEAR(p->node->getScaleY(), p->value, 1e-4);
        break;
      case Probe::Visible:
        EXPECT_EQ(p->node->isVisible(), p->value != 0);
        break;
    }
  }
  // The farmer's object dips and comes back every 4 s.
  at(400 + 3.5);
  // 400 s is a hundred full cycles, later than the last probe. The offset from the resting place
  // is 9 to the right and 21 down.
  EXPECT_EQ(farmerObject->getPosition(), Vec2(127, 124));
  at(400 + 4);
  EXPECT_EQ(farmerObject->getPosition(), Vec2(118, 145));
}

}  // namespace
