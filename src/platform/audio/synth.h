// Code-made sounds: tones, noise bursts and envelopes, mixed into AudioClips.
//
//   auto whoosh = synth::noiseBurst("whoosh", {.duration = 0.25f, .lowpass = 0.2f,
//                                              .envelope = {.attack = 0.05f, .release = 0.15f}});
//   auto thud = synth::tone("thud", {.wave = synth::Wave::Sine, .frequency = 90, .frequencyEnd = 40,
//                                    .duration = 0.3f});
//   auto coin = synth::sequence("coin", {synth::tone(...), synth::tone(...)});
//   auto theme = synth::mixLoop("theme", 16.0f, {{bassNote, 0.0f, 0.8f}, ...});
// Noise comes from a fixed-seed generator of its own, so sounds are identical every run and
// never disturb the game's random sequence.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace vorn::synth {

inline constexpr int kSampleRate = 22050;

enum class Wave { Sine, Square, Triangle, Saw, Noise };

// Attack-decay-sustain-release in seconds; `sustain` is a level 0..1. The release ends the
// sound, so a sound lasts its duration and the release fades its tail inside it.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.0f;
  float sustain = 1.0f;
  float release = 0.05f;
  // The level at `t` seconds of a sound `duration` seconds long.
  float level(float t, float duration) const;
};

struct ToneSpec {
  Wave wave = Wave::Sine;
  float frequency = 440;     // Hz at the start
  float frequencyEnd = 0;    // Hz at the end (exponential sweep); 0 keeps `frequency`
  float duration = 0.2f;     // seconds
  float volume = 0.8f;       // peak 0..1
  Envelope envelope{};
  float vibratoHz = 0;       // optional pitch wobble
  float vibratoDepth = 0;    // fraction of the frequency
};

struct NoiseSpec {
  float duration = 0.2f;
  float volume = 0.8f;
  // One-pole low-pass amount 0..1: 1 leaves white noise, small values give a dull rumble.
  float lowpass = 1.0f;
  // Optional: the low-pass opens or closes towards this amount by the end (a sweep); <0 none.
  float lowpassEnd = -1.0f;
  Envelope envelope{};
  unsigned seed = 1;
};

std::vector<float> toneSamples(const ToneSpec& params, int sampleRate = kSampleRate);
std::vector<float> noiseSamples(const NoiseSpec& params, int sampleRate = kSampleRate);

std::shared_ptr<AudioClip> tone(std::string name, const ToneSpec& params);
std::shared_ptr<AudioClip> noiseBurst(std::string name, const NoiseSpec& params);
// Several mono sample runs summed, each at its start time in seconds (clipped at full scale).
struct Layer {
  std::vector<float> samples;
  float start = 0;
  float gain = 1;
};
std::shared_ptr<AudioClip> mix(std::string name, const std::vector<Layer>& layers,
                               int sampleRate = kSampleRate);
// A loop `seconds` long: layers as in mix, but whatever runs past the end goes on from the
// start, so a note ringing over the seam is heard across it and the loop has no click.
std::shared_ptr<AudioClip> mixLoop(std::string name, float seconds, const std::vector<Layer>& layers,
                                   int sampleRate = kSampleRate);
// Clips of the same rate and channel count one after the other.
std::shared_ptr<AudioClip> sequence(std::string name, const std::vector<std::shared_ptr<AudioClip>>& clips);

}  // namespace vorn::synth
