// The SDL window and its OpenGL context: 3.3 core first, OpenGL ES 3.0 when that fails.
#pragma once
#include <SDL.h>

#include <string>

namespace vorn {

struct WindowConfig {
  int width = 1280;
  int height = 720;
  bool vsync = true;
  bool hidden = false;
  // With no display to open and no driver chosen, fall back to SDL's offscreen driver
  // (screenshots need no X server).
  bool offscreenFallback = false;
};

class GlWindow {
 public:
  GlWindow() = default;
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;
  ~GlWindow();

  // Starts SDL video and opens the window; false with a one-line reason.
  bool open(const WindowConfig& config, std::string& error);
  SDL_Window* window() const { return window_; }
  SDL_GLContext context() const { return context_; }
  bool gles() const { return gles_; }
  // Whether swaps wait for the display (false where the driver cannot, as under Xvfb).
  bool vsync() const { return vsync_; }
  // The display's refresh rate in Hz (60 when unknown).
  int refreshRate() const;
  // The drawable size in pixels.
  void size(int& w, int& h) const;
  void toggleFullscreen();
  void swap() { SDL_GL_SwapWindow(window_); }

 private:
  bool tryContext(bool gles, const WindowConfig& config, std::string& why);

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  bool gles_ = false;
  bool fullscreen_ = false;
  bool vsync_ = false;
};

}  // namespace vorn
