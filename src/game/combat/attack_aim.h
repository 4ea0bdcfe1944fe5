// Turns the hero's model towards the nearest standing enemy in reach while a blow plays, so
// taps land on the thug the player means without steering first.
#pragma once
#include "platform/core/core.h"

namespace vorn {

class AttackAim : public Component {
  VORN_COMPONENT(AttackAim)

 public:
  void update() override;
  void reflect(Reflector& r) override;

  float range = 3.5f;         // metres from the hero
  float turnSpeed = 1080.0f;  // degrees per second

 private:
  // The blow playing now, or -1; and how far into it.
  int blowPlaying(float& normalizedTime) const;
  GameObject* nearestEnemy() const;

  int blow_ = -1;
  float blowTime_ = 0;
  ObjectRef target_;  // picked once at the start of each blow
};

}  // namespace vorn
