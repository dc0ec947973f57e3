#include "engine/Scheduler.h"

#include <algorithm>

#include "engine/Node.h"

namespace engine {

void Scheduler::schedule(Callback cb, Node* target, float interval, unsigned repeat, float delay,
                         const std::string& key, uint64_t frame) {
  if (!target) return;
  unschedule(key, target);
  auto t = std::make_shared<Timer>();
  t->callback = std::move(cb);
  t->target = target;
  t->key = key;
  t->interval = std::max<Micros>(0, toMicros(interval));
  t->untilNext = std::max<Micros>(0, toMicros(delay)) + t->interval;
  t->callsLeft = repeat == kRepeatForever ? kRepeatForever : repeat + 1;
  t->createdFrame = frame;
  timers_.push_back(std::move(t));
}

void Scheduler::unschedule(const std::string& key, const Node* target) {
  for (auto& t : timers_)
    if (!t->removed && t->target.get() == target && t->key == key) t->removed = true;
  if (!updating_) compact();
}

void Scheduler::unscheduleAllForTarget(const Node* target) {
  for (auto& t : timers_)
    if (t->target.get() == target) t->removed = true;
  if (!updating_) compact();
}

bool Scheduler::isScheduled(const std::string& key, const Node* target) const {
  for (const auto& t : timers_)
    if (!t->removed && t->target.get() == target && t->key == key) return true;
  return false;
}

size_t Scheduler::count() const {
  return static_cast<size_t>(
      std::count_if(timers_.begin(), timers_.end(), [](const auto& t) { return !t->removed; }));
}

void Scheduler::update(Micros dt, uint64_t frame) {
  updating_ = true;
  // Timers made during this update (or earlier in this frame) start counting next frame.
  const size_t count = timers_.size();
  for (size_t i = 0; i < count; ++i) {
    std::shared_ptr<Timer> t = timers_[i];
    if (t->removed || t->createdFrame == frame || !t->target->isRunning()) continue;
    t->untilNext -= dt;
    while (!t->removed && t->untilNext <= 0) {
      if (t->callsLeft != kRepeatForever && --t->callsLeft == 0) t->removed = true;
      // An every-frame timer is handed the frame's time; others their interval.
      float seconds = static_cast<float>(toSeconds(t->interval == 0 ? dt : t->interval));
      // Keep the callable alive: the call may replace or remove its own timer.
      Callback cb = t->callback;
      cb(seconds);
      if (t->interval == 0) {
        t->untilNext = 0;
        break;
      }
      t->untilNext += t->interval;
    }
  }
  updating_ = false;
  compact();
}

void Scheduler::compact() {
  timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const auto& t) { return t->removed; }),
                timers_.end());
}

void Scheduler::clear() {
  std::vector<std::shared_ptr<Timer>> timers;
  timers.swap(timers_);
}

}  // namespace engine
