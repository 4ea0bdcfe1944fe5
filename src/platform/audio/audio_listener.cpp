/*
 * Enters the listener with the world's Audio service while enabled and withdraws it on disable;
 * without that service, both do nothing.
 */
#include "platform/audio/audio_listener.h"

#include "platform/audio/audio.h"
#include "platform/core/world.h"
#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(AudioListener);

void AudioListener::onEnable() {
  if (Audio* a = world().service<Audio>()) a->addListener(*this);
}

void AudioListener::onDisable() {
  if (Audio* a = world().service<Audio>()) a->removeListener(*this);
}

}  // namespace vorn
