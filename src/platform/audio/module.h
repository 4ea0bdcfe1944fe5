// The audio module: the Audio service (silent output), its frame stages and the dump section.
// The windowed app then swaps in the SDL mixer output (sdl/sdl_mixer_backend.h).
#pragma once

namespace vorn {
class World;
namespace audio {
void install(World& world);
}  // namespace audio
}  // namespace vorn
