#include "content/assets/sounds.h"

#include <vector>

#include "content/assets/baked.h"
#include "platform/audio/synth.h"
#include "platform/core/world.h"

namespace vorn::content {

using synth::Envelope;
using synth::Layer;
using synth::NoiseSpec;
using synth::ToneSpec;
using synth::Wave;

// Played at the channel volume 0.2 that the whoosh event sets, so it is mixed hot: an airy
// band of noise that opens and closes like a fist cutting past.
std::shared_ptr<AudioClip> makeWhoosh() {
  NoiseSpec air{.duration = 0.26f, .volume = 1.0f, .lowpass = 0.06f, .lowpassEnd = 0.45f,
                .envelope = {.attack = 0.09f, .decay = 0.0f, .sustain = 1.0f, .release = 0.16f}, .seed = 7};
  return synth::mix(sound::kWhoosh, {{synth::noiseSamples(air), 0.0f, 1.0f}});
}

// A body toppling: a soft falling tone over a rush of cloth.
std::shared_ptr<AudioClip> makeFall() {
  NoiseSpec rush{.duration = 0.4f, .volume = 0.5f, .lowpass = 0.12f, .lowpassEnd = 0.03f,
                 .envelope = {.attack = 0.05f, .release = 0.25f}, .seed = 11};
  ToneSpec groan{.wave = Wave::Triangle, .frequency = 240, .frequencyEnd = 120, .duration = 0.35f, .volume = 0.35f,
                 .envelope = {.attack = 0.02f, .release = 0.2f}};
  return synth::mix(sound::kFall, {{synth::noiseSamples(rush), 0, 1}, {synth::toneSamples(groan), 0.02f, 1}});
}

// The ground taking a body: a deep thump with a short dusty crunch.
std::shared_ptr<AudioClip> makeGroundHit() {
  ToneSpec thump{.wave = Wave::Sine, .frequency = 95, .frequencyEnd = 38, .duration = 0.38f, .volume = 0.72f,
                 .envelope = {.attack = 0.003f, .decay = 0.1f, .sustain = 0.5f, .release = 0.25f}};
  NoiseSpec crunch{.duration = 0.12f, .volume = 0.3f, .lowpass = 0.25f, .lowpassEnd = 0.04f,
                   .envelope = {.attack = 0.002f, .release = 0.1f}, .seed = 23};
  return synth::mix(sound::kGroundHit, {{synth::toneSamples(thump), 0, 1}, {synth::noiseSamples(crunch), 0, 1}});
}

// A last groan: two detuned voices sliding down, with a slow wobble.
std::shared_ptr<AudioClip> makeDeathCry() {
  ToneSpec voice{.wave = Wave::Triangle, .frequency = 260, .frequencyEnd = 120, .duration = 0.8f, .volume = 0.42f,
                 .envelope = {.attack = 0.04f, .decay = 0.2f, .sustain = 0.7f, .release = 0.35f},
                 .vibratoHz = 5.5f, .vibratoDepth = 0.025f};
  ToneSpec chest = voice;
  chest.wave = Wave::Sine;
  chest.frequency = 130;
  chest.frequencyEnd = 62;
  chest.volume = 0.36f;
  NoiseSpec breath{.duration = 0.7f, .volume = 0.12f, .lowpass = 0.2f,
                   .envelope = {.attack = 0.05f, .release = 0.4f}, .seed = 31};
  return synth::mix(sound::kDeathCry, {{synth::toneSamples(voice), 0, 1},
                                       {synth::toneSamples(chest), 0, 1},
                                       {synth::noiseSamples(breath), 0, 1}});
}

// A fist landing: a sharp slap on top of a short, punchy low knock.
std::shared_ptr<AudioClip> makePunchImpact() {
  NoiseSpec slap{.duration = 0.07f, .volume = 0.4f, .lowpass = 0.55f, .lowpassEnd = 0.1f,
                 .envelope = {.attack = 0.001f, .release = 0.06f}, .seed = 41};
  ToneSpec knock{.wave = Wave::Sine, .frequency = 150, .frequencyEnd = 55, .duration = 0.16f, .volume = 0.55f,
                 .envelope = {.attack = 0.002f, .release = 0.12f}};
  return synth::mix(sound::kPunchImpact, {{synth::noiseSamples(slap), 0, 1}, {synth::toneSamples(knock), 0, 1}});
}

// The thunder clap: a crack, then a rolling rumble that fades over a second.
std::shared_ptr<AudioClip> makeClap() {
  NoiseSpec crack{.duration = 0.06f, .volume = 0.55f, .lowpass = 0.9f, .lowpassEnd = 0.3f,
                  .envelope = {.attack = 0.001f, .release = 0.05f}, .seed = 53};
  NoiseSpec rumble{.duration = 1.3f, .volume = 0.45f, .lowpass = 0.05f, .lowpassEnd = 0.015f,
                   .envelope = {.attack = 0.01f, .decay = 0.3f, .sustain = 0.6f, .release = 0.9f}, .seed = 59};
  ToneSpec boom{.wave = Wave::Sine, .frequency = 70, .frequencyEnd = 32, .duration = 0.9f, .volume = 0.8f,
                .envelope = {.attack = 0.005f, .decay = 0.2f, .sustain = 0.5f, .release = 0.6f}};
  return synth::mix(sound::kClap, {{synth::noiseSamples(crack), 0, 1},
                                   {synth::noiseSamples(rumble), 0.01f, 1},
                                   {synth::toneSamples(boom), 0.0f, 0.6f}});
}

// Money in: two bright bell tones a fifth apart, the second ringing on.
std::shared_ptr<AudioClip> makeCoin() {
  ToneSpec first{.wave = Wave::Triangle, .frequency = 1318, .duration = 0.12f, .volume = 0.5f,
                 .envelope = {.attack = 0.002f, .decay = 0.05f, .sustain = 0.5f, .release = 0.06f}};
  ToneSpec second{.wave = Wave::Triangle, .frequency = 1976, .duration = 0.42f, .volume = 0.55f,
                  .envelope = {.attack = 0.002f, .decay = 0.12f, .sustain = 0.35f, .release = 0.28f},
                  .vibratoHz = 7, .vibratoDepth = 0.004f};
  ToneSpec shimmer{.wave = Wave::Sine, .frequency = 3952, .duration = 0.3f, .volume = 0.15f,
                   .envelope = {.attack = 0.002f, .release = 0.25f}};
  return synth::mix(sound::kCoin, {{synth::toneSamples(first), 0, 1},
                                   {synth::toneSamples(second), 0.09f, 1},
                                   {synth::toneSamples(shimmer), 0.09f, 1}});
}

// The web leaving the hand: a bright, fast hiss that snaps shut, over a quick falling zip.
std::shared_ptr<AudioClip> makeWebShot() {
  NoiseSpec hiss{.duration = 0.18f, .volume = 0.55f, .lowpass = 0.9f, .lowpassEnd = 0.35f,
                 .envelope = {.attack = 0.002f, .decay = 0.04f, .sustain = 0.5f, .release = 0.1f}, .seed = 61};
  ToneSpec zip{.wave = Wave::Saw, .frequency = 1900, .frequencyEnd = 600, .duration = 0.12f, .volume = 0.28f,
               .envelope = {.attack = 0.002f, .release = 0.08f}};
  return synth::mix(sound::kWebShot, {{synth::noiseSamples(hiss), 0, 1}, {synth::toneSamples(zip), 0, 1}});
}

// Wind rushing past a swinging body. It loops, so it has no fade at either end: a steady dark
// rush with a slow swell of a brighter band on top.
std::shared_ptr<AudioClip> makeGlide() {
  NoiseSpec rush{.duration = 2.0f, .volume = 0.5f, .lowpass = 0.06f,
                 .envelope = {.attack = 0.0f, .decay = 0.0f, .sustain = 1.0f, .release = 0.0f}, .seed = 67};
  NoiseSpec whistle{.duration = 2.0f, .volume = 0.16f, .lowpass = 0.2f,
                    .envelope = {.attack = 1.0f, .decay = 0.0f, .sustain = 1.0f, .release = 1.0f}, .seed = 71};
  return synth::mix(sound::kGlide, {{synth::noiseSamples(rush), 0, 1}, {synth::noiseSamples(whistle), 0, 1}});
}

// A power landing: a deep boom that shakes, a crack of stone and a rattle of falling debris.
std::shared_ptr<AudioClip> makeThud() {
  ToneSpec boom{.wave = Wave::Sine, .frequency = 80, .frequencyEnd = 28, .duration = 0.9f, .volume = 0.62f,
                .envelope = {.attack = 0.002f, .decay = 0.15f, .sustain = 0.55f, .release = 0.6f}};
  NoiseSpec crack{.duration = 0.1f, .volume = 0.3f, .lowpass = 0.7f, .lowpassEnd = 0.1f,
                  .envelope = {.attack = 0.001f, .release = 0.08f}, .seed = 73};
  NoiseSpec rubble{.duration = 0.7f, .volume = 0.25f, .lowpass = 0.3f, .lowpassEnd = 0.05f,
                   .envelope = {.attack = 0.02f, .decay = 0.2f, .sustain = 0.5f, .release = 0.4f}, .seed = 79};
  return synth::mix(sound::kThud, {{synth::toneSamples(boom), 0, 1},
                                   {synth::noiseSamples(crack), 0, 1},
                                   {synth::noiseSamples(rubble), 0.06f, 1}});
}

// A menu tap: a short, bright tick with a soft body.
std::shared_ptr<AudioClip> makeClick() {
  ToneSpec tick{.wave = Wave::Triangle, .frequency = 1760, .frequencyEnd = 1100, .duration = 0.05f, .volume = 0.5f,
                .envelope = {.attack = 0.001f, .release = 0.04f}};
  NoiseSpec snap{.duration = 0.02f,
                 .volume = 0.25f,
                 .lowpass = 0.8f,
                 .envelope = {.attack = 0.0005f, .release = 0.015f},
                 .seed = 61};
  return synth::mix(sound::kClick, {{synth::toneSamples(tick), 0, 1}, {synth::noiseSamples(snap), 0, 1}});
}

// Putting a suit on: a quick rising swish and a bright three-note flourish.
std::shared_ptr<AudioClip> makeEquip() {
  NoiseSpec swish{.duration = 0.22f, .volume = 0.35f, .lowpass = 0.05f, .lowpassEnd = 0.5f,
                  .envelope = {.attack = 0.12f, .release = 0.09f}, .seed = 67};
  std::vector<Layer> layers{{synth::noiseSamples(swish), 0, 1}};
  const float notes[] = {784, 988, 1318};
  for (int i = 0; i < 3; ++i) {
    ToneSpec n{.wave = Wave::Triangle, .frequency = notes[i], .duration = i == 2 ? 0.35f : 0.1f, .volume = 0.45f,
               .envelope = {.attack = 0.003f, .decay = 0.06f, .sustain = 0.5f, .release = i == 2 ? 0.25f : 0.05f}};
    layers.push_back({synth::toneSamples(n), 0.12f + 0.07f * static_cast<float>(i), 1});
  }
  return synth::mix(sound::kEquip, layers);
}

namespace {
struct Entry {
  const char* name;
  std::shared_ptr<AudioClip> (*make)();
};
constexpr Entry kSounds[] = {{sound::kWhoosh, makeWhoosh},       {sound::kFall, makeFall},
                             {sound::kGroundHit, makeGroundHit}, {sound::kDeathCry, makeDeathCry},
                             {sound::kPunchImpact, makePunchImpact}, {sound::kClap, makeClap},
                             {sound::kCoin, makeCoin},           {sound::kWebShot, makeWebShot},
                             {sound::kGlide, makeGlide},         {sound::kThud, makeThud},
                             {sound::kClick, makeClick},         {sound::kEquip, makeEquip}};

using Clips = std::vector<std::shared_ptr<AudioClip>>;

Clips makeAll() {
  Clips out;
  for (const Entry& e : kSounds) out.push_back(e.make());
  return out;
}

// Made once for the process, as they are the same for every world: a first punch, clap or
// death then plays a clip that is already there instead of making it in that frame.
Baked<Clips>& baked() {
  static Baked<Clips> b(makeAll);
  return b;
}
}  // namespace

void bakeSoundsInBackground() { baked().startInBackground(); }

void registerSounds(World& world) {
  bakeSoundsInBackground();  // kept from the first call on; waited for below if still being made
  Clips clips = baked().get();
  for (size_t i = 0; i < clips.size(); ++i)
    if (!world.hasAsset<AudioClip>(kSounds[i].name)) world.addAsset<AudioClip>(kSounds[i].name, clips[i]);
}

std::shared_ptr<AudioClip> soundClip(World& world, const char* name) { return world.asset<AudioClip>(name); }

}  // namespace vorn::content
