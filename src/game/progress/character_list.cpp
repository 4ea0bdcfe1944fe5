#include "game/progress/character_list.h"

#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(CharacterList);

void CharacterList::onCreate() { take(); }

void CharacterList::start() { take(); }

void CharacterList::take() {
  charactersObject.clear();
  for (size_t i = 0; i < transform().childCount(); ++i) charactersObject.push_back(&transform().child(i).gameObject());
  // The hero waits switched off until play begins, so the holder is looked for among inactive
  // objects too.
  playerData = world().findPath(kPlayerData);
}

void CharacterList::reflect(Reflector& r) {
  r.field("charactersObject", charactersObject);
  r.field("playerData", playerData);
}

}  // namespace vorn
