/*
 * Checks the Java bridge without a Java VM, by sending the shared share sequence through a
 * recorder and through the platform's own bridge. The recorder tests compare the calls made and
 * stop the sequence at chosen points; the platform tests check failure off Android and how a world
 * gets its bridge.
 */
#include "platform/android/java_bridge.h"

#include <gtest/gtest.h>

#include "platform/android/recording_bridge.h"
#include "platform/android/share_sequence.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace vorn {
namespace {

using testing::kIntent;
using testing::androidLikeRecorder;
using testing::share;
using testing::shareLines;

TEST(RecordingBridge, CapturesTheShareSequenceCallByCall) {
  RecordingBridge r = androidLikeRecorder();
  ASSERT_TRUE(share(r, "Hey\n", "https://store.example/store/apps/details?id="));
  EXPECT_EQ(r.lines(), shareLines("Hey\n", "https://store.example/store/apps/details?id="));
  // The structured record names the same objects: the chooser wraps the intent that was filled.
  const auto& calls = r.calls();
  // Counting from 0, call 1 creates the intent, 11 fetches the activity, 12 makes the chooser and
  // the last, 13, starts it.
  EXPECT_EQ(calls[12].args[0], calls[1].result);
  EXPECT_EQ(calls.back().target, calls[11].result);
  EXPECT_EQ(calls.back().args[0], calls[12].result);
}

TEST(RecordingBridge, AFailingCallEndsTheShareThere) {
  // These stop at findClass, newObject, setType, currentActivity and startActivity, so both ends
  // of the sequence are covered.
  for (size_t failAt : {0u, 1u, 4u, 11u, 13u}) {
    SCOPED_TRACE(failAt);
    RecordingBridge r = androidLikeRecorder();
    r.failFrom(failAt);
    EXPECT_FALSE(share(r, "s", "b"));
    ASSERT_EQ(r.calls().size(), failAt + 1) << "no call after the failing one";
    EXPECT_EQ(r.calls().back().result, "FAILED");
  }
}

TEST(PlatformBridge, OffAndroidTheFirstCallFailsAndSaysWhyOnce) {
  Log::setEcho(false);
  Log::clear();
  World world;
  android::install(world);
  JavaBridge& b = javaBridge(world);
  EXPECT_FALSE(share(b, "s", "b"));
  EXPECT_FALSE(share(b, "s", "b"));
  EXPECT_FALSE(b.newObject(kIntent, "()V").ok());
  EXPECT_FALSE(b.currentActivity().ok());
  EXPECT_FALSE(b.call({}, "m", "()V").ok());
  // Five failed attempts through four different methods still leave a single line in the log.
  ASSERT_EQ(Log::lines().size(), 1u);
  EXPECT_NE(Log::lines()[0].find("Java bridge: not available"), std::string::npos);
}

TEST(PlatformBridge, TheWorldsBridgeCanBeReplacedByARecorder) {
  World world;
  auto recorder = std::make_shared<RecordingBridge>();
  world.addService(std::make_shared<JavaBridgeService>(JavaBridgeService{recorder}));
  android::install(world);  // keeps the one already there
  EXPECT_EQ(&javaBridge(world), recorder.get());
  World other;
  // A world without a replacement gets its own bridge, not the recorder of the first.
  EXPECT_NE(dynamic_cast<RecordingBridge*>(&javaBridge(other)), recorder.get());  // made on first use
}

}  // namespace
}  // namespace vorn
