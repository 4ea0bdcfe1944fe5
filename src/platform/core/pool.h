// Size-class free lists for what is made and destroyed by the thousand (objects, components,
// the physics' Bullet blocks: enemies, cars, effects). Main thread only, like the rest of the
// core. Blocks up to 64 KiB are kept for re-use once freed, never handed back to the heap.
#pragma once
#include <cstddef>

namespace vorn::detail {

void* poolAllocate(std::size_t size);
void poolFree(void* p, std::size_t size) noexcept;

}  // namespace vorn::detail

namespace vorn {
// A base that puts a type's objects in the pools (delete them as their own type).
struct Pooled {
  static void* operator new(std::size_t size) { return detail::poolAllocate(size); }
  static void operator delete(void* p, std::size_t size) noexcept { detail::poolFree(p, size); }
};

// std-compatible allocator over the pools, for the small vectors every object carries.
template <class T>
struct PoolAllocator {
  using value_type = T;
  PoolAllocator() = default;
  template <class U>
  PoolAllocator(const PoolAllocator<U>&) {}  // NOLINT
  T* allocate(std::size_t n) { return static_cast<T*>(detail::poolAllocate(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { detail::poolFree(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const PoolAllocator<U>&) const { return true; }
};
}  // namespace vorn
