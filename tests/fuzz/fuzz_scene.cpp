// Fuzz target: any bytes as a scene file, parsed, registered and, when it names a scene,
// built and run for a few frames. Bad content is a DataError with one line; nothing else may
// come of it (no crash, no hang, no undefined behaviour, no leak).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_component.h"
#include "platform/core/core.h"
#include "platform/core/scene_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vorn;
  Log::setEcho(false);
  Log::clear();
  World world;
  // A template built by code, for files that copy one.
  world.registerTemplate("Fuzz/Box", [](World& w) -> GameObject& {
    GameObject& root = w.createObject("Box");
    root.addComponent<fuzz::FuzzGauge>().count = 1;
    w.createObject("Arm", &root.transform()).addComponent<fuzz::FuzzGauge>();
    return root;
  });
  try {
    auto file = SceneFile::parse("fuzz.json", std::string_view(reinterpret_cast<const char*>(data), size));
    registerSceneFile(world, file);
    if (!file->sceneName().empty() && world.loadSceneNow(file->sceneName()))
      for (int i = 0; i < 3; ++i) world.step(1.0f / 60.0f);
  } catch (const DataError&) {
  }
  return 0;
}
