// The UI event system routing pointers over a full screen of controls.
//
// 500 elements (50 panels, each with 8 buttons and one label), 10 pointers. A frame here is what the
// event system does at FrameStart: the queued pointer events applied by Input, the layout
// collected once, and each pointer's events routed (hit tests, handler lookup, dispatch).
#include <benchmark/benchmark.h>

#include "platform/core/core.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/module.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace vorn {
namespace {

constexpr int kPointers = 10;

struct Screen500 {
  World world;
  Input* input;
  EventSystem* events;
  int elements = 0;

  Screen500() {
    Log::setEcho(false);
    ui::install(world);
    input = world.service<Input>();
    events = world.service<EventSystem>();
    GameObject& canvas = world.createObject("Canvas");
    canvas.addComponent<Canvas>();
    // 50 panels in a 10 x 5 grid, each with buttons on a 3 x 3 grid less one; the first
    // button of each has a label.
    for (int p = 0; p < 50; ++p) {
      GameObject& panel = add("Panel", canvas, {192.0f * (p % 10), 216.0f * (p / 10)}, {192, 216});
      for (int b = 0; b < 8; ++b) {
        GameObject& btn = add("Button", panel, {64.0f * (b % 3), 72.0f * (b / 3)}, {60, 68});
        btn.addComponent<Button>();
        if (b == 0) {
          GameObject& label = world.createObject("Label", &btn.transform());
          label.addComponent<UiRect>().stretch();
          label.addComponent<Text>().text = "<b>Go</b>";
          ++elements;
        }
      }
    }
  }
  GameObject& add(const char* name, GameObject& parent, Vec2 pos, Vec2 size) {
    GameObject& o = world.createObject(name, &parent.transform());
    o.addComponent<UiRect>().place({0, 0}, pos, size, {0, 0});
    o.addComponent<Image>();
    ++elements;
    return o;
  }
  // One FrameStart's worth of input and routing.
  void frame() {
    input->beginFrame(1.0f / 60.0f);
    events->invalidate();  // as a new frame does
    events->process();
  }
  Vec2 spot(int pointer, int frame) const {
    return {37.0f + 173.0f * pointer + 3.0f * (frame % 20), 61.0f + 97.0f * pointer + 2.0f * (frame % 20)};
  }
};

// Ten fingers held and moving every frame: drags to the pressed buttons.
void BM_TenPointersDragging(benchmark::State& state) {
  Screen500 s;
  for (int p = 0; p < kPointers; ++p) s.input->injectTouch(p, PointerAction::Down, s.spot(p, 0));
  s.frame();
  int f = 1;
  for (auto _ : state) {
    for (int p = 0; p < kPointers; ++p) s.input->injectTouch(p, PointerAction::Move, s.spot(p, f));
    s.frame();
    ++f;
  }
  state.counters["elements"] = s.elements;
}
BENCHMARK(BM_TenPointersDragging)->Unit(benchmark::kMicrosecond);

// Ten fingers tapping: every frame each one presses or lifts (a hit test and a handler each,
// clicks on the lifts).
void BM_TenPointersTapping(benchmark::State& state) {
  Screen500 s;
  int f = 0;
  for (auto _ : state) {
    const PointerAction a = f % 2 == 0 ? PointerAction::Down : PointerAction::Up;
    for (int p = 0; p < kPointers; ++p) s.input->injectTouch(p, a, s.spot(p, f / 2));
    s.frame();
    ++f;
  }
  state.counters["elements"] = s.elements;
}
BENCHMARK(BM_TenPointersTapping)->Unit(benchmark::kMicrosecond);

// Worst case for one frame: each of the ten presses, moves and lifts within the frame.
void BM_TenPointersFullGesture(benchmark::State& state) {
  Screen500 s;
  int f = 0;
  for (auto _ : state) {
    for (int p = 0; p < kPointers; ++p) {
      s.input->injectTouch(p, PointerAction::Down, s.spot(p, f));
      s.input->injectTouch(p, PointerAction::Move, s.spot(p, f + 1));
      s.input->injectTouch(p, PointerAction::Up, s.spot(p, f + 1));
    }
    s.frame();
    ++f;
  }
  state.counters["elements"] = s.elements;
}
BENCHMARK(BM_TenPointersFullGesture)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vorn

BENCHMARK_MAIN();
