// The counting allocator: glibc's malloc family is wrapped by definitions in the executable,
// which the dynamic linker then binds every library to (operator new, Bullet, SQLite alike).
#include "alloc_counter.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <execinfo.h>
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

// The linker's bounds of the executable's own code: our engine and game are linked into it, the
// C++ runtime, libc and the drivers are shared objects.
extern "C" char __executable_start;
extern "C" char etext;

namespace {
std::atomic<uint64_t> gCount{0};
std::atomic<uint64_t> gOurs{0};
bool gSplit = false;

// Who asked, in split mode: the first of the caller's frames that is neither this allocator nor
// the C++ runtime or libc decides; in the executable, it is ours, else a library's (the driver's).
// The call site kept is the first frame in the executable: ours, or our GL call into the driver.
constexpr int kSites = 4096;
struct Site {
  std::atomic<uintptr_t> pc{0};
  std::atomic<uint64_t> ours{0}, theirs{0};
};
Site gSites[kSites];
thread_local bool tInside = false;

bool inExecutable(void* pc) {
  auto* c = static_cast<char*>(pc);
  return c >= &__executable_start && c < &etext;
}

// libstdc++, libgcc and libc only pass a request on (operator new, std::string's growth).
bool passesOn(void* pc) {
  Dl_info info{};
  if (!dladdr(pc, &info) || !info.dli_fname) return false;
  const char* base = std::strrchr(info.dli_fname, '/');
  base = base ? base + 1 : info.dli_fname;
  return std::strncmp(base, "libstdc++", 9) == 0 || std::strncmp(base, "libc.", 5) == 0 ||
         std::strncmp(base, "libgcc_s", 8) == 0;
}

void tally(uintptr_t pc, bool ours) {
  size_t i = (pc >> 2) % kSites;
  for (int probe = 0; probe < kSites; ++probe, i = (i + 1) % kSites) {
    uintptr_t seen = 0;
    if (gSites[i].pc.compare_exchange_strong(seen, pc) || seen == pc) {
      (ours ? gSites[i].ours : gSites[i].theirs).fetch_add(1, std::memory_order_relaxed);
      return;
    }
  }
}

__attribute__((noinline)) void split() {
  if (tInside) return;
  tInside = true;
  void* frames[48];
  int n = backtrace(frames, 48);
  int decider = -1, site = -1;
  for (int i = 3; i < n; ++i) {  // 0 to 2: this function, counted() and the wrapper
    bool exe = inExecutable(frames[i]);
    if (decider < 0 && (exe || !passesOn(frames[i]))) decider = i;
    if (exe) {
      site = i;
      break;
    }
  }
  bool ours = decider >= 0 && inExecutable(frames[decider]);
  if (ours) gOurs.fetch_add(1, std::memory_order_relaxed);
  if (site >= 0) tally(reinterpret_cast<uintptr_t>(frames[site]), ours);
  tInside = false;
}

__attribute__((noinline)) void counted() {
  gCount.fetch_add(1, std::memory_order_relaxed);
  if (!vorn::bench::gWatching) return;
  if (gSplit) split();
  vorn::bench::allocatedWhileWatched();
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
uint64_t ourAllocationCount() { return gOurs.load(std::memory_order_relaxed); }

bool splitByCaller() {
  static const bool on = [] {
    const char* v = std::getenv("VORN_ALLOC_SPLIT");
    if (!v || !*v) return false;
    void* warm[4];
    backtrace(warm, 4);  // loads the unwinder now, not inside an allocation
    gSplit = true;
    std::atexit([] { vorn::bench::printCallSites(stderr); });
    return true;
  }();
  return on;
}

void printCallSites(FILE* out) {
  Dl_info self{};
  dladdr(reinterpret_cast<void*>(&printCallSites), &self);
  auto base = reinterpret_cast<uintptr_t>(self.dli_fbase);
  std::fprintf(out, "allocations by call site (pc relative to %s: ours theirs)\n", self.dli_fname);
  for (const Site& s : gSites) {
    uintptr_t pc = s.pc.load();
    if (pc) std::fprintf(out, "0x%lx %lu %lu\n", static_cast<unsigned long>(pc - base - 1),
                         static_cast<unsigned long>(s.ours.load()), static_cast<unsigned long>(s.theirs.load()));
  }
}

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
