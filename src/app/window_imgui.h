// Dear ImGui in the window: its SDL2 and OpenGL3 backends, the GUI facade's ImGui backend
// and the F1 inspector.
#pragma once
#include <SDL.h>

#include <memory>

#include "platform/core/fwd.h"
#include "platform/render/gl/gui_painter.h"
#include "platform/render/gl/inspector.h"
#include "platform/render/gl/render_stats.h"
#include "platform/render/gl/texture_cache.h"

namespace vorn {

class WindowImGui {
 public:
  WindowImGui() = default;
  WindowImGui(const WindowImGui&) = delete;
  WindowImGui& operator=(const WindowImGui&) = delete;
  ~WindowImGui();

  // Starts ImGui on the window and connects the world's Gui facade to it. False on an OpenGL
  // ES context, where the desktop backend cannot run: ImGui stays off (no inspector) and the
  // facade's calls are kept for the renderer's own 2D painter.
  bool start(SDL_Window* window, SDL_GLContext context, bool gles, World& world, gl::TextureCache& textures);
  // True when ImGui wants the event for itself (typing or clicking in the inspector).
  bool handle(const SDL_Event& e, bool inspectorShown);
  void beginFrame();
  // Draws the GUI pass and, while DeveloperTools asks for it, the inspector.
  void endFrame(World& world, const gl::RenderStats& stats, float frameMs);

  bool running() const { return running_; }
  // Without ImGui: the GUI pass' calls, kept for the renderer to draw (empty with ImGui).
  const std::vector<GuiCall>* keptGuiCalls() const { return kept_ ? &kept_->calls() : nullptr; }

 private:
  std::shared_ptr<gl::KeptGuiBackend> kept_;
  bool running_ = false;
  bool inFrame_ = false;
  gl::Inspector inspector_;
};

}  // namespace vorn
