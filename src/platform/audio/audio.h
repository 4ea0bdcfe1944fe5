// The audio service: what every source plays, kept here whatever the output, and a backend
// that turns it into sound. The silent backend (headless, tests) keeps the very same state and
// play positions, which advance in real (unscaled) time as sound does.
//
// A voice is one playing clip: each source's channel is one voice, each one-shot another.
// Output is heard only while an AudioListener is active, and never while muted. A muted bus
// silences every source on it (the settings' music and sound-effect toggles); bus mutes
// belong to the scene and are lifted when a scene loads.
#pragma once
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"

namespace vorn {

class AudioListener;

using VoiceId = uint64_t;

// Where sound goes. Voice ids are never reused; gains are 0..1.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual const char* name() const = 0;
  // Starts `clip` from its beginning (looping forever when `loop`).
  virtual void start(VoiceId id, const std::shared_ptr<const AudioClip>& clip, float gain, bool loop) = 0;
  virtual void stop(VoiceId id) = 0;
  virtual void setGain(VoiceId id, float gain) = 0;
  virtual void setMasterGain(float gain) = 0;
  // Holds every playing sound where it is, or lets it go on from there.
  virtual void setPaused(bool /*paused*/) {}
  // Once a frame, after the service's own bookkeeping.
  virtual void update() {}
  // Sound data the output keeps converted for its device, and freeing the copies of clips
  // that are gone (returns how many went).
  virtual size_t bufferCount() const { return 0; }
  virtual size_t releaseUnused() { return 0; }
};

class SilentBackend : public AudioBackend {
 public:
  const char* name() const override { return "silent"; }
  void start(VoiceId, const std::shared_ptr<const AudioClip>&, float, bool) override {}
  void stop(VoiceId) override {}
  void setGain(VoiceId, float) override {}
  void setMasterGain(float) override {}
};

struct Voice {
  VoiceId id = 0;
  Ref<AudioSource> source;
  std::shared_ptr<AudioClip> clip;
  bool oneShot = false;
  float volumeScale = 1;  // one-shots: the scale given to playOneShot
  double position = 0;    // seconds into the clip
  bool backendLoops = false;  // what the backend was told
  float sentGain = -1;
  bool ended = false;
};


class Audio {
 public:
  explicit Audio(std::unique_ptr<AudioBackend> backend = nullptr);
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // Replaces the output; what plays goes on from the start of its clip on the new one.
  void setBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& backend() { return *backend_; }

  void setMuted(bool muted);
  bool muted() const { return muted_; }
  void setMasterVolume(float volume);
  float masterVolume() const { return masterVolume_; }
  // Sound stops where it is while any reason holds it (the app in the background, a full-screen
  // ad over the game) and goes on from there once none does; play positions stand still too.
  void setPaused(std::string_view reason, bool paused);
  bool paused() const { return !pausedBy_.empty(); }
  void setBusMuted(AudioBus bus, bool muted);
  bool busMuted(AudioBus bus) const { return busMuted_[static_cast<int>(bus)]; }

  // Every voice, in the order it started.
  const std::vector<Voice>& voices() const { return voices_; }
  // The listener in effect (the first enabled), or nullptr.
  AudioListener* listener() const;
  bool audible() const;

  // --- used by AudioSource and AudioListener ---
  void play(AudioSource& s);
  void playOneShot(AudioSource& s, std::shared_ptr<AudioClip> clip, float volumeScale);
  // Stops the source's channel, and its one-shots too unless told otherwise.
  void stop(AudioSource& s, bool oneShotsToo = true);
  const Voice* channel(const AudioSource& s) const;
  void addListener(AudioListener& l);
  void removeListener(AudioListener& l);

  // Moves play positions on by `dt` real seconds, ending and looping voices.
  void advance(float dt);
  // Pushes volume, mute and listener changes to the backend.
  void sync();
  // The state dump's "audio" list: each playing voice with its object path, clip, volume, loop.
  void dump(nlohmann::json& out) const;

 private:
  float gainOf(const Voice& v) const;
  bool loops(const Voice& v) const;
  void startVoice(Voice& v);
  void endVoice(Voice& v);
  void compact();

  std::unique_ptr<AudioBackend> backend_;
  std::vector<Voice> voices_;
  std::vector<Ref<AudioListener>> listeners_;
  VoiceId nextId_ = 1;
  std::set<std::string, std::less<>> pausedBy_;
  bool muted_ = false;
  bool busMuted_[2] = {false, false};
  float masterVolume_ = 1;
  float sentMaster_ = -1;
};

}  // namespace vorn
