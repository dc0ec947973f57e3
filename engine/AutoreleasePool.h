#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Ref;

// The frame's pool: what was autoreleased is released when the pool drains, at the end of
// the frame. The engine's pool is the current one while the engine runs.
class AutoreleasePool {
 public:
  AutoreleasePool() = default;
  AutoreleasePool(const AutoreleasePool&) = delete;
  AutoreleasePool& operator=(const AutoreleasePool&) = delete;
  ~AutoreleasePool();

  // The pool that autorelease hands objects to; null when none is current.
  static AutoreleasePool* current();
  static void setCurrent(AutoreleasePool* pool);

  void add(Ref* r) { objects_.push_back(r); }
  void drain();
  size_t size() const { return objects_.size(); }

 private:
  std::vector<Ref*> objects_;
};

}  // namespace engine
