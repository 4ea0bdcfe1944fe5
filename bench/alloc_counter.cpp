// The counting allocator: glibc's malloc family is wrapped by definitions in the executable,
// which the dynamic linker then binds every library to (operator new, Bullet, SQLite alike).
#include "alloc_counter.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>

extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* __libc_memalign(size_t, size_t);
void __libc_free(void*);
}

namespace vorn::bench {
bool gWatching = false;
// A place to break in a debugger to see who allocates inside a watched frame:
// gdb -ex 'break vorn::bench::allocatedWhileWatched' ...
__attribute__((noinline)) void allocatedWhileWatched() { asm volatile(""); }
}  // namespace vorn::bench

namespace {
std::atomic<uint64_t> gCount{0};
void counted() {
  gCount.fetch_add(1, std::memory_order_relaxed);
  if (vorn::bench::gWatching) vorn::bench::allocatedWhileWatched();
}
}  // namespace

extern "C" {
void* malloc(size_t n) {
  counted();
  return __libc_malloc(n);
}
void* calloc(size_t n, size_t size) {
  counted();
  return __libc_calloc(n, size);
}
void* realloc(void* p, size_t n) {
  // Growing in place is not a new block; a move or a first block is.
  void* q = __libc_realloc(p, n);
  if (q != p) counted();
  return q;
}
void free(void* p) { __libc_free(p); }
void* memalign(size_t align, size_t n) {
  counted();
  return __libc_memalign(align, n);
}
void* aligned_alloc(size_t align, size_t n) {
  counted();
  return __libc_memalign(align, n);
}
int posix_memalign(void** out, size_t align, size_t n) {
  counted();
  void* p = __libc_memalign(align, n);
  if (!p) return ENOMEM;
  *out = p;
  return 0;
}
}

namespace vorn::bench {

uint64_t allocationCount() { return gCount.load(std::memory_order_relaxed); }

double peakResidentMb() {
  FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return 0;
  char line[256];
  double kb = 0;
  while (std::fgets(line, sizeof line, f))
    if (std::strncmp(line, "VmHWM:", 6) == 0) kb = std::atof(line + 6);
  std::fclose(f);
  return kb / 1024.0;
}

}  // namespace vorn::bench
