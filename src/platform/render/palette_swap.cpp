/*
 * Recolours renderers by matching each colour against `from` and taking the paired entry of `to`,
 * both at creation and whenever the reflected "apply" op runs.
 */
#include "platform/render/palette_swap.h"

#include <cmath>

#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/render/renderer.h"
#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(PaletteSwap);

namespace {
bool near(const Color& c, const Vec3& rgb) {
  return std::abs(c.r - rgb.x) <= PaletteSwap::kMatch && std::abs(c.g - rgb.y) <= PaletteSwap::kMatch &&
         std::abs(c.b - rgb.z) <= PaletteSwap::kMatch;
}
}  // namespace

void PaletteSwap::apply() {
  if (from.size() != to.size())
    Log::once("PaletteSwap." + gameObject().path(), "PaletteSwap on '" + gameObject().path() + "': " +
                                                        std::to_string(from.size()) + " colours to swap but " +
                                                        std::to_string(to.size()) + " to swap them for");
  // Entries without a partner are ignored: 3 in `from` and 2 in `to` swap the first two.
  size_t n = std::min(from.size(), to.size());
  for (Renderer* mesh : gameObject().getComponentsInChildren<Renderer>(true)) {
    for (size_t i = 0; i < n; ++i) {
      if (!near(mesh->color, from[i])) continue;
      mesh->color = Color(to[i].x, to[i].y, to[i].z, mesh->color.a);
      // The first match ends the search, so swaps don't chain: with red to blue and blue to green,
      // a red mesh ends blue. Another apply() would then turn it green.
      break;
    }
  }
}

void PaletteSwap::reflect(Reflector& r) {
  r.field("from", from);
  r.field("to", to);
  r.op("apply", [this] { apply(); });
}

}  // namespace vorn
