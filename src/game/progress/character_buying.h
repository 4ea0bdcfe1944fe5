// One shop item: a skin with its price, its owned flag in the save store (under the item's
// object name) and three faces, not bought, owned and worn. Tapping it buys the skin or puts
// it on; the worn item's name is saved under "tick", and wearing puts a fresh copy of its skin
// model under "PlayerData" in place of whatever was there.
#pragma once
#include <memory>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/core.h"

namespace vorn {

class AudioSource;
class CharacterList;
class MoneyControl;

class CharacterBuying : public Component {
  VORN_COMPONENT(CharacterBuying)

 public:
  static constexpr const char* kTickKey = "tick";

  void start() override;
  void reflect(Reflector& r) override;

  void buy_character();
  // Every owned item back to its owned face; every model under "PlayerData" removed (at the end
  // of the frame, so a skin copied in after the call stays).
  void Check4Ownership();
  void play_click();

  int buy_point = 0;
  Ref<MoneyControl> moneyControl;
  ObjectRef Non_bought;
  ObjectRef Is_wearing;
  ObjectRef Is_owned;
  bool Is_Already_Owned = false;
  std::string VornSkin;  // the template of the skin model
  Ref<AudioSource> CanvasSound;
  std::shared_ptr<AudioClip> clickSound;
  std::shared_ptr<AudioClip> buySound;

 private:
  void putOnSkin();
  void play(const std::shared_ptr<AudioClip>& clip);
  CharacterList* nearestList() const;
  static void show(const ObjectRef& face, bool shown);
};

}  // namespace vorn
