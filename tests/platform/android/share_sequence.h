// The share sheet as the main menu sends it through a Java bridge, for the bridge tests, and the
// lines a fresh RecordingBridge (set up as androidLikeRecorder below) writes for it.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/android/java_bridge.h"
#include "platform/android/recording_bridge.h"

namespace vorn::testing {

// Dotted here, for the calls that take a class name; inside the signatures below the same class is
// written with slashes.
inline constexpr const char* kIntent = "android.content.Intent";
inline constexpr const char* kString = "Ljava/lang/String;";
// Fits both setAction and setType, which take one String and return the Intent.
inline constexpr const char* kStringToIntent = "(Ljava/lang/String;)Landroid/content/Intent;";
inline constexpr const char* kPutExtra = "(Ljava/lang/String;Ljava/lang/String;)Landroid/content/Intent;";
// Names CharSequence, the declared parameter type, although share() passes a String for the title.
inline constexpr const char* kChooser =
    "(Landroid/content/Intent;Ljava/lang/CharSequence;)Landroid/content/Intent;";

// Stops at the first failing call; true when the chooser was started.
inline bool share(JavaBridge& b, const std::string& subject, const std::string& body) {
  auto cls = b.findClass(kIntent);
  if (!cls) return false;
  JavaObject intent = b.newObject(kIntent, "()V").object();
  if (!intent) return false;
  // Reads the constant's text from the Intent class, so the action and extra names come from Java
  // and are not written out here.
  auto field = [&](const char* name) { return b.getStatic(*cls, name, kString); };
  // The Intent each setter returns is dropped and only success matters; the setters all act on the
  // one `intent` made above.
  auto step = [&](const char* method, const char* sig, std::vector<JavaArg> args) {
    return b.call(intent, method, sig, args).ok();
  };
  JavaValue action = field("ACTION_SEND");
  // The text is tested before it is used, and a failed field read skips setAction, so no further
  // call is made after a failure.
  if (!action.text() || !step("setAction", kStringToIntent, {*action.text()})) return false;
  if (!step("setType", kStringToIntent, {std::string("text/plain")})) return false;
  // The first entry spells out std::pair and fixes the element type for the braced ones after it.
  // The order matters, since shareLines() lists the extras in the same order.
  for (auto [name, text] : {std::pair{"EXTRA_SUBJECT", subject}, {"EXTRA_TITLE", "TITLE"}, {"EXTRA_TEXT", body}}) {
    // Each pass makes two calls, a field read and then a putExtra under the text it returned.
    JavaValue key = field(name);
    if (!key.text() || !step("putExtra", kPutExtra, {*key.text(), text})) return false;
  }
  JavaObject activity = b.currentActivity().object();
  if (!activity) return false;
  JavaValue chooser = b.callStatic(*cls, "createChooser", kChooser, {intent, std::string("Share Via")});
  if (!chooser) return false;
  // Starts the chooser that wraps the intent, not the intent itself.
  return b.call(activity, "startActivity", "(Landroid/content/Intent;)V", {chooser.object()}).ok();
}

// A recorder whose Intent fields read as on Android.
inline RecordingBridge androidLikeRecorder() {
  // share() gives up on a field without text, so the four constants it reads are set here. Setting
  // them is not recorded as a call: the first line expected by shareLines() is findClass.
  RecordingBridge r;
  r.setStaticText(kIntent, "ACTION_SEND", "android.intent.action.SEND");
  r.setStaticText(kIntent, "EXTRA_SUBJECT", "android.intent.extra.SUBJECT");
  r.setStaticText(kIntent, "EXTRA_TITLE", "android.intent.extra.TITLE");
  r.setStaticText(kIntent, "EXTRA_TEXT", "android.intent.extra.TEXT");
  return r;
}

// Every call of one whole share, as such a recorder writes them down.
inline std::vector<std::string> shareLines(const std::string& subject, const std::string& body) {
  // Objects are numbered in the order they are returned: 1 the class, 2 the intent, 3 to 7 the
  // setters' results, 8 the activity and 9 the chooser. Texts take no number, so the lines only
  // match a recorder that has made no earlier calls. Subject and body are inserted as they are,
  // line breaks included.
  const std::string putExtra =
      "call android.content.Intent#2.putExtra (Ljava/lang/String;Ljava/lang/String;)Landroid/content/Intent;";
  return {
      "findClass android.content.Intent() -> android.content.Intent#1",
      "newObject android.content.Intent ()V() -> android.content.Intent#2",
      "getStatic android.content.Intent.ACTION_SEND Ljava/lang/String;() -> \"android.intent.action.SEND\"",
      "call android.content.Intent#2.setAction (Ljava/lang/String;)Landroid/content/Intent;"
      "(\"android.intent.action.SEND\") -> android.content.Intent#3",
      "call android.content.Intent#2.setType (Ljava/lang/String;)Landroid/content/Intent;(\"text/plain\")"
      " -> android.content.Intent#4",
      "getStatic android.content.Intent.EXTRA_SUBJECT Ljava/lang/String;() -> \"android.intent.extra.SUBJECT\"",
      putExtra + "(\"android.intent.extra.SUBJECT\", \"" + subject + "\") -> android.content.Intent#5",
      "getStatic android.content.Intent.EXTRA_TITLE Ljava/lang/String;() -> \"android.intent.extra.TITLE\"",
      putExtra + "(\"android.intent.extra.TITLE\", \"TITLE\") -> android.content.Intent#6",
      "getStatic android.content.Intent.EXTRA_TEXT Ljava/lang/String;() -> \"android.intent.extra.TEXT\"",
      putExtra + "(\"android.intent.extra.TEXT\", \"" + body + "\") -> android.content.Intent#7",
      "currentActivity() -> android.app.Activity#8",
      "callStatic android.content.Intent.createChooser "
      "(Landroid/content/Intent;Ljava/lang/CharSequence;)Landroid/content/Intent;"
      "(android.content.Intent#2, \"Share Via\") -> android.content.Intent#9",
      "call android.app.Activity#8.startActivity (Landroid/content/Intent;)V(android.content.Intent#9)",
  };
}

}  // namespace vorn::testing
