#include "platform/audio/audio_listener.h"

#include "platform/audio/audio.h"
#include "platform/core/world.h"

namespace vorn {

void AudioListener::onEnable() {
  if (Audio* a = world().service<Audio>()) a->addListener(*this);
}

void AudioListener::onDisable() {
  if (Audio* a = world().service<Audio>()) a->removeListener(*this);
}

}  // namespace vorn
