// The hero: a towering brawler in a navy suit with red gloves, broad shoulders and a gold belt.
#include "content/assets/models.h"

namespace vorn::content {

namespace {
constexpr Color kSuit{0.13f, 0.2f, 0.52f};
constexpr Color kTrim{0.78f, 0.12f, 0.1f};
constexpr Color kSkin{0.86f, 0.63f, 0.46f};
constexpr Color kGlove{0.82f, 0.1f, 0.08f};
constexpr Color kPants{0.1f, 0.1f, 0.16f};
constexpr Color kBoot{0.16f, 0.1f, 0.07f};
constexpr Color kBelt{0.93f, 0.74f, 0.18f};
constexpr Color kHair{0.12f, 0.08f, 0.05f};
constexpr Color kEye{0.05f, 0.05f, 0.08f};

constexpr PartDef kParts[] = {
    {"Hips", MeshKind::Box, {0, 0, 0}, {0.46f, 0.24f, 0.3f}, kPants},
    {"Hips", MeshKind::Box, {0, 0.1f, 0}, {0.5f, 0.08f, 0.33f}, kBelt},
    {"Spine", MeshKind::Box, {0, 0.15f, 0}, {0.52f, 0.32f, 0.32f}, kSuit},
    {"Chest", MeshKind::Box, {0, 0.14f, 0.01f}, {0.82f, 0.42f, 0.44f}, kSuit},
    // The trim stands 1.5 cm proud of the chest's front (0.23): a shared plane flickers.
    {"Chest", MeshKind::Box, {0, 0.16f, 0.215f}, {0.5f, 0.2f, 0.06f}, kTrim},
    {"Chest", MeshKind::Sphere, {-0.38f, 0.26f, 0}, {0.34f, 0.3f, 0.34f}, kSuit},
    {"Chest", MeshKind::Sphere, {0.38f, 0.26f, 0}, {0.34f, 0.3f, 0.34f}, kSuit},
    {"Neck", MeshKind::Capsule, {0, 0.02f, 0}, {0.2f, 0.08f, 0.2f}, kSkin},
    {"Head", MeshKind::Sphere, {0, 0.14f, 0.01f}, {0.3f, 0.32f, 0.3f}, kSkin},
    {"Head", MeshKind::Box, {0, 0.05f, 0.1f}, {0.2f, 0.1f, 0.12f}, kSkin},
    {"Head", MeshKind::Box, {0, 0.27f, -0.02f}, {0.28f, 0.08f, 0.28f}, kHair},
    {"Head", MeshKind::Box, {-0.065f, 0.17f, 0.14f}, {0.06f, 0.035f, 0.03f}, kEye},
    {"Head", MeshKind::Box, {0.065f, 0.17f, 0.14f}, {0.06f, 0.035f, 0.03f}, kEye},
    {"LeftUpperArm", MeshKind::Capsule, {0, -0.15f, 0}, {0.24f, 0.18f, 0.24f}, kSkin},
    {"RightUpperArm", MeshKind::Capsule, {0, -0.15f, 0}, {0.24f, 0.18f, 0.24f}, kSkin},
    {"LeftForeArm", MeshKind::Capsule, {0, -0.14f, 0}, {0.2f, 0.16f, 0.2f}, kSkin},
    {"RightForeArm", MeshKind::Capsule, {0, -0.14f, 0}, {0.2f, 0.16f, 0.2f}, kSkin},
    {"LeftHand", MeshKind::Sphere, {0, -0.06f, 0}, {0.24f, 0.24f, 0.24f}, kGlove},
    {"RightHand", MeshKind::Sphere, {0, -0.06f, 0}, {0.24f, 0.24f, 0.24f}, kGlove},
    {"LeftUpLeg", MeshKind::Capsule, {0, -0.22f, 0}, {0.26f, 0.25f, 0.26f}, kPants},
    {"RightUpLeg", MeshKind::Capsule, {0, -0.22f, 0}, {0.26f, 0.25f, 0.26f}, kPants},
    {"LeftLeg", MeshKind::Capsule, {0, -0.22f, 0}, {0.2f, 0.23f, 0.2f}, kPants},
    {"RightLeg", MeshKind::Capsule, {0, -0.22f, 0}, {0.2f, 0.23f, 0.2f}, kPants},
    {"LeftFoot", MeshKind::Box, {0, -0.01f, 0.06f}, {0.18f, 0.12f, 0.32f}, kBoot},
    {"RightFoot", MeshKind::Box, {0, -0.01f, 0.06f}, {0.18f, 0.12f, 0.32f}, kBoot},
};
}  // namespace

BoneMap buildHeroBody(World& world, GameObject& model) { return buildRig(world, model, humanSkeleton(), kParts); }

}  // namespace vorn::content
