// Fuzz target: any bytes as a script, run by the script runner on a small world (a UI button,
// objects with every kind of field). A script may fail; it must never crash, hang, or reach
// undefined behaviour. Runs are bounded: no files are written and at most kFrameBudget
// frames run per input.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/dump.h"
#include "app/script.h"
#include "fuzz_component.h"
#include "platform/core/core.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/module.h"
#include "platform/ui/ui_rect.h"

namespace {

using namespace vorn;

constexpr int kFrameBudget = 240;

void buildWorld(World& world) {
  ui::install(world);
  world.service<Input>()->setScreenSize(1280, 720);
  GameObject& canvas = world.createObject("Canvas");
  canvas.addComponent<Canvas>();
  GameObject& button = world.createObject("Button", &canvas.transform());
  button.addComponent<UiRect>().place({0, 0}, {100, 100}, {300, 200}, {0, 0});
  button.addComponent<Image>();
  GameObject& root = world.createObject("Root");
  GameObject& hero = world.createObject("Hero", &root.transform());
  hero.setTag("Player");
  auto& a = hero.addComponent<fuzz::FuzzGauge>();
  GameObject& other = world.createObject("Other", &root.transform());
  auto& b = other.addComponent<fuzz::FuzzGauge>();
  a.peer = &b;
  b.target = hero.ref();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Log::setEcho(false);
  Log::clear();
  World world;
  buildWorld(world);
  ScriptContext ctx{world};
  ctx.writesFiles = false;
  int frames = 0;
  ctx.advance = [&](int n) {
    if (n < 0 || n > kFrameBudget - frames) throw ScriptError("past the fuzzing frame budget");
    for (int i = 0; i < n; ++i, ++frames) world.step(1.0f / 60.0f);
  };
  runScript(ctx, std::string_view(reinterpret_cast<const char*>(data), size));
  // What `dump` would write, without the file.
  std::string text = dumpState(world).dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
  return text.empty();
}
