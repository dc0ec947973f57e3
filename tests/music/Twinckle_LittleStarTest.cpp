/*
 * Checks the Twinckle_LittleStar scene by looking at its nodes at chosen seconds of its run. The
 * first test reads the opening frame; the others take the clock that openTwinkle() starts, move it
 * on with at(), and compare positions, scales, pictures and opacities with tables. The clock
 * counts frames forward, so times within a run must ascend, and starting again from zero takes
 * restartClean() and a new openTwinkle(). Long animations are also probed many cycles later, so
 * that drift would show.
 */
#include "tests/music/RhymeTest.h"

using engine::Node;
using engine::Sprite;
using engine::Vec2;
using Strings = std::vector<std::string>;

namespace {

using Twinckle_LittleStarTest = RhymeTest;

// Positions inside contentContainer, so they do not depend on the window. At opening star i stands
// at kPlaces[i]; later the same four places are only shared out differently.
const Vec2 kPlaces[] = {{125, 345}, {415, 425}, {535, 145}, {250, 130}};
// Values 0 to 3, used directly as indices into kPlaces, so both lists must keep the same order.
enum Place { I, II, III, IV };

TEST_F(Twinckle_LittleStarTest, TheMoonTheFigureThePatternAndFourStarsStandAsDrawn) {
  Twinckle_LittleStar* twinkle = openTwinkle();
  ASSERT_NE(twinkle, nullptr);
  const std::string star = "Twinkle_star-face.png";
  // The order matters as well as the names: the lyrics label has to come last, after the four
  // stars.
  EXPECT_EQ(filesOf(twinkle->contentContainer),
            (Strings{"Twinkle_moon.png", "Twinkle_slipping_1.png", "Twinkle_bg_animation_pattern.png",
                     "Twinkle_yellow_dot.png", star, star, star, star, "Label"}));
  EXPECT_EQ(twinkle->moon->getPosition(), Vec2(190, 470));
  EXPECT_EQ(twinkle->figure->getPosition(), Vec2(225, 485));
  EXPECT_EQ(twinkle->pattern->getPosition(), Vec2(280, 245));
  EXPECT_EQ(twinkle->yellowDot->getPosition(), Vec2(280, 245));
  EXPECT_EQ(twinkle->lyricsLabel->getParent(), twinkle->contentContainer);
  EXPECT_EQ(twinkle->lyricsLabel->getPosition(), Vec2(880, 315));
  EXPECT_EQ(
      twinkle->lyricsLabel->getString(),
      "Twinkle, twinkle, little star, \nHow I wonder what you are! \nUp above the world so high, \nLike a "
      "diamond in the sky. \nTwinkle, twinkle, little star, \nHow I wonder what you are! \n\nWhen a sun "
      "blazing is gone, \nWhen he nothing shines upon, \nThen you show your little light, \nTwinkle, "
      "twinkle, all the night. \nTwinkle, twinkle, little star, \nHow I wonder what you are!");

  // Opening sizes by star. The first two start larger than the 1 that every later cycle returns
  // to, so only their first squash starts from these values.
  const float scales[] = {1.15f, 1.125f, 1, 1};
  const char* lips[] = {"Twinkle_lip_1.png", "Twinkle_lip_2.png", "Twinkle_lip_3.png", "Twinkle_lip_3.png"};
  for (int i = 0; i < Twinckle_LittleStar::kStars; ++i) {
    SCOPED_TRACE(testing::Message() << "star " << i + 1);
    const Twinckle_LittleStar::Star& s = twinkle->stars[i];
    EXPECT_EQ(s.face->getPosition(), kPlaces[i]);
    EXPECT_FLOAT_EQ(s.face->getScaleX(), scales[i]);
    EXPECT_FLOAT_EQ(s.face->getScaleY(), scales[i]);
    struct Part {
      Sprite* node;
      const char* file;
      Vec2 anchor, position;
      bool flipX, flipY;
    };
    const Vec2 centre(0.5f, 0.5f), middle(53, 49);
    const std::string light = "Twinkle_decoration_light_1.png";
    // In child order. One light picture serves all four corners: the two at higher x are flipped
    // across, the two at lower y are flipped vertically, and each is anchored at its corner
    // nearest the middle. The char pointers into light stay valid because that string outlives the
    // table.
    const Part parts[] = {
        {s.light[0], light.c_str(), {1, 0}, {36, 69}, false, false},
        {s.light[1], light.c_str(), {0, 0}, {69, 69}, true, false},
        {s.light[2], light.c_str(), {1, 1}, {24, 8}, false, true},
        {s.light[3], light.c_str(), {0, 1}, {81, 7}, true, true},
        {s.hand, "Twinkle_hand_animation_up.png", centre, middle, false, false},
        {s.leg, "Twinkle_leg_animation_1.png", centre, middle, false, false},
        {s.innerFace, "Twinkle_star-face.png", centre, middle, false, false},
        {s.eye, "Twinkle_eye_1.png", centre, middle, false, false},
        {s.lip, lips[i], centre, middle, false, false},
    };
    // Fatal on a mismatch, because the loop below indexes nine children.
    ASSERT_EQ(s.face->getChildrenCount(), 9u);
    for (size_t k = 0; k < 9; ++k) {
      SCOPED_TRACE(testing::Message() << "part " << k + 1);
      EXPECT_EQ(s.face->getChildren()[k].get(), parts[k].node);
      EXPECT_EQ(parts[k].node->getFile(), parts[k].file);
      EXPECT_EQ(parts[k].node->getAnchorPoint(), parts[k].anchor);
      EXPECT_EQ(parts[k].node->getPosition(), parts[k].position);
      EXPECT_EQ(parts[k].node->isFlippedX(), parts[k].flipX);
      EXPECT_EQ(parts[k].node->isFlippedY(), parts[k].flipY);
    }
  }
  // The first move step ran in the setup: star 1's tag names the next.
  EXPECT_EQ(twinkle->stars[0].face->getTag(), 2);
}

// Where the stars stand when each step's moves end, 5 s after it began; every step reads the
// places the stars are at then, and the arrangement comes round every 56 s.
TEST_F(Twinckle_LittleStarTest, TheStarsChangePlacesEverySevenSecondsAndRepeatEveryFiftySix) {
  Twinckle_LittleStar* twinkle = openTwinkle();
  ASSERT_NE(twinkle, nullptr);
  struct Arrangement {
    double begins;
    Place stars[4];
    // The tag is read in the frame where the step begins and already names the following step: it
    // runs 2, 3, 4, 1 and round again.
    int nextTag;
  };
  const Arrangement steps[] = {
      {0, {II, III, IV, I}, 2},  {7, {IV, I, II, III}, 3},       {14, {III, IV, I, II}, 4},
      {21, {III, IV, I, II}, 1}, {28, {IV, I, II, III}, 2},      {35, {II, III, IV, I}, 3},
      {42, {I, II, III, IV}, 4}, {49, {I, II, III, IV}, 1},      {56, {II, III, IV, I}, 2},
      {63, {IV, I, II, III}, 3}, {56 * 60, {II, III, IV, I}, 2},
  };
  for (const Arrangement& step : steps) {
    SCOPED_TRACE(testing::Message() << "step beginning at " << step.begins << " s");
    at(step.begins);
    EXPECT_EQ(twinkle->stars[0].face->getTag(), step.nextTag);
    at(step.begins + 2.5);
    if (step.begins == 21 || step.begins == 49) {
      // A 5 s move to where each star already is.
      for (int i = 0; i < 4; ++i)
        EXPECT_EQ(twinkle->stars[i].face->getPosition(), kPlaces[step.stars[i]]) << i;
    }
    at(step.begins + 5);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(twinkle->stars[i].face->getPosition(), kPlaces[step.stars[i]]) << i;
    // The last frame before the next step: the stars must have rested since the fifth second.
    at(step.begins + 7 - 1.0 / 60);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(twinkle->stars[i].face->getPosition(), kPlaces[step.stars[i]]) << i;
  }
}

// Stars 1 to 3 squash from their own sizes into one 6 s cycle; star 4 neither squashes nor
// moves its lip. The faces, lights and lips run their pictures beside it all.
TEST_F(Twinckle_LittleStarTest, TheStarsDanceInPlace) {
  Twinckle_LittleStar* twinkle = openTwinkle();
  ASSERT_NE(twinkle, nullptr);
  auto scaleOf = [&](int star) {
    Sprite* face = twinkle->stars[star].face;
    return Vec2(face->getScaleX(), face->getScaleY());
  };
  // Halfway through the first 2 s squash, which is linear: star 1's width is 1.075 on its way from
  // 1.15 to 1, and star 2's height is 0.9875 on its way from 1.125 to 0.85.
  at(1);
  EXPECT_FLOAT_EQ(scaleOf(0).x, (1.15f + 1) / 2);
  EXPECT_FLOAT_EQ(scaleOf(1).y, (1.125f + 0.85f) / 2);
  struct Squash {
    double at;
    Vec2 scale;
  };
  // The ends of the three 2 s legs, then the second cycle's first leg at 8 s. 604 s is 100 cycles
  // and 4 s, so it must match the probe at 4 s.
  for (const Squash& s : {Squash{2, {1, 0.85f}}, Squash{4, {0.85f, 1}}, Squash{6, {1, 1}},
                          Squash{8, {1, 0.85f}}, Squash{600 + 4, {0.85f, 1}}}) {
    at(s.at);
    for (int star = 0; star < 3; ++star) {
      EXPECT_NEAR(scaleOf(star).x, s.scale.x, 1e-4) << s.at << " star " << star + 1;
      EXPECT_NEAR(scaleOf(star).y, s.scale.y, 1e-4) << s.at << " star " << star + 1;
    }
    EXPECT_EQ(scaleOf(3), Vec2(1, 1));
    EXPECT_EQ(twinkle->stars[3].lip->getFile(), "Twinkle_lip_3.png");
  }
  EXPECT_EQ(twinkle->stars[3].lip->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(twinkle->stars[3].face->getNumberOfRunningActions(), 1u);  // its moves only

  // The pictures, a table of (part, start, pictures shown at start, +1 picture, +2 pictures).
  restartClean();
  // The clock above has already passed 600 s, and the picture checks start near zero. The pointer
  // has to be fetched again, as the earlier scene went with its engine.
  twinkle = openTwinkle();
  ASSERT_NE(twinkle, nullptr);
  struct Frames {
    Sprite* node;
    double perPicture;
    Strings pictures;
  };
  const Twinckle_LittleStar::Star& one = twinkle->stars[0];
  const Twinckle_LittleStar::Star& four = twinkle->stars[3];
  // The first picture is the one showing during the first interval, which can differ from the one
  // set at opening: star 1's lip opens on 1 but shows 2 at 0.175 s. The lips of stars 2 and 3 show
  // 3 and 1 at that moment, each one picture further on.
  const Frames frames[] = {
      {one.lip, 0.35, {"Twinkle_lip_2.png", "Twinkle_lip_3.png", "Twinkle_lip_1.png", "Twinkle_lip_2.png"}},
      {twinkle->stars[1].lip, 0.35, {"Twinkle_lip_3.png", "Twinkle_lip_1.png", "Twinkle_lip_2.png"}},
      {twinkle->stars[2].lip, 0.35, {"Twinkle_lip_1.png", "Twinkle_lip_2.png", "Twinkle_lip_3.png"}},
      {four.eye,
       0.35,
       {"Twinkle_eye_1.png", "Twinkle_eye_2.png", "Twinkle_eye_3.png", "Twinkle_eye_4.png",
        "Twinkle_eye_5.png", "Twinkle_eye_1.png"}},
      {four.hand, 0.3, {"Twinkle_hand_animation_down.png", "Twinkle_hand_animation_up.png"}},
      {four.leg,
       0.355,
       {"Twinkle_leg_animation_2.png", "Twinkle_leg_animation_3.png", "Twinkle_leg_animation_4.png",
        "Twinkle_leg_animation_1.png"}},
      {one.light[0], 0.4, {"Twinkle_decoration_light_1.png", "Twinkle_decoration_light_2.png"}},
      {one.light[1], 0.4, {"Twinkle_decoration_light_2.png", "Twinkle_decoration_light_3.png"}},
      {one.light[2], 0.4, {"Twinkle_decoration_light_3.png", "Twinkle_decoration_light_4.png"}},
      {four.light[3], 0.4, {"Twinkle_decoration_light_4.png", "Twinkle_decoration_light_1.png"}},
      {twinkle->figure,
       0.45,
       {"Twinkle_slipping_1.png", "Twinkle_slipping_2.png", "Twinkle_slipping_3.png",
        "Twinkle_slipping_4.png", "Twinkle_slipping_1.png"}},
  };
  // Half a picture into each showing, so the check never sits on a change.
  std::vector<std::pair<double, std::pair<Sprite*, std::string>>> checks;
  for (const Frames& f : frames)
    for (size_t k = 0; k < f.pictures.size(); ++k)
      checks.push_back({f.perPicture * (k + 0.5), {f.node, f.pictures[k]}});
  // The parts change at different rates, so their checks interleave on the one clock and must be
  // put in time order. Ties may fall either way, since a check only reads.
  std::sort(checks.begin(), checks.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& check : checks) {
    at(check.first);
    EXPECT_EQ(check.second.first->getFile(), check.second.second) << check.first << " s";
  }
}

// The moon breathes 6 s a cycle; the pattern and the dot fade against each other, 4 s a cycle.
TEST_F(Twinckle_LittleStarTest, TheMoonBreathesAndThePatternCrossFadesWithTheDot) {
  Twinckle_LittleStar* twinkle = openTwinkle();
  ASSERT_NE(twinkle, nullptr);
  struct Probe {
    double at;
    Vec2 moon;
    int pattern, dot;
  };
  // Each probe sits where a 2 s leg ends. At 8 s the moon is 2 s into its second cycle while the
  // fades have just finished theirs. 1200 s is a whole number of both cycles, so 1202 must match
  // 2. The fades turn at 50, not at 0.
  for (const Probe& p :
       {Probe{2, {0.9f, 1}, 50, 255}, Probe{4, {1, 0.9f}, 255, 50}, Probe{6, {1, 1}, 50, 255},
        Probe{8, {0.9f, 1}, 255, 50}, Probe{1200, {1, 1}, 255, 50}, Probe{1202, {0.9f, 1}, 50, 255}}) {
    at(p.at);
    EXPECT_NEAR(twinkle->moon->getScaleX(), p.moon.x, 1e-4) << p.at;
    EXPECT_NEAR(twinkle->moon->getScaleY(), p.moon.y, 1e-4) << p.at;
    EXPECT_EQ(twinkle->pattern->getOpacity(), p.pattern) << p.at;
    EXPECT_EQ(twinkle->yellowDot->getOpacity(), p.dot) << p.at;
  }
}

}  // namespace
