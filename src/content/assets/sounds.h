// The game's sounds, made in code and kept as world assets under these names: the fight's,
// the traversal's, the coin's, and the menus' click and the shop's equip.
#pragma once
#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/core/fwd.h"

namespace vorn::content {

namespace sound {
inline constexpr const char* kWhoosh = "Sounds/whoosh";
inline constexpr const char* kFall = "Sounds/fall";
inline constexpr const char* kGroundHit = "Sounds/ground_hit";
inline constexpr const char* kDeathCry = "Sounds/death_cry";
inline constexpr const char* kPunchImpact = "Sounds/punch_impact";
inline constexpr const char* kClap = "Sounds/clap";
inline constexpr const char* kCoin = "Sounds/coin";
inline constexpr const char* kWebShot = "Sounds/web_shot";
inline constexpr const char* kGlide = "Sounds/glide";
inline constexpr const char* kThud = "Sounds/thud";
inline constexpr const char* kClick = "Sounds/ui_click";
inline constexpr const char* kEquip = "Sounds/equip";
}  // namespace sound

// Registers every clip above with the world for the life of the world (once; later calls keep the
// existing ones). The clips are made once for the process, on a thread of their own when
// bakeSoundsInBackground started them ahead.
void registerSounds(World& world);
void bakeSoundsInBackground();
std::shared_ptr<AudioClip> soundClip(World& world, const char* name);

// The clips themselves (fresh each call).
std::shared_ptr<AudioClip> makeWhoosh();
std::shared_ptr<AudioClip> makeFall();
std::shared_ptr<AudioClip> makeGroundHit();
std::shared_ptr<AudioClip> makeDeathCry();
std::shared_ptr<AudioClip> makePunchImpact();
std::shared_ptr<AudioClip> makeClap();
std::shared_ptr<AudioClip> makeCoin();
std::shared_ptr<AudioClip> makeWebShot();
std::shared_ptr<AudioClip> makeGlide();  // made to loop
std::shared_ptr<AudioClip> makeThud();
std::shared_ptr<AudioClip> makeClick();
std::shared_ptr<AudioClip> makeEquip();

}  // namespace vorn::content
