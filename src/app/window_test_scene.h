// "Render Test": a small fixed scene for looking at the renderer (and for the screenshot
// test): sky, a lit ground, a red box, an invisible marker, a web line and a UI corner.
#pragma once
#include "platform/core/fwd.h"
#include "platform/math/math.h"

namespace vorn {

namespace render_test {
inline const Vec3 kCameraPosition{0, 3, -10};
inline const Vec3 kCameraEuler{10, 0, 0};
inline const Color kSky{0.25f, 0.45f, 0.85f, 1};
inline const Vec3 kRedBox{0, 1, 0};            // a 2 m cube
inline const Vec3 kHiddenMarker{-3.5f, 1, 0};  // a 2 m cube, fully transparent
inline const Color kPanel{0.1f, 0.8f, 0.2f, 1};
// The panel: bottom-left corner of the 1920x1080 canvas at (40, 40), 300 x 160.
inline const Vec2 kPanelMin{40, 40};
inline const Vec2 kPanelSize{300, 160};
// Immediate-mode GUI: a magenta swatch at these window pixels (top-left origin) each GUI pass.
inline const Vec2 kGuiSwatchMin{1100, 560};
inline const Vec2 kGuiSwatchSize{120, 80};
}  // namespace render_test

void registerRenderTestScene(World& world);

}  // namespace vorn
