/*
 * Keeps a shop item's faces, its saved ownership and the worn model in step. At start the saved
 * flags decide which face shows and whether the skin goes on; a tap then either wears an owned
 * item or pays through the wallet first. Both routes clear the other items and the old model
 * before marking this one and copying its skin in. The items share the list's children and its
 * model holder, so putting one on changes what its siblings show.
 */
#include "game/progress/character_buying.h"

#include "game/combat/animation_delegate.h"
#include "game/progress/character_list.h"
#include "game/progress/money_control.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/clip_field.h"
#include "platform/core/type_registry.h"
#include "platform/save/save_store.h"

namespace vorn {

VORN_REGISTER_COMPONENT(CharacterBuying);

void CharacterBuying::show(const ObjectRef& face, bool shown) {
  if (GameObject* f = face.get()) f->setActive(shown);
}

void CharacterBuying::start() {
  // The wallet is looked up by tag at start, and a reference already set stays when no object
  // carries the tag.
  if (GameObject* wallet = world().findWithTag("MoneyUI")) moneyControl = wallet->getComponent<MoneyControl>();
  SaveStore& saves = SaveStore::get(world());
  const std::string& key = gameObject().name();
  Is_Already_Owned = saves.hasKey(key) && saves.loadBool(key).value_or(false);
  if (Is_Already_Owned) {
    show(Non_bought, false);
    show(Is_owned, true);
  }
  // The saved tick is compared with this object's name, so items need distinct names: two items
  // sharing one would share both ownership and the worn mark.
  if (saves.hasKey(kTickKey) && saves.loadText(kTickKey) == key) {
    Check4Ownership();
    show(Is_wearing, true);
    show(Is_owned, false);
    putOnSkin();
  }
}

CharacterList* CharacterBuying::nearestList() const { return gameObject().getComponentInParent<CharacterList>(); }

void CharacterBuying::Check4Ownership() {
  // The items are read from the list on the direct parent, while the model holder below comes from
  // the nearest list up the hierarchy; without a list, the matching half is skipped.
  Transform* parent = transform().parent();
  if (CharacterList* list = parent ? parent->gameObject().getComponent<CharacterList>() : nullptr) {
    for (const ObjectRef& item : list->charactersObject) {
      auto* other = item ? item->getComponent<CharacterBuying>() : nullptr;
      if (!other || !other->Is_Already_Owned) continue;
      show(other->Is_wearing, false);
      show(other->Is_owned, true);
    }
  }
  CharacterList* holderList = nearestList();
  GameObject* holder = holderList ? holderList->playerData.get() : nullptr;
  if (!holder) return;
  // Counting upwards works because destroyed children stay attached until the end of the frame, so
  // the indices do not shift during the loop.
  for (size_t i = 0; i < holder->transform().childCount(); ++i)
    world().destroy(holder->transform().child(i).gameObject());
}

void CharacterBuying::putOnSkin() {
  CharacterList* list = nearestList();
  GameObject* holder = list ? list->playerData.get() : nullptr;
  if (!holder) return;
  // Made straight into the holder, so it wakes with the hero; the template's own placement is
  // taken as the placement on the holder: the model stands where the hero stands, wherever that is.
  GameObject* skin = world().instantiate(VornSkin, Vec3(0), math::kIdentity, &holder->transform());
  if (!skin) return;
  skin->transform().setLocalPosition(Vec3(0));
  skin->transform().setLocalRotation(math::kIdentity);
  // A template cannot name the scene's objects: the skin takes the dead view the scene gave the
  // model it replaces (still there until the end of the frame).
  auto* relay = skin->getComponent<AnimationDelegate>();
  for (size_t i = 0; relay && i < holder->transform().childCount(); ++i) {
    auto* old = holder->transform().child(i).gameObject().getComponent<AnimationDelegate>();
    // The new skin is already a child of the holder here, so it has to be passed over; the first
    // other relay with a dead view supplies it.
    if (old && old != relay && old->deadObject) {
      relay->deadObject = old->deadObject;
      break;
    }
  }
}

void CharacterBuying::buy_character() {
  SaveStore& saves = SaveStore::get(world());
  if (Is_Already_Owned) {
    // This item is owned, so the sweep turns its own owned face back on; the two face changes have
    // to follow it.
    Check4Ownership();
    show(Is_wearing, true);
    show(Is_owned, false);
    putOnSkin();
    play(buySound);
  } else {
    MoneyControl* wallet = moneyControl.get();
    // Payment comes before any visible change: with 30 in the wallet and a price of 50, the tap
    // ends here and the worn item, its model and the saved tick stay as they were.
    if (!wallet || !wallet->ReduceMoney(buy_point)) return;
    Check4Ownership();
    show(Non_bought, false);
    show(Is_wearing, true);
    // Set after the sweep, which therefore passes over this item and leaves its owned face alone.
    Is_Already_Owned = true;
    putOnSkin();
    play_click();
    saves.saveBool(gameObject().name(), true);
  }
  saves.saveText(kTickKey, gameObject().name());
}

void CharacterBuying::play(const std::shared_ptr<AudioClip>& clip) {
  if (AudioSource* s = CanvasSound.get(); s && clip) s->playOneShot(clip);
}

void CharacterBuying::play_click() { play(clickSound); }

void CharacterBuying::reflect(Reflector& r) {
  r.field("buy_point", buy_point);
  r.field("moneyControl", moneyControl);
  r.field("Non_bought", Non_bought);
  r.field("Is_wearing", Is_wearing);
  r.field("Is_owned", Is_owned);
  r.field("Is_Already_Owned", Is_Already_Owned);
  r.field("VornSkin", VornSkin);
  r.field("CanvasSound", CanvasSound);
  reflectClip(r, world(), "clickSound", clickSound);
  reflectClip(r, world(), "buySound", buySound);
  r.op("buy_character", [this] { buy_character(); });
  r.op("Check4Ownership", [this] { Check4Ownership(); });
  r.op("play_click", [this] { play_click(); });
}

}  // namespace vorn
