// PaletteSwap: a recoloured variant of a built model. When its object is created, every mesh
// below it whose colour is one of `from` takes the colour at the same index of `to` (its alpha
// kept), so a data template can dress a copy differently from the model it copies.
#pragma once
#include <vector>

#include "platform/core/component.h"
#include "platform/math/math.h"

namespace vorn {

class PaletteSwap : public Component {
  VORN_COMPONENT(PaletteSwap)
 public:
  // How close (per channel) a mesh's colour must be to an entry of `from`.
  static constexpr float kMatch = 0.002f;

  std::vector<Vec3> from;  // rgb
  std::vector<Vec3> to;    // rgb, one for each entry of `from`

  void reflect(Reflector& r) override;
  // Repaints now (creation does it once).
  void apply();

 protected:
  void onCreate() override { apply(); }
};

}  // namespace vorn
