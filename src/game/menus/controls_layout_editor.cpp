#include "game/menus/controls_layout_editor.h"

#include <algorithm>
#include <cmath>

#include "game/shared/controls_layout.h"
#include "platform/core/type_registry.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace vorn {

VORN_REGISTER_COMPONENT(ControlsLayoutEditor);

namespace {
constexpr Vec2 kGripDirection{0.7071f, -0.7071f};  // the grip sits on the lower-right edge
constexpr float kTouchSlack = 12;                   // a finger just off a control still takes it
}  // namespace

void ControlsLayoutEditor::open_layout() {
  layout_ = ControlsLayout::find(world());
  ControlsLayout* layout = layout_.get();
  if (!layout) return;
  shown_ = layout->shownLayout();
  // Must follow the assignment of shown_, which would otherwise overwrite the areas this writes
  // into it.
  findKeepClear();
  selected = -1;
  fingers_.clear();
  changed_ = false;
  if (GameObject* d = settingsDialog.get()) d->setActive(false);
  // The stand-ins take the live controls' places: two of each would only confuse.
  if (GameObject& live = layout->gameObject(); live.activeSelf()) {
    live.setActive(false);
    // Remembered only if they were showing, so close_layout() does not switch on controls that
    // were already off.
    hiddenControls_ = &live;
  }
  gameObject().setActive(true);
  showHandles();
}

void ControlsLayoutEditor::close_layout() {
  // Saves a drag still in progress when the mode is closed with a finger down.
  keep();
  fingers_.clear();
  gameObject().setActive(false);
  if (GameObject* live = hiddenControls_.get()) live->setActive(true);
  hiddenControls_ = {};
  if (GameObject* d = settingsDialog.get()) d->setActive(true);
}

void ControlsLayoutEditor::reset_layout() {
  ControlsLayout* layout = layout_.get();
  if (!layout) return;
  layout->Reset();
  shown_ = layout->shownLayout();
  // shownLayout() replaced the whole copy, so the areas to keep clear have to be put back.
  shown_.keepClear = keepClear_;
  // A finger still down loses its hold here, so its further drags cannot disturb the restored
  // places.
  fingers_.clear();
  changed_ = false;
  showHandles();
}

// Where the heads-up display sits, shown now or not (in the menu the game's part of it is off).
void ControlsLayoutEditor::findKeepClear() {
  keepClear_.clear();
  const Vec2 canvas = canvasSize();
  world().visit([&](GameObject& o) {
    for (const char* name : kKeepClear) {
      if (o.name() != name || !o.getComponent<UiRect>()) continue;
      Rect r = canvasRectOf(o);
      // Stored as fractions: on a 1920 x 1080 canvas, a 192 x 108 box at (960, 540) becomes (0.5,
      // 0.5) with size (0.1, 0.1).
      keepClear_.push_back({r.min / canvas, r.size / canvas});
    }
    return true;
  });
  shown_.keepClear = keepClear_;
}

// Writes back only after moveTo() or resize() has reported a change, so a plain tap saves nothing.
void ControlsLayoutEditor::keep() {
  ControlsLayout* layout = layout_.get();
  if (!changed_ || !layout) return;
  changed_ = false;
  layout->keepLayout(shown_);
}

Vec2 ControlsLayoutEditor::toCanvas(Vec2 screenPx) const { return screenToCanvasUnits(gameObject(), screenPx); }

Vec2 ControlsLayoutEditor::canvasSize() const {
  if (const UiRect* r = gameObject().getComponent<UiRect>())
    if (const Canvas* c = r->canvas()) return c->size();
  // Without a canvas the size must still be non-zero, because callers divide by it.
  return {1920, 1080};
}

Vec2 ControlsLayoutEditor::centreOf(int i) const {
  return shown_.items[static_cast<size_t>(i)].place.centre * canvasSize();
}

// The direction has unit length, so half the size puts the grip on the control's circle: at size
// 200 it is 100 units out, about 70.7 right and 70.7 down.
Vec2 ControlsLayoutEditor::gripCentre(int i) const {
  return centreOf(i) + kGripDirection * (shown_.items[static_cast<size_t>(i)].place.size * 0.5f);
}

// With no selection (-1) this stops before gripCentre() can index the items. The reach is 64 / 2 +
// 12 = 44 units.
bool ControlsLayoutEditor::onGrip(int i, Vec2 p) const {
  return i >= 0 && glm::length(p - gripCentre(i)) <= kGripSize * 0.5f + kTouchSlack;
}

// The control under `p`: the one touched last first, then the one drawn on top.
int ControlsLayoutEditor::controlAt(Vec2 p) const {
  auto hits = [&](int i) {
    return glm::length(p - centreOf(i)) <= shown_.items[static_cast<size_t>(i)].place.size * 0.5f + kTouchSlack;
  };
  if (selected >= 0 && hits(selected)) return selected;
  for (int i = static_cast<int>(shown_.items.size()) - 1; i >= 0; --i)
    if (hits(i)) return i;
  return -1;
}

ControlsLayoutEditor::Finger* ControlsLayoutEditor::finger(int id) {
  for (auto& f : fingers_)
    if (f.id == id) return &f;
  return nullptr;
}

// Finds a finger a pinch can measure from, which is one not pinching itself. The pointer leads
// into fingers_, so it holds only until an entry is added or erased.
ControlsLayoutEditor::Finger* ControlsLayoutEditor::otherFinger(int id) {
  for (auto& f : fingers_)
    if (f.id != id && f.hold != Hold::Pinch) return &f;
  return nullptr;
}

void ControlsLayoutEditor::onPointerDown(const PointerEvent& e) {
  if (finger(e.pointerId)) return;
  const Vec2 p = toCanvas(e.position);
  // A second finger anywhere pinches the control the first one holds.
  if (Finger* first = otherFinger(e.pointerId); first && first->control >= 0) {
    const float span = glm::length(p - first->pos);
    const float size = shown_.items[static_cast<size_t>(first->control)].place.size;
    // The starting span is a divisor in onDrag(); the floor of 1 covers two fingers landing on the
    // same point.
    fingers_.push_back({e.pointerId, Hold::Pinch, first->control, p, {0, 0}, size, std::max(span, 1.0f)});
    return;
  }
  // Tested before controlAt(), because the grip overlaps its own control and the press would
  // otherwise start a move.
  if (onGrip(selected, p)) {
    const float size = shown_.items[static_cast<size_t>(selected)].place.size;
    fingers_.push_back({e.pointerId, Hold::Grip, selected, p, {0, 0}, size, glm::length(p - centreOf(selected))});
    return;
  }
  selected = controlAt(p);
  if (selected < 0) return;
  // The offset stops the centre jumping to the finger: with the centre at x 500 and a press at 520
  // it is -20, so dragging to 600 puts the centre at 580.
  fingers_.push_back({e.pointerId, Hold::Move, selected, p, centreOf(selected) - p, 0, 0});
}

void ControlsLayoutEditor::onDrag(const PointerEvent& e) {
  Finger* f = finger(e.pointerId);
  if (!f || f->control < 0) return;
  // Recorded even when the move below is suppressed, because a pinch measures its span from this
  // position.
  f->pos = toCanvas(e.position);
  const size_t i = static_cast<size_t>(f->control);
  const Vec2 canvas = canvasSize();
  switch (f->hold) {
    case Hold::Move: {
      // While a pinch holds the same control, the pair resizes it and this finger does not move it.
      for (const Finger& o : fingers_)
        if (o.hold == Hold::Pinch && o.control == f->control) return;
      changed_ |= shown_.moveTo(i, (f->pos + f->offset) / canvas, canvas);
      break;
    }
    case Hold::Pinch: {
      Finger* first = otherFinger(f->id);
      if (!first) return;
      const float span = glm::length(f->pos - first->pos);
      // Scales by the ratio of spans: a control of size 200 pinched from a span of 100 to 150 asks
      // for 300.
      changed_ |= shown_.resize(i, f->startSize * span / f->startSpan, canvas);
      break;
    }
    case Hold::Grip: {
      const float span = glm::length(f->pos - centreOf(f->control));
      // The span is a radius and the size a diameter, hence the doubling: pulling the grip from
      // 100 to 120 units out adds 40.
      changed_ |= shown_.resize(i, f->startSize + 2 * (span - f->startSpan), canvas);
      break;
    }
  }
}

void ControlsLayoutEditor::onPointerUp(const PointerEvent& e) {
  const bool wasHolding = finger(e.pointerId) != nullptr;
  std::erase_if(fingers_, [&](const Finger& f) { return f.id == e.pointerId; });
  // The first finger lifted: a pinching one carries on as a move of its own.
  for (Finger& f : fingers_) {
    if (f.hold != Hold::Pinch || otherFinger(f.id)) continue;
    f.hold = Hold::Move;
    // A pinch carries a zero offset; without a new one the control's centre would snap to the
    // remaining finger.
    f.offset = centreOf(f.control) - f.pos;
  }
  if (wasHolding && fingers_.empty()) keep();
}

void ControlsLayoutEditor::showHandles() {
  const Vec2 canvas = canvasSize();
  // A control the scene lacks has no stand-in up.
  for (const ArrangedControl& c : ControlLayout::controls())
    if (Transform* t = transform().find(c.name)) t->gameObject().setActive(shown_.find(c.name) != nullptr);
  for (size_t i = 0; i < shown_.items.size(); ++i) {
    Transform* standIn = transform().find(shown_.items[i].name);
    if (!standIn) continue;
    GameObject* handle = &standIn->gameObject();
    // A new map entry starts at 0, which marks a caption not measured yet. Its built size is read
    // once, so each later pass scales from that and not from an already scaled font.
    int& builtCaption = captionSizes_[handle->name()];
    const bool firstShow = builtCaption == 0;
    const ControlPlace& p = shown_.items[i].place;
    if (UiRect* r = handle->getComponent<UiRect>()) r->place({0, 0}, p.centre * canvas, {p.size, p.size});
    for (size_t c = 0; c < handle->transform().childCount(); ++c) {
      GameObject& o = handle->transform().child(c).gameObject();
      if (o.name() == "Grip") o.setActive(static_cast<int>(i) == selected);
      // The caption and the joystick's knob keep their share of the control, as in play.
      if (Text* t = o.getComponent<Text>()) {
        if (firstShow) builtCaption = t->fontSize;
        const float k = p.size / ControlPlace{}.size;
        t->fontSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(builtCaption) * k)));
      }
      if (o.name() == "Handle")
        if (UiRect* r = o.getComponent<UiRect>()) r->sizeDelta = Vec2(p.size, p.size) * kKnobShare;
    }
  }
}

void ControlsLayoutEditor::lateUpdate() {
  // A change of screen size or of hand while the mode is up.
  if (ControlsLayout* layout = layout_.get(); layout && fingers_.empty() && !changed_) {
    shown_ = layout->shownLayout();
    shown_.keepClear = keepClear_;
  }
  showHandles();
}

void ControlsLayoutEditor::reflect(Reflector& r) {
  r.field("settingsDialog", settingsDialog);
  r.field("selected", selected);
  r.op("open_layout", [this] { open_layout(); });
  r.op("close_layout", [this] { close_layout(); });
  r.op("reset_layout", [this] { reset_layout(); });
}

}  // namespace vorn
