// The bridge off Android: there is no Java VM, so every call fails with one clear reason.
#include <memory>

#include "platform/android/java_bridge.h"
#include "platform/core/log.h"

namespace vorn {

#ifndef __ANDROID__
namespace {

// Stands in for a real bridge so callers need no platform checks: each call returns an ordinary
// failure they already have to handle.
class FailingBridge : public JavaBridge {
 public:
  std::optional<JavaClass> findClass(std::string_view name) override {
    fail(name);
    // This result has no room for an error text, so the reason appears only in the log.
    return std::nullopt;
  }
  JavaValue newObject(std::string_view className, std::string_view, const std::vector<JavaArg>&) override {
    return fail(className);
  }
  JavaValue getStatic(const JavaClass&, std::string_view field, std::string_view) override { return fail(field); }
  JavaValue call(const JavaObject&, std::string_view method, std::string_view, const std::vector<JavaArg>&) override {
    return fail(method);
  }
  JavaValue callStatic(const JavaClass&, std::string_view method, std::string_view,
                       const std::vector<JavaArg>&) override {
    return fail(method);
  }
  JavaValue currentActivity() override { return fail("currentActivity"); }

 private:
  // All failures share one log key, so the line names just the first class, method or field asked
  // for.
  static JavaValue fail(std::string_view what) {
    Log::once("java-bridge-unavailable", "Java bridge: not available on this platform (" + std::string(what) + ")");
    return JavaValue::fail("no Java VM on this platform");
  }
};

}  // namespace

std::shared_ptr<JavaBridge> makePlatformBridge() { return std::make_shared<FailingBridge>(); }

namespace android {
// Does nothing, so start-up code can call it on this platform too.
void setJavaContext(void*, void*) {}
}  // namespace android
#endif

}  // namespace vorn
