#include "engine/Ref.h"

#include "engine/Engine.h"

namespace engine {

void Ref::release() {
  if (--refCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
  if (Engine::exists()) Engine::get().autorelease(this);
  return this;
}

}  // namespace engine
