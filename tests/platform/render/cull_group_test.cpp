// Renderers culled together: whatever the rig's pose and place, every renderer's visibility and
// the headless draw counts are what each renderer's own bounds give, with one level of detail
// for each group's round parts.
#include <gtest/gtest.h>

#include <functional>
#include <random>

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

class CullGroupTest : public ::testing::Test {
 public:
  CullGroupTest() {
    render::install(world);
    RenderSettings::of(world).fogStart = 10;
    RenderSettings::of(world).fogEnd = 40;  // some rigs beyond the draw distance
    camera = &world.createObject("Camera").addComponent<Camera>();
    FrameDrawCounts::of(world).watch();
    rig = &world.createObject("Rig");
    // Feet, hips, a spine and an arm of three links; parts of every kind, offset, turned and
    // stretched on the links (a long thin part shows the box round a turned box).
    GameObject& hips = world.createObject("Hips", &rig->transform());
    hips.transform().setLocalPosition({0, 1, 0});
    Transform* link = &hips.transform();
    const Vec3 steps[] = {{0, 0.4f, 0}, {0.3f, 0.2f, 0}, {0, -0.3f, 0.1f}, {0, -0.3f, 0}};
    const MeshKind kinds[] = {MeshKind::Box, MeshKind::Capsule, MeshKind::Sphere, MeshKind::Cylinder};
    for (int i = 0; i < 4; ++i) {
      GameObject& bone = world.createObject("Bone" + std::to_string(i), link);
      bone.transform().setLocalPosition(steps[i]);
      if (i == 2) bone.transform().setLocalScale({1.5f, 0.5f, 1});
      bones.push_back(&bone.transform());
      GameObject& part = world.createObject("Part" + std::to_string(i), &bone.transform());
      part.transform().setLocalPosition({0.05f, -0.1f, 0.02f});
      part.transform().setLocalEulerAngles({10.0f * i, 30, 0});
      part.transform().setLocalScale(i == 1 ? Vec3(0.05f, 0.6f, 0.05f) : Vec3(0.2f));
      parts.push_back(&part.addComponent<MeshRenderer>(kinds[i]));
      link = &bone.transform();
    }
    parts.push_back(&hips.addComponent<MeshRenderer>(MeshKind::Box));
    parts.back()->center = {0, 0.1f, 0};
    cullTogether(*rig);
  }
  void frame() { world.step(1.0f / 60.0f); }

  // The counts by each renderer's own bounds, as the GL renderer tests each one (only the level
  // of detail is its group's).
  DrawCounts countedAlone() { return countedAlone(*camera); }
  DrawCounts countedAlone(const Camera& by) {
    DrawCounts out;
    CullView view = cullViewOf(by, RenderSettings::of(world));
    for (Renderer* r : VisibilitySystem::of(world).renderers()) {
      const MeshRenderer* mr = r->asMeshRenderer();
      if (!mr || !takesPart(*mr) || !keeps(view, mr->bounds(), layerBit(mr->gameObject().layer()))) continue;
      const MeshData& mesh = builtinMesh(mr->mesh, !mr->isTransparent() && drawnCoarse(view, *mr, mr->bounds()));
      out.triangles += mesh.triangleCount();
      out.vertices += mesh.vertexCount();
      out.approxPolygons += mesh.vertexCount() / 3;
    }
    return out;
  }
  void expectAsAlone(const std::string& what) {
    const Frustum f = camera->frustum();
    for (MeshRenderer* p : parts)
      EXPECT_EQ(p->isVisible(), f.intersects(p->bounds())) << what << ": " << p->gameObject().name();
    EXPECT_EQ(FrameDrawCounts::of(world).counts(), countedAlone()) << what;
  }

  World world;
  Camera* camera;
  GameObject* rig;
  std::vector<Transform*> bones;
  std::vector<MeshRenderer*> parts;
};

// Hundreds of poses round the edges of the view, near and past the draw distance, turned,
// grown and laid down: the groups' shortcuts never change an answer.
TEST_F(CullGroupTest, EveryPoseAndPlaceGivesWhatEachRenderersOwnBoundsGive) {
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> unit(-1, 1);
  for (int i = 0; i < 400; ++i) {
    // Along the right and top edges of the view at all depths, behind the camera, and round
    // the draw distance.
    const float z = 45 * (unit(rng) + 0.9f);
    const float edge = std::abs(z) * 0.58f;
    rig->transform().setPositionAndRotation({edge * 1.78f * (1 + 0.2f * unit(rng)), edge * unit(rng), z},
                                            math::euler(90 * unit(rng), 180 * unit(rng), 90 * unit(rng)));
    rig->transform().setLocalScale(Vec3(1 + 0.5f * unit(rng)));
    for (Transform* b : bones) b->setLocalEulerAngles({180 * unit(rng), 180 * unit(rng), 180 * unit(rng)});
    frame();
    expectAsAlone("pose " + std::to_string(i));
  }
}

// Swept across the right edge of the view, turned and grown, a rig of one turned box (whose
// world box reaches furthest from its centre), a block with a bead held out and the rig with its
// arm held out: every step of the way each renderer is seen just when its own bounds say so.
TEST_F(CullGroupTest, SweptAcrossTheEdgeOfTheViewEachRendererIsSeenJustWhenItsBoundsSaySo) {
  GameObject& lone = world.createObject("Lone");
  parts.push_back(&lone.addComponent<MeshRenderer>(MeshKind::Box));
  cullTogether(lone);
  // A big block with a bead held far out from it: where the block crosses the edge, the bead
  // still has a sphere of its own.
  GameObject& block = world.createObject("Block");
  parts.push_back(&block.addComponent<MeshRenderer>(MeshKind::Box));
  parts.back()->size = Vec3(3);
  GameObject& bead = world.createObject("Bead", &block.transform());
  parts.push_back(&bead.addComponent<MeshRenderer>(MeshKind::Sphere));
  parts.back()->center = {3, 0.5f, 0};
  parts.back()->size = Vec3(0.02f);
  cullTogether(block);
  struct Case {
    const char* what;
    Vec3 euler;
    float scale;
  } cases[] = {
      {"square on", {0, 0, 0}, 1},
      {"turned corner-on", {45, 35.26f, 0}, 1},
      {"turned and grown", {45, 35.26f, 0}, 3},
      {"laid down and shrunk", {90, 0, 30}, 0.5f},
      {"on its side, head first", {0, 0, -90}, 1},
      {"on its side, feet first", {0, 0, 90}, 2},
  };
  for (const Case& c : cases)
    for (float x = 6; x < 18; x += 0.02f) {
      for (GameObject* o : {rig, &lone, &block}) {
        o->transform().setPositionAndRotation({x, o == rig ? -1.0f : o == &lone ? 0.0f : 3.0f, 12}, math::euler(c.euler));
        o->transform().setLocalScale(Vec3(c.scale));
      }
      frame();
      expectAsAlone(std::string(c.what) + " at x " + std::to_string(x));
      if (HasFailure()) return;
    }
}

// A bar over a body's head, culled on its own: its holder turned to the camera and its fill
// growing from one end every frame, swept across the edges of the view at two distances. Each
// box is seen just when its own bounds say so, though the bar's lengths change each frame.
TEST_F(CullGroupTest, ABarTurnedToTheCameraWithItsFillChangingIsSeenJustWhereItsBoxesSaySo) {
  constexpr float kWidth = 0.9f;
  GameObject& holder = world.createObject("Bar holder");
  GameObject& bar = world.createObject("Bar", &holder.transform());
  GameObject& back = world.createObject("Back", &bar.transform());
  back.transform().setLocalPosition({0, 0, 0.01f});
  back.transform().setLocalScale({kWidth + 0.06f, 0.13f, 0.02f});
  GameObject& fill = world.createObject("Fill", &bar.transform());
  fill.transform().setLocalPosition({0, 0, -0.005f});
  parts.push_back(&back.addComponent<MeshRenderer>(MeshKind::Box));
  parts.push_back(&fill.addComponent<MeshRenderer>(MeshKind::Box));
  cullTogether(holder);
  rig->transform().setPosition({0, 0, -50});  // out of the way
  struct Case {
    const char* what;
    Vec3 from, to;
  } cases[] = {
      {"across the right edge, near", {3.3f, 0, 4}, {5, 0, 4}},
      {"across the bottom edge, near", {0, -1.7f, 4}, {0, -2.9f, 4}},
      {"across the left edge, far", {-29, 1, 30}, {-33, 1, 30}},
      {"across the near plane", {0.2f, 0, 1}, {0.2f, 0, -0.5f}},
  };
  for (const Case& c : cases)
    for (int step = 0; step <= 600; ++step) {
      const float t = step / 600.0f;
      holder.transform().setPosition(glm::mix(c.from, c.to, t));
      holder.transform().lookAt(holder.transform().position() + camera->transform().forward() +
                                Vec3(0.3f * std::sin(step * 0.7f), 0, 0));
      const float left = std::fmod(step * 0.013f, 1.0f);
      fill.transform().setLocalScale({std::max(left, 0.001f) * kWidth, 0.08f, 0.02f});
      fill.transform().setLocalPosition({-0.5f * kWidth * (1.0f - left), 0, -0.005f});
      frame();
      expectAsAlone(std::string(c.what) + " at step " + std::to_string(step));
      if (HasFailure()) return;
    }
}

// A rig standing still in the middle of the view, a part at the end of a chain (or the chain
// below a link) pushed out of the view one small step a frame, each way a length can change,
// while nothing else moves: the group notices every change, however deep below its centre, and
// each renderer is seen just when its own bounds say so.
TEST_F(CullGroupTest, ALengthChangedDeepInAStillRigIsSeenAtOnce) {
  rig->transform().setPosition({0, -0.5f, 12});
  Transform& last = *bones[3];
  Transform& part = parts[0]->transform();
  struct Case {
    const char* what;
    std::function<void(float)> push;  // how far out, from 0
  } cases[] = {
      {"the last link moved right", [&](float d) { last.setLocalPosition({d, -0.3f, 0}); }},
      {"the last link put down in the world", [&](float d) { last.setPosition({0.2f, -d, 12}); }},
      {"a link stretched", [&](float d) { bones[1]->setLocalScale(Vec3(1 + d)); }},
      {"a part moved down on its link", [&](float d) { part.setLocalPosition({0.05f, -d, 0.02f}); }},
      {"a part grown on its link", [&](float d) { part.setLocalScale(Vec3(0.2f + d)); }},
      {"a box's centre moved right", [&](float d) { parts[3]->center = {d, 0, 0}; }},
  };
  for (const Case& c : cases) {
    const Vec3 lastAt = last.localPosition(), partAt = part.localPosition(), partSize = part.localScale();
    const Vec3 linkSize = bones[1]->localScale();
    for (float d = 0; d < 24; d += 0.05f) {
      c.push(d);
      frame();
      expectAsAlone(std::string(c.what) + " by " + std::to_string(d));
      if (HasFailure()) return;
    }
    last.setLocalPosition(lastAt);
    part.setLocalPosition(partAt);
    part.setLocalScale(partSize);
    bones[1]->setLocalScale(linkSize);
    parts[3]->center = Vec3(0);
  }
}

// Taken away from the camera square on, shrunk, squashed, grown and turned, a ball and a capsule
// on an arm held out from their object turn coarse together, one step of the way: where the
// ball's radius (the thicker part) covers under coarseBelow of its distance from the arm, the
// centre of their group, and never one without the other.
TEST_F(CullGroupTest, TakenAwayFromTheCameraTheRoundPartsTurnCoarseTogetherWhereTheThickestDoes) {
  rig->transform().setPosition({0, 0, -50});
  GameObject& ball = world.createObject("Ball");
  GameObject& arm = world.createObject("Arm", &ball.transform());
  arm.transform().setLocalPosition({0, 0.1f, 0.2f});
  MeshRenderer& sphere = arm.addComponent<MeshRenderer>(MeshKind::Sphere);
  sphere.center = {0, 0, 0.8f};  // away from the camera: further than the arm's origin
  sphere.size = Vec3(0.2f);
  MeshRenderer& capsule = arm.addComponent<MeshRenderer>(MeshKind::Capsule);
  capsule.center = {0.3f, 0, 0.5f};
  capsule.size = {0.1f, 0.3f, 0.1f};
  parts.push_back(&sphere);
  parts.push_back(&capsule);
  cullTogether(ball);
  struct Case {
    const char* what;
    Vec3 euler, ballScale, armScale;
  } cases[] = {
      {"square on", {0, 0, 0}, Vec3(1), Vec3(1)},
      {"shrunk", {0, 0, 0}, Vec3(0.5f), Vec3(1)},
      {"its arm squashed", {0, 0, 0}, Vec3(1), {1, 0.4f, 1}},
      {"grown, its arm stretched", {0, 0, 0}, Vec3(2), {1.5f, 1, 1}},
      {"turned", {30, 45, 0}, Vec3(1), Vec3(1)},
  };
  const float coarseAt = coarseBelow(*camera);
  for (const Case& c : cases) {
    ball.transform().setLocalScale(c.ballScale);
    arm.transform().setLocalScale(c.armScale);
    // The ball's radius in the world, by the largest scale on its way (0.1 at scale 1).
    const float radius = 0.1f * c.ballScale.x * std::max({c.armScale.x, c.armScale.y, c.armScale.z});
    int switches = 0;
    bool was = false;
    for (float z = 0.5f; z < 24; z += 0.01f) {
      ball.transform().setPositionAndRotation({0, 0, z}, math::euler(c.euler));
      frame();
      const std::string at = std::string(c.what) + " at z " + std::to_string(z);
      expectAsAlone(at);
      const CullView view = cullViewOf(*camera, RenderSettings::of(world));
      const bool coarse = drawnCoarse(view, sphere, sphere.bounds());
      EXPECT_EQ(drawnCoarse(view, capsule, capsule.bounds()), coarse) << at;
      const float distance = glm::distance(view.eye, arm.transform().position());
      // Away from the switch by more than rounding, the rule decides.
      if (std::abs(radius - coarseAt * distance) > 1e-4f) {
        EXPECT_EQ(coarse, radius < coarseAt * distance) << at;
      }
      switches += coarse != was;
      was = coarse;
      if (HasFailure()) return;
    }
    EXPECT_EQ(switches, 1) << c.what;
  }
}

// Two cameras at once, one near the rig and one far from it, in either order, and the rig
// walking up to cameras that stay: each draws the level of detail its own distance gives, so the
// frame counts what each would count alone, and the rig walked up to the far cameras counts as
// it did near the near ones.
TEST_F(CullGroupTest, TwoCamerasEachDrawTheLevelOfDetailOfTheirOwnDistance) {
  Camera& second = world.createObject("Second camera").addComponent<Camera>();
  struct Case {
    const char* what;
    Vec3 first, second;
    float rigAt;
    int countsAs;  // the case whose counts these must be (the same placement seen the same way)
  } cases[] = {
      {"both near, in one place", {0, 0, 0}, {0, 0, 0}, 4, -1},
      {"near, then far", {0, 0, 0}, {0, 0, -26}, 4, -1},
      {"far, then near", {0, 0, -26}, {0, 0, 0}, 4, 1},
      {"both near, side by side", {0, 0, 0}, {0.5f, 0, 0}, 4, -1},
      {"both far, one nearer", {0, 0, -26}, {0, 0, -20}, 4, -1},
      {"both far, in one place", {0, 0, -26}, {0, 0, -26}, 4, -1},
      {"the rig walked up to them", {0, 0, -26}, {0, 0, -26}, -22, 0},
      {"the rig walked off again", {0, 0, -26}, {0, 0, -26}, 4, 5},
  };
  std::vector<DrawCounts> counted;
  for (const Case& c : cases) {
    rig->transform().setPosition({0, -1, c.rigAt});
    camera->transform().setPosition(c.first);
    second.transform().setPosition(c.second);
    frame();
    DrawCounts alone = countedAlone(*camera), other = countedAlone(second);
    alone.triangles += other.triangles;
    alone.vertices += other.vertices;
    alone.approxPolygons += other.approxPolygons;
    counted.push_back(FrameDrawCounts::of(world).counts());
    EXPECT_EQ(counted.back(), alone) << c.what;
    if (c.countsAs >= 0) EXPECT_EQ(counted.back(), counted[c.countsAs]) << c.what;
  }
  // The two distances give the rig's round parts two levels of detail.
  EXPECT_NE(counted[0], counted[5]);
}

// The group follows what happens to its members: one moved out from under the rig is tested on
// its own, a destroyed one is forgotten, and a rig that is gone leaves its renderers alone.
TEST_F(CullGroupTest, MembersMovedOutDestroyedOrLeftWithoutTheirRigAreTestedOnTheirOwn) {
  GameObject& ahead = world.createObject("Ahead");
  ahead.transform().setPosition({0, 0, 10});
  struct Step {
    const char* what;
    void (*change)(CullGroupTest& t, GameObject& ahead);
  } steps[] = {
      {"the rig in view", [](CullGroupTest& t, GameObject&) { t.rig->transform().setPosition({0, -1, 8}); }},
      {"the rig behind the camera", [](CullGroupTest& t, GameObject&) { t.rig->transform().setPosition({0, 0, -10}); }},
      {"a part moved ahead, its rig behind",
       [](CullGroupTest& t, GameObject& a) { t.parts[0]->transform().setParent(&a.transform(), false); }},
      {"a bone stretched", [](CullGroupTest& t, GameObject&) { t.bones[1]->setLocalPosition({0, 0, 25}); }},
      {"a part grown in place", [](CullGroupTest& t, GameObject&) { t.parts[2]->size = Vec3(200); }},
      {"the arm culled together on its own", [](CullGroupTest& t, GameObject&) {
         cullTogether(t.bones[1]->gameObject());
       }},
      {"a part destroyed", [](CullGroupTest& t, GameObject&) {
         t.world.destroy(t.parts[3]->gameObject());
         t.parts.erase(t.parts.begin() + 3);
       }},
      {"the rig's hips moved under the part ahead", [](CullGroupTest& t, GameObject&) {
         t.bones[0]->parent()->setParent(&t.parts[0]->transform(), false);
       }},
      {"the rig destroyed, its hips kept", [](CullGroupTest& t, GameObject&) { t.world.destroy(*t.rig); }},
  };
  for (const Step& s : steps) {
    s.change(*this, ahead);
    frame();
    frame();  // the counts of a frame in which something was destroyed still hold it
    expectAsAlone(s.what);
  }
}

}  // namespace
}  // namespace vorn
