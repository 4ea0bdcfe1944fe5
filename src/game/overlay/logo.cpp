#include "game/overlay/logo.h"

#include "platform/core/type_registry.h"
#include "platform/gui/gui_fields.h"
#include "platform/input/input.h"
#include "platform/math/format.h"
#include "platform/render/camera.h"
#include "platform/render/draw_counts.h"

namespace vorn {

VORN_REGISTER_COMPONENT(Logo);

namespace {

// Where a block of `size` sits in a picture of `screen` with the offset `o` from its corner.
// Center keeps `last` when `centerKeeps` (the statistics block does).
Vec2 placeIn(Corner c, Vec2 screen, Vec2 o, Vec2 size, Vec2 last, bool centerKeeps) {
  const float right = screen.x - o.x - size.x, bottom = screen.y - o.y - size.y;
  switch (c) {
    case Corner::TopLeft: return {o.x, o.y};
    case Corner::TopRight: return {right, o.y};
    case Corner::TopCenter: return {right * 0.5f, o.y};
    case Corner::BottomLeft: return {o.x, bottom};
    case Corner::BottomRight: return {right, bottom};
    case Corner::BottomCenter: return {right * 0.5f, bottom};
    case Corner::Center: return centerKeeps ? last : Vec2(right * 0.5f, bottom * 0.5f);
  }
  return last;
}

Vec2 pictureOf(const Camera& cam) {
  return {static_cast<float>(cam.pixelWidth()), static_cast<float>(cam.pixelHeight())};
}

}  // namespace

void Logo::onCreate() {
  // The editor default is the game's own badge.
  if (!logoTexture && !logoTexture.name.empty()) logoTexture.resolve(world());
}

void Logo::onEnable() {
  if (watching_) return;
  FrameDrawCounts::of(world()).watch();
  watching_ = true;
}

void Logo::onDisable() {
  if (!watching_) return;
  FrameDrawCounts::of(world()).unwatch();
  watching_ = false;
}

Camera* Logo::camera() const { return gameObject().getComponent<Camera>(); }

void Logo::start() {
  fpsFont = GuiStyle{fontSize, fpsFontResource, fpsColor, TextAnchor::UpperCenter};
  logoTextureStore = logoTexture;
  if (Camera* cam = camera(); cam && !cam->enabled()) logoTexture = logoDot;
}

void Logo::update() {
  // Listed again only when the hierarchy changed (a city of thousands mostly stands as it is).
  if (world().hierarchyVersion() != listedAt_) {
    listedAt_ = world().hierarchyVersion();
    allObjects.clear();
    world().visit([this](GameObject& o) {
      allObjects.push_back(o.ref());
      return true;
    });
  }
  // The renderer's own counts of its latest frame (headless: what it would draw).
  const DrawCounts& drawn = FrameDrawCounts::of(world()).counts();
  totalPoly = static_cast<float>(drawn.triangles);
  totalVertex = drawn.vertices;
  totalRealPoly = drawn.approxPolygons;
  // A frame of no time (a stalled clock) shows no rate rather than an infinite one.
  const float dt = time().unscaledDeltaTime;
  FPS = dt > 0 ? 1.0f / dt : 0.0f;
  FPSms = dt * 1000.0f;
  const Input* input = world().service<Input>();
  if (toggleLogo && input && input->keyUp(kToggleKey)) toggleLogoHbool = !toggleLogoHbool;
}

void Logo::onGui() {
  Gui* gui = world().service<Gui>();
  Camera* cam = camera();
  if (!gui || !cam) return;
  const Color before = gui->color();
  updateLogoRect(*cam);
  updateStatisticsRect(*cam);
  drawLogo(*gui);
  writeStatistics(display);
  if (stiatistiCounter) gui->label(fpsRect, display, fpsFont);
  gui->setColor(before);  // what comes after this overlay is not tinted by it
}

void Logo::updateLogoRect(const Camera& cam) {
  if (!logoTexture) return;
  // The size is the texture's before the swap below: a swap shows at the old size for one pass.
  const Vec2 size(static_cast<float>(logoTexture.texture->width), static_cast<float>(logoTexture.texture->height));
  if (!cam.enabled())
    logoTexture = logoDot;
  else
    logoTexture = toggleLogoHbool ? logoDot : logoTextureStore;
  const Vec2 screen = pictureOf(cam);
  const Vec2 offset = logoPixelOffset + screen * logoPercentOffset * 0.01f;
  texRect = Rect{placeIn(placement, screen, offset, size, texRect.min, false), size};
}

void Logo::updateStatisticsRect(const Camera& cam) {
  const Vec2 screen = pictureOf(cam);
  const Vec2 size(statisticsWidth, statisticsHeight);
  fpsRect = Rect{placeIn(placementFPS, screen, screen * 0.01f, size, fpsRect.min, true), size};
}

void Logo::drawLogo(Gui& gui) {
  if (!logoTexture) return;
  gui.setColor(color);
  if (!linkLogo) {
    gui.drawTexture(texRect, logoTexture.name);
    return;
  }
  if (!activeAtStart) return;
  gui.drawTexture(texRect, logoTexture.name);
  const Color tint = gui.color();
  gui.setColor(Color(1, 1, 1, 0));
  gui.button(texRect, logoTexture.name);  // an invisible button over the logo; nothing reacts to it
  gui.setColor(tint);
}

// Into `out`, over what it held (its buffer is kept from frame to frame).
void Logo::writeStatistics(std::string& out) const {
  out.clear();
  out.append("FPS : ").append(fmt::hash(FPS)).append(" ( ").append(fmt::hashDot00(FPSms));
  out.append("ms ) \n Faces Tris: ").append(fmt::general(totalPoly));
  out.append(" \n Vertex : ").append(std::to_string(totalVertex));
  out.append(" \n Aprox Polys : ").append(std::to_string(totalRealPoly));
}

void Logo::reflect(Reflector& r) {
  reflectTexture(r, world(), "logoTexture", logoTexture);
  reflectTexture(r, world(), "logoTextureStore", logoTextureStore);
  reflectTexture(r, world(), "logoDot", logoDot);
  reflectRect(r, "texRect", texRect);
  reflectRect(r, "fpsRect", fpsRect);
  r.enumField("placement", placement, kCornerNames);
  r.field("color", color);
  r.field("logoPixelOffset", logoPixelOffset);
  r.field("logoPercentOffset", logoPercentOffset);
  r.field("toggleLogo", toggleLogo);
  r.field("linkLogo", linkLogo);
  r.field("activeAtStart", activeAtStart);
  r.field("stiatistiCounter", stiatistiCounter);
  r.field("statisticsWidth", statisticsWidth);
  r.field("statisticsHeight", statisticsHeight);
  r.field("FPS", FPS);
  r.field("FPSms", FPSms);
  r.enumField("placementFPS", placementFPS, kCornerNames);
  reflectStyle(r, "fpsFont", fpsFont);
  r.field("fpsFontResource", fpsFontResource);
  r.field("fontSize", fontSize);
  r.field("fpsColor", fpsColor);
  r.field("allObjects", allObjects);
  r.field("totalPoly", totalPoly);
  r.field("totalRealPoly", totalRealPoly);
  r.field("totalVertex", totalVertex);
  r.field("toggleLogoHbool", toggleLogoHbool);
  r.field("display", display);
  r.field("link", link);
}

}  // namespace vorn
