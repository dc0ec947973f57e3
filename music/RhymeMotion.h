#pragma once

#include <string>
#include <vector>

#include "engine/Action.h"

// The rhymes' endless motions as data: a list of steps that one builder turns into an action
// repeating while the scene runs.
namespace rhymes {

struct Step {
  enum Kind { Turn, Scale, Move, Fade, Wait, Hide, Show };
  Kind kind;
  float seconds = 0;
  // Turn: degrees in x. Scale: the two factors. Move: the point. Fade: the opacity in x.
  float x = 0, y = 0;
};
using Motion = std::vector<Step>;

// A rotation relative to the current one, positive clockwise.
inline Step turn(float degrees, float seconds) { return {Step::Turn, seconds, degrees, 0}; }
inline Step scaleTo(float sx, float sy, float seconds) { return {Step::Scale, seconds, sx, sy}; }
inline Step scaleTo(float s, float seconds) { return {Step::Scale, seconds, s, s}; }
inline Step moveTo(float x, float y, float seconds) { return {Step::Move, seconds, x, y}; }
inline Step fadeTo(float opacity, float seconds) { return {Step::Fade, seconds, opacity, 0}; }
inline Step wait(float seconds) { return {Step::Wait, seconds}; }
inline Step hide() { return {Step::Hide}; }
inline Step show() { return {Step::Show}; }

// The steps in a sequence that repeats for ever; null for no steps.
engine::Action* endless(const Motion& motion);
// Pictures shown in turn, for ever.
engine::Action* endlessFrames(const std::vector<std::string>& files, float secondsPerPicture);
// Runs the motion on the node, when it has one.
void runEndless(engine::Node* node, const Motion& motion);

}  // namespace rhymes
