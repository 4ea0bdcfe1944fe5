// The OpenGL renderer: draws a world's cameras (sky, shadowed lit meshes, transparent meshes,
// lines, soft particles) into an offscreen picture, puts it on the current GL context's
// framebuffer, and draws the UI canvases over it.
#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/fwd.h"
#include "platform/render/camera.h"
#include "platform/render/gl/batch2d.h"
#include "platform/render/gl/effects_pass.h"
#include "platform/render/gl/gui_painter.h"
#include "platform/render/gl/render_stats.h"
#include "platform/render/gl/scene_pass.h"
#include "platform/render/gl/scene_target.h"
#include "platform/render/gl/text_painter.h"
#include "platform/render/gl/texture_cache.h"
#include "platform/render/gl/ui_pass.h"

namespace vorn::gl {

class GlRenderer {
 public:
  // Needs a current GL 3.3 core or GLES 3.0 context. nullptr and a one-line reason when a
  // shader does not compile or the font is missing. `programs`: a folder where the driver's
  // binaries of the shader programs are kept from one start to the next (none: compiled each
  // time).
  static std::unique_ptr<GlRenderer> create(bool gles, std::string& error,
                                            const std::filesystem::path& programs = {});
  // Starts, on threads of their own, what create() needs and no GL context makes (the fonts'
  // atlases), so that it is ready when the window is.
  static void startAhead();
  // Waits for that work and drops it, when no renderer is made after all.
  static void finishAhead();

  // The 3D picture of every active camera and the UI canvases, at `width` x `height` pixels:
  // prepare() then submit().
  void render(World& world, int width, int height);
  // The CPU side of a frame: render lists of every camera, effect geometry, UI layout.
  void prepare(World& world, int width, int height);
  // Hands the prepared frame to GL.
  void submit(World& world);
  // Immediate-mode GUI calls drawn with the renderer's own 2D painter (when ImGui is off).
  void paintGui(World& world, const std::vector<GuiCall>& calls);
  // The full-screen ad on top of everything, when one covers the game.
  void renderOverlay(World& world, int width, int height);
  const RenderStats& stats() const { return stats_; }
  // Lets `world` count and release the renderer's GPU copies ("gl textures", "gl meshes")
  // along with its own resources. Safe if the world outlives the renderer.
  void shareResources(World& world);

  TextureCache& textures() { return textures_; }
  Batch2D& batch() { return batch_; }
  TextPainter& text() { return text_; }
  bool gles() const { return gles_; }

  // The framebuffer's pixels, RGBA rows from the top.
  static std::vector<unsigned char> readPixels(int width, int height);

 private:
  explicit GlRenderer(bool gles) : gles_(gles), text_(fonts_), ui_(batch_, text_, textures_) {}
  bool init(std::string& error, const std::filesystem::path& programs);

  struct CameraFrame {
    Camera* camera;
    int x, y, w, h;
    PreparedView scene;
    PreparedEffects effects;
  };

  bool gles_;
  int width_ = 0, height_ = 0;
  std::vector<CameraFrame> cameras_;
  TextureCache textures_;
  Fonts fonts_;
  Batch2D batch_;
  TextPainter text_;
  ScenePass scene_;
  SceneTarget target_;
  EffectsPass effects_;
  UiPass ui_;
  RenderStats stats_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // the world's callbacks check it
};

}  // namespace vorn::gl
