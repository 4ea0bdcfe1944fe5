/*
 * Registers one scene whose builder first fills the world with a camera, a light, solid and
 * see-through shapes, a line and two helper components, then adds a canvas with a panel and a
 * title. The main landmarks take their places and colours from the render_test constants in the
 * header, not from literals here. GuiSwatch draws in each GUI pass, while AdProbe acts only when
 * one of its ops is called.
 */
#include "app/window_test_scene.h"

#include "platform/ads/ads.h"
#include "platform/core/core.h"
#include "platform/gui/gui.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/line_renderer.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace vorn {

namespace {

// Draws through the immediate-mode GUI facade, as the statistics overlay does.
class GuiSwatch : public Component {
  VORN_COMPONENT(GuiSwatch)
 public:
  void onGui() override {
    Gui* gui = world().service<Gui>();
    // In a world with no Gui service the swatch and label are simply not drawn.
    if (!gui) return;
    gui->drawTexture(Rect{render_test::kGuiSwatchMin, render_test::kGuiSwatchSize}, "renderTestSwatch");
    GuiStyle style;
    style.fontSize = 20;
    // The label starts 90 pixels below the swatch's top, at y 650; the swatch is 80 high and ends
    // at 640, which leaves a gap of 10.
    gui->label(Rect{{render_test::kGuiSwatchMin.x, render_test::kGuiSwatchMin.y + 90}, {160, 30}},
               "GUI label", style);
  }
};

// Lets a script put a house-network interstitial on screen (the overlay's own picture).
class AdProbe : public Component {
  VORN_COMPONENT(AdProbe)
 public:
  void reflect(Reflector& r) override {
    // Ads is looked up when the op runs, not when the op is registered.
    r.op("Initialise", [this] { Ads::get(world()).initialise(); });
    r.op("ShowInterstitial", [this] { Ads::get(world()).showInterstitial([](std::string) {}); });
  }
};

void buildWorld(World& w) {
  using namespace render_test;
  GameObject& cam = w.createObject("Main Camera");
  cam.setTag("MainCamera");
  cam.transform().setPosition(kCameraPosition);
  cam.transform().setEulerAngles(kCameraEuler);
  Camera& c = cam.addComponent<Camera>();
  c.backgroundColor = kSky;

  GameObject& sun = w.createObject("Sun");
  sun.transform().setEulerAngles({50, -30, 0});
  sun.addComponent<Light>();

  GameObject& ground = w.createObject("Ground");
  ground.transform().setLocalScale({4, 1, 4});
  ground.addComponent<MeshRenderer>(MeshKind::Plane, Color(0.55f, 0.56f, 0.58f)).texture = "grid";
  ground.getComponent<MeshRenderer>()->textureScale = {8, 8};

  GameObject& box = w.createObject("Red Box");
  box.transform().setPosition(kRedBox);
  box.transform().setLocalScale(Vec3(2));
  box.addComponent<MeshRenderer>(MeshKind::Box, Color(0.9f, 0.1f, 0.1f));

  GameObject& marker = w.createObject("Hidden Marker");
  marker.transform().setPosition(kHiddenMarker);
  marker.transform().setLocalScale(Vec3(2));
  // Alpha 0: nothing of it should show. It spans x -4.5 to -2.5, clear of the red box at -1 to 1.
  marker.addComponent<MeshRenderer>(MeshKind::Box, Color(1, 1, 1, 0));

  const MeshKind shapes[] = {MeshKind::Sphere, MeshKind::Capsule, MeshKind::Cylinder};
  for (int i = 0; i < 3; ++i) {
    GameObject& s = w.createObject("Shape");
    // Spaced 2.2 apart, so the three stand at x 3, 5.2 and 7.4.
    s.transform().setPosition({3.0f + 2.2f * static_cast<float>(i), 1, 3});
    s.addComponent<MeshRenderer>(shapes[i], Color(0.95f, 0.8f, 0.3f));
  }
  GameObject& glass = w.createObject("Glass");
  glass.transform().setPosition({-4, 1.5f, 6});
  glass.transform().setLocalScale({3, 3, 0.2f});
  glass.addComponent<MeshRenderer>(MeshKind::Box, Color(0.3f, 0.6f, 1.0f, 0.45f));

  // GuiSwatch finds this texture by name, so both strings must stay the same.
  w.addAsset<Texture>("renderTestSwatch", Texture::solid(4, 4, 0xff00ffffu));
  w.createObject("GUI").addComponent<GuiSwatch>();
  w.createObject("Ad Probe").addComponent<AdProbe>();

  GameObject& web = w.createObject("Web");
  LineRenderer& line = web.addComponent<LineRenderer>();
  line.positions = {{-6, 0.2f, -2}, {-2, 5, 4}, {2, 6, 8}};
  line.width = 0.12f;
  line.color = Color(0.95f, 0.95f, 1.0f);
}

void buildUi(World& w) {
  using namespace render_test;
  GameObject& canvas = w.createObject("Canvas");
  canvas.addComponent<Canvas>();
  GameObject& panel = w.createObject("Panel", &canvas.transform());
  // Pinned to the canvas's bottom-left corner, so the panel covers (40, 40) to (340, 200).
  panel.addComponent<UiRect>().place({0, 0}, kPanelMin, kPanelSize, {0, 0});
  panel.addComponent<Image>().color = kPanel;
  GameObject& title = w.createObject("Title", &canvas.transform());
  // Hangs from the middle of the top edge, 20 units down.
  title.addComponent<UiRect>().place({0.5f, 1}, {0, -20}, {1200, 90}, {0.5f, 1});
  Text& t = title.addComponent<Text>();
  t.text = "Render <b>Test</b> <color=#ffcc00>gold</color>";
  t.fontSize = 60;
  t.alignment = TextAnchor::UpperCenter;
}

}  // namespace

void registerRenderTestScene(World& world) {
  // The builder captures nothing and fills the world it is handed.
  world.registerScene("Render Test", [](World& w) {
    buildWorld(w);
    buildUi(w);
  });
}

}  // namespace vorn
