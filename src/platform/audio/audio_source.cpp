/*
 * Forwards a component's playback calls to the world's Audio service, passing itself along to say
 * which source is meant. No playback state is kept here: isPlaying() and time() ask the service
 * for the channel's voice on each call. Enabling may start the clip; disabling and destroying both
 * stop it.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio.h"
#include "platform/audio/clip_field.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(AudioSource);

Audio* AudioSource::audio() const {
  Audio* a = world().service<Audio>();
  if (!a) Log::once("audio-not-installed", "AudioSource: the audio module is not installed; nothing plays");
  return a;
}

void AudioSource::play() {
  if (Audio* a = audio()) a->play(*this);
}

void AudioSource::playOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
  if (Audio* a = audio()) a->playOneShot(*this, std::move(oneShot), volumeScale);
}

// Looks the service up directly instead of through audio(), so disabling a source in a world
// without sound logs nothing.
void AudioSource::stop() {
  if (Audio* a = world().service<Audio>()) a->stop(*this);
}

bool AudioSource::isPlaying() const {
  Audio* a = world().service<Audio>();
  return a && a->channel(*this) != nullptr;
}

float AudioSource::time() const {
  Audio* a = world().service<Audio>();
  const Voice* v = a ? a->channel(*this) : nullptr;
  return v ? static_cast<float>(v->position) : 0.0f;
}

void AudioSource::onEnable() {
  if (playOnAwake && clip) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::onDestroy() { stop(); }

void AudioSource::reflect(Reflector& r) {
  Component::reflect(r);
  reflectClip(r, world(), "clip", clip);
  r.field("volume", volume);
  r.field("loop", loop);
  r.field("playOnAwake", playOnAwake);
  r.field("mute", mute);
  r.enumField("bus", bus, kAudioBusNames);
  // The reflector gets a local copy, so writing this field changes nothing; Play and Stop below
  // control playback.
  bool playing = isPlaying();
  r.field("isPlaying", playing);
  r.op("Play", [this] { play(); });
  r.op("Stop", [this] { stop(); });
}

}  // namespace vorn
