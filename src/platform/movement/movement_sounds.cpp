/*
 * Builds the footstep, jump and landing clips from synthesised noise and tones, with no audio
 * files. Each function passes a path and a builder to cached(), which asks the world for the clip
 * first and registers the builder as that path's loader when there is none. The path is the clip's
 * identity, so each sound needs its own.
 */
#include "platform/movement/movement_sounds.h"

#include <functional>
#include <string>

#include "platform/audio/synth.h"
#include "platform/core/world.h"

namespace vorn::movement_sounds {
namespace {

std::shared_ptr<AudioClip> cached(World& world, const std::string& path,
                                  const std::function<std::shared_ptr<AudioClip>()>& make) {
  // Loaded by path, so a scene that no longer walks lets it go.
  if (auto c = world.asset<AudioClip>(path)) return c;
  // The builder is handed to the world rather than called here, and the second lookup fetches the
  // clip. The builders capture nothing, so they hold no reference to the caller's locals; keep it
  // that way.
  world.addAssetLoader<AudioClip>(path, make);
  return world.asset<AudioClip>(path);
}

}  // namespace

// A soft scuff: dull noise over a short low thump.
std::shared_ptr<AudioClip> footstep(World& world) {
  return cached(world, "movement/footstep", [] {
    auto scuff = synth::noiseSamples({.duration = 0.09f,
                                      .volume = 0.6f,
                                      .lowpass = 0.12f,
                                      .envelope = {.attack = 0.003f, .release = 0.07f},
                                      .seed = 7});
    // The tone drops an octave, from 110 to 55, within 0.08 s, slightly less than the scuff's 0.09
    // s.
    auto thump = synth::toneSamples({.frequency = 110,
                                     .frequencyEnd = 55,
                                     .duration = 0.08f,
                                     .volume = 0.7f,
                                     .envelope = {.attack = 0.002f, .release = 0.06f}});
    return synth::mix("footstep", {{scuff, 0, 1}, {thump, 0, 0.8f}});
  });
}

// A quick rising whoosh.
std::shared_ptr<AudioClip> jump(World& world) {
  return cached(world, "movement/jump", [] {
    // The lowpass setting moves from 0.05 up to 0.35 during the noise, and the tone below rises as
    // well, from 150 to 210.
    auto whoosh = synth::noiseSamples({.duration = 0.22f,
                                       .volume = 0.55f,
                                       .lowpass = 0.05f,
                                       .lowpassEnd = 0.35f,
                                       .envelope = {.attack = 0.04f, .release = 0.15f},
                                       .seed = 11});
    auto grunt = synth::toneSamples({.frequency = 150,
                                     .frequencyEnd = 210,
                                     .duration = 0.1f,
                                     .volume = 0.35f,
                                     .envelope = {.attack = 0.005f, .release = 0.06f}});
    return synth::mix("jump", {{whoosh, 0, 1}, {grunt, 0, 1}});
  });
}

// A heavy thud with a little grit.
std::shared_ptr<AudioClip> land(World& world) {
  return cached(world, "movement/land", [] {
    auto thud = synth::toneSamples(
        {.frequency = 95,
         .frequencyEnd = 38,
         .duration = 0.3f,
         .volume = 0.9f,
         .envelope = {.attack = 0.002f, .decay = 0.08f, .sustain = 0.5f, .release = 0.18f}});
    // Here the lowpass setting falls, from 0.18 to 0.05, the reverse of the jump's. The grit lasts
    // 0.16 s against the thud's 0.3 s, so the low tone is left alone at the end.
    auto grit = synth::noiseSamples({.duration = 0.16f,
                                     .volume = 0.5f,
                                     .lowpass = 0.18f,
                                     .lowpassEnd = 0.05f,
                                     .envelope = {.attack = 0.002f, .release = 0.12f},
                                     .seed = 13});
    return synth::mix("land", {{thud, 0, 1}, {grit, 0, 0.8f}});
  });
}

}  // namespace vorn::movement_sounds
