#pragma once

#include <cstddef>

namespace engine {

// Memory for small objects the engine makes by the thousand and steps each frame (the
// actions), by size: those made one after another lie side by side, not among the heap's
// strings and lists, so a frame reads fewer cache lines. Kept for reuse, never handed back.
// Engine thread only. Under the address sanitizer each object is a heap block of its own,
// so a use after it was let go of is still caught.
class ObjectPool {
 public:
  // Throws std::bad_alloc when memory fails, as new does.
  static void* allocate(std::size_t size);
  static void deallocate(void* p, std::size_t size) noexcept;
};

}  // namespace engine
