// Render lists: instancing by (mesh, texture), culling, order, and what never draws.
#include "platform/render/gl/scene_pass.h"

#include <gtest/gtest.h>

#include <memory>

#include "gl_fixture.h"
#include "platform/core/core.h"
#include "platform/core/screen.h"
#include "platform/render/camera.h"
#include "platform/render/gl/gl_renderer.h"
#include "platform/render/light.h"
#include "platform/render/module.h"
#include "platform/render/renderer.h"

namespace vorn::gl {
namespace {

// Builds a small world for each test, runs the CPU side of the scene pass for one camera, and
// checks the lists it hands back instead of any pixels. SetUp makes the world, a camera and a
// light, then a test adds renderers and calls prepare for a fresh PreparedView. Its opaque and
// transparent ranges index into the shared instances array by first and count, so a test reads an
// object's matrix through its range. The GL context belongs to the whole suite, so it outlives the
// texture cache and the pass of each test.
class ScenePassTest : public GlFixture {
 protected:
  void SetUp() override {
    GlFixture::SetUp();
    // GTEST_SKIP in the base SetUp returns from that function alone; without this check the lines
    // below would run with no context.
    if (IsSkipped()) return;
    textures_ = std::make_unique<TextureCache>();  // needs the context, so not before SetUp
    std::string error;
    ASSERT_TRUE(pass_.init(gles_, error)) << error;
    render::install(world_);
    GameObject& cam = world_.createObject("Camera");
    camera_ = &cam.addComponent<Camera>();
    world_.createObject("Sun").addComponent<Light>();
  }
  MeshRenderer& add(MeshKind kind, Vec3 pos, Color c = {1, 1, 1, 1}, const char* texture = "") {
    GameObject& o = world_.createObject("Thing");
    o.transform().setPosition(pos);
    MeshRenderer& r = o.addComponent<MeshRenderer>(kind, c);
    r.texture = texture;
    return r;
  }
  // Fills the view by hand from the camera as it stands, without stepping the world. Both pass
  // steps run on each call, so a test can change a flag or a renderer and prepare again.
  PreparedView prepare(bool shadows = false) {
    View v;
    v.view = camera_->viewMatrix();
    v.projection = camera_->projectionMatrix();
    v.viewProjection = v.projection * v.view;
    v.eye = camera_->transform().position();
    v.forward = camera_->transform().forward();
    v.frustum = Frustum(v.viewProjection);
    PreparedView p;
    pass_.collect(world_, *textures_);
    pass_.prepare(world_, v, shadows, p);
    return p;
  }
  // Counts instances over all ranges, so a test can check how many objects are left however they
  // are batched.
  static size_t total(const std::vector<DrawRange>& ranges) {
    size_t n = 0;
    for (const DrawRange& r : ranges) n += r.count;
    return n;
  }

  World world_;
  Camera* camera_ = nullptr;
  std::unique_ptr<TextureCache> textures_;
  ScenePass pass_;
};

TEST_F(ScenePassTest, HundredsOfBoxesAreOneInstancedDrawPerTexture) {
  // The integer division makes 20 rows of 30: box 599 lands at x = 29 - 15 = 14, z = 20 + 19 = 39.
  for (int i = 0; i < 600; ++i)
    add(MeshKind::Box, {static_cast<float>(i % 30) - 15, 0, 20.0f + static_cast<float>(i / 30)});
  for (int i = 0; i < 200; ++i)
    add(MeshKind::Box, {static_cast<float>(i % 20) - 10, 3, 25}, {1, 1, 1, 1}, "windows");
  for (int i = 0; i < 50; ++i) add(MeshKind::Capsule, {static_cast<float>(i) * 0.2f - 5, 0, 15});
  PreparedView p = prepare();
  ASSERT_EQ(p.opaque.size(), 3u);  // plain boxes, windowed boxes, capsules
  EXPECT_EQ(total(p.opaque), 850u);
  EXPECT_TRUE(p.transparent.empty());
}

TEST_F(ScenePassTest, MirroredMeshesAreDrawnWithTheOtherWinding) {
  add(MeshKind::Box, {0, 0, 10});
  // A negative scale on one axis flips the triangles' winding, so this box can't share a draw with
  // the plain one although mesh and texture match.
  add(MeshKind::Box, {2, 0, 10}).transform().setLocalScale({-1, 1, 1});
  PreparedView p = prepare();
  ASSERT_EQ(p.opaque.size(), 2u);
  EXPECT_NE(p.opaque[0].mirrored, p.opaque[1].mirrored);
}

TEST_F(ScenePassTest, CullsWhatNoCameraSeesAndWhatDrawsNothing) {
  add(MeshKind::Box, {0, 0, 10});
  add(MeshKind::Box, {0, 0, -10});                  // behind the camera
  add(MeshKind::Sphere, {0, 0, 10}, {1, 1, 1, 0});  // a fully transparent marker
  MeshRenderer& off = add(MeshKind::Box, {1, 0, 10});
  off.setEnabled(false);
  PreparedView p = prepare();
  EXPECT_EQ(total(p.opaque), 1u);
  EXPECT_EQ(total(p.transparent), 0u);
}

TEST_F(ScenePassTest, OpaqueNearToFarAndGlassFarToNear) {
  // The depths are added in neither order, so only sorting can give 10, 20, 30 for the solid boxes
  // and 30, 20, 10 for the glass.
  for (float z : {30.0f, 10.0f, 20.0f}) {
    add(MeshKind::Box, {0, 0, z});
    add(MeshKind::Box, {3, 0, z}, {1, 1, 1, 0.5f});
  }
  PreparedView p = prepare();
  ASSERT_EQ(p.opaque.size(), 1u);
  ASSERT_EQ(p.transparent.size(), 1u);
  // Column 3 of the matrix is the translation; with the camera looking along +Z, a larger z is
  // farther away.
  auto zOf = [&](size_t i) { return p.instances[i].model[3].z; };
  const DrawRange& o = p.opaque[0];
  EXPECT_LT(zOf(o.first), zOf(o.first + 1));
  EXPECT_LT(zOf(o.first + 1), zOf(o.first + 2));
  const DrawRange& t = p.transparent[0];
  EXPECT_GT(zOf(t.first), zOf(t.first + 1));
  EXPECT_GT(zOf(t.first + 1), zOf(t.first + 2));
}

TEST_F(ScenePassTest, GroundDrawsLastAndAMeshSitsWhereItsRendererPutsIt) {
  MeshRenderer& ground = add(MeshKind::Box, {0, -1, 20}, {1, 1, 1, 1}, "grid");
  // At z = 20 the ground is nearer than the other two at 30, so depth alone would not put it last.
  ground.drawOrder = 1;
  add(MeshKind::Box, {0, 0, 30});
  MeshRenderer& tower = add(MeshKind::Box, {2, 0, 30}, {1, 1, 1, 1}, "windows");
  tower.center = Vec3(0, 5, 0);
  tower.size = Vec3(4, 10, 4);
  PreparedView p = prepare();
  ASSERT_EQ(p.opaque.size(), 3u);
  EXPECT_FLOAT_EQ(p.instances[p.opaque.back().first].model[3].y, -1.0f);  // drawn after the others
  const Mat4* placed = nullptr;
  for (const DrawRange& r : p.opaque)
    if (p.instances[r.first].model[3].x == 2.0f) placed = &p.instances[r.first].model;
  ASSERT_NE(placed, nullptr);
  // Position 0 plus center 5 gives the height; columns 1 and 0 are the unrotated y and x axes,
  // scaled by the size.
  EXPECT_FLOAT_EQ((*placed)[3].y, 5.0f);
  EXPECT_FLOAT_EQ((*placed)[1].y, 10.0f);
  EXPECT_FLOAT_EQ((*placed)[0].x, 4.0f);
}

TEST_F(ScenePassTest, ShadowCastersFollowTheirFlags) {
  add(MeshKind::Box, {0, 0, 10});
  add(MeshKind::Box, {2, 0, 10}).castShadows = false;
  add(MeshKind::Box, {4, 0, 10}, {1, 1, 1, 0.2f});  // faint glass casts no shadow
  PreparedView p = prepare(true);
  ASSERT_TRUE(p.shadows);
  EXPECT_EQ(p.casters.size(), 1u);
  world_.findComponent<Light>()->shadows = false;
  EXPECT_FALSE(prepare(true).shadows);
}

TEST_F(ScenePassTest, OnlyCastersWhoseShadowCanBeSeenAreDrawnIntoTheMap) {
  // The camera at the origin looks along +Z; the ground (casting nothing) lies at y = -1.
  MeshRenderer& ground = add(MeshKind::Box, {0, -1.05f, 0});
  // The top lies at -1.05 + 0.1 / 2 = -1.
  ground.size = Vec3(400, 0.1f, 400);
  ground.castShadows = false;
  Light& sun = *world_.findComponent<Light>();
  sun.shadowDistance = 200;
  struct Case {
    const char* what;
    Vec3 sunTravels, at, size;
    bool casts;
  };
  // The tall box reaches y = 10, and under a 45 degree sun its top falls 11 to the ground, so its
  // shadow runs from z = -6 to about 5, ahead of the camera.
  const Case cases[] = {
      {"in view", {0, -1, 1}, {0, 0, 10}, {1, 1, 1}, true},
      {"behind, its shadow falling away", {0, -1, -1}, {0, 0, -10}, {1, 1, 1}, false},
      {"behind and tall, its shadow falling into view", {0, -1, 1}, {0, 5, -6}, {1, 10, 1}, true},
      {"far to the side", {0, -1, 1}, {40, 0, 5}, {1, 1, 1}, false},
      {"far to the side, under a sun on the horizon", {1, -0.05f, 0}, {-60, 0, 10}, {1, 1, 1}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sun.transform().setForward(glm::normalize(c.sunTravels));
    MeshRenderer& thing = add(MeshKind::Box, c.at);
    thing.size = c.size;
    PreparedView p = prepare(true);
    ASSERT_TRUE(p.shadows);
    EXPECT_EQ(p.casters.size(), c.casts ? 1u : 0u);
    // The box stays in the world for the later cases, so it is switched off to keep it out of
    // their caster counts.
    thing.setEnabled(false);
  }
}

}  // namespace
}  // namespace vorn::gl
