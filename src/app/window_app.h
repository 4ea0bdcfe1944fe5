// One windowed run of the game: the world, the window, the renderer, ImGui and sound, and
// the frame (events, world step, drawing, swap).
#pragma once
#include <memory>
#include <string>

#include "app/app_options.h"
#include "app/window_context.h"
#include "app/window_imgui.h"
#include "platform/core/world.h"
#include "platform/render/gl/gl_renderer.h"

namespace vorn {

class WindowApp {
 public:
  explicit WindowApp(const AppOptions& options) : options_(options) {}
  // Opens everything and builds the scene; false with a one-line reason.
  bool start(std::string& error);
  // Runs until the window closes.
  int runInteractive();
  // Runs the script and the frames at a fixed step, then writes the screenshot.
  int runScreenshot();

 private:
  // What start() does; false with the reason.
  bool open(std::string& error);
  // Handles pending events; false once the window was asked to close.
  bool pumpEvents();
  void handle(const SDL_Event& e);
  void frame(float realDt);
  void draw(float frameMs);
  void setPaused(bool paused);
  void syncAudioPause();
  int writeExitDump();

  AppOptions options_;
  GlWindow window_;
  std::unique_ptr<gl::GlRenderer> renderer_;
  World world_;
  WindowImGui imgui_;
  bool quit_ = false;
  bool paused_ = false;
  bool audioPaused_ = false;
  bool screenshot_ = false;
  int width_ = 0, height_ = 0;
  bool drawnOnce_ = false;
};

}  // namespace vorn
