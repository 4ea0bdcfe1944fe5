// "UI/ShopItem": one card of the shop. The data names it (its object's name is its save key),
// prices it, picks its skin template and portrait and titles it; the card is its own button.
#include "content/assets/icons.h"
#include "content/assets/sounds.h"
#include "content/assets/textures.h"
#include "content/ui/menus_ui.h"
#include "content/ui/ui_build.h"
#include "game/progress/character_buying.h"
#include "game/progress/price_tag.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace vorn::content {

namespace {
using namespace ui;

constexpr Vec2 kCardSize{330, 600};
constexpr Vec2 kFaceSize{286, 104};
constexpr Vec2 kFacePos{0, 76};

GameObject& face(World& world, GameObject& card, const char* name, Color fill) {
  GameObject& f = panel(world, card, name, kBottomCentre, kFacePos, kFaceSize, fill, 26);
  f.getComponent<Image>()->raycastTarget = false;
  return f;
}

GameObject& buildShopItem(World& world) {
  GameObject& card = world.createObject("ShopItem");
  card.addComponent<UiRect>().place(kCentre, {0, 0}, kCardSize);
  rounded(card, colour::kCard, 34);
  card.addComponent<Button>().pressedColor = Color(0.7f, 0.7f, 0.7f, 1);
  onClick(card, card, "CharacterBuying", "buy_character");

  GameObject& stage = panel(world, card, "Stage", kTopCentre, {0, -185}, {290, 330}, Color(0.2f, 0.25f, 0.4f, 1), 24);
  stage.getComponent<Image>()->raycastTarget = false;
  GameObject& portrait = placed(world, stage, "Portrait", kCentre, {0, 0}, {240, 300});
  image(portrait, colour::kWhite).raycastTarget = false;
  text(world, card, "Title", kTopCentre, {0, -396}, {310, 64}, "", 46, colour::kWhite, true);

  GameObject& notBought = face(world, card, "NotBought", colour::kGold);
  iconImage(world, notBought, texture::kCoin, {0, 0.5f}, {58, 0}, 62);
  Text& price = text(world, notBought, "Price", kCentre, {30, 0}, {200, 100}, "", 54, colour::kInk, true);
  price.gameObject().addComponent<PriceTag>();
  GameObject& owned = face(world, card, "Owned", colour::kBlue);
  label(world, owned, "WEAR", 54);
  GameObject& wearing = face(world, card, "Wearing", colour::kGreen);
  iconImage(world, wearing, icon::kCheck, {0, 0.5f}, {40, 0}, 46);
  text(world, wearing, "Caption", kCentre, {22, 0}, {230, 100}, "WEARING", 38, colour::kWhite, true);
  // The worn card is framed in the face's green: the frame is the face's child so it comes and goes
  // with it, placed over the whole card.
  GameObject& frame =
      placed(world, wearing, "Frame", kCentre, {0, kCardSize.y * 0.5f - kFacePos.y}, kCardSize + Vec2(14));
  rounded(frame, colour::kGreen, 40, icon::kOutline).raycastTarget = false;
  owned.setActive(false);
  wearing.setActive(false);

  auto& item = card.addComponent<CharacterBuying>();
  item.Non_bought = &notBought;
  item.Is_owned = &owned;
  item.Is_wearing = &wearing;
  item.clickSound = soundClip(world, sound::kClick);
  item.buySound = soundClip(world, sound::kEquip);
  return card;
}
}  // namespace

void registerShopItem(World& world) { world.registerTemplate(kShopItemTemplate, buildShopItem); }

}  // namespace vorn::content
