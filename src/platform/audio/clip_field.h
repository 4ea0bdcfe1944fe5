// Reflects an audio-clip reference as the clip's name (dump); a name written by a script's
// `set` is looked up among the world's AudioClip assets (world.addAsset<AudioClip>(name, clip)).
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/audio_clip.h"
#include "platform/core/reflect.h"
#include "platform/core/world.h"

namespace vorn {

// An unknown name is logged and leaves the clip as it was; an empty name clears it.
void reflectClip(Reflector& r, World& world, std::string_view field, std::shared_ptr<AudioClip>& clip);

}  // namespace vorn
