// Camera projection: screen points, rays, pixel size from the screen.
#include "platform/render/camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/core.h"
#include "platform/core/screen.h"

namespace vorn {
namespace {

class CameraTest : public ::testing::Test {
 protected:
  CameraTest() {
    Screen::of(world) = Screen{1920, 1080};
    GameObject& o = world.createObject("Camera");
    o.transform().setPosition({1, 2, 3});
    o.transform().setEulerAngles({0, 90, 0});  // looking along +X
    cam = &o.addComponent<Camera>();
  }
  World world;
  Camera* cam;
};

TEST_F(CameraTest, PixelSizeFollowsScreenAndViewport) {
  EXPECT_EQ(cam->pixelWidth(), 1920);
  EXPECT_EQ(cam->pixelHeight(), 1080);
  cam->rect = {0, 0, 0.5f, 1};
  EXPECT_EQ(cam->pixelWidth(), 960);
  EXPECT_NEAR(cam->aspect(), 960.0f / 1080.0f, 1e-6f);
}

TEST_F(CameraTest, PixelSizeStaysWithinTheScreenWhateverTheSizes) {
  // A float cannot hold 2147483647: the product must not be converted back past the int range.
  Screen::of(world) = Screen{2147483647, 16};
  EXPECT_EQ(cam->pixelWidth(), 2147483647);
  struct Case {
    float share;
    int pixels;
  } cases[] = {{1e30f, 16}, {-3, 1}, {std::nanf(""), 16}, {0.5f, 8}};
  for (const Case& c : cases) {
    cam->rect = {0, 0, 1, c.share};
    EXPECT_EQ(cam->pixelHeight(), c.pixels) << c.share;
  }
}

TEST_F(CameraTest, WorldToScreenPoint) {
  Vec3 centre = cam->worldToScreenPoint({11, 2, 3});
  EXPECT_NEAR(centre.x, 960, 1e-3);
  EXPECT_NEAR(centre.y, 540, 1e-3);
  EXPECT_NEAR(centre.z, 10, 1e-4);
  // Up in the world is up on the screen; the camera's right (world -Z here) is right.
  EXPECT_GT(cam->worldToScreenPoint({11, 3, 3}).y, 540);
  EXPECT_GT(cam->worldToScreenPoint({11, 2, 2}).x, 960);
  EXPECT_LT(cam->worldToScreenPoint({-9, 2, 3}).z, 0);
}

TEST_F(CameraTest, ScreenRoundTrips) {
  const Vec3 points[] = {{11, 2, 3}, {20, 5, -4}, {6, -1, 7}};
  for (const Vec3& p : points) {
    Vec3 s = cam->worldToScreenPoint(p);
    Vec3 back = cam->screenToWorldPoint(s);
    EXPECT_NEAR(glm::distance(back, p), 0.0f, 1e-3f);
    Ray ray = cam->screenPointToRay({s.x, s.y});
    Vec3 along = ray.point(glm::distance(p, ray.origin));
    EXPECT_NEAR(glm::distance(along, p), 0.0f, 1e-3f);
  }
}

TEST_F(CameraTest, MainIsTheEnabledCameraTaggedMainCamera) {
  EXPECT_EQ(Camera::main(world), nullptr);
  cam->gameObject().setTag("MainCamera");
  EXPECT_EQ(Camera::main(world), cam);
  cam->setEnabled(false);
  EXPECT_EQ(Camera::main(world), nullptr);
}

}  // namespace
}  // namespace vorn
