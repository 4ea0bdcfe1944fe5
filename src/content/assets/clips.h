// Every animation clip of the hero and the thugs, built once and shared.
#pragma once
#include <memory>

#include "platform/animation/clip.h"

namespace vorn::content {

using ClipPtr = std::shared_ptr<AnimationClip>;

// Locomotion, shared by both bodies.
ClipPtr idleClip();
ClipPtr walkClip();
ClipPtr runClip();
ClipPtr jumpClip();
ClipPtr fallClip();
ClipPtr landClip();

// The hero's blows; each switches its attack point on for the moment of impact.
ClipPtr heroPunch1Clip();
ClipPtr heroPunch2Clip();
ClipPtr heroPunch3Clip();  // heavy left: a knock-down blow
ClipPtr heroKick1Clip();
ClipPtr heroKick2Clip();   // heavy left: a knock-down blow
ClipPtr thunderclapClip();
ClipPtr grabAndSlamClip();

// Traversal: the swing poses ("SwingRandom" 0 and 1), the falls after letting go ("InAirRandomSwing"
// 0 to 2), the wall run's blend (cling, run, side-step) and the power jump.
ClipPtr swingOneHandClip();
ClipPtr swingTuckedClip();
ClipPtr airFlipClip();
ClipPtr airSpreadClip();
ClipPtr airDiveClip();
ClipPtr wallClingClip();
ClipPtr wallStepClip();
ClipPtr powerJumpClip();

// Reactions.
ClipPtr hitHeadClip(const char* name);  // snapped back
ClipPtr hitBodyClip(const char* name);  // doubled over
ClipPtr heroDeathClip();

// The thug's.
ClipPtr thugAttackClip(int which);  // 0 jab, 1 hook, 2 kick
ClipPtr thugKnockDownClip();
ClipPtr thugDeathClip();
ClipPtr sweepFallClip();
ClipPtr hangingIdleClip();
ClipPtr deathGroundClip();
ClipPtr standUpClip();

}  // namespace vorn::content
