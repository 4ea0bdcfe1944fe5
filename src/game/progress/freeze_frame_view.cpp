#include "game/progress/freeze_frame_view.h"

#include "platform/render/camera.h"

namespace vorn {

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
