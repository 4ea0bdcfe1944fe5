// A world with the UI module, a 1920x1080 screen (scale 1) and helpers that build elements
// and drive pointers through the Input service, as the frame does.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/core.h"
#include "platform/core/screen.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/module.h"
#include "platform/ui/pointer.h"
#include "platform/ui/ui_rect.h"

namespace vorn::test {

// Writes every pointer event it gets into a shared journal: "<object> down 0".
inline std::vector<std::string>& uiJournal() {
  static std::vector<std::string> j;
  return j;
}

class Probe : public Component, public PointerHandler {
  VORN_COMPONENT(Probe)
 public:
  void onPointerDown(const PointerEvent& e) override { note("down", e); }
  void onPointerUp(const PointerEvent& e) override { note("up", e); }
  void onPointerClick(const PointerEvent& e) override { note("click", e); }
  void onDrag(const PointerEvent& e) override {
    note("drag", e);
    lastDrag = e;
  }
  PointerEvent lastDrag;

 private:
  void note(const char* what, const PointerEvent& e) {
    uiJournal().push_back(gameObject().name() + " " + what + " " + std::to_string(e.pointerId));
  }
};

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::setEcho(false);
    Log::clear();
    uiJournal().clear();
    ui::install(world);
    input().setScreenSize(1920, 1080);
    canvasObj = &world.createObject("Canvas");
    canvas = &canvasObj->addComponent<Canvas>();
  }

  Input& input() { return *world.service<Input>(); }
  EventSystem& events() { return *world.service<EventSystem>(); }

  // A box with its bottom-left corner at `pos` (reference pixels from the parent's bottom-left).
  GameObject& box(const std::string& name, Vec2 pos, Vec2 size, GameObject* parent = nullptr) {
    GameObject& o = world.createObject(name, &(parent ? *parent : *canvasObj).transform());
    o.addComponent<UiRect>().place({0, 0}, pos, size, {0, 0});
    o.addComponent<Image>();
    return o;
  }
  GameObject& probeBox(const std::string& name, Vec2 pos, Vec2 size, GameObject* parent = nullptr) {
    GameObject& o = box(name, pos, size, parent);
    o.addComponent<Probe>();
    return o;
  }

  // Pointer at screen position `p` (y up), applied with the next frame.
  void pointer(int id, PointerAction a, Vec2 p) { input().injectPointer(id, a, input().screenToWindow(p)); }
  void frame() { world.step(1.0f / 60.0f); }

  World world;
  GameObject* canvasObj = nullptr;
  Canvas* canvas = nullptr;
};

}  // namespace vorn::test
