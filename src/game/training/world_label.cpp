/*
 * Builds one sign under a canvas at start, then late in each frame shows, moves and fills it
 * according to where the main camera sees the label's own object. The references to the sign, its
 * rect and its text are set together in one place, and the per-frame code relies on that. Live
 * readouts arrive as JSON values looked up by field name, which the local helpers turn into text.
 */
#include "game/training/world_label.h"

#include <algorithm>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "platform/core/field_json.h"
#include "platform/core/type_registry.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace vorn {

VORN_REGISTER_COMPONENT(WorldLabel);

namespace {

const Color kBackdrop{0.05f, 0.06f, 0.09f, 0.88f};
const Color kInk{0.96f, 0.96f, 0.92f, 1};

// Whole values lose their decimals and others keep two: 3.0 reads "3", 2.5 reads "2.50".
std::string number(double v) {
  if (v == static_cast<double>(static_cast<long long>(v))) return std::to_string(static_cast<long long>(v));
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  return buf;
}

// Arrays recurse, so [1, 2.5, true] reads "(1, 2.50, true)" and an empty one "()"; an object falls
// through to its JSON text.
std::string shown(const nlohmann::json& v) {
  if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
  if (v.is_number()) return number(v.get<double>());
  if (v.is_string()) return v.get<std::string>().empty() ? "(none)" : v.get<std::string>();
  if (v.is_null()) return "(none)";
  if (v.is_array()) {
    std::string out = "(";
    for (size_t i = 0; i < v.size(); ++i) out += (i ? ", " : "") + shown(v[i]);
    return out + ")";
  }
  return v.dump();
}

}  // namespace

void WorldLabel::start() { build(); }

void WorldLabel::build() {
  GameObject* parent = canvas.get();
  // With no canvas sign_ stays empty, and lateUpdate then returns early.
  if (!parent) return;
  GameObject& sign = world().createObject("Sign: " + title, &parent->transform());
  auto& rect = sign.addComponent<UiRect>();
  rect.place({0, 0}, {0, 0}, size, {0.5f, 0});
  auto& backdrop = sign.addComponent<Image>();
  backdrop.color = kBackdrop;
  backdrop.raycastTarget = false;  // the camera field below still takes drags
  GameObject& label = world().createObject("Text", &sign.transform());
  label.addComponent<UiRect>().stretch(12);
  auto& t = label.addComponent<Text>();
  t.fontSize = fontSize;
  t.color = kInk;
  t.alignment = TextAnchor::UpperLeft;
  sign_ = &sign;
  rect_ = &rect;
  text_ = &t;
  sign.setActive(false);  // until the first placing finds it in view
}

std::string WorldLabel::text() const {
  std::string out = "<b>" + title + "</b>";
  if (!body.empty()) out += "\n" + body;
  // The lists pair up by index and the shorter one ends the loop. A lost component or an
  // unreadable field shows "(missing)", while a field that holds null shows "(none)".
  for (size_t i = 0; i < watched.size() && i < watchedFields.size(); ++i) {
    Component* c = watched[i].get();
    std::optional<nlohmann::json> v = c ? readField(*c, watchedFields[i]) : std::nullopt;
    const std::string& name = i < watchedLabels.size() && !watchedLabels[i].empty() ? watchedLabels[i] : watchedFields[i];
    out += "\n<color=#ffd27a>" + name + ":</color> " + (v ? shown(*v) : "(missing)");
  }
  return out;
}

void WorldLabel::lateUpdate() {
  GameObject* sign = sign_.get();
  Camera* cam = Camera::main(world());
  const Canvas* c = canvas ? canvas->getComponentInParent<Canvas>() : nullptr;
  // build sets rect_ and text_ along with sign_, so this check stands for them too.
  if (!sign || !cam || !c) return;
  const Vec3 at = transform().position() + Vec3(0, height, 0);
  const Vec3 screen = cam->worldToScreenPoint(at);
  const float d = math::distance(cam->transform().position(), at);
  // The depth test drops points behind the camera, which could otherwise still project onto the
  // screen.
  const bool seen = screen.z > cam->nearClipPlane && d <= maxDistance;
  sign->setActive(seen);
  if (!seen) return;
  near_ = d <= nearDistance;
  if (near_) sign->transform().setSiblingIndex(static_cast<int>(sign->transform().parent()->childCount()) - 1);  // over the far tags
  // Screen pixels become canvas units: x = 960 at a scale factor of 1.5 is placed at 640.
  rect_->anchoredPosition = Vec2(screen.x, screen.y) / c->scaleFactor();
  rect_->sizeDelta = near_ ? size : titleSize();
  text_->text = near_ ? text() : "<b>" + title + "</b>";
}

// About the width of the title in the sign's font, so the tag fits it.
Vec2 WorldLabel::titleSize() const {
  // Ten characters at font size 22 give 10 * 22 * 0.62 + 28 = 164.4 wide and 48 high; the width
  // never exceeds size.x.
  const float f = static_cast<float>(fontSize);
  return {std::min(size.x, static_cast<float>(title.size()) * f * 0.62f + 28), f + 26};
}

// The sign is a child of the canvas, not of this object, so it has to be hidden here and destroyed
// in onDestroy.
void WorldLabel::onDisable() {
  if (GameObject* sign = sign_.get()) sign->setActive(false);
}

void WorldLabel::onDestroy() {
  if (GameObject* sign = sign_.get()) world().destroy(*sign);
}

void WorldLabel::reflect(Reflector& r) {
  r.field("canvas", canvas);
  r.field("title", title);
  r.field("body", body);
  r.field("height", height);
  r.field("size", size);
  r.field("nearDistance", nearDistance);
  r.field("maxDistance", maxDistance);
  r.field("fontSize", fontSize);
  r.field("watched", watched);
  r.field("watchedFields", watchedFields);
  r.field("watchedLabels", watchedLabels);
}

}  // namespace vorn
