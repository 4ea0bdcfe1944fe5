// The Java bridge on Android, over the standard JNI interface. Built only for Android; it is
// kept small so it can be reviewed by eye: every name and signature is checked against the JNI
// grammar before use, every Java exception is cleared and turned into an error value, and
// local references are released per call.
//
// Without an NDK it still runs: where a JDK is installed, tests/platform/android_jvm builds it
// with VORN_JNI_ON_DESKTOP against a desktop Java VM and small stand-ins for the Android classes.
#if defined(__ANDROID__) || defined(VORN_JNI_ON_DESKTOP)
#include <jni.h>

#include <memory>
#include <string>

#include "platform/android/java_bridge.h"
#include "platform/android/jni_text.h"
#include "platform/core/log.h"

namespace vorn {

namespace {

// Set through setJavaContext(); while it is null, env() yields null and the bridge methods make no
// JNI call.
JavaVM* gVm = nullptr;
jobject gActivity = nullptr;  // a global reference

// A JNIEnv is valid only on its own thread, so it is fetched for an operation and not stored
// across calls. A thread the VM does not know yet is attached first.
JNIEnv* env() {
  if (!gVm) return nullptr;
  JNIEnv* e = nullptr;
  if (gVm->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_6) == JNI_OK) return e;
  // The NDK's jni.h takes JNIEnv** here; the desktop JDK's takes void**.
#ifdef __ANDROID_API__
  if (gVm->AttachCurrentThread(&e, nullptr) != JNI_OK) return nullptr;
#else
  if (gVm->AttachCurrentThread(reinterpret_cast<void**>(&e), nullptr) != JNI_OK) return nullptr;
#endif
  return e;
}

// Releases every local reference made during one bridge call.
class LocalFrame {
 public:
  explicit LocalFrame(JNIEnv* e) : e_(e), ok_(e->PushLocalFrame(32) == 0) {}
  ~LocalFrame() {
    // Popping after a failed push would release a frame of the caller. The null argument lets no
    // local reference survive, so results must be copied or made global before this runs.
    if (ok_) e_->PopLocalFrame(nullptr);
  }
  bool ok() const { return ok_; }

 private:
  JNIEnv* e_;
  bool ok_;
};

// A Java exception becomes an error value; the pending exception is cleared.
bool threw(JNIEnv* e) {
  // Most JNI functions must not be called while an exception is pending, so callers test this
  // right after a step that can throw and before the next one.
  if (!e->ExceptionCheck()) return false;
  e->ExceptionClear();
  return true;
}

// Makes a reference that outlives its LocalFrame: the shared handle owns a global reference and
// deletes it with its last owner. Null gives an empty object and uses up no id.
JavaObject globalOf(JNIEnv* e, jobject local, std::string className) {
  static uint64_t nextId = 1;
  if (!local) return {};
  jobject g = e->NewGlobalRef(local);
  // The last owner may let go on another thread, so the deleter asks for that thread's environment
  // and does not capture `e`.
  std::shared_ptr<void> handle(g, [](void* p) {
    if (JNIEnv* ee = env()) ee->DeleteGlobalRef(static_cast<jobject>(p));
  });
  return JavaObject(std::move(handle), std::move(className), nextId++);
}

// NewString takes UTF-16 with an explicit length, so embedded zeros and characters above U+FFFF
// pass through; NewStringUTF would expect modified UTF-8. The result is a local reference.
jstring newString(JNIEnv* e, const std::string& utf8) {
  std::u16string s = utf8ToUtf16(utf8);
  return e->NewString(reinterpret_cast<const jchar*>(s.data()), static_cast<jsize>(s.size()));
}

std::string readString(JNIEnv* e, jstring s) {
  if (!s) return {};
  const jchar* chars = e->GetStringChars(s, nullptr);
  if (!chars) return {};
  // The characters are not guaranteed to be zero-terminated, so the length is asked for
  // separately, and they are copied before the release ends their validity.
  std::u16string u(reinterpret_cast<const char16_t*>(chars), static_cast<size_t>(e->GetStringLength(s)));
  e->ReleaseStringChars(s, chars);
  return utf16ToUtf8(u);
}

// The system class loader first; app classes (found only by the activity's loader from a
// natively attached thread) through the activity's class loader.
jclass lookup(JNIEnv* e, std::string_view name) {
  jclass c = e->FindClass(slashedName(name).c_str());
  // The exception test comes first because a failed FindClass leaves one pending, and the fallback
  // below makes further JNI calls.
  if (!threw(e) && c) return c;
  if (!gActivity) return nullptr;
  jclass activityClass = e->GetObjectClass(gActivity);
  jmethodID getLoader = e->GetMethodID(activityClass, "getClassLoader", "()Ljava/lang/ClassLoader;");
  if (threw(e) || !getLoader) return nullptr;
  jobject loader = e->CallObjectMethod(gActivity, getLoader);
  if (threw(e) || !loader) return nullptr;
  jclass loaderClass = e->GetObjectClass(loader);
  jmethodID loadClass = e->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
  if (threw(e) || !loadClass) return nullptr;
  // loadClass wants dots where FindClass wants slashes: "a/B$C" is looked up above as it is and
  // here as "a.B$C".
  auto found = static_cast<jclass>(e->CallObjectMethod(loader, loadClass, newString(e, dottedName(name))));
  return threw(e) ? nullptr : found;
}

// The object fits the parameter type `t` (a reference type): passing anything else through JNI
// would abort the VM rather than raise an exception.
bool fits(JNIEnv* e, const std::string& t, jobject o) {
  if (!o) return true;  // null fits every reference type
  // Strips the "L" and ";" of a class type, so "Ljava/lang/String;" becomes "java/lang/String". An
  // array type such as "[I" stays whole, which is the form FindClass takes for arrays.
  std::string name = t[0] == '[' ? t : t.substr(1, t.size() - 2);
  jclass c = t[0] == '[' ? e->FindClass(t.c_str()) : lookup(e, name);
  if (threw(e) || !c) return false;
  return e->IsInstanceOf(o, c) == JNI_TRUE;
}

// A Java String is assignable to these three types, so text may be passed for them without a class
// lookup.
bool takesText(const std::string& t) {
  return t == "Ljava/lang/String;" || t == "Ljava/lang/CharSequence;" || t == "Ljava/lang/Object;";
}

// Fills `out` from the arguments by the parameter types of `sig`; false on a mismatch.
bool toJValues(JNIEnv* e, const JniSignature& sig, const std::vector<JavaArg>& args, std::vector<jvalue>& out,
               std::string& why) {
  // The JNI calls that take a jvalue array read as many entries as the method has parameters and
  // are not told the array's length, so the counts must agree before a call.
  if (sig.params.size() != args.size()) {
    why = "expected " + std::to_string(sig.params.size()) + " arguments, got " + std::to_string(args.size());
    return false;
  }
  out.resize(args.size());
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& t = sig.params[i];
    jvalue& v = out[i];
    const JavaArg& a = args[i];
    // jvalue is a union, so a branch must fill the member that matches the parameter type. The
    // only numeric conversion widens an int32_t for "J": with "(JI)V", the int32_t arguments 5 and
    // 7 set v.j = 5 and v.i = 7.
    if (t == "Z" && std::holds_alternative<bool>(a)) v.z = std::get<bool>(a) ? JNI_TRUE : JNI_FALSE;
    else if (t == "I" && std::holds_alternative<int32_t>(a)) v.i = std::get<int32_t>(a);
    else if (t == "J" && std::holds_alternative<int64_t>(a)) v.j = std::get<int64_t>(a);
    else if (t == "J" && std::holds_alternative<int32_t>(a)) v.j = std::get<int32_t>(a);
    else if (t == "F" && std::holds_alternative<float>(a)) v.f = std::get<float>(a);
    else if (t == "D" && std::holds_alternative<double>(a)) v.d = std::get<double>(a);
    else if (takesText(t) && std::holds_alternative<std::string>(a)) v.l = newString(e, std::get<std::string>(a));
    else if (isReferenceType(t) && std::holds_alternative<JavaObject>(a) &&
             fits(e, t, static_cast<jobject>(std::get<JavaObject>(a).handle())))
      v.l = static_cast<jobject>(std::get<JavaObject>(a).handle());
    else {
      why = "argument " + std::to_string(i + 1) + " does not fit " + t;
      return false;
    }
  }
  return true;
}

// Turns a returned value of type `ret` into a JavaValue (object results become global refs).
template <class CallFn>
JavaValue callTyped(JNIEnv* e, const std::string& ret, CallFn&& fn) {
  JavaValue v;
  // The first letter picks the C++ type that `fn` is instantiated with, and through it the JNI
  // function that runs. Callers have validated `ret`, so it is not empty here.
  switch (ret[0]) {
    case 'V': fn.template operator()<void>(); break;
    case 'Z': v.value = fn.template operator()<jboolean>() == JNI_TRUE; break;
    case 'I': v.value = static_cast<int32_t>(fn.template operator()<jint>()); break;
    case 'J': v.value = static_cast<int64_t>(fn.template operator()<jlong>()); break;
    case 'F': v.value = static_cast<float>(fn.template operator()<jfloat>()); break;
    case 'D': v.value = static_cast<double>(fn.template operator()<jdouble>()); break;
    default: {
      jobject o = fn.template operator()<jobject>();
      // The exception is tested before `o` is used, as the result of a call that threw has no
      // meaning.
      if (threw(e)) return JavaValue::fail("Java exception");
      // Text is copied out only for a declared String. Other objects carry the declared type's
      // name, not the runtime class: a list returned as "Ljava/lang/Object;" is named
      // "java.lang.Object".
      if (ret == "Ljava/lang/String;") v.value = readString(e, static_cast<jstring>(o));
      else v.value = globalOf(e, o, classNameOfType(ret));
      return v;
    }
  }
  if (threw(e)) return JavaValue::fail("Java exception");
  return v;
}

// Operations that look something up share one order: get the environment, check the names, open a
// LocalFrame, resolve the class or member, convert any arguments, call, and detach the result from
// the frame. The checks come before the lookups because a malformed name or signature can abort
// the VM rather than throw.
class JniBridge : public JavaBridge {
 public:
  std::optional<JavaClass> findClass(std::string_view name) override {
    JNIEnv* e = env();
    if (!e || !isClassName(name)) return std::nullopt;
    LocalFrame frame(e);
    jclass c = lookup(e, name);
    if (!c) return std::nullopt;
    return JavaClass{globalOf(e, c, dottedName(name))};
  }

  JavaValue newObject(std::string_view className, std::string_view signature,
                      const std::vector<JavaArg>& args) override {
    JNIEnv* e = env();
    auto sig = parseSignature(signature);
    if (!e) return noVm();
    if (!isClassName(className) || !sig || sig->ret != "V") return JavaValue::fail("bad class name or constructor");
    LocalFrame frame(e);
    jclass c = lookup(e, className);
    if (!c) return JavaValue::fail("class not found: " + std::string(className));
    jmethodID ctor = e->GetMethodID(c, "<init>", std::string(signature).c_str());
    if (threw(e) || !ctor) return JavaValue::fail("no constructor " + std::string(signature));
    std::vector<jvalue> jv;
    std::string why;
    if (!toJValues(e, *sig, args, jv, why)) return JavaValue::fail(why);
    jobject o = e->NewObjectA(c, ctor, jv.data());
    if (threw(e) || !o) return JavaValue::fail("constructor threw");
    JavaValue v;
    v.value = globalOf(e, o, dottedName(className));
    return v;
  }

  JavaValue getStatic(const JavaClass& cls, std::string_view field, std::string_view type) override {
    JNIEnv* e = env();
    if (!e) return noVm();
    if (!cls || !isMemberName(field) || !isFieldType(type)) return JavaValue::fail("bad field");
    LocalFrame frame(e);
    auto c = static_cast<jclass>(cls.ref.handle());
    jfieldID id = e->GetStaticFieldID(c, std::string(field).c_str(), std::string(type).c_str());
    if (threw(e) || !id) return JavaValue::fail("no static field " + std::string(field));
    return callTyped(e, std::string(type), [&]<class R>() -> R {
      // callTyped() instantiates this for its whole set of return types, so a void branch must
      // compile, although isFieldType() has already refused "V".
      if constexpr (std::is_same_v<R, void>) return;
      else if constexpr (std::is_same_v<R, jboolean>) return e->GetStaticBooleanField(c, id);
      else if constexpr (std::is_same_v<R, jint>) return e->GetStaticIntField(c, id);
      else if constexpr (std::is_same_v<R, jlong>) return e->GetStaticLongField(c, id);
      else if constexpr (std::is_same_v<R, jfloat>) return e->GetStaticFloatField(c, id);
      else if constexpr (std::is_same_v<R, jdouble>) return e->GetStaticDoubleField(c, id);
      else return e->GetStaticObjectField(c, id);
    });
  }

  JavaValue call(const JavaObject& obj, std::string_view method, std::string_view signature,
                 const std::vector<JavaArg>& args) override {
    JNIEnv* e = env();
    auto sig = parseSignature(signature);
    if (!e) return noVm();
    if (!obj || !isMemberName(method) || !sig) return JavaValue::fail("bad call");
    LocalFrame frame(e);
    auto o = static_cast<jobject>(obj.handle());
    // The lookup uses the object's runtime class, not the name stored in the JavaObject, so
    // methods of a subclass are found even when the declared type was broader.
    jclass c = e->GetObjectClass(o);
    jmethodID id = e->GetMethodID(c, std::string(method).c_str(), std::string(signature).c_str());
    if (threw(e) || !id) return JavaValue::fail("no method " + std::string(method) + std::string(signature));
    std::vector<jvalue> jv;
    std::string why;
    if (!toJValues(e, *sig, args, jv, why)) return JavaValue::fail(why);
    // `a` points into `jv`, which therefore has to stay alive and unresized until callTyped()
    // returns.
    const jvalue* a = jv.data();
    return callTyped(e, sig->ret, [&]<class R>() -> R {
      if constexpr (std::is_same_v<R, void>) e->CallVoidMethodA(o, id, a);
      else if constexpr (std::is_same_v<R, jboolean>) return e->CallBooleanMethodA(o, id, a);
      else if constexpr (std::is_same_v<R, jint>) return e->CallIntMethodA(o, id, a);
      else if constexpr (std::is_same_v<R, jlong>) return e->CallLongMethodA(o, id, a);
      else if constexpr (std::is_same_v<R, jfloat>) return e->CallFloatMethodA(o, id, a);
      else if constexpr (std::is_same_v<R, jdouble>) return e->CallDoubleMethodA(o, id, a);
      else return e->CallObjectMethodA(o, id, a);
    });
  }

  JavaValue callStatic(const JavaClass& cls, std::string_view method, std::string_view signature,
                       const std::vector<JavaArg>& args) override {
    JNIEnv* e = env();
    auto sig = parseSignature(signature);
    if (!e) return noVm();
    if (!cls || !isMemberName(method) || !sig) return JavaValue::fail("bad static call");
    LocalFrame frame(e);
    auto c = static_cast<jclass>(cls.ref.handle());
    jmethodID id = e->GetStaticMethodID(c, std::string(method).c_str(), std::string(signature).c_str());
    if (threw(e) || !id) return JavaValue::fail("no static method " + std::string(method) + std::string(signature));
    std::vector<jvalue> jv;
    std::string why;
    if (!toJValues(e, *sig, args, jv, why)) return JavaValue::fail(why);
    const jvalue* a = jv.data();
    return callTyped(e, sig->ret, [&]<class R>() -> R {
      if constexpr (std::is_same_v<R, void>) e->CallStaticVoidMethodA(c, id, a);
      else if constexpr (std::is_same_v<R, jboolean>) return e->CallStaticBooleanMethodA(c, id, a);
      else if constexpr (std::is_same_v<R, jint>) return e->CallStaticIntMethodA(c, id, a);
      else if constexpr (std::is_same_v<R, jlong>) return e->CallStaticLongMethodA(c, id, a);
      else if constexpr (std::is_same_v<R, jfloat>) return e->CallStaticFloatMethodA(c, id, a);
      else if constexpr (std::is_same_v<R, jdouble>) return e->CallStaticDoubleMethodA(c, id, a);
      else return e->CallStaticObjectMethodA(c, id, a);
    });
  }

  JavaValue currentActivity() override {
    JNIEnv* e = env();
    if (!e) return noVm();
    if (!gActivity) return JavaValue::fail("no current activity");
    JavaValue v;
    // A fresh global reference, so the result stays usable after setJavaContext() swaps the
    // activity. Two results for the same activity carry different ids.
    v.value = globalOf(e, gActivity, "android.app.Activity");
    return v;
  }

 private:
  static JavaValue noVm() { return JavaValue::fail("no Java VM attached"); }
};

}  // namespace

std::shared_ptr<JavaBridge> makePlatformBridge() { return std::make_shared<JniBridge>(); }

namespace android {

void setJavaContext(void* javaVm, void* activity) {
  // Must come first, since env() reads it.
  gVm = static_cast<JavaVM*>(javaVm);
  JNIEnv* e = env();
  if (!e) {
    Log::write("Java bridge: no JNI environment for this thread");
    return;
  }
  if (gActivity) e->DeleteGlobalRef(gActivity);
  // The caller's reference may be a local one that ends with its native call, so a global one is
  // kept.
  gActivity = activity ? e->NewGlobalRef(static_cast<jobject>(activity)) : nullptr;
}

}  // namespace android

}  // namespace vorn
#endif  // __ANDROID__ || VORN_JNI_ON_DESKTOP
