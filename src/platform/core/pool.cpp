#include "platform/core/pool.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <new>
#include <vector>

namespace vorn::detail {
namespace {
constexpr std::size_t kGranule = 16;
constexpr std::size_t kSmallClasses = 64;  // 16-byte steps below 1 KiB, carved from chunks
constexpr std::size_t kSmallLimit = kSmallClasses * kGranule;
constexpr std::size_t kLargest = 64 * 1024;  // powers of two from 1 KiB to here
constexpr std::size_t kClasses = kSmallClasses + std::countr_zero(kLargest) - std::countr_zero(kSmallLimit) + 1;
constexpr std::size_t kChunkBytes = 64 * 1024;
constexpr std::size_t kHeap = kClasses;  // larger blocks go to malloc and back

// Stored inside the free block itself, so the lists need no memory of their own.
struct FreeNode {
  FreeNode* next;
};

struct Pools {
  FreeNode* heads[kClasses] = {};
  std::vector<void*> chunks;
};

Pools& pools() {
  static Pools* p = new Pools;  // never destroyed: objects may outlive static teardown order
  return *p;
}

// The class of a block of `size` bytes, and the size its blocks have.
std::size_t classOf(std::size_t size, std::size_t& block) {
  if (size < kSmallLimit) {
    const std::size_t cls = size == 0 ? 1 : (size + kGranule - 1) / kGranule;
    block = cls * kGranule;
    return cls;
  }
  if (size > kLargest) return kHeap;
  block = std::bit_ceil(size);
  return kSmallClasses + std::countr_zero(block) - std::countr_zero(kSmallLimit);
}

void push(std::size_t cls, void* p) {
  auto* n = static_cast<FreeNode*>(p);
  n->next = pools().heads[cls];
  pools().heads[cls] = n;
}

void refill(std::size_t cls, std::size_t block) {
  // Blocks up to a chunk's size are carved from a chunk too: a kind of object that comes and goes
  // (a car's list of parts) then reaches a new count without a trip to malloc each time.
  const std::size_t bytes = std::max(kChunkBytes, block);
  // On a cache line, so are the blocks of a size that is a multiple of 64 (GameObject's).
  char* chunk = static_cast<char*>(std::aligned_alloc(64, bytes));
  if (!chunk) throw std::bad_alloc();
  pools().chunks.push_back(chunk);
  for (std::size_t off = 0; off + block <= bytes; off += block) push(cls, chunk + off);
}
}  // namespace

void* poolAllocate(std::size_t size) {
  std::size_t block = 0;
  const std::size_t cls = classOf(size, block);
  if (cls == kHeap) {
    void* p = std::malloc(size);
    if (!p) throw std::bad_alloc();
    return p;
  }
  if (!pools().heads[cls]) refill(cls, block);
  FreeNode* n = pools().heads[cls];
  pools().heads[cls] = n->next;
  return n;
}

void poolFree(void* p, std::size_t size) noexcept {
  if (!p) return;
  std::size_t block = 0;
  const std::size_t cls = classOf(size, block);
  if (cls == kHeap)
    std::free(p);
  else
    push(cls, p);
}

}  // namespace vorn::detail
