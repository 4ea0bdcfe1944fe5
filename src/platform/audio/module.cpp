#include "platform/audio/module.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "platform/audio/audio.h"
#include "platform/core/world.h"

namespace vorn::audio {

void install(World& world) {
  if (world.service<Audio>()) return;
  world.addService(std::make_shared<Audio>());
  // Sound runs on real time: a paused game (time scale 0) still finishes its sounds.
  world.onStage(Stage::FrameStart, 100, [](World& w) { w.service<Audio>()->advance(w.time().unscaledDeltaTime); });
  // Volume and mute changes made during the frame reach the output at its end.
  world.onStage(Stage::AfterGui, 100, [](World& w) { w.service<Audio>()->sync(); });
  world.addResourceCache({"audio buffers", [&world] { return world.service<Audio>()->backend().bufferCount(); },
                          [&world] { return world.service<Audio>()->backend().releaseUnused(); }});
  // The settings' bus mutes belong to the scene that set them.
  world.onStage(Stage::SceneLoad, 0, [](World& w) {
    Audio& a = *w.service<Audio>();
    a.setBusMuted(AudioBus::Effects, false);
    a.setBusMuted(AudioBus::Music, false);
  });
  world.addDumpSection("audio", [&world](nlohmann::json& out) {
    if (Audio* a = world.service<Audio>()) a->dump(out);
  });
}

}  // namespace vorn::audio
