/*
 * Captures where the template puts each control, turns that or the saved text into a
 * ControlLayout, and writes the result back to the controls' rects. load() has to capture the
 * template before the first Apply() moves anything, which is why the methods that use it call
 * load() themselves. saved_ is held as for the right hand: shownLayout() mirrors on the way out
 * and keepLayout() on the way in. Apply() also notes the canvas and hand it worked with, and
 * update() compares against those to decide when to apply again.
 */
#include "game/shared/controls_layout.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "game/shared/comfort_settings.h"
#include "platform/core/screen.h"
#include "platform/core/type_registry.h"
#include "platform/save/save_store.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace vorn {

VORN_REGISTER_COMPONENT(ControlsLayout);

ControlsLayout* ControlsLayout::find(World& world) {
  ControlsLayout* found = nullptr;
  // Each visited object overwrites `found`, so the callback's result, false once the component
  // turns up, is what has to end the visit.
  world.visit([&](GameObject& o) {
    found = o.getComponent<ControlsLayout>();
    return found == nullptr;
  });
  return found;
}

// Searches depth first and returns the first match: a control nested under an early child wins
// over a later sibling of the same name. Null when nothing below this object has the name.
GameObject* ControlsLayout::control(const std::string& name) const {
  GameObject* found = nullptr;
  std::function<void(Transform&)> walk = [&](Transform& t) {
    for (size_t i = 0; i < t.childCount() && !found; ++i) {
      GameObject& c = t.child(i).gameObject();
      if (c.name() == name) found = &c;
      else walk(c.transform());
    }
  };
  walk(transform());
  return found;
}

// The template's places are read once, before anything moves a control.
void ControlsLayout::load() {
  if (loaded_) return;
  loaded_ = true;
  // An entry is pushed even for a control the scene lacks, with a null obj, so that defaults_
  // keeps the same indices as ControlLayout::controls().
  for (const auto& c : ControlLayout::controls()) {
    Default d;
    if (GameObject* obj = control(c.name); obj && obj->getComponent<UiRect>()) {
      const UiRect& r = *obj->getComponent<UiRect>();
      d = {obj, r.anchorMin, r.anchoredPosition, r.sizeDelta, r.pivot, {}};
      // A caption is stored with its font size and a rect with font size 0, which is how
      // scaleParts() tells them apart. Rects with differing anchors are left out, since they
      // stretch with their parent already.
      for (Text* t : obj->getComponentsInChildren<Text>(true)) d.parts.push_back({&t->gameObject(), {0, 0}, t->fontSize});
      for (UiRect* part : obj->getComponentsInChildren<UiRect>(true))
        if (part != &r && part->anchorMin == part->anchorMax) d.parts.push_back({&part->gameObject(), part->sizeDelta, 0});
    }
    defaults_.push_back(d);
  }
  // The text is read over the default layout, so a control without a readable line keeps its
  // template place. Empty text counts as no layout of the player's own.
  if (auto text = SaveStore::get(world()).loadText(kLayoutKey); text && !text->empty()) {
    saved_ = defaultLayout();
    saved_.readText(*text);
    customLayout = true;
  }
}

Vec2 ControlsLayout::canvasSize() const {
  if (const UiRect* r = gameObject().getComponent<UiRect>())
    if (const Canvas* c = r->canvas()) return c->size();
  const Screen& s = Screen::of(world());
  return {static_cast<float>(s.width), static_cast<float>(s.height)};
}

// The template's places, on the current canvas, of the controls this scene has.
ControlLayout ControlsLayout::defaultLayout() const {
  ControlLayout l;
  const Vec2 canvas = canvasSize();
  std::vector<ArrangedControl> present;
  for (size_t i = 0; i < l.items.size() && i < defaults_.size(); ++i) {
    const Default& d = defaults_[i];
    if (!d.obj) continue;
    // The controls' parents fill the canvas: a rect anchored at one point of it, laid out.
    const Vec2 centre = d.anchor * canvas + d.position + (Vec2(0.5f, 0.5f) - d.pivot) * d.size;
    // On a 1000 by 500 canvas, anchor (1, 0), position (-100, 100), size 200 and pivot (1, 0) give
    // the centre (800, 200), stored as the fraction (0.8, 0.4). The width alone serves as the
    // diameter.
    present.push_back(l.items[i]);
    present.back().place = {centre / canvas, d.size.x};
  }
  l.items = std::move(present);
  return l;
}

ControlLayout ControlsLayout::shownLayout() {
  load();
  ControlLayout l = customLayout ? saved_ : defaultLayout();
  // Works on a copy, so fitting a layout to a narrow screen does not alter saved_, and a wider
  // screen gets the original places back.
  l.keepOnScreen(canvasSize());
  return ComfortSettings::of(world()).leftHanded() ? l.mirrored() : l;
}

void ControlsLayout::keepLayout(const ControlLayout& shown) {
  load();
  saved_ = ComfortSettings::of(world()).leftHanded() ? shown.mirrored() : shown;
  customLayout = true;
  SaveStore::get(world()).saveText(kLayoutKey, saved_.toText());
  Apply();
}

void ControlsLayout::Reset() {
  load();
  // saved_ keeps its old content; with the flag off, shownLayout() no longer reads it.
  customLayout = false;
  SaveStore::get(world()).saveText(kLayoutKey, "");
  Apply();
}

void ControlsLayout::Apply() {
  load();
  const bool left = ComfortSettings::of(world()).leftHanded();
  appliedCanvas_ = canvasSize();
  appliedLeft_ = left;
  const ControlLayout shown = shownLayout();
  const std::vector<ArrangedControl> controls = ControlLayout::controls();
  for (size_t i = 0; i < defaults_.size(); ++i) {
    const Default& d = defaults_[i];
    UiRect* r = d.obj ? d.obj->getComponent<UiRect>() : nullptr;
    // Looked up by name because the shown layout leaves out controls the scene lacks, so its
    // indices can differ from those of defaults_.
    const ArrangedControl* arranged = shown.find(controls[i].name);
    if (!r || !arranged) continue;
    const ControlPlace& p = arranged->place;
    // The factor is relative to the template: a 200 control shown at 300 gives 1.5. Without a
    // custom layout it is 1, which puts the parts back to their template sizes.
    scaleParts(d, customLayout && d.size.x > 0 ? p.size / d.size.x : 1.0f);
    if (customLayout) {
      r->place(p.centre, {0, 0}, {p.size, p.size});
    } else if (left) {
      // The template's corner-anchored place, seen in a mirror: it keeps to its corner on any screen.
      r->place({1 - d.anchor.x, d.anchor.y}, {-d.position.x, d.position.y}, d.size, {1 - d.pivot.x, d.pivot.y});
    } else {
      r->place(d.anchor, d.position, d.size, d.pivot);
    }
  }
}

// Scales from the stored template values, not the current ones, so repeated calls do not compound.
// A caption of 20 at 1.5 becomes 30, and rounding never takes one below 1.
void ControlsLayout::scaleParts(const Default& d, float k) {
  for (const Part& p : d.parts) {
    GameObject* obj = p.obj.get();
    if (!obj) continue;
    if (p.fontSize > 0)
      if (Text* t = obj->getComponent<Text>()) t->fontSize = std::max(1, static_cast<int>(std::lround(p.fontSize * k)));
    if (p.fontSize == 0)
      if (UiRect* r = obj->getComponent<UiRect>()) r->sizeDelta = p.size * k;
  }
}

void ControlsLayout::update() {
  if (canvasSize() != appliedCanvas_ || ComfortSettings::of(world()).leftHanded() != appliedLeft_) Apply();
}

void ControlsLayout::reflect(Reflector& r) {
  r.field("customLayout", customLayout);
  r.op("Apply", [this] { Apply(); });
  r.op("Reset", [this] { Reset(); });
}

}  // namespace vorn
