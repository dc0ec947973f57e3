#include "engine/AutoreleasePool.h"

#include "engine/Ref.h"

namespace engine {

namespace {
AutoreleasePool* currentPool = nullptr;
}  // namespace

AutoreleasePool::~AutoreleasePool() {
  if (currentPool == this) currentPool = nullptr;
}

AutoreleasePool* AutoreleasePool::current() { return currentPool; }

void AutoreleasePool::setCurrent(AutoreleasePool* pool) { currentPool = pool; }

void AutoreleasePool::drain() {
  // Releasing can free objects whose destructors autorelease more; drain until empty.
  while (!objects_.empty()) {
    std::vector<Ref*> objects;
    objects.swap(objects_);
    for (Ref* r : objects) r->release();
  }
}

}  // namespace engine
