#include "app/window_context.h"

#include <cstdlib>

namespace vorn {

GlWindow::~GlWindow() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
}

bool GlWindow::tryContext(bool gles, const WindowConfig& config, std::string& why) {
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                      gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // The 3D picture is drawn offscreen with its own depth, and only 2D goes straight to the
  // window: a depth buffer there would be 3.7 MB at 720p that nothing draws into.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  Uint32 flags =
      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | (config.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
  window_ = SDL_CreateWindow("Vorn", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.width,
                             config.height, flags);
  if (!window_) {
    why = SDL_GetError();
    return false;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    why = SDL_GetError();
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    return false;
  }
  gles_ = gles;
  return true;
}

bool GlWindow::open(const WindowConfig& config, std::string& error) {
  auto startVideo = [] {
    return SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) == 0 ||
           SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
  };
  bool started = startVideo();
  if (!started && config.offscreenFallback && !std::getenv("SDL_VIDEODRIVER")) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    started = startVideo();
  }
  if (!started) {
    error = std::string("no OpenGL context: cannot start SDL video (") + SDL_GetError() + ")";
    return false;
  }
#ifdef __ANDROID__
  const bool esFirst = true;  // a phone has OpenGL ES alone
#else
  // VORN_GLES=1 asks for OpenGL ES first: the phone's dialect of every shader, tried on a desktop.
  const char* es = std::getenv("VORN_GLES");
  const bool esFirst = es && *es && *es != '0';
#endif
  std::string whyCore, whyEs;
  bool ok = esFirst ? tryContext(true, config, whyEs) || tryContext(false, config, whyCore)
                    : tryContext(false, config, whyCore) || tryContext(true, config, whyEs);
  if (!ok) {
    error = "no OpenGL context: OpenGL 3.3 core (" + whyCore + "), OpenGL ES 3.0 (" + whyEs + ")";
    return false;
  }
  SDL_GL_MakeCurrent(window_, context_);
  vsync_ =
      config.vsync && SDL_GL_SetSwapInterval(1) == 0;  // not every driver can; the loop paces itself then
  if (!vsync_) SDL_GL_SetSwapInterval(0);
  return true;
}

int GlWindow::refreshRate() const {
  SDL_DisplayMode mode;
  int display = SDL_GetWindowDisplayIndex(window_);
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
    return mode.refresh_rate;
  return 60;
}

void GlWindow::size(int& w, int& h) const { SDL_GL_GetDrawableSize(window_, &w, &h); }

void GlWindow::toggleFullscreen() {
  fullscreen_ = !fullscreen_;
  SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

}  // namespace vorn
