/*
 * Turns the rhymes' motion data into engine actions: each step becomes one action, the steps are
 * chained into a sequence, and the sequence repeats without end. runEndless puts the result on a
 * node, while endlessFrames makes the same kind of loop from a list of pictures.
 */
#include "music/RhymeMotion.h"

#include "engine/Node.h"

using namespace engine;

namespace rhymes {

namespace {

Action* actionOf(const Step& step) {
  switch (step.kind) {
    case Step::Turn:
      return RotateBy::create(step.seconds, step.x);
    case Step::Scale:
      return ScaleTo::create(step.seconds, step.x, step.y);
    case Step::Move:
      return MoveTo::create(step.seconds, Vec2(step.x, step.y));
    case Step::Fade:
      return FadeTo::create(step.seconds, static_cast<uint8_t>(step.x));
    case Step::Wait:
      return DelayTime::create(step.seconds);
    case Step::Hide:
      return Hide::create();
    case Step::Show:
      return Show::create();
  }
  // A kind outside the enum still takes its time, as a pause.
  return DelayTime::create(step.seconds);
}

}  // namespace

Action* endless(const Motion& motion) {
  // An empty motion gives null, which runEndless takes as nothing to run.
  if (motion.empty()) return nullptr;
  std::vector<Action*> steps;
  steps.reserve(motion.size());
  for (const Step& step : motion) steps.push_back(actionOf(step));
  return RepeatForever::create(Sequence::create(steps));
}

Action* endlessFrames(const std::vector<std::string>& files, float secondsPerPicture) {
  return RepeatForever::create(Animate::create(files, secondsPerPicture));
}

void runEndless(Node* node, const Motion& motion) {
  if (Action* action = endless(motion)) node->runAction(action);
}

}  // namespace rhymes
