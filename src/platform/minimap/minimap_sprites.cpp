/*
 * Mirrors a computed layout onto pooled UI objects under the minimap's object. show places the
 * frame first, then the icons in list order and the hero last, each in the next pool slot, and
 * switches off the slots left over. hide deactivates the same objects without destroying them, so
 * the next show can reuse them.
 */
#include "platform/minimap/minimap_sprites.h"

#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"

namespace vorn {
namespace {

GameObject& makeImage(GameObject& parent, const char* name) {
  GameObject& o = parent.world().createObject(name, &parent.transform());
  o.addComponent<UiRect>();
  auto& img = o.addComponent<Image>();
  img.raycastTarget = false;  // the map never takes touches from the controls under it
  return o;
}

void placeImage(GameObject& o, const Rect& parentRect, Vec2 center, Vec2 size, const Color& c,
                const std::string& sprite, float rotation) {
  // The layout is in canvas units, so subtracting the parent's minimum makes it relative to that
  // corner: 500 under a minimum of 450 becomes 50.
  o.getComponent<UiRect>()->place({0, 0}, center - parentRect.min, size);
  auto* img = o.getComponent<Image>();
  img->color = c;
  img->sprite = sprite;
  // Clockwise on screen, for a renderer that turns images.
  o.transform().setLocalRotation(math::euler(0, 0, -rotation));
  if (!o.activeSelf()) o.setActive(true);
}

}  // namespace

// Grows the pool until it reaches index i, and refills a slot whose reference has gone empty.
GameObject& MinimapSprites::slot(GameObject& parent, size_t i) {
  while (pool_.size() <= i || !pool_[i]) {
    if (pool_.size() > i) {
      pool_[i] = &makeImage(parent, "MiniMapIcon");
    } else {
      pool_.push_back(&makeImage(parent, "MiniMapIcon"));
    }
  }
  return *pool_[i];
}

void MinimapSprites::show(GameObject& parent, const Rect& parentRect, const MinimapView& view,
                          const Color& backgroundColor, const std::string& background,
                          const std::vector<MinimapIcon>& icons, const MinimapIcon* hero) {
  if (!frame_) frame_ = &makeImage(parent, "MiniMapFrame");
  Vec2 side(view.halfSizePx * 2);
  placeImage(*frame_, parentRect, view.centerPx, side, backgroundColor, background, 0);
  size_t n = 0;
  for (const MinimapIcon& icon : icons)
    placeImage(slot(parent, n++), parentRect, icon.position, Vec2(icon.sizePx), icon.color, icon.icon,
               icon.rotation);
  if (hero) {
    placeImage(slot(parent, n++), parentRect, hero->position, Vec2(hero->sizePx), hero->color, hero->icon,
               hero->rotation);
  }
  // Slots from n on may still show icons of an earlier frame: with five pooled and three used, 3
  // and 4 are switched off.
  for (size_t i = n; i < pool_.size(); ++i)
    if (pool_[i] && pool_[i]->activeSelf()) pool_[i]->setActive(false);
}

void MinimapSprites::hide() {
  if (frame_ && frame_->activeSelf()) frame_->setActive(false);
  for (auto& o : pool_)
    if (o && o->activeSelf()) o->setActive(false);
}

}  // namespace vorn
