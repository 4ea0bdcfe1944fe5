/*
 * Points the stderr descriptor at an unnamed temporary file, then restores the saved descriptor
 * and reads the file back.
 */
#include "platform/audio/sdl/stderr_capture.h"

#include <cstdio>

#if defined(__unix__) && !defined(__ANDROID__)
#include <unistd.h>
#define VORN_CAPTURE_STDERR 1
#endif

namespace vorn::audio {

StderrCapture::StderrCapture() {
#ifdef VORN_CAPTURE_STDERR
  // Text buffered before the capture must still reach the real stderr.
  std::fflush(stderr);
  std::FILE* tmp = std::tmpfile();
  if (!tmp) return;
  file_ = dup(fileno(tmp));
  std::fclose(tmp);  // the duplicate keeps the unnamed file alive
  saved_ = dup(STDERR_FILENO);
  if (file_ < 0 || saved_ < 0 || dup2(file_, STDERR_FILENO) < 0) release();
#endif
}

StderrCapture::~StderrCapture() { release(); }

std::string StderrCapture::release() {
  std::string held;
#ifdef VORN_CAPTURE_STDERR
  std::fflush(stderr);
  if (saved_ >= 0) {
    dup2(saved_, STDERR_FILENO);
    close(saved_);
    // With both descriptors at -1, a later call, such as the destructor's, finds nothing to undo.
    saved_ = -1;
  }
  if (file_ >= 0) {
    char buf[4096];
    // The duplicates share one file offset, left at the end by the writes, so reading needs a
    // rewind.
    lseek(file_, 0, SEEK_SET);
    for (ssize_t n; (n = read(file_, buf, sizeof buf)) > 0;) held.append(buf, static_cast<size_t>(n));
    close(file_);
    file_ = -1;
  }
#endif
  return held;
}

}  // namespace vorn::audio
