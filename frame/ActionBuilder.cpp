/*
 * Puts a DelayTime before the steps when delay is positive, otherwise sequences them unchanged.
 */
#include "frame/ActionBuilder.h"

namespace frame {

engine::Sequence* afterDelay(float delay, std::vector<engine::Action*> steps) {
  if (delay > 0) steps.insert(steps.begin(), engine::DelayTime::create(delay));
  return engine::Sequence::create(steps);
}

}  // namespace frame
