// The hero's build: a towering brawler with broad shoulders, gloves, a belt and boots, dressed
// by a palette. His own look is a navy suit with red gloves and a gold belt; the shop's skins
// (skins.cpp) are other palettes over the same build, with pieces of their own on top.
#include "content/assets/hero_look.h"
#include "content/assets/models.h"

namespace vorn::content {

std::vector<PartDef> heroBuild(const HeroPalette& c) {
  return {
      {"Hips", MeshKind::Box, {0, 0, 0}, {0.46f, 0.24f, 0.3f}, c.pants},
      {"Hips", MeshKind::Box, {0, 0.1f, 0}, {0.5f, 0.08f, 0.33f}, c.belt},
      {"Spine", MeshKind::Box, {0, 0.15f, 0}, {0.52f, 0.32f, 0.32f}, c.suit},
      {"Chest", MeshKind::Box, {0, 0.14f, 0.01f}, {0.82f, 0.42f, 0.44f}, c.suit},
      // The trim stands 1.5 cm proud of the chest's front (0.23): a shared plane flickers.
      {"Chest", MeshKind::Box, {0, 0.16f, 0.215f}, {0.5f, 0.2f, 0.06f}, c.trim},
      {"Chest", MeshKind::Sphere, {-0.38f, 0.26f, 0}, {0.34f, 0.3f, 0.34f}, c.suit},
      {"Chest", MeshKind::Sphere, {0.38f, 0.26f, 0}, {0.34f, 0.3f, 0.34f}, c.suit},
      {"Neck", MeshKind::Capsule, {0, 0.02f, 0}, {0.2f, 0.08f, 0.2f}, c.skin},
      {"Head", MeshKind::Sphere, {0, 0.14f, 0.01f}, {0.3f, 0.32f, 0.3f}, c.skin},
      {"Head", MeshKind::Box, {0, 0.05f, 0.1f}, {0.2f, 0.1f, 0.12f}, c.skin},
      {"Head", MeshKind::Box, {0, 0.27f, -0.02f}, {0.28f, 0.08f, 0.28f}, c.hair},
      {"Head", MeshKind::Box, {-0.065f, 0.17f, 0.14f}, {0.06f, 0.035f, 0.03f}, c.eye},
      {"Head", MeshKind::Box, {0.065f, 0.17f, 0.14f}, {0.06f, 0.035f, 0.03f}, c.eye},
      {"LeftUpperArm", MeshKind::Capsule, {0, -0.15f, 0}, {0.24f, 0.18f, 0.24f}, c.arms},
      {"RightUpperArm", MeshKind::Capsule, {0, -0.15f, 0}, {0.24f, 0.18f, 0.24f}, c.arms},
      {"LeftForeArm", MeshKind::Capsule, {0, -0.14f, 0}, {0.2f, 0.16f, 0.2f}, c.arms},
      {"RightForeArm", MeshKind::Capsule, {0, -0.14f, 0}, {0.2f, 0.16f, 0.2f}, c.arms},
      {"LeftHand", MeshKind::Sphere, {0, -0.06f, 0}, {0.24f, 0.24f, 0.24f}, c.glove},
      {"RightHand", MeshKind::Sphere, {0, -0.06f, 0}, {0.24f, 0.24f, 0.24f}, c.glove},
      {"LeftUpLeg", MeshKind::Capsule, {0, -0.22f, 0}, {0.26f, 0.25f, 0.26f}, c.pants},
      {"RightUpLeg", MeshKind::Capsule, {0, -0.22f, 0}, {0.26f, 0.25f, 0.26f}, c.pants},
      {"LeftLeg", MeshKind::Capsule, {0, -0.22f, 0}, {0.2f, 0.23f, 0.2f}, c.pants},
      {"RightLeg", MeshKind::Capsule, {0, -0.22f, 0}, {0.2f, 0.23f, 0.2f}, c.pants},
      {"LeftFoot", MeshKind::Box, {0, -0.01f, 0.06f}, {0.18f, 0.12f, 0.32f}, c.boot},
      {"RightFoot", MeshKind::Box, {0, -0.01f, 0.06f}, {0.18f, 0.12f, 0.32f}, c.boot},
  };
}

std::span<const PartDef> heroParts() {
  static const std::vector<PartDef> parts = heroBuild({
      .suit = {0.13f, 0.2f, 0.52f},
      .trim = {0.78f, 0.12f, 0.1f},
      .skin = {0.86f, 0.63f, 0.46f},
      .arms = {0.86f, 0.63f, 0.46f},
      .glove = {0.82f, 0.1f, 0.08f},
      .pants = {0.1f, 0.1f, 0.16f},
      .boot = {0.16f, 0.1f, 0.07f},
      .belt = {0.93f, 0.74f, 0.18f},
      .hair = {0.12f, 0.08f, 0.05f},
      .eye = {0.05f, 0.05f, 0.08f},
  });
  return parts;
}

BoneMap buildHeroBody(World& world, GameObject& model, std::span<const PartDef> parts) {
  return buildRig(world, model, humanSkeleton(), parts);
}

}  // namespace vorn::content
