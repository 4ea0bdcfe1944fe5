// Holds back what is written to the process's standard error while it lives (a library's own
// complaints, shown the user as one line of ours instead). Nothing is held on Android, whose
// libraries write to the system log.
#pragma once
#include <string>

namespace vorn::audio {

class StderrCapture {
 public:
  StderrCapture();
  ~StderrCapture();
  StderrCapture(const StderrCapture&) = delete;
  StderrCapture& operator=(const StderrCapture&) = delete;
  // Ends the capture (standard error is back) and returns what was held.
  std::string release();

 private:
  int saved_ = -1;
  int file_ = -1;
};

}  // namespace vorn::audio
