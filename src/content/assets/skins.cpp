/*
 * Assembles the part lists for the hero's selectable looks. Four of them recolour the common hero
 * build through a palette and append extra meshes, while the first copies the hero's own parts
 * unchanged. The lists are built once, on the first call of heroSkins(), and kept for the rest of
 * the program. Pieces hang on bones by name, so each name used here must exist in the skeleton the
 * skin is built on.
 */
#include "content/assets/skins.h"

#include "content/assets/hero_look.h"
#include "content/assets/models.h"

namespace vorn::content {

namespace {

// The build's parts come first and the extras follow, so a skin can add meshes but cannot remove
// or replace one of the build's. Anything it wants hidden has to be covered by a larger or more
// forward piece.
std::vector<PartDef> dressed(const HeroPalette& palette, std::initializer_list<PartDef> extras) {
  std::vector<PartDef> parts = heroBuild(palette);
  parts.insert(parts.end(), extras);
  return parts;
}

// A red suit with a black mask, a short cape and a gold emblem.
std::vector<PartDef> crimson() {
  // The cape is a single box on the Chest bone, behind the body at z -0.25, so it turns stiffly
  // with the chest. The white eye boxes are centred at z 0.152, ahead of the mask's 0.125, to show
  // in front of it. The emblem is a square turned 45 degrees into a diamond.
  constexpr Color kCape{0.46f, 0.03f, 0.05f}, kMask{0.07f, 0.07f, 0.09f}, kGold{0.95f, 0.76f, 0.2f};
  // Designated initialisers must follow the order in which HeroPalette declares its fields, so a
  // new colour has to be placed accordingly.
  return dressed({.suit = {0.74f, 0.07f, 0.09f},
                  .trim = {0.08f, 0.08f, 0.1f},
                  .skin = {0.86f, 0.63f, 0.46f},
                  .arms = {0.74f, 0.07f, 0.09f},
                  .glove = {0.1f, 0.1f, 0.12f},
                  .pants = {0.3f, 0.04f, 0.06f},
                  .boot = {0.08f, 0.08f, 0.1f},
                  .belt = {0.78f, 0.79f, 0.84f},
                  .hair = {0.08f, 0.05f, 0.04f},
                  .eye = {0.97f, 0.97f, 1.0f}},
                 {
                     {"Head", MeshKind::Box, {0, 0.17f, 0.125f}, {0.31f, 0.09f, 0.05f}, kMask},
                     {"Head", MeshKind::Box, {-0.065f, 0.17f, 0.152f}, {0.07f, 0.03f, 0.02f}, {0.97f, 0.97f, 1.0f}},
                     {"Head", MeshKind::Box, {0.065f, 0.17f, 0.152f}, {0.07f, 0.03f, 0.02f}, {0.97f, 0.97f, 1.0f}},
                     {"Chest", MeshKind::Box, {0, -0.08f, -0.25f}, {0.8f, 1.05f, 0.04f}, kCape},
                     {"Chest", MeshKind::Box, {0, 0.16f, 0.235f}, {0.16f, 0.16f, 0.03f}, kGold, {0, 0, 45}},
                 });
}

// A charcoal stealth suit: an open hood, a face wrap, glowing green eyes and purple bands.
std::vector<PartDef> shadow() {
  // Four boxes form the hood: top, back and two sides, with the front left open for the eyes. The
  // wrap is a fifth box lower on the face. The forearm bands sit 0.2 down a forearm whose hand
  // joint is at 0.28, so they stay near the wrist as the elbow bends. One glow colour serves both
  // the palette's eyes and the boxes over them.
  constexpr Color kHood{0.09f, 0.09f, 0.11f}, kBand{0.48f, 0.22f, 0.74f}, kGlow{0.35f, 1.0f, 0.5f};
  return dressed({.suit = {0.15f, 0.15f, 0.18f},
                  .trim = {0.48f, 0.22f, 0.74f},
                  .skin = {0.62f, 0.46f, 0.36f},
                  .arms = {0.15f, 0.15f, 0.18f},
                  .glove = {0.3f, 0.3f, 0.35f},
                  .pants = {0.1f, 0.1f, 0.12f},
                  .boot = {0.06f, 0.06f, 0.07f},
                  .belt = {0.36f, 0.36f, 0.42f},
                  .hair = {0.05f, 0.05f, 0.06f},
                  .eye = kGlow},
                 {
                     {"Head", MeshKind::Box, {0, 0.33f, -0.02f}, {0.38f, 0.09f, 0.38f}, kHood},
                     {"Head", MeshKind::Box, {0, 0.15f, -0.17f}, {0.38f, 0.38f, 0.07f}, kHood},
                     {"Head", MeshKind::Box, {-0.18f, 0.15f, -0.01f}, {0.05f, 0.36f, 0.32f}, kHood},
                     {"Head", MeshKind::Box, {0.18f, 0.15f, -0.01f}, {0.05f, 0.36f, 0.32f}, kHood},
                     {"Head", MeshKind::Box, {0, 0.06f, 0.11f}, {0.27f, 0.13f, 0.11f}, kHood},
                     {"Head", MeshKind::Box, {-0.065f, 0.17f, 0.15f}, {0.075f, 0.03f, 0.02f}, kGlow},
                     {"Head", MeshKind::Box, {0.065f, 0.17f, 0.15f}, {0.075f, 0.03f, 0.02f}, kGlow},
                     {"Neck", MeshKind::Capsule, {0, 0.0f, 0}, {0.32f, 0.06f, 0.32f}, kBand},
                     {"LeftForeArm", MeshKind::Capsule, {0, -0.2f, 0}, {0.22f, 0.04f, 0.22f}, kBand},
                     {"RightForeArm", MeshKind::Capsule, {0, -0.2f, 0}, {0.22f, 0.04f, 0.22f}, kBand},
                 });
}

// Bronze armour: a crested helmet, great gold pauldrons, a breastplate and gauntlets.
std::vector<PartDef> titan() {
  // The pauldrons hang on the Chest bone, not the upper arms, so they keep their place while the
  // arms swing. At x 0.46 they lie outside the arm joints at 0.34. The gauntlets are centred 0.14
  // down the forearm, halfway to the hand joint.
  constexpr Color kBronze{0.6f, 0.38f, 0.16f}, kGold{0.93f, 0.74f, 0.22f}, kCrest{0.78f, 0.1f, 0.08f};
  return dressed({.suit = kBronze,
                  .trim = kGold,
                  .skin = {0.78f, 0.56f, 0.4f},
                  .arms = {0.78f, 0.56f, 0.4f},
                  .glove = {0.7f, 0.48f, 0.18f},
                  .pants = {0.24f, 0.15f, 0.08f},
                  .boot = kBronze,
                  .belt = kCrest,
                  .hair = {0.2f, 0.12f, 0.06f},
                  .eye = {0.05f, 0.05f, 0.08f}},
                 {
                     {"Head", MeshKind::Sphere, {0, 0.22f, -0.01f}, {0.37f, 0.3f, 0.37f}, kBronze},
                     {"Head", MeshKind::Box, {-0.14f, 0.1f, 0.05f}, {0.06f, 0.18f, 0.2f}, kBronze},
                     {"Head", MeshKind::Box, {0.14f, 0.1f, 0.05f}, {0.06f, 0.18f, 0.2f}, kBronze},
                     {"Head", MeshKind::Box, {0, 0.42f, -0.03f}, {0.06f, 0.15f, 0.42f}, kCrest},
                     {"Chest", MeshKind::Sphere, {-0.46f, 0.3f, 0}, {0.46f, 0.36f, 0.46f}, kGold},
                     {"Chest", MeshKind::Sphere, {0.46f, 0.3f, 0}, {0.46f, 0.36f, 0.46f}, kGold},
                     {"Chest", MeshKind::Box, {0, 0.12f, 0.225f}, {0.72f, 0.38f, 0.06f}, kGold},
                     {"LeftForeArm", MeshKind::Capsule, {0, -0.14f, 0}, {0.27f, 0.14f, 0.27f}, kGold},
                     {"RightForeArm", MeshKind::Capsule, {0, -0.14f, 0}, {0.27f, 0.14f, 0.27f}, kGold},
                 });
}

// White and ice blue: a cyan visor, crystal spikes on the shoulders and knees.
std::vector<PartDef> frost() {
  // Each shoulder spike has a mirror image: both x and the z angle change sign, as in -0.44 with
  // 28 degrees and 0.44 with -28. Change a pair together or the figure turns lopsided. The knee
  // pieces belong to the lower leg bones, whose origin is the knee, so they follow the shin when
  // the leg bends.
  constexpr Color kIce{0.62f, 0.9f, 1.0f}, kCyan{0.3f, 0.85f, 1.0f};
  return dressed({.suit = {0.9f, 0.93f, 0.97f},
                  .trim = {0.35f, 0.72f, 0.95f},
                  .skin = {0.86f, 0.7f, 0.6f},
                  .arms = {0.9f, 0.93f, 0.97f},
                  .glove = kCyan,
                  .pants = {0.6f, 0.68f, 0.8f},
                  .boot = {0.28f, 0.48f, 0.7f},
                  .belt = {0.55f, 0.7f, 0.85f},
                  .hair = {0.93f, 0.96f, 1.0f},
                  .eye = {0.05f, 0.05f, 0.08f}},
                 {
                     {"Head", MeshKind::Box, {0, 0.17f, 0.14f}, {0.31f, 0.075f, 0.04f}, kCyan},
                     {"Chest", MeshKind::Box, {-0.44f, 0.5f, 0}, {0.09f, 0.34f, 0.09f}, kIce, {0, 0, 28}},
                     {"Chest", MeshKind::Box, {0.44f, 0.5f, 0}, {0.09f, 0.34f, 0.09f}, kIce, {0, 0, -28}},
                     {"Chest", MeshKind::Box, {-0.32f, 0.47f, 0.05f}, {0.07f, 0.22f, 0.07f}, kIce, {0, 0, 12}},
                     {"Chest", MeshKind::Box, {0.32f, 0.47f, 0.05f}, {0.07f, 0.22f, 0.07f}, kIce, {0, 0, -12}},
                     {"Chest", MeshKind::Box, {0, 0.18f, 0.235f}, {0.14f, 0.14f, 0.03f}, kCyan, {0, 0, 45}},
                     {"LeftLeg", MeshKind::Box, {0, -0.02f, 0.1f}, {0.2f, 0.16f, 0.08f}, kIce},
                     {"RightLeg", MeshKind::Box, {0, -0.02f, 0.1f}, {0.2f, 0.16f, 0.08f}, kIce},
                 });
}

}  // namespace

// The returned reference stays valid for the life of the program. Skin names also form the
// template and portrait keys through skinTemplate() and skinPortrait(), so they must be unique,
// and renaming one changes both keys. Keep Classic first, since the header promises the hero's own
// look there.
const std::vector<SkinLook>& heroSkins() {
  static const std::vector<SkinLook> skins = [] {
    // The span is just a view, so its range is copied into a vector that the skin owns. The bone
    // names inside the parts remain pointers to text stored elsewhere.
    std::span<const PartDef> own = heroParts();
    return std::vector<SkinLook>{
        {"Classic", "HeroModel", {own.begin(), own.end()}},
        {"Crimson", "CrimsonModel", crimson()},
        {"Shadow", "ShadowModel", shadow()},
        {"Titan", "TitanModel", titan()},
        {"Frost", "FrostModel", frost()},
    };
  }();
  return skins;
}

}  // namespace vorn::content
