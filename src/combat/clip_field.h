// Reflects an audio-clip reference by the clip's name; a name set by script is looked up
// among the world's AudioClip assets.
#pragma once
#include <memory>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/core.h"

namespace vorn {

inline void clipField(Reflector& r, World& world, std::string_view name, std::shared_ptr<AudioClip>& clip) {
  std::string n = clip ? clip->name() : std::string();
  const std::string before = n;
  r.field(name, n);
  if (n != before) clip = world.asset<AudioClip>(n);
}

}  // namespace vorn
