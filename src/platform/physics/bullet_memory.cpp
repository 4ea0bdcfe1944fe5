#include "platform/physics/bullet_memory.h"

#include <LinearMath/btAlignedAllocator.h>

#include <cstddef>
#include <cstdint>

#include "platform/core/pool.h"

namespace vorn::physics_detail {
namespace {

// Bullet's free passes no size back, so each block starts with a header holding its pooled
// size and where the pooled block starts.
struct Header {
  std::size_t size;
  std::size_t offset;
};
constexpr std::size_t kHeader = 16;  // the pools' granule: the block after it stays 16-aligned
static_assert(sizeof(Header) <= kHeader);

void* allocate(std::size_t size, int alignment) {
  const std::size_t align = alignment > int(kHeader) ? std::size_t(alignment) : kHeader;
  const std::size_t total = size + align;  // room for the header and for aligning past it
  auto* raw = static_cast<char*>(detail::poolAllocate(total));
  std::uintptr_t start = reinterpret_cast<std::uintptr_t>(raw) + kHeader;
  start = (start + align - 1) & ~(std::uintptr_t(align) - 1);
  auto* block = reinterpret_cast<char*>(start);
  *reinterpret_cast<Header*>(block - kHeader) = {total, std::size_t(block - raw)};
  return block;
}

void release(void* p) {
  if (!p) return;
  auto* block = static_cast<char*>(p);
  const Header h = *reinterpret_cast<const Header*>(block - kHeader);
  detail::poolFree(block - h.offset, h.size);
}

}  // namespace

void useCorePoolsForBullet() {
  // Once, before the first Bullet object: no block may be freed by an allocator that did not
  // make it.
  static const bool installed = (btAlignedAllocSetCustomAligned(allocate, release), true);
  (void)installed;
}

}  // namespace vorn::physics_detail
