// Private to the movement module.
// The movement package's code-made sounds, built once per world and kept as its assets.
#pragma once
#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/core/fwd.h"

namespace vorn::movement_sounds {

std::shared_ptr<AudioClip> footstep(World& world);
std::shared_ptr<AudioClip> jump(World& world);
std::shared_ptr<AudioClip> land(World& world);

}  // namespace vorn::movement_sounds
