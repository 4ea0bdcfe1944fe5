/*
 * Registers a sink that writes echoed lines at info priority, since it receives only their text.
 */
#include "platform/android/system_log.h"

#ifdef __ANDROID__
#include <android/log.h>
#endif

#include "platform/core/log.h"

namespace vorn::android {

void echoLogToSystemLog() {
#ifdef __ANDROID__
  Log::setEchoSink([](const std::string& line) { __android_log_write(ANDROID_LOG_INFO, "vorn", line.c_str()); });
#endif
}

}  // namespace vorn::android
