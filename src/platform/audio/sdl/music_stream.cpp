#include "platform/audio/sdl/music_stream.h"

#include <algorithm>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/log.h"

namespace vorn::audio {

MusicStream::~MusicStream() { halt(); }

bool MusicStream::start(VoiceId id, const AudioClip& clip, float gain, bool loop, bool paused) {
  halt();
  wav_ = clip.toWav();
  music_ = Mix_LoadMUSType_RW(SDL_RWFromConstMem(wav_.data(), static_cast<int>(wav_.size())), MUS_WAV, 1);
  if (!music_) {
    Log::once("sdl-mixer-music:" + clip.name(),
              "Audio: cannot stream clip '" + clip.name() + "': " + std::string(Mix_GetError()));
    halt();
    return false;
  }
  gain_ = gain;
  applyVolume();
  if (Mix_PlayMusic(music_, loop ? -1 : 0) < 0) {
    halt();
    return false;
  }
  if (paused) Mix_PauseMusic();
  voice_ = id;
  return true;
}

void MusicStream::stop(int fadeMs) {
  voice_ = 0;
  if (music_) Mix_FadeOutMusic(fadeMs);
}

void MusicStream::setGain(float gain) {
  gain_ = gain;
  applyVolume();
}

// The mixer's master volume reaches its channels only, so the stream carries it in its own.
void MusicStream::setMasterGain(float gain) {
  master_ = gain;
  applyVolume();
}

void MusicStream::applyVolume() {
  Mix_VolumeMusic(static_cast<int>(std::clamp(gain_ * master_, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f));
}

void MusicStream::setPaused(bool paused) {
  if (!music_) return;
  paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

void MusicStream::update() {
  if (music_ && !Mix_PlayingMusic()) halt();
}

// Halted before it is freed: freeing a stream still fading out would wait for the fade.
void MusicStream::halt() {
  if (music_) {
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
  }
  voice_ = 0;
  wav_.clear();
  wav_.shrink_to_fit();
}

}  // namespace vorn::audio
