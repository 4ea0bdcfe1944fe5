/*
 * Rebuilds the minimap on each late update. It finds the hero, works out where the map sits and
 * how much of the world it covers, places an icon for each marker that fits, and repaints the
 * ground picture if it is out of date. view_ must be set first, since collect and paint both read
 * it. The picture is kept as a world asset between frames, and the painted_ fields record the
 * view, area version and size it was made for.
 */
#include "platform/minimap/minimap.h"

#include <algorithm>
#include <cmath>

#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/minimap/marker_registry.h"
#include "platform/minimap/minimap_area.h"
#include "platform/minimap/minimap_paint.h"
#include "platform/render/texture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"
#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(MinimapController);
namespace {

// Heading in degrees from +Z towards +X, so facing +X gives 90. Looking straight up or down has no
// heading and gives 0.
float yawOf(const Vec3& forward) {
  if (std::abs(forward.x) + std::abs(forward.z) < 1e-6f) return 0.0f;
  return std::atan2(forward.x, forward.z) * math::kRad2Deg;
}

// An object with its own UiRect, unless it is a root canvas, fills that rectangle; otherwise
// makeView uses the corner and margin settings.
bool ownsFrame(const GameObject& o) {
  const Canvas* c = o.getComponent<Canvas>();
  return o.getComponent<UiRect>() && !(c && c->isRoot());
}

}  // namespace

float MinimapController::viewYaw(const GameObject& hero) const {
  // Searched again only when the one found went away or was switched off.
  if (!camera_ || !camera_->activeInHierarchy()) camera_ = world().findWithTag("MainCamera");
  if (const GameObject* cam = camera_.get()) return yawOf(cam->transform().forward());
  return yawOf(hero.transform().forward());
}

MinimapView MinimapController::makeView(const GameObject& hero, const Rect& own) const {
  MinimapView v;
  if (ownsFrame(gameObject())) {
    v.centerPx = own.center();
    v.halfSizePx = std::min(own.size.x, own.size.y) * 0.5f;
  } else {
    float half = std::max(1.0f, sizePx * 0.5f);
    bool left = corner == MinimapCorner::TopLeft || corner == MinimapCorner::BottomLeft;
    bool top = corner == MinimapCorner::TopLeft || corner == MinimapCorner::TopRight;
    // Canvas y grows upwards, so the top corners are measured down from the maximum. With
    // own.min.x at 0, sizePx 200 and marginPx 16, a map on the left is centred at x = 0 + 16 + 100
    // = 116.
    v.centerPx.x = left ? own.min.x + marginPx + half : own.max().x - marginPx - half;
    v.centerPx.y = top ? own.max().y - marginPx - half : own.min.y + marginPx + half;
    v.halfSizePx = half;
  }
  v.worldRadius = worldRadius;
  v.center = hero.transform().position();
  v.headingDeg = rotateWithCamera ? viewYaw(hero) : 0.0f;
  return v;
}

void MinimapController::collect(const GameObject& hero) {
  icons_.clear();
  for (const Ref<MinimapMarker>& ref : MarkerRegistry::of(world()).markers) {
    MinimapMarker* m = ref.get();
    // The hero is left out because hero_ draws it separately as the arrow in the middle.
    if (!m || !m->isActiveAndEnabled() || &m->gameObject() == &hero) continue;
    const Transform& t = m->transform();
    MinimapSubject s{&m->gameObject(), t.position(), yawOf(t.forward()), m->icon, m->color, m->size,
                     m->rotateWithObject, m->keepOnEdge};
    MinimapIcon icon;
    if (placeIcon(view_, s, icon)) icons_.push_back(std::move(icon));
  }
  hero_ = {};
  hero_.object = &hero;
  hero_.icon = "arrow";
  hero_.color = heroColor;
  hero_.position = view_.centerPx;
  hero_.sizePx = 28;
  // The arrow shows where the player looks: straight up while the map turns with the camera.
  hero_.rotation = math::wrapAngle180(viewYaw(hero) - view_.headingDeg);
}

const std::vector<uint8_t>& MinimapController::picture() const {
  // Gives callers a valid empty buffer to refer to before the first picture exists.
  static const std::vector<uint8_t> none;
  return picture_ ? picture_->rgba : none;
}

bool MinimapController::paint() {
  MarkerRegistry& reg = MarkerRegistry::of(world());
  if (reg.areas.empty()) return false;
  const int side = std::clamp(pictureSize, 8, 1024);
  if (!picture_) {
    // One picture per map object's path, reused when the scene is loaded again.
    pictureName_ = "minimap:" + gameObject().path();
    picture_ = world().asset<Texture>(pictureName_);
    if (!picture_) {
      picture_ = std::make_shared<Texture>();
      world().addAsset<Texture>(pictureName_, picture_);
    }
  }
  // Half a pixel of movement or a quarter of a degree of turn shows; less does not.
  const float pixel = 2.0f * view_.worldRadius / static_cast<float>(side);
  // Compared with the view last painted, not last frame's, so slow drift adds up until it triggers
  // a repaint. With a worldRadius of 50 and a side of 200, a pixel is 0.5 units and the map
  // repaints after moving 0.25.
  bool same = paintedSize_ == side && paintedAreas_ == reg.areasVersion &&
              painted_.worldRadius == view_.worldRadius &&
              glm::distance(Vec2(painted_.center.x, painted_.center.z), Vec2(view_.center.x, view_.center.z)) <
                  pixel * 0.5f &&
              std::abs(math::wrapAngle180(painted_.headingDeg - view_.headingDeg)) < 0.25f;
  if (same) return true;
  // Lowest order first, the registry's order among equals.
  std::vector<std::pair<const MinimapArea*, size_t>>& areas = paintAreas_;
  areas.clear();
  for (const Ref<MinimapArea>& a : reg.areas)
    if (a && a->isActiveAndEnabled()) areas.emplace_back(a.get(), areas.size());
  // std::sort may reorder equals, so the position stored with each area breaks ties and keeps
  // overlaps from swapping between repaints.
  std::sort(areas.begin(), areas.end(), [](const auto& a, const auto& b) {
    return a.first->order != b.first->order ? a.first->order < b.first->order : a.second < b.second;
  });
  std::vector<MinimapRect>& rects = paintRects_;
  rects.clear();
  for (const auto& [a, index] : areas) {
    const Transform& t = a->transform();
    Vec3 p = t.position();
    rects.push_back({{p.x, p.z}, a->size * 0.5f, yawOf(t.forward()), a->color});
  }
  paintMinimap(view_, background, rects, side, picture_->rgba);
  picture_->width = picture_->height = side;
  ++picture_->version;
  painted_ = view_;
  paintedAreas_ = reg.areasVersion;
  paintedSize_ = side;
  return true;
}

void MinimapController::lateUpdate() {
  if (!target) target = world().findWithTag("Player");
  GameObject* hero = target.get();
  // A missing or inactive hero leaves nothing to centre on, so the icons and their count are
  // cleared too, not just hidden.
  if (!hero || !hero->activeInHierarchy()) {
    icons_.clear();
    iconCount_ = 0;
    sprites_.hide();
    return;
  }
  Rect own = canvasRectOf(gameObject());
  view_ = makeView(*hero, own);
  collect(*hero);
  iconCount_ = static_cast<int>(icons_.size());
  // paint also returns true when the existing picture still fits; false means no areas are
  // registered and a plain background is shown. Otherwise background is already painted into the
  // picture, so white is passed instead.
  if (paint())
    sprites_.show(gameObject(), own, view_, Color(1, 1, 1, 1), pictureName_, icons_, &hero_);
  else
    sprites_.show(gameObject(), own, view_, background, "", icons_, &hero_);
}

void MinimapController::onDisable() { sprites_.hide(); }

void MinimapController::reflect(Reflector& r) {
  r.field("target", target);
  r.enumField("corner", corner, kMinimapCornerNames);
  r.field("sizePx", sizePx);
  r.field("marginPx", marginPx);
  r.field("worldRadius", worldRadius);
  r.field("rotateWithCamera", rotateWithCamera);
  r.field("background", background);
  r.field("heroColor", heroColor);
  r.field("pictureSize", pictureSize);
  r.field("iconCount", iconCount_);
}

}  // namespace vorn
