#pragma once

#include <vector>

#include "engine/Action.h"

// Small builders of the action trees that scenes and their data tables share.
namespace frame {

// A sequence of the steps that waits first only when there is a wait.
engine::Sequence* afterDelay(float delay, std::vector<engine::Action*> steps);

}  // namespace frame
