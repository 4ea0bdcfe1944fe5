// MovementAudio: the walker's sounds through an AudioSource on the same object: footsteps paced by
// the distance walked on the ground, a jump sound and a landing thump that grows with the fall.
// Its clips are made in code unless the scene gives others.
#pragma once
#include <cstdint>
#include <memory>

#include "platform/core/component.h"
#include "platform/movement/character_controller.h"

namespace vorn {

class AudioSource;
class AudioClip;

class MovementAudio : public Component {
  VORN_COMPONENT(MovementAudio)
 public:
  float footstepDistance = 1.8f;      // metres walked per footstep
  float footstepVolume = 0.35f;
  float randomVolumeSpread = 0.15f;   // footsteps vary this much so they do not drone
  float jumpVolume = 0.5f;
  float landVolume = 0.8f;            // at `loudLandingSpeed` or harder
  float loudLandingSpeed = 20.0f;     // m/s of fall speed for a full-volume landing
  float minSpeedForSteps = 0.5f;      // slower shuffling makes no footsteps

  std::shared_ptr<AudioClip> footstepClip;
  std::shared_ptr<AudioClip> jumpClip;
  std::shared_ptr<AudioClip> landClip;

  // The source the sounds play through (other components play one-shots on it too).
  AudioSource* audioSource() const;

  void reflect(Reflector& r) override;

 protected:
  void onCreate() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;

 private:
  void subscribe();
  float nextVariation();
  void playOnce(const std::shared_ptr<AudioClip>& clip, float volume);
  void onLanded(const Vec3& momentum);
  void onJumped(const Vec3& momentum);

  Ref<CharacterController> controller_;
  Ref<AudioSource> source_;
  float walked_ = 0.0f;
  int landId_ = 0;
  int jumpId_ = 0;
  bool subscribed_ = false;
  uint32_t variation_ = 12345u;
};

// How far a footstep accumulator moves in one frame, and whether a step sounds: pure so the
// pacing is testable. Returns true when `walked` crossed `stride` (it then wraps).
bool advanceFootsteps(float& walked, float speed, float dt, bool grounded, float stride, float minSpeed);

}  // namespace vorn
