// Where the 3D picture is drawn before it goes to the screen: a colour texture and a depth
// texture, the window's size. A copy of the depth, taken after the meshes of a camera, lets
// the effects fade particles where they meet the geometry (soft particles) while they still
// test against the real depth.
#pragma once
#include <string>

#include "platform/render/gl/gl.h"

namespace vorn::gl {

class SceneTarget {
 public:
  SceneTarget() = default;
  SceneTarget(const SceneTarget&) = delete;
  SceneTarget& operator=(const SceneTarget&) = delete;
  ~SceneTarget();

  // Binds the target at `width` x `height` (made or resized as needed). False when the driver
  // cannot make it: the picture is then drawn straight to the screen, and particles are hard.
  bool begin(int width, int height);
  // Copies the depth drawn so far for the effects to read (depthCopy()).
  void copyDepth();
  // The picture onto the screen's framebuffer, which stays bound.
  void present();
  // The depth as it was at the last copyDepth(); a depth of "far" everywhere without a target.
  GLuint depthCopy() const { return copyTex_ ? copyTex_ : farTex(); }
  bool active() const { return active_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  bool build(int width, int height);
  void release();
  GLuint farTex() const;

  GLuint fbo_ = 0, colorTex_ = 0, depthTex_ = 0;
  GLuint copyFbo_ = 0, copyTex_ = 0;
  mutable GLuint far_ = 0;
  int width_ = 0, height_ = 0;
  bool active_ = false, failed_ = false;
};

}  // namespace vorn::gl
