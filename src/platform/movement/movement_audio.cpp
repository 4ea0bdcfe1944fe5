/*
 * Turns the controller's motion into one-shot sounds by two routes. Each update polls velocity and
 * ground contact and feeds them to advanceFootsteps, while landings and jumps arrive through
 * callbacks on the controller's events. Both routes share walked_, which a landing resets, and end
 * in playOnce, which clamps the volume and needs an enabled source.
 */
#include "platform/movement/movement_audio.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_source.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/movement/movement_sounds.h"
#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(MovementAudio);

bool advanceFootsteps(float& walked, float speed, float dt, bool grounded, float stride, float minSpeed) {
  // A non-finite speed or dt must not reach walked: once it held NaN, no later addition could
  // bring it back.
  if (!(stride > 0) || !std::isfinite(speed) || !std::isfinite(dt)) return false;
  // With a stride of 1.8, standing still caps walked at 1.08, so the first step sounds after 0.72
  // m.
  if (!grounded || speed < minSpeed) {
    // Standing or airborne: the first step after setting off comes after a short stride.
    walked = std::min(walked, stride * 0.6f);
    return false;
  }
  walked += speed * std::max(0.0f, dt);
  if (walked < stride) return false;
  // Keeps the overshoot, so pacing does not drift: 1.9 walked with a stride of 1.8 leaves 0.1. A
  // frame spanning several strides still gives one step.
  walked = std::fmod(walked, stride);
  return true;
}

AudioSource* MovementAudio::audioSource() const { return source_.get(); }

void MovementAudio::onCreate() {
  controller_ = gameObject().getComponent<CharacterController>();
  source_ = gameObject().getComponent<AudioSource>();
  if (!source_) {
    auto& s = gameObject().addComponent<AudioSource>();
    s.playOnAwake = false;
    source_ = &s;
  }
  if (!footstepClip) footstepClip = movement_sounds::footstep(world());
  if (!jumpClip) jumpClip = movement_sounds::jump(world());
  if (!landClip) landClip = movement_sounds::land(world());
  walked_ = footstepDistance * 0.6f;
}

void MovementAudio::onEnable() { subscribe(); }

void MovementAudio::subscribe() {
  // Called again from each update, so a controller added after this component is still picked up;
  // the flag prevents double registration.
  if (subscribed_) return;
  if (!controller_) controller_ = gameObject().getComponent<CharacterController>();
  if (!controller_) return;
  landId_ = controller_->onLand.add([this](const Vec3& m) { onLanded(m); }, this);
  jumpId_ = controller_->onJump.add([this](const Vec3& m) { onJumped(m); }, this);
  subscribed_ = true;
}

void MovementAudio::onDisable() {
  if (subscribed_ && controller_) {
    controller_->onLand.remove(landId_);
    controller_->onJump.remove(jumpId_);
  }
  subscribed_ = false;
}

void MovementAudio::update() {
  subscribe();
  if (!controller_ || !controller_->isActiveAndEnabled()) return;
  Vec3 v = controller_->velocity();
  Vec3 up = math::normalizeSafe(controller_->transform().up());
  // Removing the part along up leaves the speed across the ground, so rising or falling adds no
  // steps.
  float speed = math::length(v - up * glm::dot(v, up));
  if (advanceFootsteps(walked_, speed, time().deltaTime, controller_->isGrounded(), footstepDistance,
                       minSpeedForSteps)) {
    playOnce(footstepClip, footstepVolume * (1.0f - randomVolumeSpread * nextVariation()));
  }
}

float MovementAudio::nextVariation() {
  // Its own little generator: footsteps must not draw on the game's random sequence.
  variation_ = variation_ * 1664525u + 1013904223u;
  // The top 24 bits fit a float exactly, so the result stays in 0..1 and below 1. With a spread of
  // 0.15, a 0.35 footstep plays between about 0.30 and 0.35.
  return static_cast<float>(variation_ >> 8) / static_cast<float>(1u << 24);
}

void MovementAudio::playOnce(const std::shared_ptr<AudioClip>& clip, float volume) {
  if (clip && source_ && source_->isActiveAndEnabled())
    source_->playOneShot(clip, std::clamp(volume, 0.0f, 1.0f));
}

void MovementAudio::onLanded(const Vec3& momentum) {
  Vec3 up = controller_ ? math::normalizeSafe(controller_->transform().up()) : math::kUp;
  float fall = -glm::dot(momentum, up);
  // Reset before the threshold test, so even a silent landing starts a full stride.
  walked_ = 0;              // the landing is this stride's step
  if (fall < 1.0f) return;  // stepping down a kerb is no landing to hear
  float loud = loudLandingSpeed > 0 ? fall / loudLandingSpeed : 1.0f;
  // A fall of 10 m/s against a loud speed of 20 gives 0.3 + 0.35 = 0.65 of landVolume.
  playOnce(landClip, landVolume * (0.3f + 0.7f * math::clamp01(loud)));
}

void MovementAudio::onJumped(const Vec3&) { playOnce(jumpClip, jumpVolume); }

void MovementAudio::reflect(Reflector& r) {
  r.field("footstepDistance", footstepDistance);
  r.field("footstepVolume", footstepVolume);
  r.field("randomVolumeSpread", randomVolumeSpread);
  r.field("jumpVolume", jumpVolume);
  r.field("landVolume", landVolume);
  r.field("loudLandingSpeed", loudLandingSpeed);
  r.field("minSpeedForSteps", minSpeedForSteps);
}

}  // namespace vorn
