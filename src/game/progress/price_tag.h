// The price on a shop item's not-bought face: the text label on its own object shows the
// item's price (its nearest CharacterBuying's buy_point), or "FREE" for none, so a price is
// set in one place only.
#pragma once
#include "platform/core/core.h"

namespace vorn {

class PriceTag : public Component {
  VORN_COMPONENT(PriceTag)

 public:
  void start() override;
};

}  // namespace vorn
