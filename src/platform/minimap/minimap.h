// MinimapController: on the UI object named "CanvasMiniMap", it lays out a top-down view around
// the hero in a corner of the screen, with one icon per active MinimapMarker and the hero's own
// icon at the centre, over a picture of the MinimapAreas around him (streets, blocks, parks). It
// shows them as UI images below its object (so the UI renderer draws them); `frame()` and
// `icons()` keep the layout for tests and tools, `picture()` the background's pixels.
//
// Where the map goes: an object with its own UiRect (not a root canvas) is the map's frame;
// otherwise the map is a square of `sizePx` in `corner` of the canvas.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/minimap/minimap_layout.h"
#include "platform/minimap/minimap_marker.h"
#include "platform/minimap/minimap_paint.h"
#include "platform/minimap/minimap_sprites.h"

namespace vorn {

struct Texture;

enum class MinimapCorner { TopLeft, TopRight, BottomLeft, BottomRight };
inline constexpr const char* kMinimapCornerNames[] = {"TopLeft", "TopRight", "BottomLeft", "BottomRight"};

class MinimapController : public Component {
  VORN_COMPONENT(MinimapController)
 public:
  ObjectRef target;               // the hero; empty: the object tagged "Player"
  MinimapCorner corner = MinimapCorner::TopRight;
  float sizePx = 300.0f;          // map diameter on the 1920x1080 reference canvas
  float marginPx = 24.0f;
  float worldRadius = 60.0f;      // metres shown from the centre to the rim
  bool rotateWithCamera = true;   // the camera's heading points up on the map
  Color background{0.08f, 0.1f, 0.14f, 0.65f};
  Color heroColor{0.3f, 0.8f, 1.0f, 1.0f};
  int pictureSize = 128;          // pixels along each side of the painted background

  // Refreshed after every frame while active (canvas reference pixels, origin bottom-left).
  const MinimapView& frame() const { return view_; }
  const std::vector<MinimapIcon>& icons() const { return icons_; }
  // The hero's own arrow at the centre, pointing where the camera looks.
  const MinimapIcon& heroIcon() const { return hero_; }
  // The background picture (a texture asset named `pictureName()`); empty while no area exists.
  const std::vector<uint8_t>& picture() const;
  const std::string& pictureName() const { return pictureName_; }

  void reflect(Reflector& r) override;

 protected:
  void lateUpdate() override;
  void onDisable() override;

 private:
  MinimapView makeView(const GameObject& hero, const Rect& own) const;
  // The yaw of the main camera's view (the hero's own without one).
  float viewYaw(const GameObject& hero) const;
  void collect(const GameObject& hero);
  // Repaints the background when the view or the areas changed enough to show; false when there
  // are no areas (the frame is then a plain colour).
  bool paint();

  mutable ObjectRef camera_;  // the main camera, found once
  MinimapView view_;
  MinimapSprites sprites_;
  MinimapIcon hero_;
  std::vector<MinimapIcon> icons_;
  int iconCount_ = 0;  // reflected for scripts
  std::string pictureName_;
  std::shared_ptr<Texture> picture_;
  MinimapView painted_;
  std::vector<std::pair<const class MinimapArea*, size_t>> paintAreas_;  // paint()'s storage, kept
  std::vector<MinimapRect> paintRects_;
  uint64_t paintedAreas_ = 0;
  int paintedSize_ = 0;
};

}  // namespace vorn
