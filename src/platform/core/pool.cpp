/*
 * Serves small blocks from one free list per size class, cut from 64 KiB chunks, and passes larger
 * requests to malloc. A freed block becomes the head of its list and is the next one handed out
 * for that class.
 */
#include "platform/core/pool.h"

#include <cstdlib>
#include <new>
#include <vector>

namespace vorn::detail {
namespace {
constexpr std::size_t kGranule = 16;
constexpr std::size_t kClasses = 64;  // pooled up to 1 KiB; larger blocks go to malloc
constexpr std::size_t kChunkBytes = 64 * 1024;

// Stored inside the free block itself, so the lists need no memory of their own.
struct FreeNode {
  FreeNode* next;
};

struct Pools {
  FreeNode* heads[kClasses] = {};
  std::vector<void*> chunks;
  ~Pools() {
    for (void* c : chunks) std::free(c);
  }
};

Pools& pools() {
  static Pools* p = new Pools;  // never destroyed: objects may outlive static teardown order
  return *p;
}

// Rounds up to 16-byte units: 40 bytes gives (40 + 15) / 16 = 3, a 48-byte block.
std::size_t classOf(std::size_t size) { return (size + kGranule - 1) / kGranule; }

void refill(std::size_t cls) {
  const std::size_t block = cls * kGranule;
  char* chunk = static_cast<char*>(std::malloc(kChunkBytes));
  if (!chunk) throw std::bad_alloc();
  pools().chunks.push_back(chunk);
  for (std::size_t off = 0; off + block <= kChunkBytes; off += block) {
    auto* n = reinterpret_cast<FreeNode*>(chunk + off);
    n->next = pools().heads[cls];
    pools().heads[cls] = n;
  }
}
}  // namespace

void* poolAllocate(std::size_t size) {
  std::size_t cls = classOf(size);
  if (cls >= kClasses) {
    void* p = std::malloc(size);
    if (!p) throw std::bad_alloc();
    return p;
  }
  if (!pools().heads[cls]) refill(cls);
  FreeNode* n = pools().heads[cls];
  pools().heads[cls] = n->next;
  return n;
}

// `size` must be the size that was allocated: it alone picks between free() and a list.
void poolFree(void* p, std::size_t size) noexcept {
  if (!p) return;
  std::size_t cls = classOf(size);
  if (cls >= kClasses) {
    std::free(p);
    return;
  }
  auto* n = static_cast<FreeNode*>(p);
  n->next = pools().heads[cls];
  pools().heads[cls] = n;
}

}  // namespace vorn::detail
