/*
 * Turns a flat bone table into a tree of objects below a model, then hangs one mesh object per
 * part on the bones, looked up by name.
 */
#include "content/assets/rig.h"

#include "platform/render/cull_group.h"

namespace vorn::content {

namespace {
// Parents must precede their children. Offsets add up down the chain: the foot bones rest at 1.0 -
// 0.05 - 0.45 - 0.45 = 0.05 above the origin.
constexpr BoneDef kSkeleton[] = {
    {"Hips", nullptr, {0, 1.0f, 0}},
    {"Spine", "Hips", {0, 0.1f, 0}},
    {"Chest", "Spine", {0, 0.3f, 0}},
    {"Neck", "Chest", {0, 0.32f, 0}},
    {"Head", "Neck", {0, 0.1f, 0}},
    {"LeftUpperArm", "Chest", {-0.34f, 0.25f, 0}},
    {"LeftForeArm", "LeftUpperArm", {0, -0.3f, 0}},
    {"LeftHand", "LeftForeArm", {0, -0.28f, 0}},
    {"RightUpperArm", "Chest", {0.34f, 0.25f, 0}},
    {"RightForeArm", "RightUpperArm", {0, -0.3f, 0}},
    {"RightHand", "RightForeArm", {0, -0.28f, 0}},
    {"LeftUpLeg", "Hips", {-0.14f, -0.05f, 0}},
    {"LeftLeg", "LeftUpLeg", {0, -0.45f, 0}},
    {"LeftFoot", "LeftLeg", {0, -0.45f, 0}},
    {"RightUpLeg", "Hips", {0.14f, -0.05f, 0}},
    {"RightLeg", "RightUpLeg", {0, -0.45f, 0}},
    {"RightFoot", "RightLeg", {0, -0.45f, 0}},
};
}  // namespace

std::span<const BoneDef> humanSkeleton() { return kSkeleton; }

BoneMap buildRig(World& world, GameObject& model, std::span<const BoneDef> bones, std::span<const PartDef> parts) {
  BoneMap map;
  for (const BoneDef& b : bones) {
    // at() throws std::out_of_range if the parent isn't listed earlier.
    GameObject* parent = b.parent ? map.at(b.parent) : &model;
    GameObject& bone = world.createObject(b.name, &parent->transform());
    bone.transform().setLocalPosition(b.localPosition);
    map[b.name] = &bone;
  }
  int n = 0;
  for (const PartDef& p : parts) {
    // The counter runs over all parts, so two on "Head" still get distinct names, such as
    // Head_mesh0 and Head_mesh1.
    GameObject& part = world.createObject(std::string(p.bone) + "_mesh" + std::to_string(n++), &map.at(p.bone)->transform());
    part.transform().setLocalPosition(p.offset);
    part.transform().setLocalEulerAngles(p.euler);
    // Scale goes on the part's own object, so it never stretches the bone's child bones.
    part.transform().setLocalScale(p.scale);
    part.addComponent<MeshRenderer>(p.mesh, p.color);
  }
  cullTogether(model);
  return map;
}

}  // namespace vorn::content
