// A palette swap recolours the meshes of a model by colour, keeping their alpha.
#include "platform/render/palette_swap.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/core.h"
#include "platform/render/module.h"
#include "platform/render/renderer.h"

namespace vorn {
namespace {

// Puts a PaletteSwap on a model's root object and reads the colours of the meshes below it to see
// which were repainted. The swap gets its two lists inside world.buildScope, and the colours are
// checked once that returns with no world step between, so the swap has to be done by then.
TEST(PaletteSwap, RepaintsEveryMatchingMeshBelowItAndLeavesTheRest) {
  Log::setEcho(false);
  World world;
  render::install(world);
  GameObject& model = world.createObject("Model");
  // Without a parent the mesh hangs directly from the model; the arm is given the chest instead,
  // so the swap has to reach past direct children.
  auto mesh = [&](const char* name, Color c, GameObject* parent) -> MeshRenderer& {
    GameObject& o = world.createObject(name, parent ? &parent->transform() : &model.transform());
    return o.addComponent<MeshRenderer>(MeshKind::Box, c);
  };
  MeshRenderer& chest = mesh("Chest", Color(0.4f, 0.22f, 0.46f), nullptr);
  // The listed colours have no alpha, so this half-transparent mesh matches the same entry as the
  // chest and keeps its 0.5.
  MeshRenderer& arm = mesh("Arm", Color(0.4f, 0.22f, 0.46f, 0.5f), &chest.gameObject());
  MeshRenderer& cap = mesh("Cap", Color(0.95f, 0.48f, 0.1f), nullptr);
  MeshRenderer& eye = mesh("Eye", Color(0.05f, 0.05f, 0.05f), nullptr);
  arm.gameObject().setActive(false);  // hidden parts are dressed too
  world.buildScope([&] {
    auto& swap = model.addComponent<PaletteSwap>();
    swap.from = {Vec3(0.4f, 0.22f, 0.46f), Vec3(0.95f, 0.48f, 0.1f)};
    swap.to = {Vec3(0.1f, 0.1f, 0.1f), Vec3(0.8f, 0.1f, 0.1f)};
  });
  EXPECT_EQ(chest.color, Color(0.1f, 0.1f, 0.1f));
  EXPECT_EQ(arm.color, Color(0.1f, 0.1f, 0.1f, 0.5f));
  EXPECT_EQ(cap.color, Color(0.8f, 0.1f, 0.1f));
  EXPECT_EQ(eye.color, Color(0.05f, 0.05f, 0.05f));
}

TEST(PaletteSwap, ListsOfDifferentLengthsSwapWhatPairsUpAndSaySo) {
  Log::setEcho(false);
  // The log is shared by the whole process, so it is emptied to make sure the warning found below
  // comes from this swap.
  Log::clear();
  World world;
  render::install(world);
  GameObject& model = world.createObject("Model");
  MeshRenderer& a = world.createObject("A", &model.transform()).addComponent<MeshRenderer>(MeshKind::Box, Color(1, 0, 0));
  MeshRenderer& b = world.createObject("B", &model.transform()).addComponent<MeshRenderer>(MeshKind::Box, Color(0, 1, 0));
  world.buildScope([&] {
    auto& swap = model.addComponent<PaletteSwap>();
    swap.from = {Vec3(1, 0, 0), Vec3(0, 1, 0)};
    // Red pairs with blue; green has no partner, so the second mesh stays as it was.
    swap.to = {Vec3(0, 0, 1)};
  });
  EXPECT_EQ(a.color, Color(0, 0, 1));
  EXPECT_EQ(b.color, Color(0, 1, 0));
  EXPECT_TRUE(std::any_of(Log::lines().begin(), Log::lines().end(),
                          [](const std::string& l) { return l.find("2 colours to swap but 1") != std::string::npos; }));
}

}  // namespace
}  // namespace vorn
