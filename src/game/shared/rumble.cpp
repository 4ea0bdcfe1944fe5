/*
 * Maps each kind of rumble to a strength and a duration, and passes them to the haptics service if
 * the setting allows it and the world has one.
 */
#include "game/shared/rumble.h"

#include "game/shared/comfort_settings.h"
#include "platform/core/world.h"
#include "platform/haptics/haptics.h"

namespace vorn {

RumbleShape rumbleShape(RumbleKind kind) {
  switch (kind) {
    case RumbleKind::Blow: return {0.45f, 0.07f};
    case RumbleKind::KnockDownBlow: return {0.7f, 0.12f};
    case RumbleKind::HeroHurt: return {0.8f, 0.3f};
    case RumbleKind::HeroDown: return {1.0f, 0.7f};
  }
  // Reached only by a value outside the enumeration.
  return {0, 0};
}

void rumble(World& world, RumbleKind kind) {
  if (!ComfortSettings::of(world).rumble()) return;
  Haptics* h = world.service<Haptics>();
  if (!h) return;
  RumbleShape s = rumbleShape(kind);
  h->rumble(s.strength, s.seconds);
}

}  // namespace vorn
