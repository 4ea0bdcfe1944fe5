// The diagnostic overlay on a camera: a logo in a corner of its picture (the key "h" may swap
// it for a small mark) and, when asked, a block with the frame rate, the frame time and the
// triangle and vertex counts of what is drawn.
#pragma once
#include <string>
#include <vector>

#include "game/overlay/corner.h"
#include "platform/core/core.h"
#include "platform/gui/gui.h"
#include "platform/render/texture.h"

namespace vorn {

class Camera;

class Logo : public Component {
  VORN_COMPONENT(Logo)

 public:
  static constexpr const char* kToggleKey = "H";

  void onCreate() override;
  void onEnable() override;
  void onDisable() override;
  void start() override;
  void update() override;
  void onGui() override;
  void reflect(Reflector& r) override;

  TextureRef logoTexture{"renderedLogo"};
  TextureRef logoDot;
  Corner placement = Corner::BottomLeft;
  Color color{1, 1, 1, 1};
  Vec2 logoPixelOffset{0, 0};
  Vec2 logoPercentOffset{0, 0};
  bool toggleLogo = false;
  bool linkLogo = false;
  bool activeAtStart = false;
  bool stiatistiCounter = false;
  float statisticsWidth = 80;
  float statisticsHeight = 60;
  Corner placementFPS = Corner::BottomLeft;
  std::string fpsFontResource;
  int fontSize = 10;
  Color fpsColor{0.737f, 0.737f, 0.737f, 1};
  std::string link;  // where the logo's button would lead; nothing follows it

 private:
  Camera* camera() const;
  void updateLogoRect(const Camera& cam);
  void updateStatisticsRect(const Camera& cam);
  void drawLogo(Gui& gui);
  void writeStatistics(std::string& out) const;

  TextureRef logoTextureStore;
  Rect texRect;
  Rect fpsRect;
  float FPS = 0;
  float FPSms = 0;
  GuiStyle fpsFont;
  std::vector<ObjectRef> allObjects;
  uint64_t listedAt_ = ~uint64_t{0};  // the world's hierarchy version allObjects was listed at
  float totalPoly = 0;
  int totalRealPoly = 0;
  int totalVertex = 0;
  bool toggleLogoHbool = false;
  std::string display;
  bool watching_ = false;
};

}  // namespace vorn
