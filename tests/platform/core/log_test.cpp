// The debug log's echo: to stdout, or to a sink (a phone's system log) in its place.
#include "platform/core/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vorn {
namespace {

std::vector<std::string>& sunk() {
  static std::vector<std::string> lines;
  return lines;
}

TEST(Log, AnEchoSinkTakesTheEchoWhileTheLogKeepsEveryLine) {
  Log::clear();
  sunk().clear();
  Log::setEchoSink([](const std::string& line) { sunk().push_back(line); });
  Log::setEcho(true);
  Log::write("first");
  Log::setEcho(false);  // echo off: the sink hears nothing either
  Log::write("second");
  Log::setEcho(true);
  Log::setEchoSink(nullptr);  // back to stdout
  testing::internal::CaptureStdout();
  Log::write("third");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "third\n");
  Log::setEcho(false);
  EXPECT_EQ(sunk(), (std::vector<std::string>{"first"}));
  EXPECT_EQ(Log::lines(), (std::vector<std::string>{"first", "second", "third"}));
}

}  // namespace
}  // namespace vorn
