#include "platform/render/gl/scene_target.h"

#include "platform/core/log.h"

namespace vorn::gl {

namespace {

GLuint texture(GLenum internal, GLenum format, GLenum type, int w, int h) {
  GLuint t = 0;
  glGenTextures(1, &t);
  glBindTexture(GL_TEXTURE_2D, t);
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(internal), w, h, 0, format, type, nullptr);
  // Depth textures cannot be filtered on OpenGL ES; one texel a pixel needs no filtering.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return t;
}

// A full-screen triangle copying the picture texel for texel. A framebuffer blit would do the
// same, but a software rasteriser compiles a whole set of shaders of its own for the first one.
const char* kPresentVertex = R"(
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  gl_Position = vec4(p, 0.0, 1.0);
}
)";

const char* kPresentFragment = R"(
uniform sampler2D uPicture;
out vec4 fragColor;
void main() { fragColor = texelFetch(uPicture, ivec2(gl_FragCoord.xy), 0); }
)";

bool complete() { return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE; }

}  // namespace

SceneTarget::~SceneTarget() {
  release();
  if (far_) glDeleteTextures(1, &far_);
  if (presentVao_) glDeleteVertexArrays(1, &presentVao_);
}

bool SceneTarget::init(bool gles, std::string& error, const ProgramCache* cache) {
  if (!present_.build("present", kPresentVertex, kPresentFragment, gles, error, cache)) return false;
  glGenVertexArrays(1, &presentVao_);
  return true;
}

void SceneTarget::release() {
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (effectsFbo_) glDeleteFramebuffers(1, &effectsFbo_);
  for (GLuint t : {colorTex_, depthTex_})
    if (t) glDeleteTextures(1, &t);
  if (depthRb_) glDeleteRenderbuffers(1, &depthRb_);
  fbo_ = effectsFbo_ = colorTex_ = depthTex_ = depthRb_ = 0;
  width_ = height_ = 0;
}

bool SceneTarget::build(int w, int h) {
  release();
  colorTex_ = texture(GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, w, h);
  depthTex_ = texture(GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, w, h);
  glGenFramebuffers(1, &effectsFbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, effectsFbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTex_, 0);
  bool ok = complete();
  glGenFramebuffers(1, &fbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTex_, 0);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depthTex_, 0);
  if (!ok || !complete()) {
    // No depth texture to draw into: a depth buffer every driver can draw into (the window has
    // none of its own), and the effects tested by GL itself, without soft edges.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, 0, 0);
    glDeleteTextures(1, &depthTex_);
    glDeleteFramebuffers(1, &effectsFbo_);
    depthTex_ = effectsFbo_ = 0;
    glGenRenderbuffers(1, &depthRb_);
    glBindRenderbuffer(GL_RENDERBUFFER, depthRb_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthRb_);
    if (complete()) Log::write("Renderer: no depth texture on this driver; particles are drawn without soft edges");
    else ok = false;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!ok) {
    release();
    return false;
  }
  width_ = w;
  height_ = h;
  return true;
}

bool SceneTarget::begin(int w, int h) {
  active_ = false;
  if (failed_ || w <= 0 || h <= 0) return false;
  if ((w != width_ || h != height_) && !build(w, h)) {
    failed_ = true;
    Log::write("Renderer: no offscreen picture on this driver; the 3D picture is drawn without a depth test");
    return false;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  active_ = true;
  return true;
}

void SceneTarget::beginEffects() {
  if (depthReadable()) glBindFramebuffer(GL_FRAMEBUFFER, effectsFbo_);
}

void SceneTarget::endEffects() {
  if (depthReadable()) glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
}

void SceneTarget::present() {
  if (!active_) return;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width_, height_);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  present_.use();
  present_.set("uPicture", 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, colorTex_);
  glBindVertexArray(presentVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  active_ = false;
}

GLuint SceneTarget::farTex() const {
  if (!far_) {
    // One texel at the far plane: nothing is ever in front of a particle.
    const GLuint one = 0xffffffffu;
    far_ = texture(GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, 1, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, 1, 1, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, &one);
  }
  return far_;
}

}  // namespace vorn::gl
