/*
 * Renders sounds as float sample runs and packs them into mono clips. toneSamples() and
 * noiseSamples() compute a run sample by sample, shaped by Envelope::level(); tone() and
 * noiseBurst() wrap a single run, while mix() and mixLoop() add several into one buffer. Sums may
 * pass full scale until AudioClip::fromFloats() clips them. sequence() instead joins the 16-bit
 * samples of finished clips.
 */
#include "platform/audio/synth.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"

namespace vorn::synth {

namespace {

constexpr float kTwoPi = 6.28318530717958647692f;

// xorshift32: a tiny fixed-seed source, so code-made sounds are the same on every run.
struct Noise {
  uint32_t state;
  // Xorshift can never leave a zero state, so seed 0 is swapped for a nonzero constant.
  explicit Noise(unsigned seed) : state(seed ? seed : 0x9e3779b9u) {}
  float next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state) / 2147483648.0f - 1.0f;
  }
};

// Phase counts cycles, from 0 to 1. The triangle, for example, gives -1 at phase 0, 0 at 0.25 and
// 1 at 0.5.
float oscillator(Wave w, float phase, Noise& noise) {
  switch (w) {
    case Wave::Sine: return std::sin(phase * kTwoPi);
    case Wave::Square: return phase < 0.5f ? 1.0f : -1.0f;
    case Wave::Triangle: return phase < 0.5f ? 4 * phase - 1 : 3 - 4 * phase;
    case Wave::Saw: return 2 * phase - 1;
    case Wave::Noise: return noise.next();
  }
  return 0;
}

// Rounds to the nearest frame, so 0.2 s at 22050 Hz gives 4410; a negative duration gives 0.
size_t frameCount(float duration, int rate) {
  return static_cast<size_t>(std::max(0.0f, duration) * static_cast<float>(rate) + 0.5f);
}

}  // namespace

float Envelope::level(float t, float duration) const {
  if (t < 0 || t > duration) return 0;
  float v;
  if (attack > 0 && t < attack) v = t / attack;
  else if (decay > 0 && t < attack + decay) v = 1 - (1 - sustain) * (t - attack) / decay;
  else v = sustain;
  // A release longer than the sound is shortened to it, so the fade starts from full strength.
  const float r = std::min(release, duration);
  // Multiplies the level reached so far, so a release that overlaps the attack still ends at 0.
  // With duration 0.2 and release 0.05, t = 0.175 halves the level.
  if (r > 0 && t > duration - r) v *= (duration - t) / r;
  return v;
}

std::vector<float> toneSamples(const ToneSpec& s, int rate) {
  std::vector<float> out(frameCount(s.duration, rate));
  Noise noise(1);
  const float f1 = s.frequencyEnd > 0 ? s.frequencyEnd : s.frequency;
  const float ratio = s.frequency > 0 ? f1 / s.frequency : 1.0f;
  float phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(rate);
    const float u = s.duration > 0 ? t / s.duration : 0;
    // Equal times give equal pitch ratios: a sweep from 90 to 40 Hz passes 60 Hz halfway.
    float f = ratio == 1.0f ? s.frequency : s.frequency * std::pow(ratio, u);
    if (s.vibratoHz > 0) f *= 1 + s.vibratoDepth * std::sin(kTwoPi * s.vibratoHz * t);
    out[i] = oscillator(s.wave, phase, noise) * s.volume * s.envelope.level(t, s.duration);
    // Summing the phase keeps the wave continuous while f changes; f * t would make it jump.
    phase += f / static_cast<float>(rate);
    phase -= std::floor(phase);
  }
  return out;
}

std::vector<float> noiseSamples(const NoiseSpec& s, int rate) {
  std::vector<float> out(frameCount(s.duration, rate));
  Noise noise(s.seed);
  float y = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(rate);
    const float u = s.duration > 0 ? t / s.duration : 0;
    float a = s.lowpassEnd >= 0 ? s.lowpass + (s.lowpassEnd - s.lowpass) * u : s.lowpass;
    // The lower bound keeps the filter moving and the division by a below finite.
    a = std::clamp(a, 0.001f, 1.0f);
    y += a * (noise.next() - y);
    // A one-pole filter leaves a/(2-a) of the power; give it back so volume means loudness.
    const float gain = std::min(4.0f, std::sqrt((2 - a) / a) * 0.577f);
    // The gain can lift y past full scale (a = 0.2 gives 3 * 0.577, about 1.73), hence the clamp
    // before volume.
    out[i] = std::clamp(y * gain, -1.0f, 1.0f) * s.volume * s.envelope.level(t, s.duration);
  }
  return out;
}

std::shared_ptr<AudioClip> tone(std::string name, const ToneSpec& params) {
  return AudioClip::fromFloats(std::move(name), kSampleRate, 1, toneSamples(params));
}

std::shared_ptr<AudioClip> noiseBurst(std::string name, const NoiseSpec& params) {
  return AudioClip::fromFloats(std::move(name), kSampleRate, 1, noiseSamples(params));
}

std::shared_ptr<AudioClip> mix(std::string name, const std::vector<Layer>& layers, int rate) {
  std::vector<float> out;
  for (const Layer& l : layers) {
    const size_t at = frameCount(l.start, rate);
    // Grows to the furthest layer end seen so far, so layers may come in any order.
    if (out.size() < at + l.samples.size()) out.resize(at + l.samples.size(), 0.0f);
    for (size_t i = 0; i < l.samples.size(); ++i) out[at + i] += l.samples[i] * l.gain;
  }
  return AudioClip::fromFloats(std::move(name), rate, 1, out);
}

std::shared_ptr<AudioClip> mixLoop(std::string name, float seconds, const std::vector<Layer>& layers, int rate) {
  // At least one sample, because the start below is a remainder by this size.
  std::vector<float> out(std::max<size_t>(1, frameCount(seconds, rate)), 0.0f);
  for (const Layer& l : layers) {
    size_t at = frameCount(l.start, rate) % out.size();
    for (float v : l.samples) {
      out[at] += v * l.gain;
      // In a loop of 4 samples, a layer of 3 starting at index 3 lands on 3, 0 and 1.
      if (++at == out.size()) at = 0;
    }
  }
  return AudioClip::fromFloats(std::move(name), rate, 1, out);
}

std::shared_ptr<AudioClip> sequence(std::string name, const std::vector<std::shared_ptr<AudioClip>>& clips) {
  std::vector<int16_t> pcm;
  int rate = kSampleRate, channels = 1;
  bool first = true;
  for (const auto& c : clips) {
    if (!c) continue;
    // The first clip present sets the format for the rest; with none, the result is an empty mono
    // clip.
    if (first) {
      rate = c->sampleRate();
      channels = c->channels();
      first = false;
    } else if (c->sampleRate() != rate || c->channels() != channels) {
      // Skipped rather than played at the wrong pitch.
      Log::write("synth::sequence '" + name + "': clip '" + c->name() + "' has another format; left out");
      continue;
    }
    pcm.insert(pcm.end(), c->samples().begin(), c->samples().end());
  }
  return std::make_shared<AudioClip>(std::move(name), rate, channels, std::move(pcm));
}

}  // namespace vorn::synth
