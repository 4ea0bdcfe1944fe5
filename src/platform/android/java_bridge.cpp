/*
 * Unpacks Java results and gives each world its bridge, installing one on first use.
 */
#include "platform/android/java_bridge.h"

#include "platform/android/system_log.h"
#include "platform/core/world.h"

namespace vorn {

std::optional<std::string> JavaValue::text() const {
  // A failed value holds no string, so it gives an empty result too.
  if (const auto* s = std::get_if<std::string>(&value)) return *s;
  return std::nullopt;
}

JavaObject JavaValue::object() const {
  if (const auto* o = std::get_if<JavaObject>(&value)) return *o;
  return {};
}

JavaBridge& javaBridge(World& world) {
  // The service can exist without a bridge; install() then fills it in.
  if (auto* s = world.service<JavaBridgeService>(); s && s->bridge) return *s->bridge;
  android::install(world);
  return *world.service<JavaBridgeService>()->bridge;
}

namespace android {

void install(World& world) {
  echoLogToSystemLog();
  auto* s = world.service<JavaBridgeService>();
  if (!s) s = &world.addService(std::make_shared<JavaBridgeService>());
  if (!s->bridge) s->bridge = makePlatformBridge();
}

}  // namespace android

}  // namespace vorn
