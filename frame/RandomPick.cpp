#include "frame/RandomPick.h"

#include <algorithm>

#include "engine/Engine.h"

int noRepeatPick(std::vector<int>& history, size_t possible, const std::function<int(uint32_t)>& valueOf) {
  // Clearing before the draw takes the same draws as clearing once a draw finds the list full.
  if (history.size() >= possible) history.clear();
  auto& platform = engine::Engine::get().platform();
  int value = valueOf(platform.arc4random());
  while (std::find(history.begin(), history.end(), value) != history.end()) {
    value = valueOf(platform.arc4random());
  }
  history.push_back(value);
  return value;
}
