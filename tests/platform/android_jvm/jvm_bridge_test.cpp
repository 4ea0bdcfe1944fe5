// The JNI bridge against a real Java VM (a desktop one, with -Xcheck:jni), through the same
// interface the game uses on Android: the share sequence end to end, values of each kind, and
// bad calls that must come back as errors, never as a pending Java exception or a VM abort.
#include <gtest/gtest.h>
#include <jni.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/android/java_bridge.h"
#include "platform/android/share_sequence.h"
#include "platform/core/log.h"

namespace vorn {
namespace {

using testing::kChooser;
using testing::kIntent;
using testing::kString;
using testing::kStringToIntent;
using testing::share;

// One VM for the whole process (JNI allows no second one), with an activity to start intents.
JNIEnv* vmEnv() {
  // Runs on the first call only, and a failed start is remembered as null too. The JNIEnv belongs
  // to the thread that created the VM, so the tests have to use it from that thread.
  static JNIEnv* env = [] {
    std::string classPath = std::string("-Djava.class.path=") + VORN_JNI_CLASSES;
    std::string check = "-Xcheck:jni";
    // The options hold pointers into the two strings above, which must stay alive and unchanged
    // until the VM has been created.
    JavaVMOption options[2];
    options[0].optionString = classPath.data();
    options[1].optionString = check.data();
    // The last value makes the VM refuse options it does not know instead of ignoring them.
    JavaVMInitArgs init{JNI_VERSION_1_6, 2, options, JNI_FALSE};
    JavaVM* vm = nullptr;
    JNIEnv* e = nullptr;
    if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&e), &init) != JNI_OK)
      return static_cast<JNIEnv*>(nullptr);
    // A desktop VM has no Android classes of its own; this one has to be found on the class path
    // given above.
    jclass activityClass = e->FindClass("android/app/Activity");
    jobject activity = e->NewObject(activityClass, e->GetMethodID(activityClass, "<init>", "()V"));
    // Gives the bridge its VM and activity, so it has to happen before a bridge is used; SetUp()
    // keeps that order.
    android::setJavaContext(vm, activity);
    return e;
  }();
  return env;
}

// Each test gets a new bridge, while the VM and the activity are shared by the whole process. What
// one test leaves in the Java static fields is therefore still there for the next. A VM that fails
// to start ends SetUp() with a fatal failure, and the test body does not run.
class JvmBridge : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::setEcho(false);
    ASSERT_NE(vmEnv(), nullptr) << "no Java VM";
    bridge = makePlatformBridge();
  }
  // Reads back what the Java activity noted about the last start. The "?" stands for a missing
  // class or a field without text, so a comparison fails with a readable value.
  std::string started() {
    auto cls = bridge->findClass("android.app.Activity");
    return cls ? bridge->getStatic(*cls, "started", kString).text().value_or("?") : "?";
  }

  std::shared_ptr<JavaBridge> bridge;
};

TEST_F(JvmBridge, TheShareReachesTheActivityWithEveryExtra) {
  // Non-ASCII text on the way in: a check mark and an emoji (a surrogate pair in Java).
  std::string subject = "Hey I am playing \xE2\x9C\x93 \xF0\x9F\x95\xB8 Vorn Game\n";
  std::string link = "https://store.example/store/apps/details?id=";
  ASSERT_TRUE(share(*bridge, subject, link));
  EXPECT_EQ(started(),
            "chooser[Share Via]{action=android.intent.action.SEND;type=text/plain;"
            "android.intent.extra.SUBJECT=" +
                subject +
                ";android.intent.extra.TITLE=TITLE;"
                "android.intent.extra.TEXT=" +
                link + ";}");
}

// The value of a result, when it is of kind T.
template <class T>
std::optional<T> as(const JavaValue& v) {
  // A result of another kind gives nullopt, so the comparison fails where std::get would throw.
  if (const T* p = std::get_if<T>(&v.value)) return *p;
  return std::nullopt;
}

TEST_F(JvmBridge, ReadsAndPassesValuesOfEveryKind) {
  // Both spellings of a class name are used on purpose, dots here and slashes on the next line.
  auto integer = bridge->findClass("java.lang.Integer");
  auto longs = bridge->findClass("java/lang/Long");
  auto booleans = bridge->findClass("java.lang.Boolean");
  auto doubles = bridge->findClass("java.lang.Double");
  auto strings = bridge->findClass("java.lang.String");
  ASSERT_TRUE(integer && longs && booleans && doubles && strings);
  const std::string fromText = "(Ljava/lang/String;)";
  // The extreme values show up a lost sign or a value cut to fewer bits.
  EXPECT_EQ(as<int32_t>(bridge->getStatic(*integer, "MAX_VALUE", "I")), INT32_MAX);
  EXPECT_EQ(as<int64_t>(bridge->getStatic(*longs, "MIN_VALUE", "J")), INT64_MIN);
  EXPECT_EQ(as<int32_t>(bridge->callStatic(*integer, "parseInt", fromText + "I", {std::string("-42")})), -42);
  EXPECT_EQ(as<bool>(bridge->callStatic(*booleans, "parseBoolean", fromText + "Z", {std::string("TRUE")})),
            true);
  EXPECT_EQ(as<double>(bridge->callStatic(*doubles, "parseDouble", fromText + "D", {std::string("2.5")})),
            2.5);
  // 1 shifted left by 40 does not fit in 32 bits, so the right text proves that the whole long was
  // passed.
  EXPECT_EQ(bridge->callStatic(*longs, "toString", "(J)Ljava/lang/String;", {int64_t{1} << 40}).text(),
            "1099511627776");
  // 0.5 has an exact binary form, so its text carries no rounding digits.
  EXPECT_EQ(bridge->callStatic(*strings, "valueOf", "(F)Ljava/lang/String;", {0.5f}).text(), "0.5");
  // An object made here, passed back in, and a null object where one is allowed.
  JavaObject text =
      bridge->newObject("java.lang.StringBuilder", "(Ljava/lang/String;)V", {std::string("ab")}).object();
  ASSERT_TRUE(text);
  EXPECT_EQ(text.className(), "java.lang.StringBuilder");
  // A String passed where CharSequence is declared: the argument's class only has to implement the
  // parameter type, not equal it.
  EXPECT_TRUE(bridge
                  ->call(text, "append", "(Ljava/lang/CharSequence;)Ljava/lang/StringBuilder;",
                         {std::string("\xC3\xA9")})
                  .ok());
  // Shows that append changed the very object held here: "ab" plus the added letter.
  EXPECT_EQ(bridge->callStatic(*strings, "valueOf", "(Ljava/lang/Object;)Ljava/lang/String;", {text}).text(),
            "ab\xC3\xA9");
  // The signature selects the Object overload, which Java defines to return the text "null" for a
  // null reference.
  EXPECT_EQ(bridge->callStatic(*strings, "valueOf", "(Ljava/lang/Object;)Ljava/lang/String;", {JavaObject{}})
                .text(),
            "null");
}

TEST_F(JvmBridge, BadCallsAreErrorsAndLeaveNoJavaExceptionPending) {
  auto cls = bridge->findClass(kIntent);
  ASSERT_TRUE(cls);
  JavaObject intent = bridge->newObject(kIntent, "()V").object();
  JavaObject activity = bridge->currentActivity().object();
  ASSERT_TRUE(intent && activity);
  EXPECT_FALSE(bridge->findClass("no.such.Thing"));
  EXPECT_FALSE(bridge->findClass("not a class name"));
  EXPECT_FALSE(bridge->findClass(""));
  struct Case {
    const char* name;
    JavaValue result;
  };
  // The calls run one after another while the table is being filled, before any result is checked.
  // An exception left pending by one would therefore still be there when the next call enters the
  // VM.
  const Case cases[] = {
      {"no such class", bridge->newObject("no.such.Thing", "()V")},
      {"no such constructor", bridge->newObject(kIntent, "(I)V", {int32_t{1}})},
      {"a constructor must return V", bridge->newObject(kIntent, "()I")},
      {"no such method", bridge->call(intent, "noSuch", "()V")},
      {"too few arguments", bridge->call(intent, "setType", kStringToIntent)},
      {"an int for a String", bridge->call(intent, "setType", kStringToIntent, {int32_t{3}})},
      {"an Activity for an Intent",
       bridge->callStatic(*cls, "createChooser", kChooser, {activity, std::string("x")})},
      {"a malformed signature", bridge->call(intent, "setType", "(Ljava/lang/String)V", {std::string("x")})},
      {"a method that throws", bridge->call(intent, "fail", "()V")},
      {"a static method that throws", bridge->callStatic(*bridge->findClass("java.lang.Integer"), "parseInt",
                                                         "(Ljava/lang/String;)I", {std::string("x")})},
      {"no such static field", bridge->getStatic(*cls, "NOPE", kString)},
      {"a field of the wrong type", bridge->getStatic(*cls, "ACTION_SEND", "I")},
      {"a null object", bridge->call(JavaObject{}, "toString", "()Ljava/lang/String;")},
  };
  // Each failure must also carry a text, so callers have something to log.
  for (const Case& c : cases) {
    EXPECT_FALSE(c.result.ok()) << c.name;
    EXPECT_FALSE(c.result.error.empty()) << c.name;
  }
  // Asks the VM itself, since an error result alone does not prove that the exception was cleared.
  EXPECT_FALSE(vmEnv()->ExceptionCheck());
  // An ordinary read still works after all the failures.
  EXPECT_EQ(bridge->getStatic(*cls, "ACTION_SEND", kString).text(), "android.intent.action.SEND");
}

// Each setType call returns an object, so references that were kept would pile up to 20000. This
// thread never returns into Java, which is when the VM would free local references by itself, so
// the bridge has to release them.
TEST_F(JvmBridge, ManyCallsHoldNoReferencesBack) {
  JavaObject intent = bridge->newObject(kIntent, "()V").object();
  ASSERT_TRUE(intent);
  for (int i = 0; i < 20000; ++i) {
    JavaValue v = bridge->call(intent, "setType", kStringToIntent, {std::string("t")});
    ASSERT_TRUE(v.ok() && v.object()) << "call " << i;
  }
}

}  // namespace
}  // namespace vorn
