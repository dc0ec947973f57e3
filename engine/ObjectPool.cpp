/*
 * Serves blocks from one process-wide pool resource or, in address sanitizer builds, straight from
 * operator new and delete. Callers use the same two calls either way.
 */
#include "engine/ObjectPool.h"

#include <memory_resource>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define PLAYROOM_PLAIN_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PLAYROOM_PLAIN_HEAP 1
#endif
#endif

namespace engine {

#ifndef PLAYROOM_PLAIN_HEAP
namespace {

constexpr std::size_t kLargestPooled = 1024;

// Never destroyed: an object may outlive every engine (one a test holds past shutdown).
std::pmr::unsynchronized_pool_resource& pool() {
  // The 0 leaves the number of blocks per chunk to the library; requests too big for the size
  // pools go to its upstream resource.
  static auto* pool = new std::pmr::unsynchronized_pool_resource(std::pmr::pool_options{0, kLargestPooled});
  return *pool;
}

}  // namespace

void* ObjectPool::allocate(std::size_t size) { return pool().allocate(size, alignof(std::max_align_t)); }

// The size must be the one given to allocate, since it selects the pool that takes the block back.
void ObjectPool::deallocate(void* p, std::size_t size) noexcept {
  pool().deallocate(p, size, alignof(std::max_align_t));
}
#else
void* ObjectPool::allocate(std::size_t size) { return ::operator new(size); }

void ObjectPool::deallocate(void* p, std::size_t) noexcept { ::operator delete(p); }
#endif

}  // namespace engine
