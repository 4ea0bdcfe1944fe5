/*
 * Holds one settings object per world, created on first request and registered as a service. Its
 * constructor loads the saved values; each setter compares with the current value first and writes
 * to the store only on a real change.
 */
#include "game/shared/comfort_settings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <string>

#include "platform/core/number_text.h"
#include "platform/core/world.h"
#include "platform/save/save_store.h"

namespace vorn {

namespace {
float clampSensitivity(float s) {
  // NaN would pass through std::clamp unchanged, so values that are not finite fall back to 1.
  if (!std::isfinite(s)) return 1;
  return std::clamp(s, ComfortSettings::kMinSensitivity, ComfortSettings::kMaxSensitivity);
}
}  // namespace

ComfortSettings::ComfortSettings(World& world) : world_(world) {
  SaveStore& store = SaveStore::get(world);
  float saved = 1;
  // An empty result from parseNumber means success; otherwise the default stays.
  if (auto text = store.loadText(kSensitivityKey); text && parseNumber(*text, saved).empty())
    sensitivity_ = clampSensitivity(saved);
  if (auto on = store.loadBool(kRumbleKey)) rumble_ = *on;
  if (auto on = store.loadBool(kLeftHandedKey)) leftHanded_ = *on;
}

ComfortSettings& ComfortSettings::of(World& world) {
  if (auto* s = world.service<ComfortSettings>()) return *s;
  return world.addService(std::make_shared<ComfortSettings>(world));
}

void ComfortSettings::setSensitivity(float s) {
  // Clamped before the comparison: asking for 5 twice stores 2.5 once, and the second call returns
  // early.
  s = clampSensitivity(s);
  if (s == sensitivity_) return;
  sensitivity_ = s;
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, s);
  if (ec == std::errc()) SaveStore::get(world_).saveText(kSensitivityKey, std::string_view(buf, end - buf));
}

void ComfortSettings::setRumble(bool on) {
  if (on == rumble_) return;
  rumble_ = on;
  SaveStore::get(world_).saveBool(kRumbleKey, on);
}

void ComfortSettings::setLeftHanded(bool on) {
  if (on == leftHanded_) return;
  leftHanded_ = on;
  SaveStore::get(world_).saveBool(kLeftHandedKey, on);
}

}  // namespace vorn
