/*
 * Derives a canvas's scale and its size in reference units from the current screen on each call,
 * caching nothing, and keeps the canvas listed with the event system, if there is one, while it is
 * enabled.
 */
#include "platform/ui/canvas.h"

#include <cmath>

#include "platform/core/object.h"
#include "platform/core/screen.h"
#include "platform/core/world.h"
#include "platform/ui/event_system.h"
#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(Canvas);

Vec2 Canvas::screenSize() const {
  const Screen& s = Screen::of(world());
  return {static_cast<float>(s.width), static_cast<float>(s.height)};
}

float Canvas::scaleFactor() const {
  Vec2 screen = screenSize();
  // A zero size has no finite logarithm, so the scale falls back to 1.
  if (screen.x <= 0 || screen.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  float lw = std::log2(screen.x / referenceResolution.x);
  float lh = std::log2(screen.y / referenceResolution.y);
  // A 960x1080 window against 1920x1080 gives lw = -1 and lh = 0; match 0.5 yields 2^-0.5, about
  // 0.71.
  return std::exp2(lw + (lh - lw) * matchWidthOrHeight);
}

Vec2 Canvas::size() const { return screenSize() / scaleFactor(); }

bool Canvas::isRoot() const {
  for (const Transform* t = transform().parent(); t; t = t->parent())
    if (t->gameObject().getComponent<Canvas>()) return false;
  return true;
}

void Canvas::onEnable() {
  if (auto* es = world().service<EventSystem>()) es->addCanvas(this);
}

void Canvas::onDisable() {
  if (auto* es = world().service<EventSystem>()) es->removeCanvas(this);
}

void Canvas::reflect(Reflector& r) {
  r.field("sortingOrder", sortingOrder);
  r.field("referenceResolution", referenceResolution);
  r.field("matchWidthOrHeight", matchWidthOrHeight);
}

}  // namespace vorn
