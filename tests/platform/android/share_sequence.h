// The share sheet as the main menu sends it through a Java bridge, for the bridge tests.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/android/java_bridge.h"

namespace vorn::testing {

inline constexpr const char* kIntent = "android.content.Intent";
inline constexpr const char* kString = "Ljava/lang/String;";
inline constexpr const char* kStringToIntent = "(Ljava/lang/String;)Landroid/content/Intent;";
inline constexpr const char* kPutExtra = "(Ljava/lang/String;Ljava/lang/String;)Landroid/content/Intent;";
inline constexpr const char* kChooser =
    "(Landroid/content/Intent;Ljava/lang/CharSequence;)Landroid/content/Intent;";

// Stops at the first failing call; true when the chooser was started.
inline bool share(JavaBridge& b, const std::string& subject, const std::string& body) {
  auto cls = b.findClass(kIntent);
  if (!cls) return false;
  JavaObject intent = b.newObject(kIntent, "()V").object();
  if (!intent) return false;
  auto field = [&](const char* name) { return b.getStatic(*cls, name, kString); };
  auto step = [&](const char* method, const char* sig, std::vector<JavaArg> args) {
    return b.call(intent, method, sig, args).ok();
  };
  JavaValue action = field("ACTION_SEND");
  if (!action.text() || !step("setAction", kStringToIntent, {*action.text()})) return false;
  if (!step("setType", kStringToIntent, {std::string("text/plain")})) return false;
  for (auto [name, text] : {std::pair{"EXTRA_SUBJECT", subject}, {"EXTRA_TITLE", "TITLE"}, {"EXTRA_TEXT", body}}) {
    JavaValue key = field(name);
    if (!key.text() || !step("putExtra", kPutExtra, {*key.text(), text})) return false;
  }
  JavaObject activity = b.currentActivity().object();
  if (!activity) return false;
  JavaValue chooser = b.callStatic(*cls, "createChooser", kChooser, {intent, std::string("Share Via")});
  if (!chooser) return false;
  return b.call(activity, "startActivity", "(Landroid/content/Intent;)V", {chooser.object()}).ok();
}

}  // namespace vorn::testing
