// The debug log's echo on a phone: the system log (logcat, tag "vorn"), where a phone's stdout
// goes nowhere. Elsewhere the echo stays on stdout.
#pragma once

namespace vorn::android {

// Sends the debug log's echo to the system log on Android; does nothing elsewhere.
void echoLogToSystemLog();

}  // namespace vorn::android
