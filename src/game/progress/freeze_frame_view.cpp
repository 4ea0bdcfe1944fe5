/*
 * Copies the main camera's pose, field of view and clip planes onto this object's camera once per
 * enabling, so later moves of the main camera do not carry over.
 */
#include "game/progress/freeze_frame_view.h"

#include "platform/render/camera.h"
#include "platform/core/type_registry.h"

namespace vorn {

VORN_REGISTER_COMPONENT(FreezeFrameView);

void FreezeFrameView::onEnable() {
  Camera* main = Camera::main(world());
  auto* own = gameObject().getComponent<Camera>();
  if (!main || !own || main == own) return;
  const Transform& from = main->transform();
  transform().setPositionAndRotation(from.position(), from.rotation());
  own->fieldOfView = main->fieldOfView;
  own->nearClipPlane = main->nearClipPlane;
  own->farClipPlane = main->farClipPlane;
}

}  // namespace vorn
