// Effect templates: the hit spark of a landed hero blow and the thunder clap's shock wave.
#pragma once
#include "platform/core/fwd.h"

namespace vorn::content {

inline constexpr const char* kHitFxTemplate = "HitFX";
inline constexpr const char* kClapTemplate = "ClapAttack";
inline constexpr int kStandingEnemyLayer = 11;

void registerEffects(World& world);

}  // namespace vorn::content
