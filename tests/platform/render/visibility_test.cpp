// Camera visibility reports: once each way, for every camera, headless.
#include <gtest/gtest.h>

#include "platform/core/core.h"
#include "platform/render/camera.h"
#include "platform/render/module.h"
#include "platform/render/renderer.h"

namespace vorn {
namespace {

struct VisibilityProbe : Component {
  VORN_COMPONENT(VisibilityProbe)
 public:
  int becameVisible = 0;
  int becameInvisible = 0;
  void onBecameVisible() override { ++becameVisible; }
  void onBecameInvisible() override { ++becameInvisible; }
};

// Spawns a child renderer when seen and removes it when out of view (like a traffic marker).
struct Spawner : Component {
  VORN_COMPONENT(Spawner)
 public:
  void onBecameVisible() override {
    GameObject& car = world().createObject("Car", &transform());
    car.addComponent<MeshRenderer>();
  }
  void onBecameInvisible() override {
    for (size_t i = 0; i < transform().childCount(); ++i) world().destroy(transform().child(i).gameObject());
  }
};

class VisibilityTest : public ::testing::Test {
 protected:
  VisibilityTest() {
    render::install(world);
    GameObject& camObj = world.createObject("Camera");
    camera = &camObj.addComponent<Camera>();
    GameObject& m = world.createObject("Marker");
    marker = &m;
    renderer = &m.addComponent<MeshRenderer>(MeshKind::Box, Color(1, 1, 1, 0));  // fully transparent
    probe = &m.addComponent<VisibilityProbe>();
    place({0, 0, 10});
  }
  void place(Vec3 p) { marker->transform().setPosition(p); }
  void frame() { world.step(1.0f / 60.0f); }
  std::pair<int, int> counts() const { return {probe->becameVisible, probe->becameInvisible}; }

  World world;
  Camera* camera;
  GameObject* marker;
  MeshRenderer* renderer;
  VisibilityProbe* probe;
};

TEST_F(VisibilityTest, MarkerEnteringAndLeavingViewReportsOnceEachWay) {
  place({0, 0, -10});  // behind the camera
  frame();
  EXPECT_EQ(counts(), std::make_pair(0, 0));
  place({0, 0, 10});
  for (int i = 0; i < 5; ++i) frame();
  EXPECT_EQ(counts(), std::make_pair(1, 0));
  EXPECT_TRUE(renderer->isVisible());
  place({0, 0, -10});
  for (int i = 0; i < 5; ++i) frame();
  EXPECT_EQ(counts(), std::make_pair(1, 1));
  EXPECT_FALSE(renderer->isVisible());
}

TEST_F(VisibilityTest, TheMeshsPlaceInItsObjectIsWhatIsSeenAndBoundsFollowEveryChange) {
  GameObject& holder = world.createObject("Holder");
  marker->transform().setParent(&holder.transform(), false);
  place({0, 0, -10});  // the object stands behind the camera...
  frame();
  EXPECT_FALSE(renderer->isVisible());
  struct Step {
    const char* what;
    void (*change)(MeshRenderer& r, GameObject& holder);
    bool visible;
    Vec3 centre;
  } steps[] = {
      {"mesh moved ahead", [](MeshRenderer& r, GameObject&) { r.center = Vec3(0, 0, 20); }, true, Vec3(0, 0, 10)},
      {"mesh stretched back", [](MeshRenderer& r, GameObject&) { r.size = Vec3(1, 1, 10); }, true, Vec3(0, 0, 10)},
      {"holder moved behind", [](MeshRenderer&, GameObject& h) { h.transform().setPosition(Vec3(0, 0, -30)); }, false,
       Vec3(0, 0, -20)},
      {"holder ahead, turned round", [](MeshRenderer&, GameObject& h) {
         h.transform().setPositionAndRotation(Vec3(0, 0, 30), math::euler(0, 180, 0));
       }, true, Vec3(0, 0, 20)},
  };
  for (const Step& s : steps) {
    s.change(*renderer, holder);
    frame();
    EXPECT_EQ(renderer->isVisible(), s.visible) << s.what;
    EXPECT_LT(glm::distance(renderer->bounds().center, s.centre), 1e-3f) << s.what;
  }
  EXPECT_NEAR(renderer->bounds().extents.z, 5.0f, 1e-4f);
}

// A rig of three bones below one root, all in view: whatever moves the root, every bone's bounds
// follow in the frame it moves (the visibility reports show it), and each world matrix is made
// once that frame however often it is asked for.
TEST_F(VisibilityTest, AMovedParentMovesEveryDescendantsBoundsInTheSameFrame) {
  GameObject& rig = world.createObject("Rig");
  rig.transform().setPosition(Vec3(0, 0, 10));
  std::vector<MeshRenderer*> bones;
  Transform* parent = &rig.transform();
  for (const char* name : {"Hip", "Spine", "Head"}) {
    GameObject& bone = world.createObject(name, parent);
    bone.transform().setLocalPosition(Vec3(0, 1, 0));
    bones.push_back(&bone.addComponent<MeshRenderer>(MeshKind::Box, Color(1, 1, 1, 1)));
    parent = &bone.transform();
  }
  GameObject& behind = world.createObject("Behind");
  behind.transform().setPosition(Vec3(0, 0, -40));
  behind.transform().localToWorldMatrix();  // made now: nothing would ask for it before the last step
  frame();
  for (MeshRenderer* b : bones) ASSERT_TRUE(b->isVisible()) << b->gameObject().name();
  struct Step {
    const char* what;
    void (*change)(Transform& rig, Transform& behind);
    bool visible;
    Vec3 head;  // the top bone's centre, three bones above the rig
  } steps[] = {
      {"moved behind the camera", [](Transform& t, Transform&) { t.setPosition(Vec3(0, 0, -10)); }, false,
       Vec3(0, 3, -10)},
      {"moved ahead and laid on its side", [](Transform& t, Transform&) {
         t.setPositionAndRotation(Vec3(0, 0, 20), math::euler(0, 0, 90));
       }, true, Vec3(-3, 0, 20)},
      {"grown", [](Transform& t, Transform&) { t.setLocalScale(Vec3(2)); }, true, Vec3(-6, 0, 20)},
      {"put under a parent behind the camera", [](Transform& t, Transform& b) { t.setParent(&b, false); }, false,
       Vec3(-6, 0, -20)},
  };
  for (const Step& s : steps) {
    s.change(rig.transform(), behind.transform());
    const uint64_t made = Transform::matricesMade();
    frame();
    for (MeshRenderer* b : bones) EXPECT_EQ(b->isVisible(), s.visible) << s.what << ": " << b->gameObject().name();
    EXPECT_LT(glm::distance(bones.back()->bounds().center, s.head), 1e-3f) << s.what;
    for (MeshRenderer* b : bones) b->bounds();
    EXPECT_EQ(Transform::matricesMade() - made, 4u) << s.what << ": the rig and its three bones, once each";
  }
}

TEST_F(VisibilityTest, BoundsTouchingTheFrustumEdgeCount) {
  // 60 degree vertical fov, 16:9: at z = 10 the half width is 10 * tan(30deg) * 16/9 = 10.26.
  struct Case {
    Vec3 position;
    bool visible;
  };
  const Case cases[] = {
      {{10.6f, 0, 10}, true},    // centre outside, half-extent 0.5 still inside
      {{11.4f, 0, 10}, false},   // wholly outside to the right (10.77 at its far face)
      {{0, 0, 0.1f}, true},      // straddles the near plane
      {{0, 0, 1000.3f}, true},   // straddles the far plane
      {{0, 0, 1001.0f}, false},  // beyond the far plane
      {{0, 6.7f, 10}, false},    // above the top plane (6.06 at its far face)
  };
  for (const Case& c : cases) {
    place(c.position);
    frame();
    EXPECT_EQ(renderer->isVisible(), c.visible) << c.position.x << "," << c.position.y << "," << c.position.z;
  }
}

TEST_F(VisibilityTest, AnyActiveCameraCountsAndEachChangeIsReportedOnce) {
  GameObject& second = world.createObject("Back camera");
  second.transform().setEulerAngles({0, 180, 0});
  Camera& back = second.addComponent<Camera>();
  frame();
  EXPECT_EQ(counts(), std::make_pair(1, 0));
  place({0, 0, -10});  // leaves the front camera, enters the back one
  frame();
  EXPECT_EQ(counts(), std::make_pair(1, 0));
  back.setEnabled(false);  // a disabled camera sees nothing
  frame();
  EXPECT_EQ(counts(), std::make_pair(1, 1));
  second.setActive(true);
  back.setEnabled(true);
  frame();
  EXPECT_EQ(counts(), std::make_pair(2, 1));
}

TEST_F(VisibilityTest, CullingMaskHidesLayers) {
  marker->setLayer(5);
  camera->cullingMask = ~layerBit(5);
  frame();
  EXPECT_EQ(counts(), std::make_pair(0, 0));
  camera->cullingMask = kAllLayers;
  frame();
  EXPECT_EQ(counts(), std::make_pair(1, 0));
}

// Layers changed between frames, and a renderer added to an object already on its layer after
// the last change: each camera sees the layer the object is on now.
TEST_F(VisibilityTest, EachCameraSeesTheLayerAnObjectIsOnNow) {
  camera->cullingMask = ~layerBit(5);
  frame();
  ASSERT_EQ(counts(), std::make_pair(1, 0));
  marker->setLayer(5);
  frame();
  EXPECT_EQ(counts(), std::make_pair(1, 1));
  marker->setLayer(0);
  frame();
  EXPECT_EQ(counts(), std::make_pair(2, 1));

  camera->cullingMask = layerBit(5);
  GameObject& late = world.createObject("Late");
  late.setLayer(5);
  late.transform().setPosition({0, 0, 10});
  frame();
  EXPECT_EQ(counts(), std::make_pair(2, 2));
  VisibilityProbe& lateProbe = late.addComponent<VisibilityProbe>();
  late.addComponent<MeshRenderer>();
  frame();
  EXPECT_EQ(lateProbe.becameVisible, 1);
}

TEST_F(VisibilityTest, RendererThatStopsTakingPartReportsInvisible) {
  frame();
  ASSERT_EQ(counts(), std::make_pair(1, 0));
  renderer->setEnabled(false);
  frame();
  EXPECT_EQ(counts(), std::make_pair(1, 1));
  renderer->setEnabled(true);
  frame();
  EXPECT_EQ(counts(), std::make_pair(2, 1));
  marker->setActive(false);  // the object's own components still hear that it left the view
  frame();
  EXPECT_EQ(counts(), std::make_pair(2, 2));
}

TEST_F(VisibilityTest, ReportsMayDestroyAndCreateRenderers) {
  marker->addComponent<Spawner>();
  frame();
  ASSERT_EQ(marker->transform().childCount(), 1u);
  place({0, 0, -10});
  frame();
  frame();
  EXPECT_EQ(marker->transform().childCount(), 0u);
  EXPECT_EQ(counts(), std::make_pair(1, 1));
}

}  // namespace
}  // namespace vorn
