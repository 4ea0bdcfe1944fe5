// The game's rumbles: a short one on a landed blow, longer ones when the hero is hurt and when
// the hero goes down. Silent when the player turned rumble off in the settings.
#pragma once
#include "platform/core/fwd.h"

namespace vorn {

enum class RumbleKind { Blow, KnockDownBlow, HeroHurt, HeroDown };

struct RumbleShape {
  float strength;  // 0..1
  float seconds;
};

RumbleShape rumbleShape(RumbleKind kind);
// Asks the haptics for the rumble (nothing where no device can rumble).
void rumble(World& world, RumbleKind kind);

}  // namespace vorn
