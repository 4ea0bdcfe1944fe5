#include "app/headless.h"

#include <cstdio>

#include "app/dump.h"
#include "app/script.h"
#include "app/start_scene.h"
#include "platform/core/core.h"
#include "platform/core/scene_file.h"
#include "platform/engine/engine.h"
#include "platform/math/random.h"

namespace vorn {

int runHeadless(const AppOptions& o) {
  gameRandom().setSeed(o.seed);
  World world;
  EngineSettings settings = engineSettingsForRun(true);
  settings.saveDir = o.saveDir;
  settings.screenWidth = o.width;
  settings.screenHeight = o.height;
  installEngine(world, settings);
  std::string error;
  if (!startScene(world, o.scene, error)) {
    std::fprintf(stderr, "vorn: %s\n", error.c_str());
    return kExitCannotStart;
  }
  const float dt = 1.0f / static_cast<float>(o.fps);
  ScriptContext ctx{world};
  ctx.fps = o.fps;
  ctx.screenSize = Vec2(o.width, o.height);
  ctx.dumpDefault = o.dump;
  ctx.advance = [&](int n) {
    for (int i = 0; i < n; ++i) world.step(dt);
  };
  // The script runs first, then any --frames; the dump is written last. A template copied from
  // a bad scene file stops the run as bad content does at the start.
  try {
    if (!o.script.empty()) {
      ScriptResult r = runScriptFile(ctx, o.script);
      if (!r.ok) {
        std::fprintf(stderr, "vorn: script %s: %s\n", o.script.c_str(), r.message.c_str());
        return kExitScriptFailed;
      }
    }
    if (o.frames) ctx.advance(*o.frames);
  } catch (const DataError& e) {
    std::fprintf(stderr, "vorn: %s\n", e.what());
    return kExitCannotStart;
  }
  if (!o.dump.empty()) {
    std::string err;
    if (!writeDump(world, o.dump, err)) {
      std::fprintf(stderr, "vorn: the run finished, but %s\n", err.c_str());
      return kExitOutputNotWritten;
    }
  }
  return kExitDone;
}

}  // namespace vorn
