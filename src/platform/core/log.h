// The debug log: every line kept in order (for the state dump) and echoed to stdout (or to
// the echo sink: a phone's system log).
#pragma once
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace vorn {

class Log {
 public:
  static void write(std::string line);
  // Writes `line` only the first time `key` is seen (for "unknown name" reports).
  static void once(const std::string& key, std::string line);
  static const std::vector<std::string>& lines();
  static void clear();
  static void setEcho(bool echo);
  // Where echoed lines go instead of stdout; nullptr is stdout again.
  using EchoSink = void (*)(const std::string& line);
  static void setEchoSink(EchoSink sink);

 private:
  static Log& get();
  std::vector<std::string> lines_;
  std::unordered_set<std::string> onceKeys_;
  bool echo_ = true;
  EchoSink sink_ = nullptr;
};

// Debug.Log-style helper: concatenates its arguments.
template <class... A>
void logLine(A&&... parts) {
  std::string s;
  (s.append(std::string_view(parts)), ...);
  Log::write(std::move(s));
}

}  // namespace vorn
