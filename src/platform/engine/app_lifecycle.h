// The app's lifecycle as the system drives it: sent to the background (a phone's home button,
// a call, another app in front), brought back, short of memory, or about to be ended. One world
// service, installed with the engine; the window build hands it SDL's app events.
//
// In the background the game does not advance: its frames are held, fingers and keys held down
// are let go, sound stops where it is, and the save store is written through to its file, for
// the system may end a background app without another word. The first frame back is held too,
// so the time spent away is never played as one long frame.
#pragma once
#include <cstdint>

#include "platform/core/fwd.h"

namespace vorn {

class AppLifecycle {
 public:
  explicit AppLifecycle(World& world) : world_(world) {}
  AppLifecycle(const AppLifecycle&) = delete;
  AppLifecycle& operator=(const AppLifecycle&) = delete;

  // The world's lifecycle (installed with its frame gate on first use).
  static AppLifecycle& of(World& world);

  // Each may come more than once in a row (a phone sends several events for one move); only
  // the first of a row acts.
  void enterBackground();
  void enterForeground();
  // Frees what can be made again from its source.
  void lowMemory();
  // The system is ending the app: nothing may be left unwritten.
  void terminating();

  bool inBackground() const { return background_; }
  uint64_t lowMemoryCount() const { return lowMemoryCount_; }

  // The frame gate: true while the world's frames are held.
  bool holdsFrame();

 private:
  void releaseUnusedResources();

  World& world_;
  bool background_ = false;
  bool holdNextFrame_ = false;
  uint64_t lowMemoryCount_ = 0;
};

namespace lifecycle {
// Adds the AppLifecycle service and its frame gate.
void install(World& world);
}  // namespace lifecycle

}  // namespace vorn
