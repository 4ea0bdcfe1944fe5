// Private to the minimap module.
// Shows the minimap's frame and icons as UI images under the minimap's object, so the UI
// renderer draws them like any other image. Objects are pooled and reused frame to frame.
#pragma once
#include <string>
#include <vector>

#include "platform/core/handle.h"
#include "platform/minimap/minimap_layout.h"
#include "platform/ui/rect.h"

namespace vorn {

class MinimapSprites {
 public:
  // `parent` carries the minimap; `parentRect` is its rect on the canvas (reference units). The
  // frame shows `background` tinted by `backgroundColor` ("" for a plain colour).
  void show(GameObject& parent, const Rect& parentRect, const MinimapView& view, const Color& backgroundColor,
            const std::string& background, const std::vector<MinimapIcon>& icons, const MinimapIcon* hero);
  void hide();
  size_t poolSize() const { return pool_.size(); }

 private:
  GameObject& slot(GameObject& parent, size_t i);

  ObjectRef frame_;
  std::vector<ObjectRef> pool_;
};

}  // namespace vorn
