/*
 * Deletes an object when its count reaches zero; autorelease without a current pool changes
 * nothing.
 */
#include "engine/Ref.h"

#include "engine/AutoreleasePool.h"

namespace engine {

void Ref::release() {
  if (--refCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
  if (AutoreleasePool* pool = AutoreleasePool::current()) pool->add(this);
  return this;
}

}  // namespace engine
