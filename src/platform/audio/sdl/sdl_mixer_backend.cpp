// The SDL2_mixer output. Each voice holds one mixer channel from its start until the audio
// service stops it, so a source's channel is never taken by another sound mid-play; a long clip
// (the music) plays through the mixer's music stream instead (music_stream.h). The mix is made
// in floats and limited at its end (limiter.h): many blows at once never clip.
#include "platform/audio/sdl/sdl_mixer_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "platform/audio/limiter.h"
#include "platform/audio/sdl/music_stream.h"
#include "platform/audio/sdl/stderr_capture.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace vorn::audio {

namespace {

constexpr int kStopFadeMs = 8;
constexpr int kRate = 44100;
constexpr int kChunk = 1024;

int toMixVolume(float gain) { return static_cast<int>(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

// The mix is made in floats, which add up past full scale without clipping; the limiter at
// the end of it brings the sum back under its ceiling.
bool openMixer() { return Mix_OpenAudio(kRate, AUDIO_F32SYS, 2, kChunk) == 0; }

bool tryDriver(const char* driver) {
  if (driver) SDL_SetHint(SDL_HINT_AUDIODRIVER, driver);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && openMixer()) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

bool openDevice(std::string& why) {
  // With no sound card ALSA's library prints its own complaints; they are caught here and
  // folded into one line of ours.
  bool opened;
  {
    StderrCapture quiet;
    opened = tryDriver(nullptr);
    if (!opened) why = Mix_GetError();
  }
  if (opened) return true;
  // No device (a server, a container): SDL's dummy driver keeps the mixer running silently.
  if (tryDriver("dummy")) {
    Log::write("Audio: no sound device (" + why + "); the game plays silently");
    return true;
  }
  why += std::string("; dummy driver: ") + Mix_GetError();
  return false;
}

class SdlMixerBackend : public AudioBackend {
 public:
  SdlMixerBackend() {
    Mix_QuerySpec(&rate_, &format_, &channels_);
    Mix_AllocateChannels(16);
    Mix_MasterVolume(MIX_MAX_VOLUME);  // the mixer library keeps it across a close and re-open
    owner_.assign(16, 0);
    limiter_ = std::make_unique<Limiter>(rate_, channels_);
    if (format_ == AUDIO_F32SYS) Mix_SetPostMix(&SdlMixerBackend::limit, limiter_.get());
    else Log::write("Audio: the mixer runs in a format other than floats; loud moments may clip");
  }
  ~SdlMixerBackend() override {
    Mix_SetPostMix(nullptr, nullptr);
    music_.halt();  // before the device closes
    Mix_HaltChannel(-1);
    for (auto& [clip, c] : chunks_) Mix_FreeChunk(c.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  const char* name() const override { return "sdl-mixer"; }

  void start(VoiceId id, const std::shared_ptr<const AudioClip>& clip, float gain, bool loop) override {
    stop(id);
    if (clip->length() >= MusicStream::kMinSeconds && music_.idle() && music_.start(id, *clip, gain, loop, paused_))
      return;
    Mix_Chunk* chunk = chunkFor(clip);
    if (!chunk) return;
    int ch = freeChannel();
    owner_[static_cast<size_t>(ch)] = id;
    channelOf_[id] = ch;
    Mix_Volume(ch, toMixVolume(gain));
    if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) < 0)
      Log::once("sdl-mixer-play", std::string("Audio: the mixer could not play a clip: ") + Mix_GetError());
    else if (paused_)
      Mix_Pause(ch);
  }

  void stop(VoiceId id) override {
    if (music_.owns(id)) return music_.stop(kStopFadeMs);
    auto it = channelOf_.find(id);
    if (it == channelOf_.end()) return;
    // A few milliseconds of fade instead of a hard cut, which clicks; the channel stays busy
    // (Mix_Playing) until the fade is over, so no other voice takes it meanwhile.
    Mix_FadeOutChannel(it->second, kStopFadeMs);
    owner_[static_cast<size_t>(it->second)] = 0;
    channelOf_.erase(it);
  }

  void setGain(VoiceId id, float gain) override {
    if (music_.owns(id)) return music_.setGain(gain);
    if (auto it = channelOf_.find(id); it != channelOf_.end()) Mix_Volume(it->second, toMixVolume(gain));
  }

  void setMasterGain(float gain) override {
    Mix_MasterVolume(toMixVolume(gain));
    music_.setMasterGain(gain);
  }

  // The mixer's own channel pause: SDL_PauseAudio reaches only a device opened with
  // SDL_OpenAudio, never the one the mixer opens.
  void setPaused(bool paused) override {
    paused_ = paused;
    if (paused)
      Mix_Pause(-1);
    else
      Mix_Resume(-1);
    music_.setPaused(paused);
  }

  void update() override {
    releaseUnused();
    music_.update();
  }

  size_t bufferCount() const override { return chunks_.size(); }

  // Clips nothing refers to any more, once no channel still fades them out.
  size_t releaseUnused() override {
    size_t freed = 0;
    for (auto it = chunks_.begin(); it != chunks_.end();) {
      if (it->second.clip.expired() && !inUse(it->second.chunk)) {
        Mix_FreeChunk(it->second.chunk);
        it = chunks_.erase(it);
        ++freed;
      } else {
        ++it;
      }
    }
    return freed;
  }

 private:
  // On the audio thread, over each mixed buffer.
  static void SDLCALL limit(void* limiter, Uint8* stream, int bytes) {
    auto* l = static_cast<Limiter*>(limiter);
    l->process(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float)) / l->channels());
  }

  struct Cached {
    std::weak_ptr<const AudioClip> clip;
    Mix_Chunk* chunk;
  };

  bool inUse(Mix_Chunk* chunk) const {
    for (size_t i = 0; i < owner_.size(); ++i)
      if (Mix_Playing(static_cast<int>(i)) && Mix_GetChunk(static_cast<int>(i)) == chunk) return true;
    return false;
  }

  void halt(Mix_Chunk* chunk) {
    for (size_t i = 0; i < owner_.size(); ++i)
      if (Mix_GetChunk(static_cast<int>(i)) == chunk) Mix_HaltChannel(static_cast<int>(i));
  }

  int freeChannel() {
    for (size_t i = 0; i < owner_.size(); ++i)
      if (owner_[i] == 0 && !Mix_Playing(static_cast<int>(i))) return static_cast<int>(i);
    const size_t n = owner_.size();
    Mix_AllocateChannels(static_cast<int>(n * 2));
    owner_.resize(n * 2, 0);
    return static_cast<int>(n);
  }

  // The clip converted once to the device's format.
  Mix_Chunk* chunkFor(const std::shared_ptr<const AudioClip>& clip) {
    if (auto it = chunks_.find(clip.get()); it != chunks_.end() && !it->second.clip.expired()) return it->second.chunk;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->channels()), clip->sampleRate(), format_,
                          static_cast<Uint8>(channels_), rate_) < 0) {
      Log::once("sdl-mixer-cvt:" + clip->name(), "Audio: cannot convert clip '" + clip->name() + "': " + SDL_GetError());
      return nullptr;
    }
    const int bytes = static_cast<int>(clip->samples().size() * sizeof(int16_t));
    cvt.len = bytes;
    cvt.buf = static_cast<Uint8*>(SDL_malloc(static_cast<size_t>(bytes) * static_cast<size_t>(std::max(1, cvt.len_mult))));
    if (!cvt.buf) return nullptr;
    std::memcpy(cvt.buf, clip->samples().data(), static_cast<size_t>(bytes));
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
      SDL_free(cvt.buf);
      return nullptr;
    }
    auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
    chunk->allocated = 1;  // Mix_FreeChunk frees the buffer too
    chunk->abuf = cvt.buf;
    chunk->alen = static_cast<Uint32>(cvt.needed ? cvt.len_cvt : bytes);
    chunk->volume = MIX_MAX_VOLUME;
    if (auto it = chunks_.find(clip.get()); it != chunks_.end()) {
      // A clip gone and another made at its address: the old chunk may still be fading out.
      halt(it->second.chunk);
      Mix_FreeChunk(it->second.chunk);
    }
    chunks_[clip.get()] = Cached{clip, chunk};
    return chunk;
  }

  bool paused_ = false;
  int rate_ = kRate, channels_ = 2;
  Uint16 format_ = AUDIO_F32SYS;
  std::unique_ptr<Limiter> limiter_;
  std::vector<VoiceId> owner_;  // per mixer channel: the voice holding it, 0 free
  std::unordered_map<VoiceId, int> channelOf_;
  std::unordered_map<const AudioClip*, Cached> chunks_;
  MusicStream music_;
};

}  // namespace

std::unique_ptr<AudioBackend> makeSdlMixerBackend(std::string* error) {
  std::string why;
  if (!openDevice(why)) {
    if (error) *error = why;
    return nullptr;
  }
  return std::make_unique<SdlMixerBackend>();
}

bool useSdlMixer(World& world) {
  Audio* a = world.service<Audio>();
  if (!a) {
    Log::write("Audio: install the audio module before the SDL mixer output");
    return false;
  }
  std::string why;
  auto backend = makeSdlMixerBackend(&why);
  if (!backend) {
    Log::write("Audio: the SDL mixer could not start (" + why + "); sound is off");
    return false;
  }
  a->setBackend(std::move(backend));
  return true;
}

}  // namespace vorn::audio
