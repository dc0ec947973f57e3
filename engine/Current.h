#pragma once

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace engine {

// The running engine's instance of one of its services, for the nodes that use it: made
// current when the engine starts and forgotten when it stops, so a node reaches only the
// services it includes, not the engine that holds them all.
template <class T>
class Current {
 public:
  // Null while no engine runs.
  static T* get() { return instance_.load(); }
  static T& need() {
    T* instance = instance_.load();
    if (!instance) {
      std::fprintf(stderr, "engine: used before Engine::start\n");
      std::abort();
    }
    return *instance;
  }
  static void set(T* instance) { instance_ = instance; }

 private:
  // Read from any thread: a Java thread may log through the bridge.
  static inline std::atomic<T*> instance_{nullptr};
};

}  // namespace engine
