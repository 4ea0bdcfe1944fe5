// Soft particles: a particle quad fades out where geometry stands close behind it, instead of
// being cut by it with a straight edge; well in front of everything it shows in full.
#include <gtest/gtest.h>

#include "gl_fixture.h"
#include "platform/core/core.h"
#include "platform/core/screen.h"
#include "platform/physics/module.h"
#include "platform/physics/particle_system.h"
#include "platform/render/camera.h"
#include "platform/render/gl/gl_renderer.h"
#include "platform/render/light.h"
#include "platform/render/module.h"
#include "platform/render/renderer.h"

namespace vorn::gl {
namespace {

using SoftParticles = GlFixture;

constexpr int kSize = 64;

TEST_F(SoftParticles, FadeWhereAWallStandsCloseBehindThem) {
  struct Case {
    const char* what;
    float gap;      // from the particle to the wall behind its right half
    bool faded;
  } cases[] = {{"a wall 10 cm behind", 0.1f, true}, {"a wall 2 m behind", 2.0f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World world;
    Screen::of(world) = Screen{kSize, kSize};
    render::install(world);
    physics::install(world);
    GameObject& camObj = world.createObject("Camera");
    camObj.transform().setPosition({0, 0, -4});
    Camera& cam = camObj.addComponent<Camera>();
    cam.clearFlags = CameraClear::SolidColor;
    cam.backgroundColor = Color(0, 0, 0, 1);
    world.createObject("Sun").addComponent<Light>();
    GameObject& wall = world.createObject("Wall");  // black, behind the right half only
    wall.transform().setPosition({2.5f, 0, c.gap + 0.5f});
    wall.transform().setLocalScale({5, 5, 1});
    wall.addComponent<MeshRenderer>(MeshKind::Box, Color(0, 0, 0, 1));
    GameObject& puff = world.createObject("Puff");
    auto& ps = puff.addComponent<ParticleSystem>();
    ps.main.startSpeedMin = ps.main.startSpeedMax = 0;
    ps.main.startSizeMin = ps.main.startSizeMax = 2.0f;
    ps.main.startLifetimeMin = ps.main.startLifetimeMax = 100;
    ps.main.startColor = Color(1, 1, 1, 1);
    ps.emission.rateOverTime = 0;
    ps.shape.enabled = false;
    world.step(1.0f / 60.0f);
    ps.emit(1);

    std::string error;
    auto renderer = GlRenderer::create(gles_, error);
    ASSERT_TRUE(renderer) << error;
    renderer->render(world, kSize, kSize);
    std::vector<unsigned char> px = GlRenderer::readPixels(kSize, kSize);
    auto brightness = [&](Vec3 at) {
      Vec3 s = cam.worldToScreenPoint(at);
      int x = static_cast<int>(s.x), y = kSize - 1 - static_cast<int>(s.y);
      return px[static_cast<size_t>((y * kSize + x) * 4)] / 255.0f;
    };
    float open = brightness({-0.3f, 0, 0}), nearWall = brightness({0.3f, 0, 0});
    EXPECT_GT(open, 0.5f);  // the dot's middle, over nothing
    if (c.faded) {
      EXPECT_LT(nearWall, 0.5f * open);
    } else {
      EXPECT_NEAR(nearWall, open, 0.05f);
    }
  }
}

}  // namespace
}  // namespace vorn::gl
