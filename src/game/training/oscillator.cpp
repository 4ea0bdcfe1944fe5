/*
 * Sets the object's local pose from a sine of phase_ around the pose captured in start(). Each
 * frame's offset is taken from that base, so the swing does not drift.
 */
#include "game/training/oscillator.h"

#include <cmath>

#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(Oscillator);

void Oscillator::start() {
  basePosition_ = transform().localPosition();
  baseRotation_ = transform().localRotation();
}

void Oscillator::update() {
  if (period <= 0) return;
  // Kept to catch the step across 0.75. Going from 0.74 to 0.79 crosses it directly; a long frame
  // from 0.74 to 0.02 has wrapped past it, which shows as a phase smaller than before.
  const float before = phase_;
  phase_ = std::fmod(phase_ + time().deltaTime / period, 1.0f);
  // The far end (the sine's trough) lies at three quarters of the period.
  const bool turnedBack = before < 0.75f && (phase_ >= 0.75f || phase_ < before);
  const float s = std::sin(2.0f * math::kPi * phase_);
  transform().setLocalPosition(basePosition_ + travel * s);
  transform().setLocalRotation(baseRotation_ * math::euler(turn * s));
  if (turnedBack)
    if (Component* c = rearm.get()) {
      c->setEnabled(false);
      c->setEnabled(true);
    }
}

void Oscillator::reflect(Reflector& r) {
  r.field("travel", travel);
  r.field("turn", turn);
  r.field("period", period);
  r.field("rearm", rearm);
}

}  // namespace vorn
