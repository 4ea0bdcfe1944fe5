// Effect templates: the hit spark of a landed hero blow, the thunder clap's shock wave, the
// power landing's debris burst and the web's anchor marker.
#pragma once
#include "platform/core/fwd.h"

namespace vorn::content {

inline constexpr const char* kHitFxTemplate = "HitFX";
inline constexpr const char* kClapTemplate = "ClapAttack";
inline constexpr const char* kKankarTemplate = "Kankar";
// The resource the web shooter copies at every anchor (tagged "WebSpots").
inline constexpr const char* kWebSpotTemplate = "Cube";
inline constexpr int kStandingEnemyLayer = 11;

void registerEffects(World& world);

}  // namespace vorn::content
