// Which area attack a particle hit comes from, told by the particle system's parent's name.
#pragma once
#include "platform/core/core.h"

namespace vorn {

struct AreaHit {
  bool clap = false;    // the thunder clap's effect ("ClapAttack...")
  bool debris = false;  // the power jump's debris burst ("Kankar...")
};

inline AreaHit classifyAreaHit(const GameObject& system) {
  const Transform* parent = system.transform().parent();
  if (!parent) return {};
  const std::string& n = parent->gameObject().name();
  return {n.starts_with("ClapAttack"), n.starts_with("Kankar")};
}

}  // namespace vorn
