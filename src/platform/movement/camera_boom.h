// How far out along its boom (from the character to where the camera wants to be) a camera may
// sit. Something in the way pulls it in at once, so it never looks from inside a wall; once the
// way has been clear for a moment it eases back out, so a probe that flickers at an edge or a
// thin pole sweeping past does not shake the view.
#pragma once

namespace vorn {

struct CameraBoomSettings {
  float holdTime = 0.3f;      // seconds the way must stay clear before easing out
  float easeOutTime = 0.35f;  // smoothing time of the way back out
};

struct CameraBoom {
  float distance = -1;  // negative: not placed yet
  float velocity = 0;
  float clearFor = 0;   // seconds the way out has been clear
};

// One frame: `wanted` is the boom's full length, `allowed` how far it is clear (<= wanted).
// Returns the distance the camera sits at, never beyond `allowed`.
float stepBoom(CameraBoom& boom, float wanted, float allowed, float dt, const CameraBoomSettings& settings);

}  // namespace vorn
