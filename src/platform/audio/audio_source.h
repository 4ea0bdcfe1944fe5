// AudioSource: plays clips on one channel of its own, plus overlapping one-shots.
//
// play() starts `clip` from its beginning, cutting what the channel played before (one-shots
// go on). playOneShot(clip, scale) overlaps at volume x scale, never loops, and ends with
// stop(). `volume`, `loop` and `mute` may be changed at any time and apply to what plays:
// turning `loop` off lets the current pass finish. Disabling the component (or deactivating
// its object) stops everything; enabling it with playOnAwake starts `clip` again.
// Every source plays on a bus, effects or music, that the settings can silence as a whole.
#pragma once
#include <memory>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"

namespace vorn {

class Audio;

enum class AudioBus { Effects, Music };
inline constexpr const char* kAudioBusNames[] = {"Effects", "Music"};

class AudioSource : public Component {
  VORN_COMPONENT(AudioSource)

 public:
  std::shared_ptr<AudioClip> clip;
  float volume = 1;  // 0..1
  bool loop = false;
  bool playOnAwake = true;
  bool mute = false;
  AudioBus bus = AudioBus::Effects;

  void play();
  void playOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1);
  void stop();
  // The channel's clip is playing (one-shots not counted).
  bool isPlaying() const;
  // Seconds into the channel's clip (0 when not playing).
  float time() const;

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  void reflect(Reflector& r) override;

 private:
  Audio* audio() const;
};

}  // namespace vorn
