/*
 * Reads /proc/self/smaps line by line, gathering one Mapping from its head line to its VmFlags
 * line, then drops its pages if it qualifies. On other systems it does nothing and returns 0.
 */
#include "app/code_pages.h"

#if defined(__linux__) && !defined(__ANDROID__)
#include <sys/mman.h>

#include <cstdio>
#include <cstring>
#endif

namespace vorn {

#if defined(__linux__) && !defined(__ANDROID__)
namespace {

struct Mapping {
  unsigned long begin = 0, end = 0;
  bool code = false;  // private, read-only, executable, from a file
  size_t residentKb = 0;
};

// One mapping's head line of /proc/self/smaps: "begin-end perms offset dev inode [path]".
bool readHead(const char* line, Mapping& m) {
  char perms[8] = {};
  int pathAt = 0;
  // Skipped fields and %n don't count, so a head line gives 3. If the scan stops before %n, pathAt
  // stays 0 and line[0], a hex digit, is no '/'.
  if (std::sscanf(line, "%lx-%lx %7s %*s %*s %*s %n", &m.begin, &m.end, perms, &pathAt) != 3) return false;
  m.code = std::strcmp(perms, "r-xp") == 0 && line[pathAt] == '/';
  m.residentKb = 0;
  return true;
}

size_t release(const Mapping& m) {
  if (!m.code || m.residentKb == 0) return 0;
  return madvise(reinterpret_cast<void*>(m.begin), m.end - m.begin, MADV_DONTNEED) == 0 ? m.residentKb : 0;
}

}  // namespace

size_t releaseCodePages() {
  std::FILE* f = std::fopen("/proc/self/smaps", "r");
  if (!f) return 0;
  size_t released = 0;
  Mapping m;
  char line[512];
  size_t kb = 0;
  while (std::fgets(line, sizeof line, f)) {
    if (std::sscanf(line, "Rss: %zu kB", &kb) == 1) {
      m.residentKb = kb;
    } else if (std::sscanf(line, "Anonymous: %zu kB", &kb) == 1) {
      // Must come before VmFlags, where release() reads the flag.
      if (kb > 0) m.code = false;
    } else if (std::strncmp(line, "VmFlags:", 8) == 0) {  // the last line of each mapping
      released += release(m);
      // Zeroes begin, which makes the next line be read as a head.
      m = Mapping{};
    } else if (!m.begin) {
      readHead(line, m);
    }
  }
  std::fclose(f);
  return released;
}
#else
size_t releaseCodePages() { return 0; }
#endif

}  // namespace vorn
