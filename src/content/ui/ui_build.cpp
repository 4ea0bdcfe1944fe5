#include "content/ui/ui_build.h"

#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace vorn::content::ui {

GameObject& element(World& world, GameObject& parent, const char* name) {
  GameObject& obj = world.createObject(name, &parent.transform());
  obj.addComponent<UiRect>();
  return obj;
}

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

GameObject& label(World& world, GameObject& parent, const std::string& text, int size, Color c) {
  GameObject& obj = element(world, parent, "Label");
  obj.getComponent<UiRect>()->stretch();
  auto& t = obj.addComponent<Text>();
  t.text = text;
  t.fontSize = size;
  t.color = c;
  t.alignment = TextAnchor::MiddleCenter;
  t.fontStyle = FontStyle::Bold;
  return obj;
}

}  // namespace vorn::content::ui
