// Counts heap allocations made by the whole process (every malloc-family call, which is also
// what operator new ends in), for benchmarks that report allocations per frame.
#pragma once
#include <cstdint>
#include <cstdio>

namespace vorn::bench {

// Allocations so far (malloc, calloc, realloc to a new block, the aligned forms).
uint64_t allocationCount();
// Of those made while watched in split mode, the ones our own code asked for (see splitByCaller).
uint64_t ourAllocationCount();
// Split mode, a diagnostic (VORN_ALLOC_SPLIT=1 in the environment): each watched allocation's
// stack is walked to tell ours (our engine, game, GL wrappers) from a library's (Mesa, X11, SDL),
// and tallied by call site (printed to stderr at exit). Slow; off otherwise, so the plain counter stays cheap.
bool splitByCaller();
// The call sites seen in split mode, as offsets into the executable for `addr2line -Cfe`.
void printCallSites(FILE* out);
// Peak resident memory of the process (VmHWM) in MB, or 0 where /proc is missing.
double peakResidentMb();

// True while FrameAllocations runs a frame (allocatedWhileWatched() is called on each one then).
extern bool gWatching;

// Allocations between construction and `count()`.
class AllocationsSince {
 public:
  AllocationsSince() : start_(allocationCount()) {}
  uint64_t count() const { return allocationCount() - start_; }

 private:
  uint64_t start_;
};

// Allocations frame by frame over a benchmark's timed loop: `frame(step)` runs one frame and
// counts what it allocated; `report` puts the mean a frame and the frames that allocated at all
// into the benchmark's counters.
class FrameAllocations {
 public:
  FrameAllocations() { splitByCaller(); }
  template <class F>
  void frame(F&& step) {
    uint64_t before = allocationCount(), oursBefore = ourAllocationCount();
    gWatching = true;
    step();
    gWatching = false;
    uint64_t n = allocationCount() - before;
    total_ += n;
    ours_ += ourAllocationCount() - oursBefore;
    frames_ += 1;
    allocating_ += n > 0;
    worst_ = n > worst_ ? n : worst_;
  }
  double perFrame() const { return frames_ ? double(total_) / double(frames_) : 0; }
  uint64_t framesAllocating() const { return allocating_; }
  uint64_t worst() const { return worst_; }
  template <class State>
  void report(State& state) const {
    state.counters["allocsPerFrame"] = perFrame();
    state.counters["allocFrames"] = double(allocating_);
    state.counters["allocWorst"] = double(worst_);
    if (splitByCaller()) state.counters["ourAllocsPerFrame"] = frames_ ? double(ours_) / double(frames_) : 0;
  }

 private:
  uint64_t total_ = 0, ours_ = 0, frames_ = 0, allocating_ = 0, worst_ = 0;
};

}  // namespace vorn::bench
