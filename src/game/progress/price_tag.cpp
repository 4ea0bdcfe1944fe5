/*
 * Writes the label once at start, so a later change of buy_point does not reach it; 50 reads "50",
 * zero or less reads "FREE".
 */
#include "game/progress/price_tag.h"

#include <string>

#include "game/progress/character_buying.h"
#include "platform/core/type_registry.h"
#include "platform/ui/text.h"

namespace vorn {

VORN_REGISTER_COMPONENT(PriceTag);

void PriceTag::start() {
  auto* item = gameObject().getComponentInParent<CharacterBuying>();
  auto* label = gameObject().getComponent<Text>();
  if (!item || !label) return;
  label->text = item->buy_point > 0 ? std::to_string(item->buy_point) : "FREE";
}

}  // namespace vorn
