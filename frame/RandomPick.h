#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

// noRepeatPick: a value drawn from arc4random() again while the history holds it; once the
// history holds every one of the possible values it is cleared, and the next draw is kept
// whatever it is. valueOf maps a draw to a value. The draws run in a loop, so a long run of
// repeats costs no stack.
int noRepeatPick(std::vector<int>& history, size_t possible, const std::function<int(uint32_t)>& valueOf);
