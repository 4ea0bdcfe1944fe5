// The hero's looks that the shop sells: each the hero's build (hero_look.h) in a palette of its
// own with pieces on top (a cape, a hood, armour, crystals), so every skin plays on the same
// skeleton, clips and animator. The first is the hero's own look.
#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "content/assets/rig.h"
#include "platform/core/fwd.h"

namespace vorn {
struct Texture;
}

namespace vorn::content {

struct SkinLook {
  std::string name;       // "Crimson": its template is "Skin/Crimson", its portrait "skin/Crimson"
  std::string modelName;  // the model object's name
  std::vector<PartDef> parts;
};

const std::vector<SkinLook>& heroSkins();

inline std::string skinTemplate(const std::string& name) { return "Skin/" + name; }
inline std::string skinPortrait(const std::string& name) { return "skin/" + name; }

// A front view of the parts as the shop's cards show it (transparent around the figure).
std::shared_ptr<Texture> paintPortrait(std::span<const PartDef> parts);
// Adds every skin's portrait texture (the ones baked in the background if they were).
void registerPortraits(World& world);
// Starts painting the portraits on a thread of their own.
void bakePortraitsInBackground();

}  // namespace vorn::content
