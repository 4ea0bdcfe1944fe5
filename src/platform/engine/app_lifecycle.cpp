#include "platform/engine/app_lifecycle.h"

#include <memory>
#include <utility>

#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/save/save_store.h"
#include "platform/ui/event_system.h"

namespace vorn {

namespace {
constexpr const char* kPauseReason = "background";
}

AppLifecycle& AppLifecycle::of(World& world) {
  if (auto* l = world.service<AppLifecycle>()) return *l;
  lifecycle::install(world);
  return *world.service<AppLifecycle>();
}

bool AppLifecycle::holdsFrame() { return background_ || std::exchange(holdNextFrame_, false); }

void AppLifecycle::enterBackground() {
  if (background_) return;
  background_ = true;
  // A finger on the screen when the app left will never be seen lifting.
  if (Input* in = world_.service<Input>()) in->injectReleaseAll();
  if (auto* ev = world_.service<EventSystem>()) ev->releaseAll();
  if (Audio* audio = world_.service<Audio>()) audio->setPaused(kPauseReason, true);
  if (SaveStore* store = world_.service<SaveStore>()) store->flush();
}

void AppLifecycle::enterForeground() {
  if (!background_) return;
  background_ = false;
  holdNextFrame_ = true;  // that frame's time is the time spent away
  if (Audio* audio = world_.service<Audio>()) audio->setPaused(kPauseReason, false);
}

void AppLifecycle::lowMemory() {
  ++lowMemoryCount_;
  Log::write("Low memory: releasing what can be loaded again");
  releaseUnusedResources();
}

void AppLifecycle::terminating() {
  if (SaveStore* store = world_.service<SaveStore>()) store->flush();
}

// The one place that gives back memory that can be filled again.
void AppLifecycle::releaseUnusedResources() {
  world_.releaseUnusedResources();
  if (SaveStore* store = world_.service<SaveStore>()) store->releaseMemory();
}

namespace lifecycle {

void install(World& world) {
  if (world.service<AppLifecycle>()) return;
  AppLifecycle& l = world.addService(std::make_shared<AppLifecycle>(world));
  world.addFrameGate([&l](float) { return l.holdsFrame(); });
}

}  // namespace lifecycle

}  // namespace vorn
