// The renderers that stand still, decided a block at a time: whatever the view, and whatever is
// done to one of them, every visible flag, every report and the headless draw counts are what
// each renderer's own test gives.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "platform/core/core.h"
#include "platform/render/camera.h"
#include "platform/render/cull_group.h"
#include "platform/render/culling.h"
#include "platform/render/draw_counts.h"
#include "platform/render/light.h"
#include "platform/render/mesh.h"
#include "platform/render/module.h"
#include "platform/render/renderer.h"
#include "platform/render/visibility.h"

namespace vorn {
namespace {

using Reports = std::vector<std::pair<const Renderer*, bool>>;

// Writes down each report its object's renderer gets, in the order they come.
struct ReportLog : Component {
  VORN_COMPONENT(ReportLog)
 public:
  Reports* log = nullptr;
  void onBecameVisible() override { log->emplace_back(gameObject().getComponent<MeshRenderer>(), true); }
  void onBecameInvisible() override { log->emplace_back(gameObject().getComponent<MeshRenderer>(), false); }
};

constexpr int kHiddenLayer = 5;  // the camera leaves it out

// A block of eight like renderers about `at`; the odd ones on a turned and stretched parent.
struct Placement {
  const char* what;
  MeshKind mesh;
  Vec3 at;
  float size;
  float alpha = 1;
  int layer = 0;
};

const Placement kPlacements[] = {
    {"boxes near", MeshKind::Box, {0, 0, 8}, 1},
    {"big balls in view, fine", MeshKind::Sphere, {2, 0, 15}, 3},
    {"balls far enough to be coarse", MeshKind::Sphere, {0, 1, 34}, 0.6f},
    {"balls where they turn coarse", MeshKind::Sphere, {-3, 0, 30}, 1},
    {"capsules coarse", MeshKind::Capsule, {5, 0, 36}, 0.5f},
    {"glass balls far (never coarse)", MeshKind::Sphere, {-5, 1, 35}, 0.6f, 0.5f},
    {"balls that draw nothing", MeshKind::Sphere, {1, -1, 12}, 1, 0},
    {"boxes on a hidden layer", MeshKind::Box, {-1, 0, 10}, 1, 1, kHiddenLayer},
    {"boxes behind", MeshKind::Box, {0, 0, -10}, 1},
    {"cylinders off to the left", MeshKind::Cylinder, {-30, 0, 10}, 1},
    {"boxes straddling the draw distance", MeshKind::Box, {0, 0, 40}, 2},
    {"boxes beyond the draw distance", MeshKind::Box, {3, 0, 60}, 1},
    {"balls beyond the draw distance", MeshKind::Sphere, {-8, 0, 55}, 1},
    {"planes underfoot", MeshKind::Plane, {0, -2, 20}, 0.5f},
    {"balls above, across the top edge", MeshKind::Sphere, {0, 9, 15}, 1.5f},
};
// Renderers of the table, eight a block: one of the balls where they turn coarse and one of the
// glass balls, each on the turned parent.
constexpr size_t kTurning = 3 * 8 + 1, kGlass = 5 * 8 + 1;

// The blocks above, standing still, and a camera.
class StillBlocks {
 public:
  StillBlocks() {
    render::install(world);
    RenderSettings::of(world).fogStart = 10;
    RenderSettings::of(world).fogEnd = 40;
    camera = &world.createObject("Camera").addComponent<Camera>();
    camera->cullingMask = ~layerBit(kHiddenLayer);
    FrameDrawCounts::of(world).watch();
    // A turned and stretched parent: its children's world boxes are not their local ones.
    GameObject& yard = world.createObject("Yard");
    yard.transform().setPositionAndRotation({1, 0, 2}, math::euler(0, 20, 5));
    yard.transform().setLocalScale({1.5f, 0.8f, 1.2f});
    for (const Placement& p : kPlacements)
      for (int i = 0; i < 8; ++i) {
        GameObject& o = world.createObject(p.what, i % 2 ? &yard.transform() : nullptr);
        o.transform().setPosition(p.at + Vec3(i & 1, (i >> 1) & 1, (i >> 2) & 1) * 0.7f * p.size);
        o.transform().setLocalEulerAngles({0, 15.0f * i, 0});
        o.setLayer(p.layer);
        auto& mr = o.addComponent<MeshRenderer>(p.mesh, Color(0.5f, 0.5f, 0.5f, p.alpha));
        mr.size = Vec3(p.size);
        o.addComponent<ReportLog>().log = &reports;
        placed.push_back(&mr);
      }
  }

  void frame() { world.step(1.0f / 60.0f); }
  // Long enough for everything standing still to join the tree.
  void standStill() {
    for (int i = 0; i < 80; ++i) frame();
  }

  // What each renderer's own test says each camera sees and draws.
  std::map<const Renderer*, bool> seenAlone() {
    std::map<const Renderer*, bool> out;
    for (Renderer* r : VisibilitySystem::of(world).renderers()) {
      bool seen = false;
      for (Camera* c : VisibilitySystem::of(world).activeCameras())
        seen = seen || (r->isActiveAndEnabled() && (c->cullingMask & layerBit(r->gameObject().layer())) &&
                        c->frustum().intersects(r->bounds()));
      out[r] = seen;
    }
    return out;
  }
  DrawCounts countedAlone() {
    DrawCounts out;
    for (Camera* c : VisibilitySystem::of(world).activeCameras()) {
      const CullView view = cullViewOf(*c, RenderSettings::of(world));
      for (Renderer* r : VisibilitySystem::of(world).renderers()) {
        const MeshRenderer* mr = r->asMeshRenderer();
        if (!mr || !takesPart(*mr) || !keeps(view, mr->bounds(), layerBit(mr->gameObject().layer()))) continue;
        const bool coarse = hasCoarseMesh(mr->mesh) && !mr->isTransparent() && drawnCoarse(view, *mr, mr->bounds());
        const MeshData& mesh = builtinMesh(mr->mesh, coarse);
        out.triangles += mesh.triangleCount();
        out.vertices += mesh.vertexCount();
        out.approxPolygons += mesh.vertexCount() / 3;
      }
    }
    return out;
  }
  // One frame, then its flags, its reports (in the renderers' order) and its counts against
  // each renderer's own test.
  void frameAsAlone(const std::string& what) {
    std::map<const Renderer*, bool> before;
    for (Renderer* r : VisibilitySystem::of(world).renderers()) before[r] = r->isVisible();
    reports.clear();
    frame();
    const std::map<const Renderer*, bool> alone = seenAlone();
    Reports expected;
    for (Renderer* r : VisibilitySystem::of(world).renderers()) {
      EXPECT_EQ(r->isVisible(), alone.at(r)) << what << ": " << r->gameObject().name();
      if (before.count(r) && before[r] != alone.at(r) && r->gameObject().getComponent<ReportLog>())
        expected.emplace_back(r, alone.at(r));
    }
    EXPECT_EQ(reports, expected) << what;
    // The frame's counts (made again after its reports when there were any, as the log hears
    // them) and a count of its own.
    const DrawCounts drawnAlone = countedAlone();
    EXPECT_EQ(FrameDrawCounts::of(world).counts(), drawnAlone) << what;
    EXPECT_EQ(FrameDrawCounts::predict(world), drawnAlone) << what;
  }
  size_t still() const { return VisibilitySystem::of(const_cast<World&>(world)).stillRenderers(); }

  World world;
  Camera* camera;
  std::vector<MeshRenderer*> placed;
  Reports reports;
};

// The camera turned all the way round from three places and tipped up and down: each block
// comes into view, crosses each edge of it, and leaves; every answer is the renderers' own.
TEST(StaticTreeTest, EveryViewOfTheStillBlocksGivesWhatEachRenderersOwnTestGives) {
  StillBlocks blocks;
  blocks.standStill();
  ASSERT_GE(blocks.still(), blocks.placed.size() - 8) << "only the blocks that draw nothing may stay out";
  const Vec3 eyes[] = {{0, 0, 0}, {0, 1.5f, 20}, {-12, 0.5f, 30}};
  for (const Vec3& eye : eyes)
    for (int yaw = 0; yaw < 360; yaw += 6)
      for (float pitch : {-25.0f, 0.0f, 20.0f}) {
        blocks.camera->transform().setPositionAndRotation(eye, math::euler(pitch, static_cast<float>(yaw), 0));
        blocks.frameAsAlone("eye " + std::to_string(eye.x) + "," + std::to_string(eye.z) + " yaw " + std::to_string(yaw) +
                     " pitch " + std::to_string(pitch));
      }
  EXPECT_GE(blocks.still(), blocks.placed.size() - 8) << "a turning camera sends nothing out of the tree";
}

// One renderer of a block in view is changed in each way that changes what it shows: in the
// frame it changes, and every frame after, each answer is the renderers' own.
TEST(StaticTreeTest, ALeafThatChangesIsAnsweredForAsItIsNow) {
  struct Change {
    const char* what;
    std::function<void(MeshRenderer&, World&)> apply;
    // Destruction happens at the end of the frame: that frame still counts it.
    int firstChecked = 0;
    size_t target = kTurning;
  };
  const Change changes[] = {
      {"moved out of view", [](MeshRenderer& r, World&) { r.transform().setPosition({0, 0, -20}); }},
      {"moved far enough to be coarse", [](MeshRenderer& r, World&) { r.transform().setPosition({0, 0, 37}); }},
      {"moved beyond the draw distance", [](MeshRenderer& r, World&) { r.transform().setPosition({0, 0, 70}); }},
      {"its parent moved out of view",
       [](MeshRenderer& r, World& w) {
         GameObject& holder = w.createObject("Holder");
         r.transform().setParent(&holder.transform());
         holder.transform().setPosition({50, 0, 0});
       }},
      {"its parent turned away",
       [](MeshRenderer& r, World&) { r.transform().parent()->setLocalEulerAngles({0, 180, 0}); }},
      {"grown till it is fine", [](MeshRenderer& r, World&) { r.size = Vec3(4); }},
      {"shrunk", [](MeshRenderer& r, World&) { r.size = Vec3(0.1f); }},
      {"its mesh centred out of view", [](MeshRenderer& r, World&) { r.center = {0, 0, -80}; }},
      {"made a box", [](MeshRenderer& r, World&) { r.mesh = MeshKind::Box; }},
      {"made glass", [](MeshRenderer& r, World&) { r.color.a = 0.5f; }},
      {"made to draw nothing", [](MeshRenderer& r, World&) { r.color.a = 0; }},
      {"glass made to draw nothing", [](MeshRenderer& r, World&) { r.color.a = 0; }, 0, kGlass},
      {"switched off", [](MeshRenderer& r, World&) { r.setEnabled(false); }},
      {"its object deactivated", [](MeshRenderer& r, World&) { r.gameObject().setActive(false); }},
      {"its object put on the hidden layer", [](MeshRenderer& r, World&) { r.gameObject().setLayer(kHiddenLayer); }},
      {"culled with a group", [](MeshRenderer& r, World&) { cullTogether(r.gameObject()); }},
      {"destroyed", [](MeshRenderer& r, World& w) { w.destroy(r.gameObject()); }, 1},
      {"its component destroyed", [](MeshRenderer& r, World& w) { w.destroy(r); }, 1},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    StillBlocks fresh;
    fresh.standStill();
    MeshRenderer& r = *fresh.placed[c.target];
    ASSERT_TRUE(r.isVisible());
    const size_t before = fresh.still();
    ASSERT_GE(before, fresh.placed.size() - 8);
    c.apply(r, fresh.world);
    // A count asked for between frames already sees the change.
    if (!c.firstChecked) {
      EXPECT_EQ(FrameDrawCounts::predict(fresh.world), fresh.countedAlone());
    }
    for (int i = 0; i < c.firstChecked; ++i) fresh.frame();
    for (int i = 0; i < 80; ++i) fresh.frameAsAlone(std::string(c.what) + ", frame " + std::to_string(i));
    EXPECT_GE(fresh.still(), before - 1) << "the others stay in the tree";
  }
}

// A block moved into view leaves the tree, and once still again joins it with the others (the
// tree built again); moved back out, it leaves again; all after a renderer before them in the
// list went away. Every frame's answers are the renderers'.
TEST(StaticTreeTest, ABlockThatMovesLeavesAndOnceStillJoinsAgain) {
  StillBlocks blocks;
  blocks.standStill();
  // One gone from early in the renderers' list: the others' places in it close up.
  blocks.world.destroy(blocks.placed[0]->gameObject());
  blocks.frame();
  const size_t block = 10 * 8;  // the boxes beyond the draw distance
  auto shift = [&](const Vec3& by) {
    for (size_t i = block; i < block + 8; ++i) {
      Transform& t = blocks.placed[i]->transform();
      t.setPosition(t.position() + by);
    }
  };
  const struct {
    const char* what;
    Vec3 by;
  } moves[] = {{"into view", {0, 0, -45}}, {"on, near the right edge", {6, 0, 0}}, {"back out", {-6, 0, 45}}};
  for (const auto& m : moves) {
    const size_t before = blocks.still();
    shift(m.by);
    blocks.frameAsAlone(std::string(m.what) + ", the frame it moves");
    EXPECT_EQ(blocks.still(), before - 8) << m.what;
    for (int i = 0; i < 80; ++i) blocks.frameAsAlone(std::string(m.what) + ", frame " + std::to_string(i));
    EXPECT_GE(blocks.still(), before) << m.what << ": joined again";
  }
}

}  // namespace
}  // namespace vorn
