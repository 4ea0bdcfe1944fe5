// The headless draw counts, counted in the visibility stage's walk: a frame whose reports change
// what is drawn counts what the renderer draws after them.
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/core.h"
#include "platform/render/camera.h"
#include "platform/render/draw_counts.h"
#include "platform/render/module.h"
#include "platform/render/renderer.h"

namespace vorn {
namespace {

// Acts on the world when its object comes into view (a traffic marker placing a car).
struct ActsOnSight : Component {
  VORN_COMPONENT(ActsOnSight)
 public:
  std::function<void()> act;
  void onBecameVisible() override { act(); }
};

// Acts when its object leaves the view (the marker taking its car away).
struct ActsOnLeaving : Component {
  VORN_COMPONENT(ActsOnLeaving)
 public:
  std::function<void()> act;
  void onBecameInvisible() override { act(); }
};

// A camera, a marker that draws nothing, a sphere in view and a capsule behind the camera.
struct Street {
  Street() {
    render::install(world);
    camera = &world.createObject("Camera").addComponent<Camera>();
    FrameDrawCounts::of(world).watch();
    // What the renderer would draw once the stage is over, counted in a walk of its own.
    world.onStage(Stage::Visibility, 1, [this](World& w) { afterReports = FrameDrawCounts::predict(w); });
    marker = &world.createObject("Marker");
    marker->addComponent<MeshRenderer>(MeshKind::Box, Color(1, 1, 1, 0));
    shown = &thing({1, 0, 12}, MeshKind::Sphere);
    behind = &thing({0, 0, -12}, MeshKind::Capsule);
  }
  MeshRenderer& thing(Vec3 at, MeshKind kind) {
    GameObject& o = world.createObject("Thing");
    o.transform().setPosition(at);
    return o.addComponent<MeshRenderer>(kind);
  }

  World world;
  Camera* camera;
  GameObject* marker;
  MeshRenderer* shown;
  MeshRenderer* behind;
  DrawCounts afterReports;
};

TEST(HeadlessDrawCounts, AReportThatChangesWhatIsDrawnIsCountedInItsFrame) {
  struct Case {
    const char* what;
    void (*act)(Street& s);
  } cases[] = {
      {"makes a renderer in view",
       [](Street& s) { s.thing({0, 0, 9}, MeshKind::Box); }},
      {"hides one", [](Street& s) { s.shown->color.a = 0; }},
      {"brings one from behind the camera", [](Street& s) { s.behind->transform().setPosition({-1, 0, 11}); }},
      {"takes one far off, where it is drawn coarse", [](Street& s) { s.shown->transform().setPosition({0, 0, 300}); }},
      {"switches one off", [](Street& s) { s.shown->setEnabled(false); }},
      {"turns the camera round", [](Street& s) { s.camera->transform().setRotation(math::euler(0, 180, 0)); }},
      {"leaves the camera's layers", [](Street& s) { s.camera->cullingMask = 0; }},
      {"adds a camera looking back", [](Street& s) {
         GameObject& back = s.world.createObject("Back");
         back.transform().setRotation(math::euler(0, 180, 0));
         back.addComponent<Camera>();
       }},
  };
  const Vec3 inView{0, 0, 10}, outOfView{0, 0, -10};
  for (const Case& c : cases)
    for (bool onLeaving : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (onLeaving ? ", as the marker leaves the view" : ", as the marker is seen"));
      Street s;
      DrawCounts beforeAct;
      int acted = 0;
      auto act = [&] {
        beforeAct = FrameDrawCounts::predict(s.world);
        c.act(s);
        ++acted;
      };
      if (onLeaving)
        s.marker->addComponent<ActsOnLeaving>().act = act;
      else
        s.marker->addComponent<ActsOnSight>().act = act;
      s.marker->transform().setPosition(onLeaving ? inView : outOfView);
      s.world.step(1.0f / 60.0f);
      EXPECT_EQ(FrameDrawCounts::of(s.world).counts(), s.afterReports);
      s.marker->transform().setPosition(onLeaving ? outOfView : inView);
      s.world.step(1.0f / 60.0f);
      ASSERT_EQ(acted, 1);
      EXPECT_NE(beforeAct, s.afterReports) << "the act changes nothing drawn";
      EXPECT_EQ(FrameDrawCounts::of(s.world).counts(), s.afterReports);
    }
}

}  // namespace
}  // namespace vorn
