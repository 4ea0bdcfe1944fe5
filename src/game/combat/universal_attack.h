// A light attack point: makes the first body it touches flinch, once per enabling; no damage.
#pragma once
#include <vector>

#include "platform/core/core.h"

namespace vorn {

class universalattack : public Component {
  VORN_COMPONENT(universalattack)

 public:
  static constexpr float kRadius = 0.5f;

  void onEnable() override { is_player = true; }
  void update() override;
  void reflect(Reflector& r) override;

  bool is_player = true;
  unsigned layerMask = 0;

 private:
  std::vector<Collider*> hits_;  // the query's results, kept between frames
};

}  // namespace vorn
