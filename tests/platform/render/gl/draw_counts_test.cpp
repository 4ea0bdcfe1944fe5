// The renderer's own triangle and vertex counts, and the headless count of what it would draw,
// agree on a scene with everything the renderer leaves out.
#include <gtest/gtest.h>

#include "gl_fixture.h"
#include "platform/core/core.h"
#include "platform/core/screen.h"
#include "platform/render/camera.h"
#include "platform/render/cull_group.h"
#include "platform/render/draw_counts.h"
#include "platform/render/gl/gl_renderer.h"
#include "platform/render/light.h"
#include "platform/render/mesh.h"
#include "platform/render/module.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"

namespace vorn::gl {
namespace {

class DrawCountsGl : public GlFixture {
 protected:
  void SetUp() override {
    GlFixture::SetUp();
    if (IsSkipped()) return;
    std::string error;
    renderer_ = GlRenderer::create(gles_, error);
    ASSERT_TRUE(renderer_) << error;
    render::install(world_);
    world_.createObject("Sun").addComponent<Light>();
  }
  Camera& camera(Vec3 at, float yaw) {
    GameObject& o = world_.createObject("Camera");
    o.transform().setPositionAndRotation(at, math::euler(0, yaw, 0));
    return o.addComponent<Camera>();
  }
  MeshRenderer& mesh(MeshKind kind, Vec3 pos, int layer = 0, Color c = {1, 1, 1, 1}) {
    GameObject& o = world_.createObject("Thing");
    o.setLayer(layer);
    o.transform().setPosition(pos);
    return o.addComponent<MeshRenderer>(kind, c);
  }
  void render() {
    world_.step(1.0f / 60.0f);
    renderer_->render(world_, 64, 64);
  }

  World world_;
  std::unique_ptr<GlRenderer> renderer_;
};

TEST_F(DrawCountsGl, WhatTheRendererDrewIsWhatTheCountSaysItWouldDraw) {
  Camera& front = camera({0, 1, 0}, 0);
  front.cullingMask = ~layerBit(5);
  mesh(MeshKind::Box, {0, 1, 10});
  mesh(MeshKind::Sphere, {2, 1, 10});
  mesh(MeshKind::Sphere, {3, 1, 60});                       // small far off: coarse
  mesh(MeshKind::Capsule, {-2, 1, 12}, 0, {1, 1, 1, 0.5f});  // glass draws
  mesh(MeshKind::Box, {0, 1, -10});                         // behind the front camera
  mesh(MeshKind::Box, {1, 1, 8}, 0, {1, 1, 1, 0});          // fully transparent: nothing
  mesh(MeshKind::Box, {0, 1, 500});                         // past the end of the fog
  mesh(MeshKind::Cylinder, {-1, 1, 9}, 5);                  // on a layer the camera leaves out
  mesh(MeshKind::Box, {0, 1, 10}).setEnabled(false);
  // A character culled together: its thin capsule, coarse on its own at this distance, stays
  // fine with the ball it hangs from.
  MeshRenderer& body = mesh(MeshKind::Sphere, {-3, 1, 15});
  GameObject& limb = world_.createObject("Limb", &body.transform());
  limb.transform().setLocalPosition({0.5f, 0, 0});
  limb.addComponent<MeshRenderer>(MeshKind::Capsule).size = Vec3(0.1f);
  cullTogether(body.gameObject());
  render();
  DrawCounts predicted = FrameDrawCounts::predict(world_);
  const RenderStats& drawn = renderer_->stats();
  const MeshData &box = builtinMesh(MeshKind::Box), &sphere = builtinMesh(MeshKind::Sphere),
                 &capsule = builtinMesh(MeshKind::Capsule), &far = builtinMesh(MeshKind::Sphere, true);
  EXPECT_EQ(drawn.meshInstances, 6);
  EXPECT_EQ(drawn.triangles,
            box.triangleCount() + 2 * (sphere.triangleCount() + capsule.triangleCount()) + far.triangleCount());
  EXPECT_EQ(drawn.vertices,
            box.vertexCount() + 2 * (sphere.vertexCount() + capsule.vertexCount()) + far.vertexCount());
  EXPECT_EQ(predicted, (DrawCounts{drawn.triangles, drawn.vertices, drawn.approxPolygons}));
  EXPECT_EQ(predicted.approxPolygons, box.vertexCount() / 3 + 2 * (sphere.vertexCount() / 3 + capsule.vertexCount() / 3) +
                                          far.vertexCount() / 3);

  // A second camera looking back draws the box behind: the counts are summed over cameras.
  camera({0, 1, 0}, 180).depth = 1;
  render();
  EXPECT_EQ(renderer_->stats().meshInstances, 7);
  EXPECT_EQ(FrameDrawCounts::predict(world_), (DrawCounts{renderer_->stats().triangles, renderer_->stats().vertices,
                                                          renderer_->stats().approxPolygons}));
  // What the world reads is the renderer's own report, whoever watches.
  FrameDrawCounts& counts = FrameDrawCounts::of(world_);
  counts.watch();
  render();
  EXPECT_EQ(counts.source(), FrameDrawCounts::Source::Renderer);
  EXPECT_EQ(counts.counts().triangles, renderer_->stats().triangles);
}

TEST_F(DrawCountsGl, AGpuCopyGoesWhenItsTextureIsGone) {
  camera({0, 1, 0}, 0);
  renderer_->shareResources(world_);
  world_.addAssetLoader<Texture>("swatch", [] { return Texture::solid(4, 4, 0xff00ffffu); });
  {
    // A component would hold it; here the test does.
    std::shared_ptr<Texture> held = world_.asset<Texture>("swatch");
    mesh(MeshKind::Box, {0, 1, 10}).texture = "swatch";
    render();
    size_t copies = renderer_->textures().size();
    EXPECT_EQ(world_.releaseUnusedResources(), 0u) << "held, and drawn";
    EXPECT_EQ(renderer_->textures().size(), copies);
    world_.destroy(*world_.findPath("Thing"));
    render();
  }
  size_t before = world_.liveResourceCount();
  EXPECT_EQ(world_.releaseUnusedResources(), 2u) << "the texture, then its GPU copy";
  EXPECT_EQ(world_.liveResourceCount(), before - 2);
}

}  // namespace
}  // namespace vorn::gl
