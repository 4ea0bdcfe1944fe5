// Bodies built from primitives on a bone rig: bones are empty objects the clips turn, parts are
// meshes hung on them.
#pragma once
#include <span>
#include <string>
#include <unordered_map>

#include "platform/core/core.h"
#include "platform/render/renderer.h"

namespace vorn::content {

struct BoneDef {
  const char* name;
  const char* parent;  // nullptr: directly below the model object
  Vec3 localPosition;
};

struct PartDef {
  const char* bone;
  MeshKind mesh;
  Vec3 offset;  // from the bone, in its frame
  Vec3 scale;
  Color color;
  Vec3 euler{0, 0, 0};
};

using BoneMap = std::unordered_map<std::string, GameObject*>;

// Builds the bones under `model` and hangs the parts on them; returns the bones by name.
BoneMap buildRig(World& world, GameObject& model, std::span<const BoneDef> bones, std::span<const PartDef> parts);

// The shared skeleton of every body (feet at the model's origin, +Z forward).
std::span<const BoneDef> humanSkeleton();

}  // namespace vorn::content
