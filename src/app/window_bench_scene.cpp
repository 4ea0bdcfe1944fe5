/*
 * Fills a world with a fixed, repeatable load for the renderer. buildRenderBenchScene places the
 * camera and the sun, then passes the world to buildCity for the 3D part and to buildUi for the
 * canvas. The helpers box and uiObject create an object and return it, so the caller can add more
 * components to it. Once the scene is built, CircleWalker is the one class here with per-frame
 * code.
 */
#include "app/window_bench_scene.h"

#include <cmath>
#include <string>

#include "platform/core/core.h"
#include "platform/math/random.h"
#include "platform/physics/particle_system.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace vorn {

namespace {

// Walks a circle at a steady pace (the "moving capsules").
class CircleWalker : public Component {
  VORN_COMPONENT(CircleWalker)
 public:
  Vec3 centre{0, 1, 0};
  float radius = 5, speed = 0.6f, phase = 0;
  void update() override {
    // Speed is in radians a second, so the default 0.6 makes a lap in about 10.5 seconds, whatever
    // the radius; a wider circle means a faster walk.
    phase += speed * time().deltaTime;
    // Phase 0 lies on the +x side of the centre and moves towards +z. The yaw is minus the phase,
    // converted to degrees, so the body makes one full turn with each lap.
    transform().setPositionAndRotation(centre + Vec3(std::cos(phase), 0, std::sin(phase)) * radius,
                                       math::angleAxis(-phase * math::kRad2Deg, math::kUp));
  }
};

// The given position is the middle of the box's base: the object is raised by half its height. A
// car 1.4 high placed at y 0.3 gets its centre at y 1.0. Yaw is in degrees.
GameObject& box(World& w, const char* name, Vec3 pos, Vec3 size, Color c, float yaw = 0) {
  GameObject& b = w.createObject(name);
  b.transform().setPosition(pos + Vec3(0, size.y * 0.5f, 0));
  b.transform().setEulerAngles({0, yaw, 0});
  b.transform().setLocalScale(size);
  b.addComponent<MeshRenderer>(MeshKind::Box, c);
  return b;
}

// 1,000 boxes: 400 buildings on a 20 x 20 grid of 30 m blocks, and 600 street boxes (300
// cars, 200 crates, 100 fully transparent traffic markers).
void buildCity(World& w) {
  // The fixed seed repeats the same city on every run of a build. Each draw moves the sequence on,
  // so adding or removing one changes everything placed after it.
  Random rng(7);
  // Columns run from x -285 to 285, centred on x 0, and rows from z 25 to 595, all in front of the
  // camera at z -12.
  auto blockCentre = [](int gx, int gz) {
    return Vec3((static_cast<float>(gx) - 9.5f) * 30.0f, 0, static_cast<float>(gz) * 30.0f + 25.0f);
  };
  for (int i = 0; i < 400; ++i) {
    float h = rng.range(10.0f, 60.0f), g = rng.range(0.6f, 0.95f);
    // The index splits into column and row: building 45 is column 5, row 2, at x -135, z 85.
    GameObject& b =
        box(w, "Building", blockCentre(i % 20, i / 20), {rng.range(12.0f, 20.0f), h, rng.range(12.0f, 20.0f)},
            Color(g, g * rng.range(0.9f, 1.0f), g * 1.02f));
    MeshRenderer* r = b.getComponent<MeshRenderer>();
    r->texture = "windows";
    // One texture repeat for about 4 m of height, rounded so that the repeats stay whole: a 10 m
    // building gets 3, a 60 m one 15.
    r->textureScale = {3, std::round(h / 4.0f)};
  }
  for (int i = 0; i < 600; ++i) {
    // Along the street east of a block, in its middle lanes.
    Vec3 street = blockCentre(rng.range(0, 20), rng.range(0, 20)) + Vec3(15, 0, rng.range(-12.0f, 12.0f));
    if (i < 300) {
      Color paint(rng.range(0.1f, 1.0f), rng.range(0.1f, 0.9f), rng.range(0.1f, 0.9f));
      box(w, "Car", street + Vec3(rng.range(-3.0f, 3.0f), 0.3f, 0), {1.8f, 1.4f, 4.2f}, paint,
          rng.range(-5.0f, 5.0f));
    } else if (i < 500) {
      box(w, "Crate", street + Vec3(rng.range(-6.0f, 6.0f), 0, 0), Vec3(1.0f), Color(0.6f, 0.45f, 0.25f),
          rng.range(0.0f, 90.0f));
    } else {
      // Alpha 0 shows nothing, yet the marker still has a MeshRenderer for the renderer to deal
      // with.
      box(w, "WayPoint", street, Vec3(1.0f), Color(1, 1, 1, 0));
    }
  }
  GameObject& ground = w.createObject("Ground");
  ground.transform().setPosition({0, 0, 300});
  ground.transform().setLocalScale({70, 1, 70});
  MeshRenderer& g = ground.addComponent<MeshRenderer>(MeshKind::Plane, Color(0.45f, 0.46f, 0.48f));
  g.texture = "asphalt";
  g.textureScale = {70, 70};
  // Five columns 5 m apart and ten rows 6 m apart, from z 5 to 59. Radii cycle through 2, 3 and 4,
  // and each walker starts one radian further round than the one before, so they don't move in
  // step.
  for (int i = 0; i < 50; ++i) {
    GameObject& c = w.createObject("Walker");
    c.addComponent<MeshRenderer>(MeshKind::Capsule, Color(0.2f + 0.015f * static_cast<float>(i), 0.5f, 0.9f));
    CircleWalker& walk = c.addComponent<CircleWalker>();
    walk.centre = {static_cast<float>(i % 5) * 5.0f - 10.0f, 1, static_cast<float>(i / 5) * 6.0f + 5.0f};
    walk.radius = 2.0f + static_cast<float>(i % 3);
    walk.phase = static_cast<float>(i);
  }
  GameObject& sparks = w.createObject("Sparks");
  sparks.transform().setPosition({0, 2, 20});
  sparks.transform().setEulerAngles({-90, 0, 0});
  ParticleSystem& ps = sparks.addComponent<ParticleSystem>();
  // A rate of 100 a second with a 2 second life keeps 200 particles alive, exactly this cap.
  // Change one of the three and the steady count changes too.
  ps.main.maxParticles = 200;
  ps.main.startLifetimeMin = ps.main.startLifetimeMax = 2.0f;
  ps.main.startSpeedMin = 3;
  ps.main.startSpeedMax = 6;
  ps.main.startSizeMin = 0.2f;
  ps.main.startSizeMax = 0.4f;
  ps.main.startColor = Color(1.0f, 0.7f, 0.2f, 1);
  ps.main.gravityModifier = 0.5f;
  ps.emission.rateOverTime = 100;
  ps.emission.bursts.push_back({0, 200, 1, 0.01f});
}

// The anchor is a corner or middle of the parent in 0 to 1 units, with y upwards, and the position
// is an offset from it. Objects held to the right or top edge therefore use negative offsets.
GameObject& uiObject(World& w, Transform& parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size) {
  GameObject& o = w.createObject(name, &parent);
  o.addComponent<UiRect>().place(anchor, pos, size);
  return o;
}

void label(GameObject& o, const std::string& text, int size, TextAnchor align = TextAnchor::MiddleCenter) {
  Text& t = o.addComponent<Text>();
  t.text = text;
  t.fontSize = size;
  t.alignment = align;
}

void buildUi(World& w) {
  GameObject& canvasObj = w.createObject("Canvas");
  canvasObj.addComponent<Canvas>();
  Transform& c = canvasObj.transform();
  GameObject& stick = uiObject(w, c, "Joystick", {0, 0}, {260, 260}, {300, 300});
  stick.addComponent<Image>().color = Color(1, 1, 1, 0.35f);
  stick.getComponent<Image>()->sprite = "dot";
  GameObject& knob = uiObject(w, stick.transform(), "Handle", {0.5f, 0.5f}, {0, 0}, {130, 130});
  knob.addComponent<Image>().sprite = "dot";
  const char* buttons[] = {"Jump", "Punch", "Kick", "Clap", "Swing", "+"};
  for (int i = 0; i < 6; ++i) {
    // Three columns counted leftwards from the bottom right corner, and two rows upwards. Button 5
    // lands at -480, 310; the 170 step leaves 20 between buttons 150 wide.
    Vec2 pos{-140.0f - 170.0f * static_cast<float>(i % 3), 140.0f + 170.0f * static_cast<float>(i / 3)};
    GameObject& b = uiObject(w, c, buttons[i], {1, 0}, pos, {150, 150});
    b.addComponent<Image>().color = Color(0.15f, 0.2f, 0.3f, 0.75f);
    b.getComponent<Image>()->sprite = "dot";
    // Button 3, "Clap", is disabled, so the canvas holds both button states.
    b.addComponent<Button>().interactable = i != 3;
    label(b, buttons[i], 34);
  }
  GameObject& health = uiObject(w, c, "Health", {0, 1}, {260, -60}, {420, 36});
  health.addComponent<Image>().color = Color(0.1f, 0.1f, 0.1f, 0.6f);
  // 412 x 28 inside 420 x 36 leaves a border of 4 on each side, the same as the power bar's
  // stretch(4).
  GameObject& fill = uiObject(w, health.transform(), "Fill", {0.5f, 0.5f}, {0, 0}, {412, 28});
  Image& fi = fill.addComponent<Image>();
  fi.color = Color(0.85f, 0.15f, 0.15f, 1);
  fi.type = ImageType::Filled;
  fi.fillAmount = 0.72f;
  GameObject& power = uiObject(w, c, "PowerBar", {0, 1}, {260, -110}, {420, 30});
  power.addComponent<Image>().color = Color(0.1f, 0.1f, 0.1f, 0.6f);
  GameObject& powerFill = w.createObject("Fill", &power.transform());
  powerFill.addComponent<UiRect>().stretch(4);  // the slider moves its right edge
  powerFill.addComponent<Image>().color = Color(0.2f, 0.7f, 1.0f, 1);
  Slider& s = power.addComponent<Slider>();
  s.maxValue = 100;
  s.fillRect = &powerFill;
  // Set last, once the maximum and the fill object are in place for the slider to use: 64 against
  // a maximum of 100.
  s.setValue(64);
  GameObject& money = uiObject(w, c, "Money", {1, 1}, {-180, -60}, {300, 60});
  label(money, "$ 1,250", 44, TextAnchor::MiddleRight);
  GameObject& banner = uiObject(w, c, "Mission", {0.5f, 1}, {0, -80}, {900, 70});
  banner.addComponent<Image>().color = Color(0, 0, 0, 0.45f);
  // The tags put a bold run and a coloured run into a single Text.
  label(banner, "<b>Fight the Enemies</b>  <color=#ffcc00>0:15</color>", 40);
}

}  // namespace

void buildRenderBenchScene(World& w) {
  GameObject& cam = w.createObject("Main Camera");
  cam.setTag("MainCamera");
  // A third-person view from above the street, as the game's camera sees the city.
  cam.transform().setPosition({0, 9, -12});
  cam.transform().setEulerAngles({12, 0, 0});
  Camera& camera = cam.addComponent<Camera>();
  camera.farClipPlane = 600;
  GameObject& sun = w.createObject("Sun");
  sun.transform().setEulerAngles({45, -35, 0});
  sun.addComponent<Light>().shadowDistance = 120;
  buildCity(w);
  buildUi(w);
}

void registerRenderBenchScene(World& world) { world.registerScene("Render Bench", buildRenderBenchScene); }

}  // namespace vorn
