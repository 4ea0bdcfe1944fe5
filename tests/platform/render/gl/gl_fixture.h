// A hidden SDL window with a GL context for the renderer's GL-side tests (SDL's offscreen
// driver unless one is chosen). Tests skip with the reason when no context can be had.
#pragma once
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace vorn::gl {

class GlFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      why_ = SDL_GetError();
      return;
    }
    for (bool gles : {false, true}) {
      SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                          gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
      SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
      SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
      window_ = SDL_CreateWindow("test", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
      if (window_ && (context_ = SDL_GL_CreateContext(window_))) {
        gles_ = gles;
        return;
      }
      why_ = SDL_GetError();
      if (window_) SDL_DestroyWindow(window_);
      window_ = nullptr;
    }
  }
  static void TearDownTestSuite() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    context_ = nullptr;
    window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  void SetUp() override {
    if (!context_) GTEST_SKIP() << "no GL context can be had here: " << why_;
  }

  static inline SDL_Window* window_ = nullptr;
  static inline SDL_GLContext context_ = nullptr;
  static inline bool gles_ = false;
  static inline std::string why_;
};

}  // namespace vorn::gl
