/*
 * Keeps one process-wide log behind the static functions: a line is echoed first, to the sink or
 * stdout, and then stored in a bounded list.
 */
#include "platform/core/log.h"

#include <cstdio>

namespace vorn {
namespace {
// Bounded so a runaway log cannot eat memory; the oldest half is dropped past this.
constexpr size_t kMaxLines = 200000;
}

Log& Log::get() {
  static Log log;
  return log;
}

void Log::write(std::string line) {
  Log& l = get();
  if (l.echo_ && l.sink_) {
    l.sink_(line);
  } else if (l.echo_) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
  }
  // At 200000 lines the first 100000 go at once, so the costly shift comes once per 100000 writes.
  if (l.lines_.size() >= kMaxLines) l.lines_.erase(l.lines_.begin(), l.lines_.begin() + kMaxLines / 2);
  l.lines_.push_back(std::move(line));
}

void Log::once(const std::string& key, std::string line) {
  if (get().onceKeys_.insert(key).second) write(std::move(line));
}

const std::vector<std::string>& Log::lines() { return get().lines_; }
// Forgets the keys too, so a once() message can appear again.
void Log::clear() {
  get().lines_.clear();
  get().onceKeys_.clear();
}
void Log::setEcho(bool echo) { get().echo_ = echo; }
void Log::setEchoSink(EchoSink sink) { get().sink_ = sink; }

}  // namespace vorn
