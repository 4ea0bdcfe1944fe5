// Dear ImGui in the window, for the F1 inspector: its SDL2 and OpenGL3 backends, started the
// first time the inspector is shown. The GUI facade's calls are drawn by the renderer's own 2D
// painter, inspector or not.
#pragma once
#include <SDL.h>

#include <memory>

#include "platform/core/fwd.h"
#include "platform/render/gl/gui_painter.h"
#include "platform/render/gl/inspector.h"
#include "platform/render/gl/render_stats.h"

namespace vorn {

class WindowImGui {
 public:
  WindowImGui() = default;
  WindowImGui(const WindowImGui&) = delete;
  WindowImGui& operator=(const WindowImGui&) = delete;
  ~WindowImGui();

  // Keeps the world's Gui facade's calls for the renderer's own 2D painter, and what ImGui
  // needs to start later. On an OpenGL ES context, where the desktop backend cannot run, ImGui
  // never starts (no inspector).
  void start(SDL_Window* window, SDL_GLContext context, bool gles, World& world);
  // True when ImGui wants the event for itself (typing or clicking in the inspector).
  bool handle(const SDL_Event& e, bool inspectorShown);
  // Starts ImGui the first time the inspector is to be shown (its shaders, font atlas and
  // compiler cost start-up time and 11 MB that a player never uses).
  void beginFrame(bool inspectorShown);
  // Draws the GUI pass and, while DeveloperTools asks for it, the inspector.
  void endFrame(World& world, const gl::RenderStats& stats, float frameMs);

  bool running() const { return running_; }
  // The GUI pass' calls, kept for the renderer to draw.
  const std::vector<GuiCall>* keptGuiCalls() const { return kept_ ? &kept_->calls() : nullptr; }

 private:
  void startImGui();

  std::shared_ptr<gl::KeptGuiBackend> kept_;
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  bool gles_ = false;
  bool running_ = false;
  bool inFrame_ = false;
  gl::Inspector inspector_;
};

}  // namespace vorn
