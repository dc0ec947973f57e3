#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {

class Node;

// Timers of nodes, keyed by name per node. Intervals carry their remainder, so a 1.0 s
// timer ticks at exactly 1, 2, 3 s. A timer runs only while its node is in the running scene.
class Scheduler {
 public:
  using Callback = std::function<void(float)>;
  static constexpr unsigned kRepeatForever = ~0u;

  // Repeats every interval (first call one interval after delay); repeat counts the calls
  // after the first; scheduleOnce is repeat 0. A timer with the same node and key is replaced.
  // frame: the director's frame number now; a timer starts counting in the frame after it.
  void schedule(Callback cb, Node* target, float interval, unsigned repeat, float delay,
                const std::string& key, uint64_t frame);
  void unschedule(const std::string& key, const Node* target);
  void unscheduleAllForTarget(const Node* target);
  bool isScheduled(const std::string& key, const Node* target) const;
  size_t count() const;
  // Counts the timers of running targets down by dt in frame number `frame`.
  void update(Micros dt, uint64_t frame);
  void clear();

 private:
  struct Timer {
    Callback callback;
    RefPtr<Node> target;
    std::string key;
    Micros interval = 0;
    Micros untilNext = 0;
    unsigned callsLeft = 0;  // kRepeatForever for ever
    uint64_t createdFrame = 0;
    bool removed = false;
  };
  void compact();
  std::vector<std::shared_ptr<Timer>> timers_;
  bool updating_ = false;
};

}  // namespace engine
