/*
 * Shows a clip pointer to the reflector as a name and resolves it back to a clip only if that name
 * changed.
 */
#include "platform/audio/clip_field.h"

#include "platform/core/log.h"

namespace vorn {

void reflectClip(Reflector& r, World& world, std::string_view field, std::shared_ptr<AudioClip>& clip) {
  if (!r.wantsValues()) return;
  std::string name = clip ? clip->name() : std::string();
  const std::string before = name;
  r.field(field, name);
  // Skipping the lookup here lets a clip that is not a registered asset survive.
  if (name == before) return;
  if (name.empty()) {
    clip = nullptr;
    return;
  }
  if (auto found = world.asset<AudioClip>(name)) {
    clip = std::move(found);
    return;
  }
  Log::write("Audio: no audio clip asset named '" + name + "' for the field '" + std::string(field) + "'");
}

}  // namespace vorn
