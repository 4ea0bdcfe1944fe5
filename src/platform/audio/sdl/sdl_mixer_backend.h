// The SDL2_mixer output: one mixer channel per voice (a source's channel or a one-shot).
#pragma once
#include <memory>
#include <string>

#include "platform/audio/audio.h"

namespace vorn {
class World;
namespace audio {

// Opens the audio device (falling back to SDL's dummy driver when no device opens). nullptr
// and `error` when even that fails.
std::unique_ptr<AudioBackend> makeSdlMixerBackend(std::string* error = nullptr);
// Installs the SDL mixer output into the world's Audio service; on failure logs why and keeps
// the silent output. True when the mixer is in use.
bool useSdlMixer(World& world);

}  // namespace audio
}  // namespace vorn
