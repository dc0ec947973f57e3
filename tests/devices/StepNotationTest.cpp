/*
 * Turns short step texts into engine actions and checks three things: which texts are refused with
 * a null action, how long an accepted one lasts, and what it does to a sprite when run. A
 * StepWords supplies the scene's own functions and the x that a bob keeps.
 */
#include "devices/StepNotation.h"
#include "tests/support/EngineTest.h"

using devices::stepsForever;
using devices::stepsOnce;
using devices::StepWords;
using engine::Sprite;
using engine::Vec2;

namespace {

using StepNotationTest = EngineTest;

TEST_F(StepNotationTest, ATextThatDoesNotParseYieldsNoAction) {
  // Here "say" is refused because no StepWords come with it; given a say function, the same word
  // parses in the next test.
  const char* const broken[] = {"",           "wobble 3",    "wait",           "wait x",  "swing 10",
                                "turn 5 1 2", "(wait 1",     "wait 1)",        "wait 1;", "frames 0.3",
                                "say",        "(wait 1) x0", "swing 5 1 xtwo", "; wait 1"};
  for (const char* text : broken) EXPECT_EQ(stepsOnce(text), nullptr) << '"' << text << '"';
  // A loop that takes no time would hold the frame for ever.
  EXPECT_EQ(stepsForever("show; hide"), nullptr);
  EXPECT_NE(stepsForever("show; wait 0.1; hide"), nullptr);
}

TEST_F(StepNotationTest, StepsAndGroupsTakeTheTimesTheyName) {
  struct Case {
    const char* text;
    double seconds;
  };
  // A swing goes out and back, so 0.5 s x2 takes 2 s, and with the wait 8.85. The group is (0.5 +
  // 0.35) * 3 + 3.85 = 6.4.
  const Case cases[] = {
      {"swing -10 0.5 x2; wait 6.85", 8.85},
      {"(turn -15 0.5; turn 15 0.35) x3; wait 3.85", 6.4},
      {"blink", 2.6},
      {"frames 1.25 a.png b.png", 2.5},
      {"wait 2.8; (mirror; wait 0.1; unmirror; wait 0.1) x19; wait 2; (mirror; wait 0.1; unmirror; wait 0.1) "
       "x19",
       12.4},
      {"show; middle; wait 2; exit; stop; hide; start 0.1; show; say; middle; say", 8.1},
  };
  StepWords words;
  words.say = [] {};
  words.stop = [] {};
  for (const Case& c : cases) {
    engine::Action* action = stepsOnce(c.text, words);
    ASSERT_NE(action, nullptr) << c.text;
    EXPECT_EQ(action->duration(), engine::toMicros(c.seconds)) << c.text;
  }
}

TEST_F(StepNotationTest, ASceneWordCallsTheScenesFunctionAndABobKeepsItsX) {
  int said = 0, stopped = 0;
  StepWords words;
  words.say = [&] { ++said; };
  words.stop = [&] { ++stopped; };
  words.ownX = 55;
  Sprite* part = Sprite::create();
  part->setPosition(55, 113);
  runScene(part);
  part->runAction(stepsOnce("say; bob 118 113 0.75 x2; stop; say", words));
  double start = now();
  frame();
  EXPECT_EQ(said, 1);
  advanceTo(start + 0.75);
  EXPECT_NEAR(part->getPositionY(), 118, 1e-3);
  EXPECT_EQ(part->getPositionX(), 55);
  // Two bobs of 0.75 s up and 0.75 s down end at 3 s; this reaches 3.05, past the stop and second
  // say.
  advance(2.3);
  EXPECT_EQ(part->getPosition(), Vec2(55, 113));
  EXPECT_EQ(said, 2);
  EXPECT_EQ(stopped, 1);
}

}  // namespace
