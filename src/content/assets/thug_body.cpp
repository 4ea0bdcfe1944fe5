// The thug: a wiry street tough in a purple hoodie, jeans, white sneakers and an orange cap.
#include "content/assets/models.h"

namespace vorn::content {

namespace {
// Red, green and blue run from 0 to 1.
constexpr Color kHoodie{0.4f, 0.22f, 0.46f};
// A darker shade of the hoodie, so that the slab on the back and the strip on the front stand out
// from the chest box they overlap.
constexpr Color kHood{0.32f, 0.17f, 0.37f};
constexpr Color kSkin{0.55f, 0.38f, 0.27f};
constexpr Color kJeans{0.2f, 0.32f, 0.52f};
constexpr Color kSneaker{0.92f, 0.92f, 0.9f};
constexpr Color kCap{0.95f, 0.48f, 0.1f};
constexpr Color kEye{0.05f, 0.05f, 0.05f};

// Each row hangs one mesh on the bone it names, with its offset, size and colour. A bone may have
// several rows: the chest takes three and the head five. Forward is +z, as the eyes, the cap's
// peak and the shoes show. Left and right limbs repeat the same numbers, since the offsets count
// from their own bones; only the two eyes, sharing the head, need opposite x values.
constexpr PartDef kParts[] = {
    {"Hips", MeshKind::Box, {0, 0, 0}, {0.36f, 0.22f, 0.24f}, kJeans},
    {"Spine", MeshKind::Box, {0, 0.15f, 0}, {0.38f, 0.32f, 0.24f}, kHoodie},
    {"Chest", MeshKind::Box, {0, 0.13f, 0}, {0.5f, 0.38f, 0.3f}, kHoodie},
    {"Chest", MeshKind::Box, {0, 0.24f, -0.15f}, {0.36f, 0.22f, 0.1f}, kHood},
    {"Chest", MeshKind::Box, {0, -0.02f, 0.16f}, {0.3f, 0.12f, 0.04f}, kHood},
    {"Neck", MeshKind::Capsule, {0, 0.02f, 0}, {0.13f, 0.07f, 0.13f}, kSkin},
    {"Head", MeshKind::Sphere, {0, 0.13f, 0}, {0.25f, 0.28f, 0.25f}, kSkin},
    {"Head", MeshKind::Cylinder, {0, 0.24f, 0}, {0.27f, 0.05f, 0.27f}, kCap},
    {"Head", MeshKind::Box, {0, 0.22f, 0.16f}, {0.22f, 0.025f, 0.14f}, kCap},
    {"Head", MeshKind::Box, {-0.055f, 0.15f, 0.12f}, {0.05f, 0.025f, 0.03f}, kEye},
    {"Head", MeshKind::Box, {0.055f, 0.15f, 0.12f}, {0.05f, 0.025f, 0.03f}, kEye},
    {"LeftUpperArm", MeshKind::Capsule, {0, -0.15f, 0}, {0.15f, 0.17f, 0.15f}, kHoodie},
    {"RightUpperArm", MeshKind::Capsule, {0, -0.15f, 0}, {0.15f, 0.17f, 0.15f}, kHoodie},
    {"LeftForeArm", MeshKind::Capsule, {0, -0.14f, 0}, {0.12f, 0.15f, 0.12f}, kHoodie},
    {"RightForeArm", MeshKind::Capsule, {0, -0.14f, 0}, {0.12f, 0.15f, 0.12f}, kHoodie},
    {"LeftHand", MeshKind::Sphere, {0, -0.05f, 0}, {0.14f, 0.14f, 0.14f}, kSkin},
    {"RightHand", MeshKind::Sphere, {0, -0.05f, 0}, {0.14f, 0.14f, 0.14f}, kSkin},
    {"LeftUpLeg", MeshKind::Capsule, {0, -0.22f, 0}, {0.18f, 0.25f, 0.18f}, kJeans},
    {"RightUpLeg", MeshKind::Capsule, {0, -0.22f, 0}, {0.18f, 0.25f, 0.18f}, kJeans},
    {"LeftLeg", MeshKind::Capsule, {0, -0.22f, 0}, {0.15f, 0.23f, 0.15f}, kJeans},
    {"RightLeg", MeshKind::Capsule, {0, -0.22f, 0}, {0.15f, 0.23f, 0.15f}, kJeans},
    {"LeftFoot", MeshKind::Box, {0, -0.01f, 0.05f}, {0.14f, 0.1f, 0.28f}, kSneaker},
    {"RightFoot", MeshKind::Box, {0, -0.01f, 0.05f}, {0.14f, 0.1f, 0.28f}, kSneaker},
};
}  // namespace

// Bone names in the table have to match those of humanSkeleton(). The map that comes back lets
// callers find a bone by name, as addAttackPoints does for hands and feet.
BoneMap buildThugBody(World& world, GameObject& model) { return buildRig(world, model, humanSkeleton(), kParts); }

}  // namespace vorn::content
