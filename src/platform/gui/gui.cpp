#include "platform/gui/gui.h"

#include "platform/core/screen.h"
#include "platform/core/world.h"
#include "platform/input/input.h"

namespace vorn {

Gui::Gui(World& world) : world_(world), backend_(std::make_shared<GuiRecorder>()) {}

void Gui::emit(GuiCall::Kind kind, const Rect& rect, std::string texture, std::string text, const GuiStyle& style) {
  backend_->draw(GuiCall{kind, rect, std::move(texture), std::move(text), style, color_});
}

void Gui::drawTexture(const Rect& rect, const std::string& texture) {
  emit(GuiCall::Kind::Texture, rect, texture, {}, {});
}

bool Gui::button(const Rect& rect, const std::string& texture) {
  emit(GuiCall::Kind::Button, rect, texture, {}, {});
  return clickedIn(rect);
}

void Gui::label(const Rect& rect, const std::string& text, const GuiStyle& style) {
  emit(GuiCall::Kind::Label, rect, {}, text, style);
}

Vec2 Gui::screenSize() const {
  const Screen& s = Screen::of(world_);
  return {static_cast<float>(s.width), static_cast<float>(s.height)};
}

bool Gui::clickedIn(const Rect& rect) const {
  const Input* in = world_.service<Input>();
  if (!in) return false;
  const float h = screenSize().y;
  auto inside = [&](Vec2 screenPos) { return rect.contains({screenPos.x, h - screenPos.y}); };
  for (const PointerInput& p : in->pointerEvents()) {
    if (p.action != PointerAction::Up || p.id == kMouseRight || p.id == kMouseMiddle) continue;
    Vec2 down;
    if (in->pressPosition(p.id, down) && inside(down) && inside(p.position)) return true;
  }
  return false;
}

void Gui::setBackend(std::shared_ptr<GuiBackend> backend) {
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
  if (!inPass_) return;
  inPass_ = false;
  backend_->endPass();
}

}  // namespace vorn
