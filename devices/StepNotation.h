#pragma once

#include <functional>

#include "engine/Action.h"
#include "engine/Node.h"
#include "engine/Types.h"

// The device scenes write their scripted motions as short texts, so a table row reads like
// the motion it stands for. Steps are separated by ';'; angles are degrees (positive turns
// clockwise, relative to the rotation at the time), times seconds:
//   swing A T xK        turn by A in T, back by -A in T; the pair K times
//   turn A T            one turn by A in T
//   squash X Y T xK     scale to (X, Y) in T, back to (1, 1) in T; the pair K times
//   pulse S T xK        scale to S in T, back to 1 in T; the pair K times
//   bob Y1 Y0 T xK      move to (x, Y1) in T, then to (x, Y0) in T, at the node's own x
//   blink               show, wait 0.6, hide, wait 2
//   wait T | show | hide | say | stop
//   frames D A B ...    show the pictures A, B, ... each for D, once
//   mirror | unmirror   the horizontal mirror on or off
//   middle | exit       drive in a straight line in 2 s to the middle or the exit point
//   start T             move to the start point in T
//   scale X Y T         scale to (X, Y) in T
//   ( steps ) xK        the group K times
namespace devices {

// What the words that depend on the scene stand for.
struct StepWords {
  std::function<void()> say;
  std::function<void()> stop;
  engine::Vec2 start, middle, exit;
  // The x that a bob keeps.
  float ownX = 0;
};

// The steps as one action run once; null when the text does not parse.
engine::Action* stepsOnce(const char* text, const StepWords& words = {});
// The steps repeated without end; null when the text does not parse or takes no time.
engine::Action* stepsForever(const char* text, const StepWords& words = {});
// Runs the steps on a node, once or without end; nothing for a null text or one that does
// not parse.
void runSteps(engine::Node* node, const char* text, const StepWords& words, bool forever);

}  // namespace devices
