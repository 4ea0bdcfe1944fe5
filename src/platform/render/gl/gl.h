// Private to the render/gl module.
// OpenGL function access for the renderer: libepoxy on the desktop (it resolves desktop GL and
// GLES alike); the platform's own OpenGL ES 3.0 headers on Android.
#pragma once
#ifdef __ANDROID__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

#include <cstddef>

namespace vorn::gl {

// Enables float vertex attribute `index` of `size` components at `offset` in the bound buffer.
inline void floatAttribute(GLuint index, int size, GLsizei stride, size_t offset) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
}

// Blending for straight-alpha colours over the picture (the picture keeps a usable alpha).
inline void useAlphaBlending() {
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace vorn::gl
