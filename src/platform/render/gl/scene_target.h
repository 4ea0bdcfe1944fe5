// Where the 3D picture is drawn before it goes to the screen: a colour texture and a depth
// texture, the window's size. The effects are drawn into the colour alone while they read the
// depth as a texture (testing against it themselves), so particles can fade where they meet
// the geometry (soft particles) with no copy of the depth.
#pragma once
#include <string>

#include "platform/render/gl/gl.h"
#include "platform/render/gl/shader.h"

namespace vorn::gl {

class ProgramCache;

class SceneTarget {
 public:
  SceneTarget() = default;
  SceneTarget(const SceneTarget&) = delete;
  SceneTarget& operator=(const SceneTarget&) = delete;
  ~SceneTarget();

  // The program that puts the picture on the screen; false with the reason.
  bool init(bool gles, std::string& error, const ProgramCache* cache = nullptr);
  // Binds the target at `width` x `height` (made or resized as needed). False when the driver
  // cannot make it: the picture is then drawn straight to the screen (which has no depth
  // buffer: the window needs none while it has this target), and particles are hard.
  bool begin(int width, int height);
  // Binds the colour alone for the effects (depthTexture() holds the scene's depth), and the
  // whole target again after them.
  void beginEffects();
  void endEffects();
  // The scene's depth for the effects to test and fade against; without a target, a depth of
  // "far" everywhere (GL's own depth test does the testing then).
  GLuint depthTexture() const { return depthReadable() ? depthTex_ : farTex(); }
  // Whether the effects read the depth from depthTexture() (else GL's depth test does it).
  bool depthReadable() const { return active_ && depthTex_ != 0; }
  // The picture onto the screen's framebuffer, which stays bound.
  void present();
  bool active() const { return active_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  bool build(int width, int height);
  void release();
  GLuint farTex() const;

  GLuint fbo_ = 0, colorTex_ = 0, depthTex_ = 0;
  GLuint depthRb_ = 0;  // instead of depthTex_ where a driver cannot draw into one
  GLuint effectsFbo_ = 0;  // the colour texture without the depth
  Program present_;
  GLuint presentVao_ = 0;
  mutable GLuint far_ = 0;
  int width_ = 0, height_ = 0;
  bool active_ = false, failed_ = false;
};

}  // namespace vorn::gl
