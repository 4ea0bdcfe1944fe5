/*
 * Builds UI objects in layers: element makes a bare rect, placed gives it a position, and image,
 * rounded and the text helpers add what is drawn. Panels, icons and menu buttons are composed from
 * those. Each helper returns the object or component it made, so the caller can adjust it
 * afterwards, for instance to turn off raycastTarget or change the alignment.
 */
#include "content/ui/ui_build.h"

#include <algorithm>

#include "content/assets/icons.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace vorn::content::ui {

// The rect is not laid out yet: the caller must follow with stretch or place.
GameObject& element(World& world, GameObject& parent, const char* name) {
  GameObject& obj = world.createObject(name, &parent.transform());
  obj.addComponent<UiRect>();
  return obj;
}

// With the default pivot, `pos` locates the rect's middle, not its corner.
GameObject& placed(World& world, GameObject& parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size,
                   Vec2 pivot) {
  GameObject& obj = element(world, parent, name);
  obj.getComponent<UiRect>()->place(anchor, pos, size, pivot);
  return obj;
}

Image& image(GameObject& obj, Color c, const char* sprite) {
  auto& img = obj.addComponent<Image>();
  img.color = c;
  img.sprite = sprite;
  return img;
}

namespace {
Text& centredText(GameObject& obj, const std::string& text, int size, Color c, bool bold) {
  auto& t = obj.addComponent<Text>();
  t.text = text;
  t.fontSize = size;
  t.color = c;
  t.alignment = TextAnchor::MiddleCenter;
  t.fontStyle = bold ? FontStyle::Bold : FontStyle::Normal;
  return t;
}
}  // namespace

GameObject& label(World& world, GameObject& parent, const std::string& text, int size, Color c) {
  GameObject& obj = element(world, parent, "Label");
  obj.getComponent<UiRect>()->stretch();
  centredText(obj, text, size, c, true);
  return obj;
}

Text& text(World& world, GameObject& parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size,
           const std::string& text, int fontSize, Color c, bool bold) {
  return centredText(placed(world, parent, name, anchor, pos, size), text, fontSize, c, bold);
}

// The image keeps its default raycastTarget, which is what stops taps; a caller wanting only the
// dimming turns it off, as the layout mode does.
GameObject& veil(World& world, GameObject& parent, Color c) {
  GameObject& obj = element(world, parent, "Veil");
  obj.getComponent<UiRect>()->stretch();
  image(obj, c);
  return obj;
}

GameObject& panel(World& world, GameObject& parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size, Color c,
                  float corner) {
  GameObject& obj = placed(world, parent, name, anchor, pos, size);
  rounded(obj, c, corner);
  return obj;
}

// Slicing keeps the corners at `corner` size however far the rect is stretched. The border is the
// same for whichever sprite is passed, so a replacement must be cut like icon::kRounded.
Image& rounded(GameObject& obj, Color c, float corner, const char* sprite) {
  Image& img = image(obj, c, sprite ? sprite : icon::kRounded);
  img.type = ImageType::Sliced;
  img.sliceBorder = icon::kRoundedBorder;
  img.cornerSize = corner;
  return img;
}

GameObject& iconImage(World& world, GameObject& parent, const char* sprite, Vec2 anchor, Vec2 pos, float size,
                      Color c) {
  GameObject& obj = placed(world, parent, "Icon", anchor, pos, {size, size});
  image(obj, c, sprite).raycastTarget = false;
  return obj;
}

GameObject& menuButton(World& world, GameObject& parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size,
                       const std::string& caption, int fontSize, Color fill, Color ink, const char* iconSprite) {
  // The corner is 30% of the height, at most 36: a height of 110 gives 33, while 130 would give 39
  // and is held at 36.
  GameObject& obj = panel(world, parent, name, anchor, pos, size, fill, std::min(size.y * 0.3f, 36.0f));
  auto& b = obj.addComponent<Button>();
  b.pressedColor = Color(0.68f, 0.68f, 0.68f, 1);
  const float iconSize = std::min(size.y * 0.56f, 84.0f);
  if (iconSprite && caption.empty()) {
    iconImage(world, obj, iconSprite, kCentre, {0, 0}, iconSize, ink);
    return obj;
  }
  // Icon and caption side by side, centred together (capitals of the bold face run about
  // two thirds of an em wide).
  const float captionWidth = static_cast<float>(caption.size()) * static_cast<float>(fontSize) * 0.66f;
  // For "RESET" at size 50 on a button 110 high, the caption is taken as 165 wide, the icon is
  // 61.6 and the gap 15.4, so the total is 242. The icon's middle lands at -90.2 and the caption's
  // at 38.5, which puts the outer edges at -121 and 121.
  const float gap = iconSprite ? iconSize * 0.25f : 0;
  const float total = (iconSprite ? iconSize + gap : 0) + captionWidth;
  if (iconSprite) iconImage(world, obj, iconSprite, kCentre, {-total * 0.5f + iconSize * 0.5f, 0}, iconSize, ink);
  const float captionX = iconSprite ? -total * 0.5f + iconSize + gap + captionWidth * 0.5f : 0;
  text(world, obj, "Label", kCentre, {captionX, 0}, size, caption, fontSize, ink, true);
  return obj;
}

// The button must already have its Button. The target's component is given by name and may be
// added later, as the settings dialog does with its controller.
void onClick(GameObject& button, GameObject& target, const char* type, const char* op, OpArg arg) {
  button.getComponent<Button>()->onClick.addCall(&target, type, op, std::move(arg));
}

}  // namespace vorn::content::ui
