/*
 * Builds the training screen under one canvas: an empty full-screen layer for signs, a translucent
 * panel holding a status text, and a help line at the bottom. Only the help line gets its words
 * here; the layer and the status text are left to be filled by whoever finds them by name.
 */
#include "content/ui/training_ui.h"

#include "platform/core/core.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace vorn::content {

namespace {
const Color kPanel{0.04f, 0.05f, 0.08f, 0.7f};

GameObject& rectObject(World& world, GameObject& parent, const char* name) {
  GameObject& obj = world.createObject(name, &parent.transform());
  obj.addComponent<UiRect>();
  return obj;
}

Text& text(GameObject& obj, int size, TextAnchor anchor) {
  auto& t = obj.addComponent<Text>();
  t.fontSize = size;
  t.alignment = anchor;
  t.color = Color(0.96f, 0.96f, 0.92f, 1);
  return t;
}

GameObject& buildTrainingUi(World& world) {
  GameObject& canvas = world.createObject("Training UI");
  canvas.addComponent<Canvas>().sortingOrder = -1;  // under the fight controls
  rectObject(world, canvas, "Signs").getComponent<UiRect>()->stretch();

  GameObject& panel = rectObject(world, canvas, "Panel");
  // Anchor and pivot are both the top left corner, so the panel's own corner sits 40 right of and
  // 150 below the canvas's, and the panel reaches down to 550.
  panel.getComponent<UiRect>()->place({0, 1}, {40, -150}, {700, 400}, {0, 1});
  auto& backdrop = panel.addComponent<Image>();
  backdrop.color = kPanel;
  // Pointers pass through the backdrop, so dragging over it still turns the view.
  backdrop.raycastTarget = false;
  GameObject& status = rectObject(world, panel, "Status");
  status.getComponent<UiRect>()->stretch(14);
  text(status, 22, TextAnchor::UpperLeft);

  GameObject& help = rectObject(world, canvas, "Help");
  help.getComponent<UiRect>()->place({0.5f, 0}, {0, 16}, {1500, 40}, {0.5f, 0});
  text(help, 24, TextAnchor::MiddleCenter).text =
      "WASD walk  ·  Space jump  ·  J K punch and kick  ·  L clap  ·  right mouse drag: look  ·  F1 inspector";
  return canvas;
}
}  // namespace

void registerTrainingUi(World& world) { world.registerTemplate(kTrainingUiTemplate, buildTrainingUi); }

}  // namespace vorn::content
