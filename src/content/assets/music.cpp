/*
 * Composes a short looping track from synthesised notes. For each bar, the drum, bass, pad and
 * arpeggio functions append layers, each with samples, a start time in seconds and a gain, to one
 * shared list. A note cache shared by the parts supplies the samples, and the list is then mixed
 * into a single clip of fixed length. One Baked object wraps that work, so starting it in the
 * background and registering the track use the same result.
 */
#include "content/assets/music.h"

#include <map>
#include <tuple>
#include <vector>

#include "content/assets/baked.h"
#include "platform/audio/synth.h"
#include "platform/core/world.h"

namespace vorn::content {

namespace {

using synth::Layer;
using synth::NoiseSpec;
using synth::ToneSpec;
using synth::Wave;

// A bar is therefore 2.4 seconds and the whole loop 19.2.
constexpr float kBeat = 0.6f;  // 100 beats a minute
constexpr int kBars = 8;
constexpr float kBar = 4 * kBeat;

// The bass is the chord's root, an octave below tones[0]: 110 under 220 for A minor. The arpeggio
// also counts on tones[0] being the root and on the tones rising.
struct Chord {
  float bass;      // Hz, second octave
  float tones[3];  // Hz, the triad around middle C
};
// Am F C G | Am F C E: the E leads back into the A minor at the loop's start.
constexpr Chord kChords[kBars] = {
    {110.0f, {220.0f, 261.63f, 329.63f}},  {87.31f, {174.61f, 220.0f, 261.63f}},  {130.81f, {261.63f, 329.63f, 392.0f}},
    {98.0f, {196.0f, 246.94f, 293.66f}},   {110.0f, {220.0f, 261.63f, 329.63f}},  {87.31f, {174.61f, 220.0f, 261.63f}},
    {130.81f, {261.63f, 329.63f, 392.0f}}, {82.41f, {164.81f, 207.65f, 246.94f}},
};

// Notes repeat, so each distinct one is synthesised once.
class Notes {
 public:
  // The envelope and vibratoDepth are not part of the key, so notes that differ only in those
  // would share the first one's samples. Keep another field different between such notes. A map
  // leaves its elements in place as it grows, so returned references last as long as this object.
  const std::vector<float>& tone(const ToneSpec& s) {
    auto key = std::make_tuple(int(s.wave), s.frequency, s.frequencyEnd, s.duration, s.volume, s.vibratoHz);
    auto it = tones_.find(key);
    if (it == tones_.end()) it = tones_.emplace(key, synth::toneSamples(s)).first;
    return it->second;
  }
  const std::vector<float>& noise(const NoiseSpec& s) {
    // The seed alone is the key, so each kind of noise needs its own: 101, 103 and 107 below.
    auto it = noises_.find(s.seed);
    if (it == noises_.end()) it = noises_.emplace(s.seed, synth::noiseSamples(s)).first;
    return it->second;
  }

 private:
  std::map<std::tuple<int, float, float, float, float, float>, std::vector<float>> tones_;
  std::map<unsigned, std::vector<float>> noises_;
};

void drums(Notes& n, std::vector<Layer>& out, int bar) {
  const float t0 = static_cast<float>(bar) * kBar;
  ToneSpec kick{.wave = Wave::Sine,
                .frequency = 120,
                .frequencyEnd = 42,
                .duration = 0.28f,
                .volume = 0.85f,
                .envelope = {.attack = 0.002f, .decay = 0.08f, .sustain = 0.6f, .release = 0.16f}};
  NoiseSpec snare{.duration = 0.2f,
                  .volume = 0.4f,
                  .lowpass = 0.55f,
                  .envelope = {.attack = 0.001f, .release = 0.17f},
                  .seed = 101};
  // The pitched half of the snare, played together with the noise on beats 1 and 3, counting from
  // 0.
  ToneSpec body{.wave = Wave::Triangle,
                .frequency = 200,
                .frequencyEnd = 150,
                .duration = 0.12f,
                .volume = 0.3f,
                .envelope = {.attack = 0.001f, .release = 0.1f}};
  NoiseSpec hat{.duration = 0.045f,
                .volume = 0.16f,
                .lowpass = 1.0f,
                .envelope = {.attack = 0.0005f, .release = 0.04f},
                .seed = 103};
  NoiseSpec openHat{.duration = 0.22f,
                    .volume = 0.12f,
                    .lowpass = 1.0f,
                    .envelope = {.attack = 0.001f, .release = 0.2f},
                    .seed = 107};
  for (float beat : {0.0f, 2.0f}) out.push_back({n.tone(kick), t0 + beat * kBeat, 1});
  // Bars 3 and 7, the last of each four, get this extra kick; in bar 3 it falls at 7.2 + 1.5 = 8.7
  // seconds.
  if (bar % 4 == 3) out.push_back({n.tone(kick), t0 + 2.5f * kBeat, 0.8f});  // a push into the next phrase
  for (float beat : {1.0f, 3.0f}) {
    out.push_back({n.noise(snare), t0 + beat * kBeat, 1});
    out.push_back({n.tone(body), t0 + beat * kBeat, 1});
  }
  // Eighths are 0.3 seconds apart. Those between the beats are quieter, and the last one rings
  // open into the next bar.
  for (int e = 0; e < 8; ++e) {
    const bool open = e == 7;
    out.push_back(
        {open ? n.noise(openHat) : n.noise(hat), t0 + 0.5f * kBeat * static_cast<float>(e), e % 2 ? 0.7f : 1.0f});
  }
}

void bass(Notes& n, std::vector<Layer>& out, int bar) {
  const float t0 = static_cast<float>(bar) * kBar;
  // Root, root, octave, root on the eighths, the last beat walking up to the octave.
  const float pattern[8] = {1, 1, 2, 1, 1, 1, 2, 2};
  // The pattern multiplies the root's frequency, so 2 is an octave up: in bar 1, 87.31 becomes
  // 174.62 Hz.
  for (int e = 0; e < 8; ++e) {
    ToneSpec note{.wave = Wave::Triangle,
                  .frequency = kChords[bar].bass * pattern[e],
                  .duration = 0.26f,
                  .volume = 0.5f,
                  .envelope = {.attack = 0.004f, .decay = 0.06f, .sustain = 0.7f, .release = 0.1f}};
    out.push_back({n.tone(note), t0 + 0.5f * kBeat * static_cast<float>(e), 1});
  }
}

void pad(Notes& n, std::vector<Layer>& out, int bar) {
  const float t0 = static_cast<float>(bar) * kBar;
  for (float f : kChords[bar].tones)
    for (float detune : {1.0f, 1.004f}) {
      // The extra 0.35 seconds equals the attack, so a chord still sounds while the next one
      // swells in.
      ToneSpec note{.wave = Wave::Triangle,
                    .frequency = f * detune,
                    .duration = kBar + 0.35f,
                    .volume = 0.07f,
                    .envelope = {.attack = 0.35f, .decay = 0.4f, .sustain = 0.75f, .release = 0.6f},
                    .vibratoHz = 4.5f,
                    .vibratoDepth = 0.003f};
      out.push_back({n.tone(note), t0, 1});
    }
}

void arpeggio(Notes& n, std::vector<Layer>& out, int bar) {
  const float t0 = static_cast<float>(bar) * kBar;
  const Chord& c = kChords[bar];
  // The chord an octave above the pad, peaking on the root two octaves up: A minor opens 440, 523,
  // 659, 880 Hz and then rocks back down.
  const float up[8] = {c.tones[0] * 2, c.tones[1] * 2, c.tones[2] * 2, c.tones[0] * 4,
                       c.tones[2] * 2, c.tones[1] * 2, c.tones[2] * 2, c.tones[1] * 2};
  for (int e = 0; e < 8; ++e) {
    ToneSpec note{.wave = Wave::Square,
                  .frequency = up[e],
                  .duration = 0.16f,
                  .volume = 0.045f,
                  .envelope = {.attack = 0.003f, .decay = 0.05f, .sustain = 0.4f, .release = 0.09f}};
    // The first two bars are held back, so the arpeggio grows into each pass of the loop.
    out.push_back({n.tone(note), t0 + 0.5f * kBeat * static_cast<float>(e), bar < 2 ? 0.6f : 1.0f});
  }
}

}  // namespace

std::shared_ptr<AudioClip> makeTheme() {
  // Declared before the layers, so the cached samples outlive them and are still there for the
  // mix.
  Notes notes;
  std::vector<Layer> layers;
  for (int bar = 0; bar < kBars; ++bar) {
    drums(notes, layers, bar);
    bass(notes, layers, bar);
    pad(notes, layers, bar);
    arpeggio(notes, layers, bar);
  }
  for (Layer& l : layers) l.gain *= 0.7f;  // headroom: the parts peak together on the downbeats
  // The length is whole bars, 19.2 seconds, although the last pad chord runs to 19.55; taking the
  // end of the last note instead would break the beat at the seam.
  return synth::mixLoop(music::kTheme, kBars * kBar, layers);
}

namespace {
Baked<std::shared_ptr<AudioClip>>& baked() {
  // Created on first use, so both callers below reach the same object whichever comes first.
  static Baked<std::shared_ptr<AudioClip>> b(makeTheme);
  return b;
}
}  // namespace

void bakeMusicInBackground() { baked().startInBackground(); }

void registerMusic(World& world) {
  // The check comes first, so a repeated call does not ask for the track again.
  if (!world.asset<AudioClip>(music::kTheme)) world.addAsset<AudioClip>(music::kTheme, baked().get());
}

}  // namespace vorn::content
