// The game's music, made in code: one looping track, kept as a world asset.
#pragma once
#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/core/fwd.h"

namespace vorn::content {

namespace music {
inline constexpr const char* kTheme = "Music/theme";
}  // namespace music

// Adds the track (once; later calls keep it), the one baked in the background if it was.
void registerMusic(World& world);
// Starts making the track on a thread of its own (the window app, while its window opens).
void bakeMusicInBackground();
// The track itself, fresh: an 8-bar loop in A minor at 100 beats a minute with drums, a
// bass line, a pad and an arpeggio, seamless at its end.
std::shared_ptr<AudioClip> makeTheme();

}  // namespace vorn::content
