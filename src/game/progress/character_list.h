// The shop's list: its direct children are the shop items, and "PlayerData" holds the model
// that plays. The items are taken at creation, before any item's own start-up (which may walk
// the list), and again before the first frame.
#pragma once
#include <vector>

#include "platform/core/core.h"

namespace vorn {

class CharacterList : public Component {
  VORN_COMPONENT(CharacterList)

 public:
  static constexpr const char* kPlayerData = "PlayerData";

  void onCreate() override;
  void start() override;
  void reflect(Reflector& r) override;

  std::vector<ObjectRef> charactersObject;
  ObjectRef playerData;

 private:
  void take();
};

}  // namespace vorn
