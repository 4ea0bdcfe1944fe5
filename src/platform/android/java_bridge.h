// The engine's bridge to Java on Android: classes by name, objects, static fields, method and
// static method calls, and the current activity. Every call answers a JavaValue that is either
// a value or an error; nothing throws. Off Android the bridge fails at the first call, so
// Android-only features (the share sheet) end there and the game goes on.
//
// Methods and fields are named with their JNI signature, written out by the caller, e.g.
//   bridge.call(intent, "putExtra", "(Ljava/lang/String;Ljava/lang/String;)Landroid/content/Intent;",
//               {extraSubject, subject});
// The bridge never derives a class name or signature from argument text.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/fwd.h"

namespace vorn {

// A reference to a Java object or class held by a bridge. Empty when null or failed.
class JavaObject {
 public:
  JavaObject() = default;
  // `handle` is the bridge's own (a JNI global reference on Android, an id in the recorder).
  JavaObject(std::shared_ptr<void> handle, std::string className, uint64_t id)
      : handle_(std::move(handle)), className_(std::move(className)), id_(id) {}
  explicit operator bool() const { return id_ != 0; }
  void* handle() const { return handle_.get(); }
  // Dotted Java name of its class ("android.content.Intent").
  const std::string& className() const { return className_; }
  // A number unique within the bridge, for matching objects across calls.
  uint64_t id() const { return id_; }
  bool operator==(const JavaObject& o) const { return id_ == o.id_; }

 private:
  std::shared_ptr<void> handle_;
  std::string className_;
  uint64_t id_ = 0;
};

// A Java class, as found by name.
struct JavaClass {
  JavaObject ref;
  explicit operator bool() const { return static_cast<bool>(ref); }
  const std::string& name() const { return ref.className(); }
};

using JavaArg = std::variant<bool, int32_t, int64_t, float, double, std::string, JavaObject>;

struct JavaValue {
  std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string, JavaObject> value;
  std::string error;  // empty on success

  bool ok() const { return error.empty(); }
  explicit operator bool() const { return ok(); }
  // The text of a String result (empty optional for anything else).
  std::optional<std::string> text() const;
  // The object of an object result (empty for anything else).
  JavaObject object() const;
  static JavaValue fail(std::string why) {
    JavaValue v;
    v.error = std::move(why);
    return v;
  }
};

class JavaBridge {
 public:
  virtual ~JavaBridge() = default;
  // "android.content.Intent" (dots or slashes).
  virtual std::optional<JavaClass> findClass(std::string_view name) = 0;
  // new ClassName(args) with the constructor's signature, e.g. "()V".
  virtual JavaValue newObject(std::string_view className, std::string_view signature,
                              const std::vector<JavaArg>& args = {}) = 0;
  // A static field's value; `signature` is its type, e.g. "Ljava/lang/String;".
  virtual JavaValue getStatic(const JavaClass& cls, std::string_view field, std::string_view signature) = 0;
  virtual JavaValue call(const JavaObject& obj, std::string_view method, std::string_view signature,
                         const std::vector<JavaArg>& args = {}) = 0;
  virtual JavaValue callStatic(const JavaClass& cls, std::string_view method, std::string_view signature,
                               const std::vector<JavaArg>& args = {}) = 0;
  // The engine's current Android activity.
  virtual JavaValue currentActivity() = 0;
};

// The bridge for this platform: JNI on Android (see android::setJavaContext), elsewhere one
// whose every call fails with a clear error (logged once).
std::shared_ptr<JavaBridge> makePlatformBridge();

// The world's bridge (a service, replaceable by tests).
struct JavaBridgeService {
  std::shared_ptr<JavaBridge> bridge;
};
JavaBridge& javaBridge(World& world);

namespace android {
// Adds the JavaBridgeService with the platform bridge (keeps one already there).
void install(World& world);
// Android only: the VM (JavaVM*) and activity (jobject) the JNI bridge uses, given by the app
// from SDL once at start-up. Passed as void* so this header needs no jni.h.
void setJavaContext(void* javaVm, void* activity);
}  // namespace android

}  // namespace vorn
