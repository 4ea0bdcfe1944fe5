#include "platform/android/java_bridge.h"

#include <gtest/gtest.h>

#include "platform/android/recording_bridge.h"
#include "platform/android/share_sequence.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace vorn {
namespace {

using testing::kIntent;
using testing::share;

RecordingBridge androidLikeRecorder() {
  RecordingBridge r;
  r.setStaticText(kIntent, "ACTION_SEND", "android.intent.action.SEND");
  r.setStaticText(kIntent, "EXTRA_SUBJECT", "android.intent.extra.SUBJECT");
  r.setStaticText(kIntent, "EXTRA_TITLE", "android.intent.extra.TITLE");
  r.setStaticText(kIntent, "EXTRA_TEXT", "android.intent.extra.TEXT");
  return r;
}

TEST(RecordingBridge, CapturesTheShareSequenceCallByCall) {
  RecordingBridge r = androidLikeRecorder();
  ASSERT_TRUE(share(r, "Hey\n", "https://store.example/store/apps/details?id="));
  const std::vector<std::string> expected = {
      "findClass android.content.Intent() -> android.content.Intent#1",
      "newObject android.content.Intent ()V() -> android.content.Intent#2",
      "getStatic android.content.Intent.ACTION_SEND Ljava/lang/String;() -> \"android.intent.action.SEND\"",
      "call android.content.Intent#2.setAction (Ljava/lang/String;)Landroid/content/Intent;"
      "(\"android.intent.action.SEND\") -> android.content.Intent#3",
      "call android.content.Intent#2.setType (Ljava/lang/String;)Landroid/content/Intent;(\"text/plain\")"
      " -> android.content.Intent#4",
      "getStatic android.content.Intent.EXTRA_SUBJECT Ljava/lang/String;() -> \"android.intent.extra.SUBJECT\"",
      "call android.content.Intent#2.putExtra (Ljava/lang/String;Ljava/lang/String;)Landroid/content/Intent;"
      "(\"android.intent.extra.SUBJECT\", \"Hey\n\") -> android.content.Intent#5",
      "getStatic android.content.Intent.EXTRA_TITLE Ljava/lang/String;() -> \"android.intent.extra.TITLE\"",
      "call android.content.Intent#2.putExtra (Ljava/lang/String;Ljava/lang/String;)Landroid/content/Intent;"
      "(\"android.intent.extra.TITLE\", \"TITLE\") -> android.content.Intent#6",
      "getStatic android.content.Intent.EXTRA_TEXT Ljava/lang/String;() -> \"android.intent.extra.TEXT\"",
      "call android.content.Intent#2.putExtra (Ljava/lang/String;Ljava/lang/String;)Landroid/content/Intent;"
      "(\"android.intent.extra.TEXT\", \"https://store.example/store/apps/details?id=\") -> android.content.Intent#7",
      "currentActivity() -> android.app.Activity#8",
      "callStatic android.content.Intent.createChooser "
      "(Landroid/content/Intent;Ljava/lang/CharSequence;)Landroid/content/Intent;"
      "(android.content.Intent#2, \"Share Via\") -> android.content.Intent#9",
      "call android.app.Activity#8.startActivity (Landroid/content/Intent;)V(android.content.Intent#9)",
  };
  EXPECT_EQ(r.lines(), expected);
  // The structured record names the same objects: the chooser wraps the intent that was filled.
  const auto& calls = r.calls();
  EXPECT_EQ(calls[12].args[0], calls[1].result);
  EXPECT_EQ(calls.back().target, calls[11].result);
  EXPECT_EQ(calls.back().args[0], calls[12].result);
}

TEST(RecordingBridge, AFailingCallEndsTheShareThere) {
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
  EXPECT_NE(dynamic_cast<RecordingBridge*>(&javaBridge(other)), recorder.get());  // made on first use
}

}  // namespace
}  // namespace vorn
