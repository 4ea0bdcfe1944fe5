// An attack point: while active, the first body in reach takes one blow and the point goes off.
#pragma once
#include <string>
#include <vector>

#include "platform/core/core.h"

namespace vorn {

class Collider;

class AttackUniversal : public Component {
  VORN_COMPONENT(AttackUniversal)

 public:
  // Room made with the point, not at its first switching on (in the middle of a fight).
  AttackUniversal() { hits_.reserve(kHitsRoom); }
  void update() override { DetectCollision(); }
  void reflect(Reflector& r) override;

  void DetectCollision();

  unsigned collisionLayer = 0;
  float radius = 1;
  float damage = 30;
  bool is_Player = false;
  bool is_Enemy = false;
  std::string hit_FX;  // template name of the hit effect

 private:
  void spawnHitEffect(const Transform& target);

  static constexpr size_t kHitsRoom = 32;  // a point inside a crowd
  std::vector<Collider*> hits_;  // reused by every check
};

}  // namespace vorn
