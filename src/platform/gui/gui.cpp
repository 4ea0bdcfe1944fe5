/*
 * Turns each GUI call into a GuiCall and hands it to the current backend at once; a button also
 * tests this frame's pointer events on the spot. Passes bracket the drawing, and the recorder
 * keeps a pass's calls until the next one begins.
 */
#include "platform/gui/gui.h"

#include "platform/core/screen.h"
#include "platform/core/world.h"
#include "platform/input/input.h"

namespace vorn {

Gui::Gui(World& world) : world_(world), backend_(std::make_shared<GuiRecorder>()) {}

void GuiRecorder::beginPass() {
  // Reversed so that draw(), which takes from the back, reuses them in order: calls A, B, C are
  // stored as C, B, A, and A comes out first.
  for (auto it = calls_.rbegin(); it != calls_.rend(); ++it) spare_.push_back(std::move(*it));
  calls_.clear();
}

void GuiRecorder::draw(const GuiCall& call) {
  if (spare_.empty()) return calls_.push_back(call);
  calls_.push_back(std::move(spare_.back()));
  spare_.pop_back();
  // Assigning over an old call lets its strings reuse their storage.
  calls_.back() = call;
}

void Gui::emit(GuiCall::Kind kind, const Rect& rect, const std::string& texture, const std::string& text,
               const GuiStyle& style) {
  call_.kind = kind;
  call_.rect = rect;
  call_.texture = texture;
  call_.text = text;
  call_.style = style;
  call_.color = color_;
  backend_->draw(call_);
}

namespace {
const std::string kNone;
const GuiStyle kNoStyle;
}  // namespace

void Gui::drawTexture(const Rect& rect, const std::string& texture) {
  emit(GuiCall::Kind::Texture, rect, texture, kNone, kNoStyle);
}

bool Gui::button(const Rect& rect, const std::string& texture) {
  emit(GuiCall::Kind::Button, rect, texture, kNone, kNoStyle);
  return clickedIn(rect);
}

void Gui::label(const Rect& rect, const std::string& text, const GuiStyle& style) {
  emit(GuiCall::Kind::Label, rect, kNone, text, style);
}

Vec2 Gui::screenSize() const {
  const Screen& s = Screen::of(world_);
  return {static_cast<float>(s.width), static_cast<float>(s.height)};
}

bool Gui::clickedIn(const Rect& rect) const {
  const Input* in = world_.service<Input>();
  if (!in) return false;
  const float h = screenSize().y;
  // Pointer positions count y up from the bottom, rects down from the top: at height 720, y 700
  // becomes 20.
  auto inside = [&](Vec2 screenPos) { return rect.contains({screenPos.x, h - screenPos.y}); };
  for (const PointerInput& p : in->pointerEvents()) {
    if (p.action != PointerAction::Up || p.id == kMouseRight || p.id == kMouseMiddle) continue;
    Vec2 down;
    // Press and release must both lie inside, so dragging onto or off the button is no click.
    if (in->pressPosition(p.id, down) && inside(down) && inside(p.position)) return true;
  }
  return false;
}

void Gui::setBackend(std::shared_ptr<GuiBackend> backend) {
  // Closes an open pass on the old backend before it is replaced; null brings back a fresh
  // recorder.
  endPass();
  backend_ = backend ? std::move(backend) : std::make_shared<GuiRecorder>();
}

const std::vector<GuiCall>* Gui::lastCalls() {
  GuiRecorder* r = recorder();
  return r ? &r->calls() : nullptr;
}

void Gui::beginPass() {
  // A frame held by a gate (an ad covering the game) renders without the GUI pass' end.
  if (inPass_) endPass();
  color_ = Color{1, 1, 1, 1};  // every pass starts untinted
  backend_->beginPass();
  inPass_ = true;
}

void Gui::endPass() {
  // Makes a repeated call harmless, as beginPass() and setBackend() may both end a pass.
  if (!inPass_) return;
  inPass_ = false;
  backend_->endPass();
}

}  // namespace vorn
